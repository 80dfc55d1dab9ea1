/*
 * Draws circles and arcs by converting centre, ends and radius to screen units, flattening the
 * curve there and sending the points to one shared drawing step. A full circle asked for as an arc
 * is passed to the circle function. Both functions return 0 before drawing anything when the curve
 * is refused or cannot be flattened.
 */
#include "CurveDrawing.h"

#include "DPoints.h"
#include "Gdi.h"
#include "LinePattern.h"
#include "PlanoraMath.h"
#include "ScreenEnvironment.h"
#include "SegmentGeometry.h"

#include <vector>

namespace {

constexpr double kLargestScreenRadius = 1000000;

double ScreenRadius(double radius, const CScreenEnvironment& screen)
{
    // World length to whole pixels; the x ratio serves both directions. With a ratio times scale
    // of 0.25, a radius of 100 becomes 400.
    return RoundHalfAway(radius / (screen.cRatioX() * screen.m_dScale));
}

// The flattened curve through the dash engine, or as one polyline of truncated points.
void DrawFlattened(CDC& dc, const CDPoints& points, const CScreenEnvironment& screen, BYTE patterned)
{
    if (patterned) {
        DrawPatternArcPoints(dc, points, screen);
        return;
    }
    std::vector<POINT> device;
    for (int i = 0; i < points.GetSize(); ++i) device.push_back({LONG(points.GetAt(i)->x), LONG(points.GetAt(i)->y)});
    dc.Polyline(device.data(), int(device.size()));
}

}  // namespace

int DrawCircleCurve(CDC& dc, const CDPoint& centre, double radius, const CScreenEnvironment& screen, int spare,
                    BYTE patterned)
{
    const double screenRadius = ScreenRadius(radius, screen);
    // Written as a negated comparison so that a NaN radius is refused too.
    if (!(screenRadius < kLargestScreenRadius)) return 0;
    CDPoints points;
    if (!CirclePoints(points, screen.WorldToDScreen(centre), screenRadius, 1.0)) return 0;
    DrawFlattened(dc, points, screen, patterned);
    return 1;
}

int DrawArcCurve(CDC& dc, const CDPoint& centre, const CDPoint& end, const CDPoint& start, double radius,
                 const CScreenEnvironment& screen, int spare, BYTE patterned)
{
    if (radius <= 0) return 0;
    // Tested on the world points, before conversion to the screen could bring two different ends
    // together. Equal ends mean a full turn here, not an empty arc.
    if (SamePoint(end, start)) return DrawCircleCurve(dc, centre, radius, screen, spare, patterned);
    CDPoints points;
    if (!ArcPoints(points, screen.WorldToDScreen(centre), screen.WorldToDScreen(end), screen.WorldToDScreen(start),
                   ScreenRadius(radius, screen), 1.0))
        return 0;
    DrawFlattened(dc, points, screen, patterned);
    return 1;
}
