// Drawing a display primitive: colours by state, pens by pen type and width, hand-laid dashes, arcs
// tessellated at draw time, guide lines across the visible area, and the print clip.
#include "2D/CDR2D_DisplayPrim.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Text.h"
#include "CDR2D_TextGlyphLayout.h"
#include "DrawPass.h"
#include "EntityKinds.h"
#include "Gdi.h"
#include "2D/Geo2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// By pen type: the index of its dash list in the settings, the number of its dashes, the dashes of line-type
// mode 1 and the device's style of mode 0.
constexpr int kSettingsList[8] = {-1, 1, 0, 3, 5, 2, 4, 6};
// The counts are even because DrawPolyline draws the even indexes and skips the odd ones as gaps;
// an odd count would put two drawn dashes side by side where the pattern wraps to index 0.
constexpr int kDashCount[8] = {0, 2, 2, 4, 6, 2, 4, 6};
constexpr double kModeOneDashes[8][6] = {
    {}, {8, 4}, {2, 4}, {8, 4, 2, 4}, {8, 4, 2, 4, 2, 4}, {18, 4}, {18, 4, 2, 4}, {18, 4, 2, 4, 2, 4},
};
// In mode 0 pen types 5, 6 and 7 look the same as 1, 3 and 4, as they share the device's styles.
constexpr int kDeviceStyle[8] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};

// In drawing units, not pixels: the tolerance for taking two points as one and for ending a dash
// on a vertex.
constexpr double kTiny = 1e-6;

// The pixels of the points, on the stack for the few points of most primitives; one point is a pixel wide.
template <typename Points>
void Polyline(CDC* pDC, const Points& points, int count, const CDR2D_DisplayList* pList)
{
    constexpr int kOnStack = 16;
    // Raw room rather than POINTs, which would be zeroed on every call: each pixel is written before it is read.
    alignas(POINT) std::byte onStack[kOnStack * sizeof(POINT)];
    std::vector<POINT> onHeap;
    auto* pixels = reinterpret_cast<POINT*>(onStack);
    // The extra place is for the second pixel of a lone point, so 15 points still fit on the stack
    // and 16 go to the heap.
    if (count + 1 > kOnStack) {
        onHeap.resize(std::size_t(count) + 1);
        pixels = onHeap.data();
    }
    for (int i = 0; i < count; ++i) pixels[i] = pList->WorldToScreen(points[i]);
    // GDI's Polyline needs two points and leaves out the last pixel, so a lone point at (5, 7)
    // goes out as (5, 7) to (6, 7) and marks one pixel. An empty list draws nothing.
    if (count == 1) pixels[count++] = POINT {pixels[0].x + 1, pixels[0].y};
    if (count >= 2) pDC->Polyline(pixels, count);
}

void Polyline(CDC* pDC, const std::vector<CDR2D_DisplayPoint>& points, const CDR2D_DisplayList* pList)
{
    Polyline(pDC, points, int(points.size()), pList);
}

// From (0, 0) to (10, 0) a distance of 4 gives f = 0.4 and the point (4, 0). Two equal points give
// the first one, which avoids a division by zero.
CDR2D_DisplayPoint Along(const CDR2D_DisplayPoint& from, const CDR2D_DisplayPoint& to, double distance)
{
    const double length = std::hypot(to.GetX() - from.GetX(), to.GetY() - from.GetY());
    const double f = length > 0.0 ? distance / length : 0.0;
    return CDR2D_DisplayPoint(from.GetX() + f * (to.GetX() - from.GetX()), from.GetY() + f * (to.GetY() - from.GetY()));
}

// Ends that lie beyond different edges give false, because the segment between them may still
// cross the clip. The top is the smaller y here.
bool BeyondSameEdge(const Geo2dPoint& a, const Geo2dPoint& b, const RECT& clip)
{
    return (a.x < clip.left && b.x < clip.left) || (a.x > clip.right && b.x > clip.right) ||
           (a.y < clip.top && b.y < clip.top) || (a.y > clip.bottom && b.y > clip.bottom);
}

// The runs of the polyline within the print clip: a segment wholly beyond one edge ends the run.
std::vector<std::vector<CDR2D_DisplayPoint>> ClipRuns(const std::vector<CDR2D_DisplayPoint>& points, const RECT& clip)
{
    // Starting with one empty run keeps back() valid. The last run may stay empty, so the caller
    // skips runs of fewer than two points.
    std::vector<std::vector<CDR2D_DisplayPoint>> runs(1);
    for (size_t i = 1; i < points.size(); ++i) {
        Geo2dPoint a {points[i - 1].GetX(), points[i - 1].GetY(), 0.0};
        Geo2dPoint b {points[i].GetX(), points[i].GetY(), 0.0};
        if (BeyondSameEdge(a, b, clip)) {
            // Several segments outside in a row open one new run, not one for each of them.
            if (!runs.back().empty()) runs.emplace_back();
            continue;
        }
        Geo2dClipLine(&a, &b, clip.left, clip.bottom, clip.right, clip.top, 0);
        std::vector<CDR2D_DisplayPoint>& run = runs.back();
        const CDR2D_DisplayPoint start(a.x, a.y);
        // The start is added when it opens a run or when clipping has moved it off the run's end;
        // otherwise the shared vertex would be stored twice.
        if (run.empty() || std::fabs(run.back().GetX() - a.x) > kTiny || std::fabs(run.back().GetY() - a.y) > kTiny)
            run.push_back(start);
        run.emplace_back(b.x, b.y);
    }
    return runs;
}

}  // namespace

// Returns either a device pen style or kHandDashes, and with the latter the dash lengths in
// drawing units and their count. The single dash of 1.0 set first stands for the solid and device
// cases. In mode 1, pen type 3 with dUnit 0.5 gives 4, 2, 1, 2 and a count of 4.
int CDR2D_DisplayPrim::GetLinePattern(const Dr2dDisplayStyle& style, int nPenType, double dashes[6], int* pCount,
                                      double dUnit, double dMinimum)
{
    *pCount = 1;
    dashes[0] = 1.0;
    if (nPenType < 1 || nPenType > 7) return PS_SOLID;
    const int count = kDashCount[nPenType];
    switch (style.lineTypeMode) {
    case 1:
        for (int i = 0; i < count; ++i) dashes[i] = kModeOneDashes[nPenType][i] * dUnit;
        *pCount = count;
        return kHandDashes;
    case 2: {
        bool anyLongEnough = false;
        for (int i = 0; i < count; ++i) {
            // A list takes six places in the settings whatever its dash count: pen type 3 uses
            // list 3, entries 18 to 21, and pen type 2 uses list 0, entries 0 and 1.
            const double dash = style.linePatterns[kSettingsList[nPenType] * 6 + i] * dUnit;
            anyLongEnough = anyLongEnough || dash >= dMinimum;
            // A dash under the minimum becomes 1.0 drawing unit, not dMinimum.
            dashes[i] = dash < dMinimum ? 1.0 : dash;
        }
        // With every dash under the minimum the pattern could not be told from a line, so it goes
        // solid; the count is still 1 from above.
        if (!anyLongEnough) {
            dashes[0] = 1.0;
            return PS_SOLID;
        }
        *pCount = count;
        return kHandDashes;
    }
    default: return kDeviceStyle[nPenType];
    }
}

// Outside mode 2 the index is itself the width. In mode 2 it picks one of five widths, 1 to 5, and
// anything else takes the first. The result is cut to a whole number: a width of 0.35 with dUnit 4
// gives 1, and a result of 0 makes GDI draw one pixel wide.
int CDR2D_DisplayPrim::GetPenWidth(const Dr2dDisplayStyle& style, int nIndex, double dUnit)
{
    if (style.lineTypeMode != 2) return nIndex;
    const int k = nIndex >= 1 && nIndex <= 5 ? nIndex : 1;
    return int(dUnit * style.printWidths[k - 1]);
}

// Draws with the pen already selected. Of nStyle it reads one bit: clear, the pen makes the
// pattern itself; set, the dashes are laid here one by one, which needs a solid pen.
void CDR2D_DisplayPrim::DrawPolyline(CDC* pDC, const std::vector<CDR2D_DisplayPoint>& points, int nStyle,
                                     const double dashes[6], int nCount, const CDR2D_DisplayList* pList)
{
    if (points.empty()) return;
    if ((nStyle & 0x10000) == 0) {
        const int oldMode = pDC->SetBkMode(TRANSPARENT);
        Polyline(pDC, points, pList);
        pDC->SetBkMode(oldMode);
        return;
    }
    // The pattern runs on across the vertices: the rest of the current dash carries into the next segment.
    int dash = 0;
    // With dashes 8, 4 along (0, 0), (10, 0), (10, 10), the first dash ends at (8, 0). The gap has
    // 2 left at the corner and ends at (10, 2), and the next dash runs from there to (10, 10).
    double left = dashes[0];
    std::vector<CDR2D_DisplayPoint> stretch {points[0]};
    for (size_t i = 1; i < points.size(); ++i) {
        const CDR2D_DisplayPoint& from = points[i - 1];
        const CDR2D_DisplayPoint& to = points[i];
        const double length = std::hypot(to.GetX() - from.GetX(), to.GetY() - from.GetY());
        double done = 0.0;
        // One segment may hold many dashes; each turn of the loop finishes one entry of the
        // pattern and moves on by its length.
        while (length - done >= left) {
            done += left;
            const CDR2D_DisplayPoint boundary = Along(from, to, done);
            if (dash % 2 == 0) {
                stretch.push_back(boundary);
                Polyline(pDC, stretch, pList);
            }
            stretch.assign(1, boundary);
            dash = (dash + 1) % nCount;
            left = dashes[dash];
            // A pattern of zero lengths would never advance along the segment, so the rest of the
            // line is given up.
            if (left <= 0.0) return;
        }
        left -= length - done;
        // A dash that ends within the tolerance ends on the vertex.
        if (left < kTiny) {
            if (dash % 2 == 0) {
                stretch.push_back(to);
                Polyline(pDC, stretch, pList);
            }
            stretch.assign(1, to);
            dash = (dash + 1) % nCount;
            left = dashes[dash];
            continue;
        }
        // A vertex inside a dash joins the stretch, so a dash bent round a corner goes out as one
        // polyline; inside a gap it merely moves the start.
        if (dash % 2 == 0) stretch.push_back(to);
        else stretch.assign(1, to);
    }
    // Draws the dash cut short by the end of the line. A stretch of one point means that the
    // pattern had just turned at the last vertex.
    if (dash % 2 == 0 && stretch.size() >= 2) Polyline(pDC, stretch, pList);
}

// Keeps the state in the primitive, where Draw reads it to choose the colour. Balloons and leaders
// hand it to their children first, because the children are drawn by their own state; other groups
// leave the drawing to the entity.
void CDR2D_DisplayPrim::DrawWithState(CDC* pDC, CDR2D_DisplayList* pList, int nState, double dPatternScale)
{
    if (!m_pEntity) return;
    m_nState = nState;
    const bool owner = dynamic_cast<CDR2D_Balloon*>(m_pEntity) || dynamic_cast<CDR2D_Leader*>(m_pEntity);
    if (owner) {
        for (CDR2D_Entity* pChild : static_cast<CDR2D_Group*>(m_pEntity)->GetChildren())
            if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) pPrim->SetState(nState);
    } else if (IsGroupType(m_pEntity->GetType())) {
        m_pEntity->Draw(pDC, pList, nState, dPatternScale);
        return;
    }
    Draw(pDC, pList, dPatternScale, FALSE);
}

// Opens a pass for this one call; its end gives the device back its pen and background mode.
void CDR2D_DisplayPrim::Draw(CDC* pDC, CDR2D_DisplayList* pList, double dPatternScale, int bOverlay)
{
    DrawPass pass(pDC, pList, dPatternScale, bOverlay != 0);
    Draw(pass, pList);
}

// Children are drawn in the same pass, so the pen changes only where the settings differ. A colour
// word of 0 on a group also keeps its children from being drawn. Balloons skip the group branch
// and reach DrawShape.
void CDR2D_DisplayPrim::Draw(DrawPass& pass, CDR2D_DisplayList* pList)
{
    if (!m_pEntity || m_nColor == 0) return;
    if (IsGroupType(m_pEntity->GetType()) && !dynamic_cast<CDR2D_Balloon*>(m_pEntity)) {
        for (CDR2D_Entity* pChild : static_cast<CDR2D_Group*>(m_pEntity)->GetChildren())
            if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) pPrim->Draw(pass, pList);
        return;
    }
    const bool live = m_pEntity->IsLive() != 0;
    // The primitive leaves the list before the layer and area tests, so it goes even when nothing
    // is drawn. If it passes them, it is painted in the background colour.
    if (!live) pList->RemovePrim(this);
    const CDR2D_Layer* pLayer = m_pEntity->GetLayer();
    if (pass.printing && pLayer && pLayer->IsGuideLayer()) return;
    if (pLayer && (!pLayer->IsInUse() || !pLayer->IsVisible())) return;
    const RECT& area = pass.area;
    if (m_rect.right < area.left || m_rect.left > area.right || m_rect.bottom < area.top || m_rect.top > area.bottom)
        return;

    const Dr2dDisplayStyle& style = pass.style;
    // Later choices win: the layer's colour gives way to selection, selection to the background of
    // an entity no longer live, and that to the overlay colour. With an overlay, lines keep the
    // caller's pen, so the colour matters for the brush of solids and dots.
    COLORREF colour = style.monochrome || !pLayer ? 0 : pLayer->GetColor();
    if (m_nState == 1 || m_nState == 2) colour = style.select;
    if (!live) colour = style.back;
    if (pass.overlay) colour = style.rubber1;

    int width = GetPenWidth(style, m_nPenWidth, pass.widthUnit);
    if (m_pEntity->GetType() == DR2D_TYPE_TEXT) {
        const auto* pText = static_cast<const CDR2D_Text*>(m_pEntity);
        // Bold strokes are a tenth of the character height: a height of 20 with a width unit of 2
        // gives 4. This counts for text drawn as glyphs, as a system font carries its own weight.
        width = pText->IsBold() ? int(pText->GetCharHeight() * pass.widthUnit * 0.1) : 1;
    }
    double dashes[6] = {};
    int count = 1;
    const int code = GetLinePattern(style, m_nPenType, dashes, &count, pass.dashUnit, pass.pixel);
    // An overlay must keep the pen its caller selected, as CDR2D_Feedback does with its XOR pen.
    // Hand-laid dashes take a solid pen, or the device would break them up again.
    if (!pass.overlay && !pass.SelectPen(code & 0x10000 ? PS_SOLID : code, width, colour)) return;
    DrawShape(pass, pList, colour, code, dashes, count);
}

void CDR2D_DisplayPrim::DrawShape(DrawPass& pass, CDR2D_DisplayList* pList, COLORREF colour, int nStyle,
                                  const double dashes[6], int nCount) const
{
    CDC* pDC = pass.pDC;
    const bool printing = pass.printing;
    // On paper the line is cut to the print clip first, and the dash pattern starts afresh in each
    // run.
    const auto drawRuns = [&](const std::vector<CDR2D_DisplayPoint>& points) {
        if (!printing) {
            DrawPolyline(pDC, points, nStyle, dashes, nCount, pList);
            return;
        }
        for (const std::vector<CDR2D_DisplayPoint>& run : ClipRuns(points, pList->GetPrintClip()))
            if (run.size() >= 2) DrawPolyline(pDC, run, nStyle, dashes, nCount, pList);
    };
    switch (m_pEntity->GetType()) {
    case DR2D_TYPE_TEXT: {
        const auto* pText = static_cast<const CDR2D_Text*>(m_pEntity);
        // An overlay goes straight to glyphs, because the XOR mix acts on pens and brushes but not
        // on font text. Otherwise glyphs are the fallback when DrawWithFont returns 0.
        if (pass.overlay || !g_cTextGlyphLayout.DrawWithFont(pDC, pList, pText, colour)) {
            g_cTextGlyphLayout.BuildGlyphs(pText, CDR2D_DisplayPoint(pText->GetOrigin()->x, pText->GetOrigin()->y));
            g_cTextGlyphLayout.DrawGlyphs(pDC, pList);
        }
        return;
    }
    case DR2D_TYPE_SOLID:
    case DR2D_TYPE_DOT: {
        CBrush brush;
        brush.CreateSolidBrush(colour);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        if (m_pEntity->GetType() == DR2D_TYPE_SOLID) {
            std::vector<POINT> pixels;
            for (int i = 0; i < m_points.GetSize(); ++i) pixels.push_back(pList->WorldToScreen(m_points[i]));
            // Winding fill also covers parts that the outline goes round twice, which the
            // alternate mode would leave open.
            const int nOldMode = pDC->SetPolyFillMode(WINDING);
            pDC->Polygon(pixels.data(), int(pixels.size()));
            pDC->SetPolyFillMode(nOldMode);
        } else {
            const POINT corner = pList->WorldToScreen(m_points[0]);
            const POINT opposite = pList->WorldToScreen(m_points[1]);
            // GDI leaves out the right and bottom edges of the box, so one pixel is added to reach
            // the opposite corner.
            pDC->Ellipse(corner.x, corner.y, opposite.x + 1, opposite.y + 1);
        }
        // The brush must be out of the device before its destructor deletes it.
        pDC->SelectObject(pOldBrush);
        return;
    }
    case DR2D_TYPE_ARC: {
        if (m_points.GetSize() < 2) return;
        const POINT a = pList->WorldToScreen(m_points[0]);
        const POINT b = pList->WorldToScreen(m_points[1]);
        // A circle smaller than a pixel across is one pixel.
        if (a.x == b.x || a.y == b.y) {
            pDC->MoveTo(a.x, a.y);
            pDC->LineTo(a.x + 1, a.y);
            return;
        }
        // The stored points served for the size test alone; the curve itself is asked of the
        // entity at each draw, and a 0 from it draws nothing.
        CDR2D_DisplayPointArray outline;
        if (!m_pEntity->GetEndPoints(&outline)) return;
        std::vector<CDR2D_DisplayPoint> points;
        for (int i = 0; i < outline.GetSize(); ++i) points.push_back(outline[i]);
        drawRuns(points);
        return;
    }
    default: break;
    }
    if (IsGroupType(m_pEntity->GetType()) && dynamic_cast<const CDR2D_Balloon*>(m_pEntity)) {
        if (!pList->IsDrawingAll())
            for (CDR2D_Entity* pChild : static_cast<const CDR2D_Group*>(m_pEntity)->GetChildren())
                if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) pPrim->Draw(pass, pList);
        return;
    }
    const CDR2D_Layer* pLayer = m_pEntity->GetLayer();
    const bool guide = pLayer && pLayer->IsGuideLayer() && m_points.GetSize() >= 2;
    // A solid line on screen goes straight from the primitive's points to pixels, on the pass's transparent
    // background.
    if (!guide && !printing && (nStyle & 0x10000) == 0) {
        Polyline(pDC, m_points, m_points.GetSize(), pList);
        return;
    }
    std::vector<CDR2D_DisplayPoint> points;
    points.reserve(std::size_t(m_points.GetSize()));
    for (int i = 0; i < m_points.GetSize(); ++i) points.push_back(m_points[i]);
    if (guide) {
        // A guide line runs across the whole visible area.
        double width = 0, height = 0, cx = 0, cy = 0;
        pList->GetVisibleSize(&width, &height);
        pList->GetCenter(&cx, &cy);
        Geo2dPoint a {points[0].GetX(), points[0].GetY(), 0.0};
        Geo2dPoint b {points[1].GetX(), points[1].GetY(), 0.0};
        // The window is the centre plus or minus half the size: centre (50, 50) and size 100 by 80
        // give x 0 to 100 and y 10 to 90. No print clip is needed, since Draw turns guide layers
        // away when printing.
        Geo2dClipLine(&a, &b, cx - width / 2, cy + height / 2, cx + width / 2, cy - height / 2, 1);
        DrawPolyline(pDC, {CDR2D_DisplayPoint(a.x, a.y), CDR2D_DisplayPoint(b.x, b.y)}, nStyle, dashes, nCount, pList);
        return;
    }
    drawRuns(points);
}
