/*
 * Stores, transforms and draws a circle held as a centre and a radius. OnlyDraw first makes the
 * radius positive and settles tiny circles with one pixel; the fill pattern then decides between a
 * filled shape and DrawOutline. DrawOutline draws a circle lying inside the view in one piece
 * where it can, and otherwise clips it and draws the visible arcs. The free operators at the end
 * build new circles and leave their operands unchanged.
 */
#include "CircleData.h"

#include "Archive.h"
#include "CADOption.h"
#include "CircularDrawing.h"
#include "DArc.h"
#include "DCircle.h"
#include "DRects.h"
#include "DumpLine.h"
#include "ListData.h"
#include "RecordLayer.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace planora;

IMPLEMENT_SERIAL(CCircleData, CPrimitive, 0)

namespace {

// Largest pixel radius drawn by one device call or one regular polygon.
constexpr double kLargestDeviceRadius = 16384;
// Largest pixel radius whose visible pieces are device arcs.
constexpr double kLargestArcRadius = 2048;

// A regular polygon of 8 to 144 vertices (8 for every 16 / pi pixels of radius), closed.
void DrawRegularPolygon(CDC& dc, const CircleOnScreen& circle, const CScreenEnvironment& screen, int n)
{
    std::vector<POINT> points;
    points.reserve(std::size_t(n) + 1);
    // One step more than there are vertices closes the polygon. The remainder makes the last angle
    // exactly 0 again: with n = 8, k = 8 gives t = 0, so rounding cannot leave the last point
    // beside the first.
    for (int k = 0; k <= n; ++k) {
        const double t = kTwoPi * (k % n) / n;
        points.push_back(screen.WorldToScreen(
            CDPoint(circle.centre.x + circle.radius * std::cos(t), circle.centre.y + circle.radius * std::sin(t))));
    }
    dc.Polyline(points.data(), int(points.size()));
}

}  // namespace

CCircleData::CCircleData(const CCircleData& other)
    : CPrimitive(other, 1), m_Center(other.m_Center), m_dRadius(other.m_dRadius)
{
}

CCircleData& CCircleData::operator=(const CCircleData& other)
{
    CPrimitive::operator=(other);
    m_Center = other.m_Center;
    m_dRadius = other.m_dRadius;
    return *this;
}

void CCircleData::Serialize(CArchive& ar)
{
    // Reading and writing share this sequence of prefix, centre and radius; changing it would make
    // records already written unreadable.
    SerializePrefix(ar, true);
    m_Center.Serialize(ar);
    if (ar.IsStoring()) WriteDouble(ar, m_dRadius);
    else m_dRadius = RequiredDouble(ar);
}

CPrimitive& CCircleData::operator+=(const CDOffset& offset) { m_Center += offset; return *this; }
// Turning moves only the centre, since a circle looks the same at every angle.
CPrimitive& CCircleData::operator+=(const CDAngle& angle) { m_Center += angle; return *this; }
CPrimitive& CCircleData::operator-=(const CDOffset& offset) { m_Center -= offset; return *this; }
CPrimitive& CCircleData::operator-=(const CDAngle& angle) { m_Center -= angle; return *this; }
// The result is still a circle, not an ellipse: the radius follows the X factor alone.
CPrimitive& CCircleData::operator*=(const CRatio& ratio) { m_Center *= ratio; m_dRadius *= ratio.X; return *this; }
// A negative factor leaves a negative radius behind, which OnlyDraw later turns positive.
CPrimitive& CCircleData::operator*=(double k) { m_Center *= k; m_dRadius *= k; return *this; }
CPrimitive& CCircleData::operator/=(const CRatio& ratio) { m_Center /= ratio; m_dRadius /= ratio.X; return *this; }
CPrimitive& CCircleData::operator/=(double k) { m_Center /= k; m_dRadius /= k; return *this; }

int CCircleData::Entity(CListData& list)
{
    list.AddTail(Duplicate());
    return 1;
}

int CCircleData::Draw(CDC& dc, CCADOption& options)
{
    options.m_ScreenEnv.FlushPolyPoly(dc);
    return DrawInFrame(dc, options);
}

int CCircleData::OnlyDraw(CDC& dc, CCADOption& options)
{
    CScreenEnvironment& screen = options.m_ScreenEnv;
    // This changes the member itself, so the bounding box and outline computed from here on work
    // with a positive radius.
    m_dRadius = std::fabs(m_dRadius);
    const CircleOnScreen circle = OnScreen(m_Center, m_dRadius, screen);
    // Comes before the fill pattern is looked at, so a tiny circle shows as a pixel in the pen
    // colour whatever its fill.
    if (circle.pixelRadius < 0.707) {
        const CPoint pixel = screen.WorldToScreen(m_Center);
        dc.SetPixelV(pixel.x, pixel.y, screen.m_crPen);
        return 1;
    }
    const BYTE pattern = FillPattern();
    // Patterns above 3 draw nothing, yet the circle is reported as drawn.
    if (pattern > 3) return 1;
    if (pattern >= 1) {
        // The ellipse call needs no clipping to the view here, but it does need its bit in the
        // draw flags and a limited radius. Otherwise pattern 1 takes the polygon way below, as
        // patterns 2 and 3 do.
        if (pattern == 1 && circle.pixelRadius < kLargestDeviceRadius && (screen.m_nDrawFlags & 8)) {
            dc.Ellipse(circle.box.left, circle.box.top, circle.box.right, circle.box.bottom);
            return 1;
        }
        CDPoints outline;
        CDRegionArray pieces;
        // The circle is filled as a polygon cut to the view; 0 means that no outline could be made
        // or none of it is visible.
        if (!GetRound(outline) || !screen.m_rcView.RectClippingPolygon(pieces, outline)) return 0;
        FillRound(dc, pieces, pattern != 1, options);
        return 1;
    }
    return DrawOutline(dc, options, circle.pixelRadius);
}

int CCircleData::DrawOutline(CDC& dc, CCADOption& options, double pixelRadius)
{
    CScreenEnvironment& screen = options.m_ScreenEnv;
    // Worked out again because the caller hands over only the pixel radius, while the box and
    // centre are needed too.
    const CircleOnScreen circle = OnScreen(m_Center, m_dRadius, screen);
    const bool devicePens = options.m_nPenMode == CCADOption::kDevicePens;
    const bool plain = GetPenStyle() == 0 || devicePens;
    CDRect box;
    GetMinMaxRect(box);
    // Only a circle wholly in view is drawn in one piece; styled pens outside device-pen mode
    // always go on to the clipping below.
    if (plain && InsideView(box, screen.m_rcView)) {
        if (pixelRadius < kLargestDeviceRadius) {
            // Circles of 20 pixels or less are drawn as polygons even when the flag allows
            // ellipses.
            if (pixelRadius > 20 && (screen.m_nDrawFlags & 8)) {
                dc.Ellipse(circle.box.left, circle.box.top, circle.box.right, circle.box.bottom);
                return 1;
            }
            // The count grows in steps of 8, so there is a vertex at each quarter point and the
            // polygon reaches the circle's full width and height. A radius of 4 gives 0, raised to
            // 8; 50 gives 8 · 9 = 72; 100 gives 8 · 19 = 152, held to 144.
            const int n = int(std::clamp(8 * std::floor(pixelRadius * 0.19634954084936188), 8.0, 144.0));
            DrawRegularPolygon(dc, circle, screen, n);
            return 1;
        }
        if (devicePens) {
            // At the smallest radius that gets here, 16384, a tenth is 1638, which is held to 1440
            // vertices. Without device pens such a circle goes on to be clipped.
            DrawRegularPolygon(dc, circle, screen, int(std::clamp(std::floor(pixelRadius * 0.1), 10.0, 1440.0)));
            return 1;
        }
    }
    CDArcs pieces;
    if (!screen.m_rcView.RectClippingCircle(pieces, CDCircle(m_Center, m_dRadius))) return 0;
    if (plain && pixelRadius < kLargestArcRadius) {
        for (int i = pieces.GetSize() - 1; i >= 0; --i) {
            const CDArc& piece = *pieces.GetAt(i);
            const CPoint s = screen.WorldToScreen(piece.start), e = screen.WorldToScreen(piece.end);
            // Skipped because a device arc whose ends fall on the same pixel would come out as a
            // complete ellipse.
            if (TooShortToDraw(piece, s, e)) continue;
            dc.Arc(circle.box.left, circle.box.top, circle.box.right, circle.box.bottom, s.x, s.y, e.x, e.y);
        }
        return 1;
    }
    if (devicePens) {
        DrawPiecePolylines(dc, circle, pieces, screen);
        return 1;
    }
    // Reached by styled pens, and by style 0 once the radius is too large for device arcs. A
    // circle has no start point, so the angle passed is 0, where an arc gives that of its start.
    DrawPatternPieces(dc, options, circle, pieces, GetPenStyle(), GetPenWidth(), 0);
    return 1;
}

int CCircleData::GetMinMaxRect(CDRect& rect)
{
    // Expects a radius that is not negative; with -5 the lower and upper corners would be handed
    // over swapped.
    rect = CDRect(m_Center.x - m_dRadius, m_Center.y - m_dRadius, m_Center.x + m_dRadius, m_Center.y + m_dRadius);
    return 1;
}

int CCircleData::GetRound(CDPoints& points)
{
    // OnlyDraw clips this outline to the view when it fills the circle.
    return MakeCircleOutline(points, m_Center, m_dRadius, 1);
}

void CCircleData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "円");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "中心 (%.20f, %.20f)", m_Center.x, m_Center.y);
    DumpLine(level + 1, file, "半径 (%.20f)", m_dRadius);
}

// These operators pass only the centre and the radius to the result; pen, fill and other
// attributes of the operand are not handed on.
CCircleData operator+(const CCircleData& c, const CDOffset& o) { return CCircleData(c.cCenter() + o, c.cRadius()); }
CCircleData operator-(const CCircleData& c, const CDOffset& o) { return CCircleData(c.cCenter() - o, c.cRadius()); }
CCircleData operator+(const CCircleData& c, const CDAngle& a) { return CCircleData(c.cCenter() + a, c.cRadius()); }
CCircleData operator-(const CCircleData& c, const CDAngle& a) { return CCircleData(c.cCenter() - a, c.cRadius()); }
CCircleData operator*(const CCircleData& c, double k) { return CCircleData(c.cCenter() * k, c.cRadius() * k); }
CCircleData operator/(const CCircleData& c, double k) { return CCircleData(c.cCenter() / k, c.cRadius() / k); }
// Follows the member operator: the centre scales by the ratio, the radius by its X.
CCircleData operator*(const CCircleData& c, const CRatio& r) { return CCircleData(c.cCenter() * r, c.cRadius() * r.X); }
CCircleData operator/(const CCircleData& c, const CRatio& r) { return CCircleData(c.cCenter() / r, c.cRadius() / r.X); }
