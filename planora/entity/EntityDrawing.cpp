/*
 * Turns world geometry into device points and draws chains of segments clipped to the visible
 * world rectangle. DrawChainSegments sends each visible piece either to the dash engine or
 * straight to the context with the selected pen, so the pen must be selected beforehand.
 */
#include "EntityDrawing.h"

#include "CADOption.h"
#include "DPoints.h"
#include "DRect.h"
#include "Gdi.h"
#include "LinePattern.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFar = 1 << 28;

}  // namespace

CPoint BoundedScreenPoint(const CScreenEnvironment& screen, const CDPoint& point)
{
    const CDPoint device = screen.WorldToDScreen(point);
    // NaN is tested first because clamp would let it through, and converting it to int is
    // undefined. Infinite and huge values end at the bound: 3e9 becomes 268435456.
    auto bounded = [](double v) { return std::isnan(v) ? 0 : RoundToInt(std::clamp(v, -kFar, kFar)); };
    return CPoint(bounded(device.x), bounded(device.y));
}

CDPoints PointsOf(const CDRect& segment)
{
    // Both assignments count on CDPoints appending an assigned point, which puts the start before
    // the end.
    CDPoints points;
    points = segment.TopLeft();
    points = segment.BottomRight();
    return points;
}

std::vector<POINT> ScreenPoints(const CDPoints& points, const CScreenEnvironment& screen)
{
    std::vector<POINT> result;
    result.reserve(std::size_t(points.GetSize()));
    for (int i = 0; i < points.GetSize(); ++i) result.push_back(screen.WorldToScreen(*points.GetAt(i)));
    return result;
}

void DrawScreenPolyline(CDC& dc, const CDPoints& points, const CScreenEnvironment& screen)
{
    const std::vector<POINT> device = ScreenPoints(points, screen);
    dc.Polyline(device.data(), int(device.size()));
}

int DrawChainSegments(CDC& dc, CCADOption& options, const CDPoints& chain, BYTE lineType, BYTE widthCode,
                      bool skipZeroLength, bool devicePensDash)
{
    const CScreenEnvironment& screen = options.m_ScreenEnv;
    // In device pen mode the selected pen may already carry the dashes; devicePensDash then keeps
    // the engine from dashing a second time.
    const bool dashed = lineType != 0 && !(devicePensDash && options.m_nPenMode == CCADOption::kDevicePens);
    // The whole unclipped chain is the reference, so dashes stay in place when only part of it is
    // visible.
    if (dashed) BeginLinePattern(dc, lineType, widthCode, chain, options);
    int visible = 0;
    for (int k = 0; k + 1 < chain.GetSize(); ++k) {
        const CDPoint& a = *chain.GetAt(k);
        const CDPoint& b = *chain.GetAt(k + 1);
        if (skipZeroLength && a == b) continue;
        CDRect piece(a, b);
        // Clipping shortens piece itself, and the drawing below uses the shortened ends.
        if (!ClipLineToRect(screen.m_rcView, piece)) continue;
        visible = 1;
        if (dashed) {
            DrawPatternPolyline(dc, PointsOf(piece), screen);
            continue;
        }
        const CPoint from = screen.WorldToScreen(piece.TopLeft()), to = screen.WorldToScreen(piece.BottomRight());
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
    }
    // Ends the pattern even when no piece was visible, since the engine's state is shared by the
    // whole process.
    if (dashed) EndLinePattern();
    return visible;
}
