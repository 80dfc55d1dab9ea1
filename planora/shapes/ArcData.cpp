/*
 * Stores, transforms and draws an arc held as a centre, a radius and two end points. The radius
 * and the ends partly say the same thing, so MakeConsistent reconciles them on copying, reading
 * and writing, while the transforms change the values directly. OnlyDraw tries the cheapest form
 * first: a whole circle, a single pixel, then one device arc for an arc inside the view. What
 * remains is clipped to the view, and its pieces become device arcs, polylines or pattern strokes.
 */
#include "ArcData.h"

#include "Archive.h"
#include "CADOption.h"
#include "CircleData.h"
#include "CircularDrawing.h"
#include "DArc.h"
#include "DumpLine.h"
#include "ListData.h"
#include "RecordLayer.h"

#include <cmath>

using namespace planora;

IMPLEMENT_SERIAL(CArcData, CPrimitive, 0)

namespace {

// In pixels. From this radius on no device arc is used, and the clipped pieces go to the polyline
// or pattern drawing.
constexpr double kLargestArcRadius = 2048;

}  // namespace

CArcData::CArcData(const CArcData& other)
    : CPrimitive(other, 0),
      m_Center(other.m_Center),
      m_Start(other.m_Start),
      m_End(other.m_End),
      m_dRadius(other.m_dRadius)
{
    MakeConsistent();
}

CArcData& CArcData::operator=(const CArcData& other)
{
    CPrimitive::operator=(other);
    m_Center = other.m_Center;
    m_Start = other.m_Start;
    m_End = other.m_End;
    m_dRadius = other.m_dRadius;
    MakeConsistent();
    return *this;
}

void CArcData::MakeConsistent()
{
    const double r = std::fabs(m_dRadius);
    if (std::fabs(m_Center.Distance(m_Start) - r) <= 0.1 * r && std::fabs(m_Center.Distance(m_End) - r) <= 0.1 * r)
        return;
    m_Start = m_Center.Extend(m_Start, r);
    m_End = m_Center.Extend(m_End, r);
}

void CArcData::Serialize(CArchive& ar)
{
    // Writing corrects the arc itself, not just the record.
    if (ar.IsStoring()) MakeConsistent();
    SerializePrefix(ar, false);
    m_Center.Serialize(ar);
    if (ar.IsStoring()) WriteDouble(ar, m_dRadius);
    else m_dRadius = RequiredDouble(ar);
    m_Start.Serialize(ar);
    m_End.Serialize(ar);
    // Possible only now, since the check needs centre, radius and both ends.
    if (!ar.IsStoring()) MakeConsistent();
}

// Shifting and turning leave the radius alone, as neither changes a distance.
CPrimitive& CArcData::operator+=(const CDOffset& o) { m_Center += o; m_Start += o; m_End += o; return *this; }
CPrimitive& CArcData::operator+=(const CDAngle& a) { m_Center += a; m_Start += a; m_End += a; return *this; }
CPrimitive& CArcData::operator-=(const CDOffset& o) { m_Center -= o; m_Start -= o; m_End -= o; return *this; }
CPrimitive& CArcData::operator-=(const CDAngle& a) { m_Center -= a; m_Start -= a; m_End -= a; return *this; }

CPrimitive& CArcData::operator*=(const CRatio& ratio)
{
    m_Center *= ratio;
    m_Start *= ratio;
    m_End *= ratio;
    // The arc remains circular, so only one of the two factors can apply to the radius.
    m_dRadius *= ratio.X;
    return *this;
}

CPrimitive& CArcData::operator*=(double k)
{
    m_Center *= k;
    m_Start *= k;
    m_End *= k;
    // A negative factor makes the radius negative, which MakeConsistent allows for.
    m_dRadius *= k;
    return *this;
}

CPrimitive& CArcData::operator/=(const CRatio& ratio)
{
    m_Center /= ratio;
    m_Start /= ratio;
    m_End /= ratio;
    m_dRadius /= ratio.X;
    return *this;
}

CPrimitive& CArcData::operator/=(double k)
{
    m_Center /= k;
    m_Start /= k;
    m_End /= k;
    m_dRadius /= k;
    return *this;
}

int CArcData::Entity(CListData& list)
{
    list.AddTail(Duplicate());
    return 1;
}

int CArcData::Draw(CDC& dc, CCADOption& options)
{
    options.m_ScreenEnv.FlushPolyPoly(dc);
    return DrawInFrame(dc, options);
}

int CArcData::GetMinMaxRect(CDRect& rect)
{
    return CDArc(m_Center, m_dRadius, m_Start, m_End).GetMinMaxRect(rect);
}

int CArcData::OnlyDraw(CDC& dc, CCADOption& options)
{
    // This must come before the short-line case below: equal ends have a cross product of 0 and
    // could be drawn there as a dot instead of a full circle.
    if (m_Start == m_End) {
        CCircleData circle(m_Center, m_dRadius);
        return circle.OnlyDraw(dc, options);
    }
    CScreenEnvironment& screen = options.m_ScreenEnv;
    CDRect rect;
    if (!GetMinMaxRect(rect) || !MeetsView(rect, screen.m_rcView)) return 0;
    const CircleOnScreen circle = OnScreen(m_Center, m_dRadius, screen);
    if (circle.pixelRadius < 0.707) {
        const CPoint pixel = screen.WorldToScreen(m_Center);
        dc.SetPixelV(pixel.x, pixel.y, screen.m_crPen);
        return 1;
    }
    const bool devicePens = options.m_nPenMode == CCADOption::kDevicePens;
    // Other pen styles skip the device arcs and go from clipping straight to the pattern drawing.
    const bool plain = GetPenStyle() == 0 || devicePens;
    const CDArc arc(m_Center, m_dRadius, m_Start, m_End);
    const CRect& box = circle.box;
    bool deviceTried = false;
    if (plain && InsideView(rect, screen.m_rcView) && circle.pixelRadius < kLargestArcRadius) {
        deviceTried = true;
        CPoint s = screen.WorldToScreen(m_Start), e = screen.WorldToScreen(m_End);
        BOOL drawn;
        // Ends on neighbouring pixels belong either to a tiny arc or to an almost complete circle,
        // and the pixels alone cannot tell which.
        if (std::abs(s.x - e.x) <= 1 && std::abs(s.y - e.y) <= 1) {
            const CDPoint u = m_Start - m_Center, v = m_End - m_Center;
            // The cross product is not negative when the counter-clockwise turn from start to end
            // is at most half a circle. About centre (0, 0), start (10, 0) and end (9.99, 0.3)
            // give 3, a short line; swapped they give -3, nearly the full circle. The line is
            // needed because GDI draws a complete ellipse when both ends coincide.
            if (u.x * v.y - u.y * v.x >= 0) {
                dc.MoveTo(s.x, s.y);
                dc.LineTo(e.x, e.y);
                return 1;
            }
            drawn = dc.Arc(box.left, box.top, box.right, box.bottom, s.x, s.y, e.x, e.y);
        } else {
            if (circle.oddBox) NudgeQuadrantPoints(arc, s, e);
            drawn = dc.Arc(box.left, box.top, box.right, box.bottom, s.x, s.y, e.x, e.y);
        }
        if (drawn) return 1;
    }
    CDArcs pieces;
    // With no visible piece the result is 0, unless a device arc was attempted above; that counts
    // as drawn even if the device refused it.
    if (!screen.m_rcView.RectClippingArc(pieces, arc)) return deviceTried ? 1 : 0;
    if (plain) {
        if (circle.pixelRadius < kLargestArcRadius) {
            int result = 0;
            for (int i = 0; i < pieces.GetSize(); ++i) {
                const CDArc& piece = *pieces.GetAt(i);
                CPoint s = screen.WorldToScreen(piece.start), e = screen.WorldToScreen(piece.end);
                if (circle.oddBox) NudgeQuadrantPoints(piece, s, e);
                // A piece too short to draw counts as done, so it alone does not send the arc on
                // to the slower drawing below.
                if (TooShortToDraw(piece, s, e)) result = 1;
                else result |= dc.Arc(box.left, box.top, box.right, box.bottom, s.x, s.y, e.x, e.y);
            }
            // If every device arc failed, the same pieces are drawn by one of the ways below.
            if (result) return 1;
        }
        if (devicePens) {
            DrawPiecePolylines(dc, circle, pieces, screen);
            return 1;
        }
    }
    // The angle passed is that of the arc's own start, not of the first visible piece.
    DrawPatternPieces(dc, options, circle, pieces, GetPenStyle(), GetPenWidth(), AngleFromCentre(m_Center, m_Start));
    return 1;
}

void CArcData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "円弧");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "中心 (%.20f, %.20f)", m_Center.x, m_Center.y);
    DumpLine(level + 1, file, "始点 (%.20f, %.20f)", m_Start.x, m_Start.y);
    DumpLine(level + 1, file, "終点 (%.20f, %.20f)", m_End.x, m_End.y);
    DumpLine(level + 1, file, "半径 (%.20f)", m_dRadius);
}
