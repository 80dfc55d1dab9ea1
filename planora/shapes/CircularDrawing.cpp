/*
 * Turns circles and arcs in world units into device output: as a box for device arcs, as
 * polylines, or with a line type's dashes. OnScreen converts the circle once; the polyline and
 * dash steps take its result together with the pieces to draw. Two further steps adjust or reject
 * the end pixels of a single piece.
 */
#include "CircularDrawing.h"

#include "CADOption.h"
#include "CurveDrawing.h"
#include "DArc.h"
#include "EntityDrawing.h"
#include "Gdi.h"
#include "LinePattern.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace planora;

namespace {

// Segments per full turn of a polyline circle: a tenth of the pixel radius, 10 to 1440.
int TurnSegments(double pixelRadius)
{
    // A radius of 500 pixels gives 50 segments; below 110 it stays at 10, from 14400 up at 1440.
    return int(std::clamp(std::floor(pixelRadius * 0.1), 10.0, 1440.0));
}

bool AtAngle(double angle, double quadrant)
{
    // The second test catches an angle just under a full turn, which belongs to the quadrant at 0.
    return std::fabs(angle - quadrant) < kTolerance || std::fabs(angle - quadrant - kTwoPi) < kTolerance;
}

}  // namespace

CircleOnScreen OnScreen(const CDPoint& centre, double radius, const CScreenEnvironment& screen)
{
    CircleOnScreen circle;
    circle.centre = centre;
    circle.radius = radius;
    circle.pixelRadius = screen.WorldToDScreen(radius);
    const CPoint p1 = BoundedScreenPoint(screen, CDPoint(centre.x - radius, centre.y - radius));
    const CPoint p2 = BoundedScreenPoint(screen, CDPoint(centre.x + radius, centre.y + radius));
    // p1 is the lower left corner in world terms and p2 the upper right, so p2 gives the top; 1 is
    // added because device boxes leave out their right and bottom edges.
    circle.box = CRect(p1.x, p2.y, p2.x + 1, p1.y + 1);
    circle.oddBox = (p1.x + p2.x + 1) % 2 != 0;
    return circle;
}

double AngleFromCentre(const CDPoint& centre, const CDPoint& p)
{
    double angle = DirectionAngle(p.y - centre.y, p.x - centre.x);
    if (angle < 0) angle += kTwoPi;
    return angle;
}

void NudgeQuadrantPoints(const CDArc& arc, CPoint& start, CPoint& end)
{
    // The start moves counter-clockwise and the end clockwise, both into the arc. At angle 0 a
    // start pixel (100, 50) becomes (100, 49), an end pixel there (100, 51).
    auto nudge = [&](const CDPoint& p, CPoint& pixel, int sign) {
        const double angle = AngleFromCentre(arc.center, p);
        if (AtAngle(angle, 0)) pixel.y -= sign;
        else if (AtAngle(angle, kHalfPi)) pixel.x -= sign;
        else if (AtAngle(angle, kPi)) pixel.y += sign;
        else if (AtAngle(angle, kThreeHalfPi)) pixel.x += sign;
    };
    nudge(arc.start, start, 1);
    nudge(arc.end, end, -1);
}

bool TooShortToDraw(const CDArc& piece, const CPoint& start, const CPoint& end)
{
    if (!(start == end) || piece.start == piece.end) return false;
    const double sweep = CDAngle(AngleFromCentre(piece.center, piece.start))
                             .Difference(CDAngle(AngleFromCentre(piece.center, piece.end)))
                             .value;
    return sweep < kPi;
}

void DrawPiecePolylines(CDC& dc, const CircleOnScreen& circle, const CDArcs& pieces, const CScreenEnvironment& screen)
{
    const int m = TurnSegments(circle.pixelRadius);
    const double step = kTwoPi / m;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        const CDArc& piece = *pieces.GetAt(i);
        CDAngle a(AngleFromCentre(circle.centre, piece.start)), b(AngleFromCentre(circle.centre, piece.end));
        if (circle.pixelRadius < 1000000) NormalizeArcAngles(a, b);
        std::vector<POINT> points;
        // Angles come from k rather than a running sum, so rounding does not build up; with m = 50
        // a quarter turn takes k = 0 to 12, then its own end point.
        for (int k = 0; k < m && a.value + k * step < b.value; ++k) {
            const double t = a.value + k * step;
            points.push_back(screen.WorldToScreen(CDPoint(circle.centre.x + circle.radius * std::cos(t),
                                                          circle.centre.y + circle.radius * std::sin(t))));
        }
        points.push_back(screen.WorldToScreen(piece.end));
        dc.Polyline(points.data(), int(points.size()));
    }
}

void DrawPatternPieces(CDC& dc, CCADOption& options, const CircleOnScreen& circle, const CDArcs& pieces,
                       BYTE lineType, BYTE widthCode, double startAngle)
{
    // One pattern spans all pieces, so the dashes keep their place on the circle however the view
    // cuts it.
    BeginArcLinePattern(dc, lineType, widthCode, circle.centre, startAngle, circle.radius, options);
    for (int i = 0; i < pieces.GetSize(); ++i)
        DrawArcCurve(dc, circle.centre, pieces.GetAt(i)->end, pieces.GetAt(i)->start, circle.radius,
                     options.m_ScreenEnv, 0, 1);
    EndLinePattern();
}
