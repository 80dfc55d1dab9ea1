// The fc* solvers of KitCurves.h on the work plane's solvers.
#include <cmath>

#include <ElCLib.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <gp_Lin2d.hxx>

#include "Arguments.h"
#include "GeometryConvert.h"
#include "KitCurves.h"
#include "KitError.h"
#include "Model.h"
#include "PlaneSolvers.h"

namespace kit {

namespace {

// A curve record of the current mode as a model curve over its range.
bool modelCurveOf(const dbCurve* c, Handle(Geom_Curve)& curve, double& first, double& last, bool& bounded)
{
    NormalisedCurve normalised;
    if (!curveFromRecord(c, normalised))
        return false;
    bounded = normalised.bounded;
    Handle(Geom_Curve) geometry;
    // A single piece keeps its own geometry and the range recorded for it. Several pieces become
    // one joined curve, whose range is read from the joined geometry because the pieces' own
    // parameters no longer apply.
    if (normalised.pieces.size() == 1) {
        geometry = normalised.pieces[0].curve;
        first = normalised.pieces[0].first;
        last = normalised.pieces[0].last;
    } else if (!(geometry = normalised.joined()).IsNull()) {
        first = geometry->FirstParameter();
        last = geometry->LastParameter();
    } else {
        raiseError(kErrGeometry);
        return false;
    }
    // Transformed returns a new object, so the geometry held by the normalised record stays as it
    // was.
    curve = Handle(Geom_Curve)::DownCast(geometry->Transformed(inputToModel()));
    return true;
}

// A condition of a solver record: the curve and hint of the current mode on the work plane.
bool conditionOf(const dbCurve* c, const double hint[3], int relation, const WorkPlane& plane, PlaneCondition& out)
{
    out = PlaneCondition();
    out.point = plane.local(inputPoint(hint));
    out.relation = relation;
    // A free pick is complete with its point. Returning here leaves the condition without a curve
    // and the record unread, which is why fcPVline and fcPTline can pass their curve record along
    // with kFreePick.
    if (relation == kFreePick)
        return true;
    Handle(Geom_Curve) curve;
    if (!modelCurveOf(c, curve, out.first, out.last, out.bounded))
        return false;
    out.curve = plane.local(curve);
    return true;
}

void output(const WorkPlane& plane, const gp_Pnt2d& p, double out[3])
{
    outputPoint(plane.point(p), out);
}

// Shared by fcGetCirc and fcGetArc. Mode 2 solves from two items and the record's radius, mode 3
// from three items without reading the radius. An item flagged 2 is a tangent to its curve; with
// other flags just its hint counts. The plane is handed back because the callers need it to turn
// the solution into output points. The record itself is not written here, so a failed solve leaves
// it to the caller.
bool solveRecord(CircSolve* rec, const CircleErrors& errors, PlaneCircle& solved, std::optional<WorkPlane>& plane)
{
    if (!given(rec))
        return false;
    plane = currentWorkPlane();
    if (!plane)
        return false;
    const int used = rec->mode == 2 ? 2 : 3;
    if (rec->mode != 2 && rec->mode != 3) {
        raiseError(kErrOutOfRange);
        return false;
    }
    PlaneCondition conditions[3];
    for (int i = 0; i < used; ++i)
        if (!conditionOf(&rec->items[i].curve, rec->items[i].hint, rec->items[i].flag == 2 ? kTangent : kFreePick,
                         *plane, conditions[i]))
            return false;
    return used == 2 ? solveCircleRadius(conditions[0], conditions[1], rec->radius, errors, solved)
                     : solveCircleThree(conditions[0], conditions[1], conditions[2], errors, solved);
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

// In mode 3 the radius is a result, in mode 2 the given one comes back from the solved circle. Two
// touch points are returned in both modes; the touch of a third item is not passed on. Nothing is
// written to the record until the solve has succeeded.
int fcGetCirc(CircSolve* rec)
try {
    PlaneCircle solved;
    std::optional<WorkPlane> plane;
    if (!solveRecord(rec, kCircleErrors, solved, plane))
        return 0;
    output(*plane, solved.circle.Location(), rec->centre);
    rec->radius = solved.circle.Radius();
    output(*plane, solved.touches[0], rec->points[0]);
    output(*plane, solved.touches[1], rec->points[1]);
    return 1;
} catch (...) {
    return kit::failed(0);
}

int fcGetArc(CircSolve* rec)
try {
    PlaneCircle solved;
    std::optional<WorkPlane> plane;
    if (!given(rec))
        return 0;
    // Set before solving, so an arc is solved from three items whatever mode came in, and the
    // record keeps mode 3 even when the solve fails. This write is also why the record is checked
    // above and not just in solveRecord.
    rec->mode = 3;
    if (!solveRecord(rec, kArcErrors, solved, plane))
        return 0;
    output(*plane, solved.circle.Location(), rec->centre);
    rec->radius = solved.circle.Radius();
    output(*plane, solved.touches[0], rec->points[0]);
    // The second point comes from the third item, touches[2]: points[0] and points[1] belong to
    // the first and last conditions, and the middle one just shapes the arc.
    output(*plane, solved.touches[2], rec->points[1]);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Both curves are taken as tangent conditions, with the hints as picks that choose among several
// circles. A radius of dbEps or less turns the question into a corner: a crossing of the two
// curves is returned as centre and as both touch points.
int fcRTTcirc(double r, const dbCurve* c1, const double hint1[3], const dbCurve* c2, const double hint2[3],
              double centre[3], double t1[3], double t2[3])
try {
    if (!given(c1, hint1, c2, hint2, centre, t1, t2))
        return 0;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    PlaneCondition a, b;
    if (!plane || !conditionOf(c1, hint1, kTangent, *plane, a) || !conditionOf(c2, hint2, kTangent, *plane, b))
        return 0;
    if (r <= dbEps) {
        // The crossing nearest the hints.
        Geom2dAPI_InterCurveCurve crossing(a.curve, b.curve);
        if (crossing.NbPoints() == 0) {
            raiseError(kErrCircleNone);
            return 0;
        }
        // Crossings are numbered from 1. The smallest sum of distances to the two hints wins, and
        // an equal sum keeps the earlier crossing: sums of 7, 4 and 4 choose number 2.
        int best = 1;
        for (int i = 2; i <= crossing.NbPoints(); ++i)
            if (crossing.Point(i).Distance(a.point) + crossing.Point(i).Distance(b.point) <
                crossing.Point(best).Distance(a.point) + crossing.Point(best).Distance(b.point))
                best = i;
        for (double* out : {centre, t1, t2})
            output(*plane, crossing.Point(best), out);
        return 1;
    }
    PlaneCircle solved;
    if (!solveCircleRadius(a, b, r, kCircleErrors, solved))
        return 0;
    output(*plane, solved.circle.Location(), centre);
    output(*plane, solved.touches[0], t1);
    output(*plane, solved.touches[1], t2);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// The segments give directions only, so the crossing may lie beyond their ends: (0,0)-(1,0) and
// (3,1)-(3,2) in plane coordinates meet at (3,0). Parallel or coincident lines return 0 without
// raising an error, while a segment no longer than dbEps raises kErrDegenerate.
int fcLineLine(const double a[2][3], const double b[2][3], double out[3])
try {
    if (!given(a, b, out))
        return 0;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    if (!plane)
        return 0;
    const gp_Pnt2d a0 = plane->local(inputPoint(a[0])), a1 = plane->local(inputPoint(a[1]));
    const gp_Pnt2d b0 = plane->local(inputPoint(b[0])), b1 = plane->local(inputPoint(b[1]));
    if (a0.Distance(a1) <= dbEps || b0.Distance(b1) <= dbEps) {
        raiseError(kErrDegenerate);
        return 0;
    }
    // A gp_Dir2d cannot be made from a zero vector, so the length test has to come first.
    const gp_Lin2d la(a0, gp_Dir2d(gp_Vec2d(a0, a1))), lb(b0, gp_Dir2d(gp_Vec2d(b0, b1)));
    IntAna2d_AnaIntersection crossing(la, lb);
    if (!crossing.IsDone() || crossing.NbPoints() != 1)
        return 0;
    output(*plane, crossing.Point(1).Value(), out);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Works in model space and so needs no work plane, unlike the solvers around it. The projection
// looks for perpendicular feet, and a point that has none raises kErrGeometry.
int fcPOntoCurve(const dbCurve* c, const double p[3], double out[3])
try {
    if (!given(c, p, out))
        return 0;
    Handle(Geom_Curve) curve;
    double first = 0, last = 0;
    bool bounded = true;
    if (!modelCurveOf(c, curve, first, last, bounded))
        return 0;
    GeomAPI_ProjectPointOnCurve project(inputPoint(p), curve);
    if (project.NbPoints() == 0) {
        raiseError(kErrGeometry);
        return 0;
    }
    outputPoint(project.NearestPoint(), out);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// The point serves twice: as the pick on the curve, choosing the nearest foot, and as the free
// point the perpendicular starts from. A point already on the curve fails, because solveLine
// refuses a line whose ends coincide.
int fcPVline(const double p[3], const dbCurve* c, double out[3])
try {
    if (!given(p, c, out))
        return 0;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    PlaneCondition curve, point;
    if (!plane || !conditionOf(c, p, kPerpendicular, *plane, curve) || !conditionOf(c, p, kFreePick, *plane, point))
        return 0;
    // The second result is the given point itself, so it is dropped.
    gp_Pnt2d foot, from;
    if (!solveLine(curve, point, foot, from))
        return 0;
    output(*plane, foot, out);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Built like fcPVline but with a tangent condition, so p also picks the nearest touch point when
// several tangents exist. A straight curve is refused by solveLine.
int fcPTline(const double p[3], const dbCurve* c, double out[3])
try {
    if (!given(p, c, out))
        return 0;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    PlaneCondition curve, point;
    if (!plane || !conditionOf(c, p, kTangent, *plane, curve) || !conditionOf(c, p, kFreePick, *plane, point))
        return 0;
    gp_Pnt2d touch, from;
    if (!solveLine(curve, point, touch, from))
        return 0;
    output(*plane, touch, out);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Two circles can have up to four common tangents; the one returned has its touch points nearest,
// in sum, to the two start points, so reversing a curve can change the answer.
int fcTTline(const dbCurve* c1, const dbCurve* c2, double t1[3], double t2[3])
try {
    if (!given(c1, c2, t1, t2))
        return 0;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    if (!plane)
        return 0;
    // Without hints the curves' starts stand for the picks.
    double s1[3], s2[3];
    cvStartPoint(c1, s1);
    cvStartPoint(c2, s2);
    PlaneCondition a, b;
    if (!conditionOf(c1, s1, kTangent, *plane, a) || !conditionOf(c2, s2, kTangent, *plane, b))
        return 0;
    gp_Pnt2d from, to;
    if (!solveLine(a, b, from, to))
        return 0;
    output(*plane, from, t1);
    output(*plane, to, t2);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Turns the vector about the z axis by an angle in radians, counterclockwise when positive, and
// copies z: (1,0,5) turned by pi/2 gives (0,1,5).
void fcRotateVector(const double v[3], double angle, double out[3])
try {
    if (!given(v, out))
        return;
    const double c = std::cos(angle), s = std::sin(angle);
    // Both values are computed before out is written, so v and out may be the same array.
    const double x = v[0] * c - v[1] * s, y = v[0] * s + v[1] * c;
    out[0] = x;
    out[1] = y;
    out[2] = v[2];
} catch (...) {
    kit::failed();
}

}  // extern "C"
