// Curves on the work plane from picks that are free or tied to edges and guide seams: lines ($lineX1 $lineX2),
// circles ($circX1-$circX4), arcs ($arcX1-$arcX5), ellipses ($ellipX1 $ellipX2), polylines ($polylnX) and
// interpolated curves ($curveX1), each a new wire of the current body. Circles and arcs give their centre after
// the edge, ellipses their centre and first axis.
#include <cmath>

#include <GCE2d_MakeArcOfCircle.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Line.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_Ax22d.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Model.h"
#include "operations/wires/PlaneSolvers.h"
#include "operations/wires/Wires.h"
#include "words/curves/CurveWordSupport.h"

namespace kit::lang {

namespace {

Outcome fail(int number)
{
    raiseError(number);
    return Outcome::Failed;
}

// A direction of the plane from a unit vector value; null with 2509 when it has no part in the plane.
std::optional<gp_Dir2d> planeDirection(const Value& v, const WorkPlane& plane)
{
    const gp_Vec2d d = plane.local(modelDirection(v));
    if (d.Magnitude() <= dbEps) {
        raiseError(kErrZeroPlaneVector);
        return std::nullopt;
    }
    return gp_Dir2d(d);
}

// The arc of the circle from the start, turning by the sweep (radians, counter-clockwise unless clockwise).
Handle(Geom2d_Curve) arcFrom(const gp_Pnt2d& centre, const gp_Pnt2d& start, double sweep, bool clockwise,
                             double& last)
{
    const gp_Ax22d axes(centre, gp_Dir2d(gp_Vec2d(centre, start)), !clockwise);
    last = sweep;
    return new Geom2d_Circle(gp_Circ2d(axes, centre.Distance(start)));
}

// An arc edge; 2365 for an arc without length.
Outcome giveArc(WordCall& call, PlaneWord& w, const gp_Pnt2d& centre, const gp_Pnt2d& start, double sweep,
                bool clockwise, const CircleErrors& errors)
{
    const double radius = centre.Distance(start);
    if (radius <= dbEps)
        return fail(errors.radiusSmall);
    if (std::abs(sweep) * radius <= dbEps)
        return fail(kErrArcDegenerate);
    double last = 0;
    const Handle(Geom2d_Curve) arc = arcFrom(centre, start, std::abs(sweep), clockwise, last);
    return giveEdgeAndPoint(call, w.body, makePlaneEdge(w.body, *w.plane, arc, 0, last), *w.plane, centre);
}

Outcome giveCircle(WordCall& call, PlaneWord& w, const gp_Circ2d& circle)
{
    if (circle.Radius() <= dbEps)
        return fail(kErrCircleDegenerate);
    const Handle(Geom2d_Curve) curve = new Geom2d_Circle(circle);
    return giveEdgeAndPoint(call, w.body, makePlaneEdge(w.body, *w.plane, curve, 0, 2 * M_PI), *w.plane,
                            circle.Location());
}

// 2dcoord 2dcoord mode -> edge
Outcome lineTwoPoints(WordCall& call)
{
    PlaneWord w;
    PlaneCondition a, b;
    if (!w.ready() || !conditionOf(call.input(0), *w.plane, a) || !conditionOf(call.input(1), *w.plane, b))
        return Outcome::Failed;
    gp_Pnt2d from, to;
    if (!solveLine(a, b, from, to))
        return Outcome::Failed;
    const Handle(Geom2d_Curve) line = new Geom2d_Line(from, gp_Dir2d(gp_Vec2d(from, to)));
    const int edge = continueChain(w.body, makePlaneEdge(w.body, *w.plane, line, 0, from.Distance(to)));
    return giveUnlessKitFailed(call, currentElement(Kind::Edge, w.body, edge));
}

// 2dcoord length unitvector angle mode mode -> edge: from the start along the vector turned by the angle (the first
// mode 1: the other way round).
Outcome lineAngleLength(WordCall& call)
{
    PlaneWord w;
    PlaneCondition start;
    if (!w.ready() || !conditionOf(call.input(0), *w.plane, start))
        return Outcome::Failed;
    const double length = call.input(1).real;
    const std::optional<gp_Dir2d> base = planeDirection(call.input(2), *w.plane);
    if (!base)
        return Outcome::Failed;
    if (length <= dbEps)
        return fail(kErrDegenerate);
    const double angle = call.input(3).real * kDegree * (call.input(4).integer == 1 ? -1 : 1);
    const gp_Pnt2d from = conditionPoint(start);
    const Handle(Geom2d_Curve) line = new Geom2d_Line(from, base->Rotated(angle));
    const int edge = makePlaneEdge(w.body, *w.plane, line, 0, length);
    return giveUnlessKitFailed(call, currentElement(Kind::Edge, w.body, edge));
}

// 2dcoord radius mode -> edge coord
Outcome circleCentreRadius(WordCall& call)
{
    PlaneWord w;
    PlaneCondition centre;
    if (!w.ready() || !conditionOf(call.input(0), *w.plane, centre))
        return Outcome::Failed;
    const double radius = call.input(1).real;
    if (radius <= dbEps)
        return fail(kErrCircleRadiusSmall);
    return giveCircle(call, w, gp_Circ2d(gp_Ax2d(conditionPoint(centre), gp_Dir2d(1, 0)), radius));
}

// 2dcoord 2dcoord mode -> edge coord: about the centre, through the point or touching its curve.
Outcome circleCentrePoint(WordCall& call)
{
    PlaneWord w;
    PlaneCircle solved;
    if (!solvePickedCircleAbout(call, w, kCircleErrors, solved))
        return Outcome::Failed;
    return giveCircle(call, w, solved.circle);
}

// 2dcoord 2dcoord radius mode -> edge coord
Outcome circleTwoRadius(WordCall& call)
{
    PlaneWord w;
    PlaneCircle solved;
    if (!solvePickedCircleRadius(call, w, kCircleErrors, solved))
        return Outcome::Failed;
    return giveCircle(call, w, solved.circle);
}

// 2dcoord 2dcoord 2dcoord mode -> edge coord
Outcome circleThree(WordCall& call)
{
    PlaneWord w;
    PlaneCircle solved;
    if (!solvePickedCircleThree(call, w, kCircleErrors, solved))
        return Outcome::Failed;
    return giveCircle(call, w, solved.circle);
}

// The counter-clockwise angle from one direction to another, in (0, 2π].
double turnBetween(const gp_Vec2d& from, const gp_Vec2d& to)
{
    double angle = from.Angle(to);
    if (angle <= 0)
        angle += 2 * M_PI;
    return angle;
}

// 2dcoord 2dcoord angle mode mode -> edge coord: about the centre from the start by the angle (first mode 1:
// clockwise).
Outcome arcCentreAngle(WordCall& call)
{
    PlaneWord w;
    PlaneCondition centre, start;
    if (!w.ready() || !conditionOf(call.input(0), *w.plane, centre) || !conditionOf(call.input(1), *w.plane, start))
        return Outcome::Failed;
    return giveArc(call, w, conditionPoint(centre), conditionPoint(start), call.input(2).real * kDegree,
                   call.input(3).integer == 1, kArcErrors);
}

// 2dcoord 2dcoord 2dcoord mode -> edge coord: about the centre, counter-clockwise from the start to the direction
// of the end.
Outcome arcCentreEnds(WordCall& call)
{
    PlaneWord w;
    PlaneCondition centre, start, end;
    if (!w.ready() || !conditionOf(call.input(0), *w.plane, centre) || !conditionOf(call.input(1), *w.plane, start) ||
        !conditionOf(call.input(2), *w.plane, end))
        return Outcome::Failed;
    const gp_Pnt2d c = conditionPoint(centre), s = conditionPoint(start), e = conditionPoint(end);
    if (c.Distance(e) <= dbEps)
        return fail(kErrArcDegenerate);
    return giveArc(call, w, c, s, turnBetween(gp_Vec2d(c, s), gp_Vec2d(c, e)), false, kArcErrors);
}

// 2dcoord radius unitvector angle mode mode -> edge coord: from the centre's point in the direction, by the angle
// (first mode 1: clockwise).
Outcome arcCentreRadius(WordCall& call)
{
    PlaneWord w;
    PlaneCondition centre;
    if (!w.ready() || !conditionOf(call.input(0), *w.plane, centre))
        return Outcome::Failed;
    const std::optional<gp_Dir2d> direction = planeDirection(call.input(2), *w.plane);
    if (!direction)
        return Outcome::Failed;
    const double radius = call.input(1).real;
    if (radius <= dbEps)
        return fail(kErrArcRadiusSmall);
    const gp_Pnt2d c = conditionPoint(centre);
    const gp_Pnt2d start = c.Translated(gp_Vec2d(*direction) * radius);
    return giveArc(call, w, c, start, call.input(3).real * kDegree, call.input(4).integer == 1, kArcErrors);
}

// 2dcoord 2dcoord radius mode mode -> edge coord: between the points with the radius; first mode 1 the large
// arc, second mode 1 clockwise.
Outcome arcEndsRadius(WordCall& call)
{
    PlaneWord w;
    PlaneCondition start, end;
    if (!w.ready() || !conditionOf(call.input(0), *w.plane, start) || !conditionOf(call.input(1), *w.plane, end))
        return Outcome::Failed;
    const gp_Pnt2d s = conditionPoint(start), e = conditionPoint(end);
    const double radius = call.input(2).real, chord = s.Distance(e);
    const bool large = call.input(3).integer == 1, clockwise = call.input(4).integer == 1;
    if (chord <= dbEps)
        return fail(kErrArcDegenerate);
    if (chord > 2 * radius + dbEps)
        return fail(kErrArcRadiusSmall);
    const double rise = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4));
    // Counter-clockwise, the short arc has its centre left of the chord, the long one right of it.
    gp_Vec2d left = gp_Vec2d(s, e).Normalized();
    left.Rotate(M_PI / 2);
    const gp_Pnt2d middle((s.XY() + e.XY()) / 2);
    const gp_Pnt2d centre = middle.Translated(left * (large == clockwise ? rise : -rise));
    const double turn = turnBetween(gp_Vec2d(centre, s), gp_Vec2d(centre, e));
    return giveArc(call, w, centre, s, clockwise ? 2 * M_PI - turn : turn, clockwise, kArcErrors);
}

// 2dcoord 2dcoord 2dcoord mode -> edge coord: from the first pick through the second to the third, each passed
// through or touched.
Outcome arcThree(WordCall& call)
{
    PlaneWord w;
    PlaneCircle solved;
    if (!solvePickedCircleThree(call, w, kArcErrors, solved))
        return Outcome::Failed;
    try {
        GCE2d_MakeArcOfCircle arc(solved.touches[0], solved.touches[1], solved.touches[2]);
        if (!arc.IsDone())
            return fail(kErrArcNone);
        const Handle(Geom2d_TrimmedCurve) trimmed = arc.Value();
        const int edge =
            makePlaneEdge(w.body, *w.plane, trimmed->BasisCurve(), trimmed->FirstParameter(), trimmed->LastParameter());
        return giveEdgeAndPoint(call, w.body, edge, *w.plane, solved.circle.Location());
    } catch (const Standard_Failure&) {
        return fail(kErrArcDegenerate);
    }
}

// An ellipse about the centre with radii along the first axis and across it; the results add the first axis.
Outcome giveEllipse(WordCall& call, PlaneWord& w, const gp_Pnt2d& centre, const gp_Dir2d& axis, double along,
                    double across)
{
    if (along <= dbEps || across <= dbEps)
        return fail(kErrEllipseNone);
    // Open CASCADE's ellipse runs its major radius along its x axis.
    gp_Dir2d x = axis;
    if (across > along) {
        x.Rotate(M_PI / 2);
        std::swap(along, across);
    }
    const Handle(Geom2d_Curve) ellipse = new Geom2d_Ellipse(gp_Ax2d(centre, x), along, across, Standard_True);
    const Outcome outcome =
        giveEdgeAndPoint(call, w.body, makePlaneEdge(w.body, *w.plane, ellipse, 0, 2 * M_PI), *w.plane, centre);
    if (outcome == Outcome::Done)
        call.result(vectorValue(Kind::UnitVector, outputOf(w.plane->vector(gp_Vec2d(axis)))));
    return outcome;
}

// 2dcoord 2dcoord 2dcoord mode -> edge coord unitvector: centre, end of the first axis, a point on the ellipse.
Outcome ellipseThreePoints(WordCall& call)
{
    PlaneWord w;
    PlaneCondition centre, end, through;
    if (!w.ready() || !conditionOf(call.input(0), *w.plane, centre) || !conditionOf(call.input(1), *w.plane, end) ||
        !conditionOf(call.input(2), *w.plane, through))
        return Outcome::Failed;
    const gp_Pnt2d c = conditionPoint(centre), a = conditionPoint(end), p = conditionPoint(through);
    const double along = c.Distance(a);
    if (along <= dbEps)
        return fail(kErrEllipseNone);
    const gp_Dir2d axis(gp_Vec2d(c, a));
    const gp_Vec2d d(c, p);
    const double x = d.Dot(gp_Vec2d(axis)), y = d.Crossed(gp_Vec2d(axis));
    if (std::abs(x) >= along - dbEps)
        return fail(kErrEllipseNone);
    return giveEllipse(call, w, c, axis, along, std::abs(y) / std::sqrt(1 - (x / along) * (x / along)));
}

// 2dcoord unitvector radius radius -> edge coord unitvector
Outcome ellipseAxes(WordCall& call)
{
    PlaneWord w;
    PlaneCondition centre;
    if (!w.ready() || !conditionOf(call.input(0), *w.plane, centre))
        return Outcome::Failed;
    const std::optional<gp_Dir2d> axis = planeDirection(call.input(1), *w.plane);
    if (!axis)
        return Outcome::Failed;
    return giveEllipse(call, w, conditionPoint(centre), *axis, call.input(2).real, call.input(3).real);
}

// The points of a list of picks; a closed list drops a last point on its first. 2544 for neighbours that
// coincide.
bool pointsOf(const Value& list, const WorkPlane& plane, bool closed, std::vector<gp_Pnt2d>& points)
{
    for (const Value& item : list.items) {
        PlaneCondition c;
        if (!conditionOf(item, plane, c))
            return false;
        points.push_back(conditionPoint(c));
    }
    if (closed && points.size() > 2 && points.front().Distance(points.back()) <= dbEps)
        points.pop_back();
    const size_t least = closed ? 3 : 2;
    bool apart = points.size() >= least;
    for (size_t i = 1; apart && i < points.size(); ++i)
        apart = points[i - 1].Distance(points[i]) > dbEps;
    if (!apart)
        raiseError(kErrWireDegenerate);
    return apart;
}

// 2dcoord* mode -> edge: the first edge of the polyline; mode 1 closed.
Outcome polylineOnPlane(WordCall& call)
{
    PlaneWord w;
    const bool closed = call.input(1).integer == 1;
    std::vector<gp_Pnt2d> points;
    if (!w.ready() || !pointsOf(call.input(0), *w.plane, closed, points))
        return Outcome::Failed;
    std::vector<WirePiece> pieces;
    for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
        const gp_Pnt from = w.plane->point(points[i]), to = w.plane->point(points[(i + 1) % points.size()]);
        pieces.push_back({new Geom_Line(from, gp_Dir(gp_Vec(from, to))), 0.0, from.Distance(to)});
    }
    const std::vector<int> edges = addWire(*currentModel(), w.body, pieces, closed);
    if (edges.empty())
        return Outcome::Failed;
    call.result(currentElement(Kind::Edge, w.body, edges.front()));
    return Outcome::Done;
}

// 2dcoord* mode -> edge: the interpolated curve through the points; mode 1 closed.
Outcome curveOnPlane(WordCall& call)
{
    PlaneWord w;
    const bool closed = call.input(1).integer == 1;
    std::vector<gp_Pnt2d> points;
    if (!w.ready() || !pointsOf(call.input(0), *w.plane, closed, points))
        return Outcome::Failed;
    Handle(TColgp_HArray1OfPnt2d) through = new TColgp_HArray1OfPnt2d(1, static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        through->SetValue(static_cast<int>(i) + 1, points[i]);
    try {
        Geom2dAPI_Interpolate interpolate(through, closed, dbEps);
        interpolate.Perform();
        if (!interpolate.IsDone())
            return fail(kErrWireDegenerate);
        const Handle(Geom2d_BSplineCurve) curve = interpolate.Curve();
        const int edge = continueChain(
            w.body, makePlaneEdge(w.body, *w.plane, curve, curve->FirstParameter(), curve->LastParameter()));
        return giveUnlessKitFailed(call, currentElement(Kind::Edge, w.body, edge));
    } catch (const Standard_Failure&) {
        return fail(kErrWireDegenerate);
    }
}

}  // namespace

void registerPlaneCurveWords(Interpreter& interpreter)
{
    interpreter.define("$lineX1 <2dcoord> <2dcoord> <mode> <&edge>", lineTwoPoints);
    interpreter.define("$lineX2 <2dcoord> <length> <unitvector> <angle> <mode[moderange=0_1]> <mode> <&edge>",
                       lineAngleLength);
    interpreter.define("$circX1 <2dcoord> <radius> <mode> <&edge> <&coord>", circleCentreRadius);
    interpreter.define("$circX2 <2dcoord> <2dcoord> <mode> <&edge> <&coord>", circleCentrePoint);
    interpreter.define("$circX3 <2dcoord> <2dcoord> <radius> <mode> <&edge> <&coord>", circleTwoRadius);
    interpreter.define("$circX4 <2dcoord> <2dcoord> <2dcoord> <mode> <&edge> <&coord>", circleThree);
    interpreter.define("$arcX1 <2dcoord> <2dcoord> <angle> <mode[moderange=0_1]> <mode> <&edge> <&coord>",
                       arcCentreAngle);
    interpreter.define("$arcX2 <2dcoord> <2dcoord> <2dcoord> <mode> <&edge> <&coord>", arcCentreEnds);
    interpreter.define(
        "$arcX3 <2dcoord> <radius> <unitvector> <angle> <mode[moderange=0_1]> <mode> <&edge> <&coord>",
        arcCentreRadius);
    interpreter.define("$arcX4 <2dcoord> <2dcoord> <radius> <mode[moderange=0_1]> <mode[moderange=0_1]> <&edge> "
                       "<&coord>",
                       arcEndsRadius);
    interpreter.define("$arcX5 <2dcoord> <2dcoord> <2dcoord> <mode> <&edge> <&coord>", arcThree);
    interpreter.define("$ellipX1 <2dcoord> <2dcoord> <2dcoord> <mode> <&edge> <&coord> <&unitvector>",
                       ellipseThreePoints);
    interpreter.define("$ellipX2 <2dcoord> <unitvector> <radius> <radius> <&edge> <&coord> <&unitvector>",
                       ellipseAxes);
    interpreter.define("$polylnX <2dcoord*> <mode[moderange=0_1]> <&edge>", polylineOnPlane);
    interpreter.define("$curveX1 <2dcoord*> <mode[moderange=0_1]> <&edge>", curveOnPlane);
}

}  // namespace kit::lang
