/*
 * Finds lines and circles that satisfy up to three conditions on the work plane, each condition
 * being a point or a curve to touch or, for lines, to meet at a right angle. A solve first refuses
 * combinations it cannot handle, then builds the Geom2dGcc solver that fits the number of tangent
 * curves, ranks the solutions by distance to the picks and tests the chosen touch points against
 * their edges. The circle solvers share takeSolution for the last two steps and report through a
 * table of error codes supplied by the caller. Library exceptions are caught and turned into such
 * errors, so callers see a false result.
 */
#include "PlaneSolvers.h"

#include <cmath>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dGcc.hxx>
#include <Geom2dGcc_Circ2d2TanRad.hxx>
#include <Geom2dGcc_Circ2d3Tan.hxx>
#include <Geom2dGcc_Circ2dTanCen.hxx>
#include <Geom2dGcc_Lin2d2Tan.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_CartesianPoint.hxx>
#include <Geom2d_Line.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_Failure.hxx>

#include "KernelTolerance.h"
#include "KitError.h"

namespace kit {

// Values are positional and must follow the field order of CircleErrors: radiusSmall, curve,
// noTangent, none, touchOff.
const CircleErrors kCircleErrors = {kErrCircleRadiusSmall, kErrCircleCurve, kErrCircleNoTangent, kErrCircleNone,
                                    kErrCircleTouchOffEdge};
const CircleErrors kArcErrors = {kErrArcRadiusSmall, kErrArcCurve, kErrArcNoTangent, kErrArcNone,
                                 kErrArcTouchOffEdge};
// Guide circles do not tell the last three cases apart, so one code fills all three places.
const CircleErrors kGuideCircleErrors = {kErrGuideRadiusSmall, kErrGuideCircleCurve, kErrGuideCircleNone,
                                         kErrGuideCircleNone, kErrGuideCircleNone};

namespace {

// Solver tolerance on the work plane.
constexpr double kTolerance = 1e-7;

// The relation alone is not enough: a condition marked tangent but without a curve is handled as a
// point throughout.
bool isTangent(const PlaneCondition& c)
{
    return c.tied() && c.relation == kTangent;
}

bool isStraight(const PlaneCondition& c)
{
    return c.tied() && Geom2dAdaptor_Curve(c.curve).GetType() == GeomAbs_Line;
}

// The range may run backwards, but the adaptor demands first not above last, so a range from 5 to
// 2 is loaded as 2 to 5. An unbounded condition loads the whole curve.
Geom2dAdaptor_Curve adaptor(const PlaneCondition& c)
{
    if (c.bounded)
        return Geom2dAdaptor_Curve(c.curve, std::min(c.first, c.last), std::max(c.first, c.last));
    return Geom2dAdaptor_Curve(c.curve);
}

Handle(Geom2d_Point) pointOf(const PlaneCondition& c)
{
    return new Geom2d_CartesianPoint(conditionPoint(c));
}

// Picks a solution: the one whose points lie nearest the picks. score(i) gives the sum of distances, or a negative
// number for a solution to skip.
template <class Score>
int nearestSolution(int count, Score score)
{
    // Solutions are numbered from 1 as in the library, which leaves 0 to mean that none was
    // accepted. Scores of 4, -1 and 2.5 give 3; equal scores keep the earlier solution.
    int best = 0;
    double bestScore = std::numeric_limits<double>::max();
    for (int i = 1; i <= count; ++i) {
        const double s = score(i);
        if (s >= 0 && s < bestScore) {
            bestScore = s;
            best = i;
        }
    }
    return best;
}

// The touch points of a solution with the argument parameters; false when one lies off its edge.
struct Touch {
    gp_Pnt2d point;
    // Parameter on the condition's own curve, not on the solved line or circle, so it can be
    // tested with within().
    double parameter = 0;
};

}  // namespace

// For a tangent this would be the raw pick, not a touch point, so the solvers call it for
// conditions that are not tangents.
gp_Pnt2d conditionPoint(const PlaneCondition& c)
{
    return c.relation == kOnCurve ? c.onCurve() : c.point;
}

// The cases are tried in order: refused combinations, a perpendicular, one or two tangents, then
// two plain points. The results may already be written when the final length test fails, so use
// them only after true.
bool solveLine(const PlaneCondition& a, const PlaneCondition& b, gp_Pnt2d& from, gp_Pnt2d& to)
{
    try {
        const bool ta = isTangent(a), tb = isTangent(b);
        const bool pa = a.tied() && a.relation == kPerpendicular, pb = b.tied() && b.relation == kPerpendicular;
        // A line tangent to a straight curve would lie along it and have no definite touch point.
        if ((ta && isStraight(a)) || (tb && isStraight(b))) {
            raiseError(kErrLineTangentToLine);
            return false;
        }
        // A foot can be dropped only from a known point, so a perpendicular cannot be paired with
        // a tangent or with a second perpendicular.
        if ((pa || pb) && (ta || tb || (pa && pb))) {
            raiseError(kErrLineNoFoot);
            return false;
        }
        if (pa || pb) {
            // The foot of the perpendicular from the other condition's point, nearest the pick.
            const PlaneCondition& curve = pa ? a : b;
            const gp_Pnt2d other = conditionPoint(pa ? b : a);
            // The projection uses the basis curve instead of the edge's piece so that two failures
            // stay distinct. For a straight edge covering x 0 to 10, a point at x 12 does have a
            // foot, at 12, and is reported as off the edge, not as having no foot.
            Geom2dAPI_ProjectPointOnCurve unbounded(other, curve.basis());
            if (unbounded.NbPoints() == 0) {
                raiseError(kErrLineNoFoot);
                return false;
            }
            // Distances are not negative and there is at least one foot, so best is a valid index
            // here.
            const int best = nearestSolution(unbounded.NbPoints(),
                                             [&](int i) { return unbounded.Point(i).Distance(curve.point); });
            if (!curve.within(unbounded.Parameter(best))) {
                raiseError(kErrLineFootOffEdge);
                return false;
            }
            (pa ? from : to) = unbounded.Point(best);
            (pa ? to : from) = other;
        } else if (ta || tb) {
            std::vector<Touch> first, second;
            const Geom2dAdaptor_Curve ca = ta ? adaptor(a) : Geom2dAdaptor_Curve();
            const Geom2dAdaptor_Curve cb = tb ? adaptor(b) : Geom2dAdaptor_Curve();
            std::unique_ptr<Geom2dGcc_Lin2d2Tan> solver;
            // With two curves the solver works by iteration and takes start parameters, here those
            // nearest the picks. With one curve and a point, the curve must be the first argument,
            // whichever condition it came from.
            if (ta && tb)
                solver = std::make_unique<Geom2dGcc_Lin2d2Tan>(Geom2dGcc::Unqualified(ca), Geom2dGcc::Unqualified(cb),
                                                               kTolerance, a.nearestParameter(), b.nearestParameter());
            else
                solver = std::make_unique<Geom2dGcc_Lin2d2Tan>(Geom2dGcc::Unqualified(ta ? ca : cb),
                                                               conditionPoint(ta ? b : a), kTolerance);
            if (!solver->IsDone() || solver->NbSolutions() == 0) {
                raiseError(kErrLineNoFoot);
                return false;
            }
            // Tangency1 belongs to this condition in both cases: it is a when both are tangents,
            // otherwise the single tangent one. Tangency2 is asked for only when b is a second
            // tangent.
            const PlaneCondition& tangent = ta ? a : b;
            auto touch = [&](int i, int which, Touch& t) {
                double onLine = 0;
                if (which == 1)
                    solver->Tangency1(i, onLine, t.parameter, t.point);
                else
                    solver->Tangency2(i, onLine, t.parameter, t.point);
            };
            const int best = nearestSolution(solver->NbSolutions(), [&](int i) {
                Touch t1, t2;
                touch(i, 1, t1);
                double score = t1.point.Distance(tangent.point);
                if (ta && tb) {
                    touch(i, 2, t2);
                    score += t2.point.Distance(b.point);
                }
                return score;
            });
            Touch t1, t2;
            // The lambda left other solutions' values behind in its own locals, so the touch of
            // the winner is fetched again.
            touch(best, 1, t1);
            if (!tangent.within(t1.parameter)) {
                raiseError(kErrLineFootOffEdge);
                return false;
            }
            if (ta && tb) {
                touch(best, 2, t2);
                if (!b.within(t2.parameter)) {
                    raiseError(kErrLineFootOffEdge);
                    return false;
                }
                // Two tangents come back in the order given. With a single tangent the branch
                // below puts its touch point in from or to according to which condition it was,
                // and the plain point in the other.
                from = t1.point;
                to = t2.point;
            } else {
                (ta ? from : to) = t1.point;
                (ta ? to : from) = conditionPoint(ta ? b : a);
            }
        } else {
            from = conditionPoint(a);
            to = conditionPoint(b);
        }
    } catch (const Standard_Failure&) {
        raiseError(kErrLineNoFoot);
        return false;
    }
    // Checked after every branch, since two picks, or a point lying on its own curve, can leave a
    // line without direction.
    if (from.Distance(to) <= dbEps) {
        raiseError(kErrDegenerate);
        return false;
    }
    return true;
}

namespace {

// Checks the touch point of a tangent condition against its edge.
bool touchesWithin(const PlaneCondition& c, double parameter, const CircleErrors& errors)
{
    // Point conditions skip the test: their meeting point is the given point, and the parameter
    // says nothing about an edge.
    if (isTangent(c) && !c.within(parameter)) {
        raiseError(errors.touchOff);
        return false;
    }
    return true;
}

// The point of a solved circle where it meets a condition given as a point: the point itself.
gp_Pnt2d touchOrPoint(const PlaneCondition& c, const Touch& t)
{
    return isTangent(c) ? t.point : conditionPoint(c);
}

// Works for solvers with one, two or three tangencies. The conditions must stand in the order of
// the solver's arguments; entries from used onwards are not read and may be null. The out circle
// is written before the edge test, so a false result can leave it partly filled.
template <class Solver>
bool takeSolution(const Solver& solver, const std::array<const PlaneCondition*, 3>& conditions, int used,
                  const CircleErrors& errors, PlaneCircle& out)
{
    auto touch = [&](int i, int which, Touch& t) {
        double onCircle = 0;
        if (which == 0)
            solver.Tangency1(i, onCircle, t.parameter, t.point);
        // A solver without a second tangency, such as Geom2dGcc_Circ2dTanCen, has no Tangency2 to
        // call. The requires test removes the call at compile time; the same goes for Tangency3
        // below.
        if constexpr (requires { solver.Tangency2(i, onCircle, t.parameter, t.point); })
            if (which == 1)
                solver.Tangency2(i, onCircle, t.parameter, t.point);
        if constexpr (requires { solver.Tangency3(i, onCircle, t.parameter, t.point); })
            if (which == 2)
                solver.Tangency3(i, onCircle, t.parameter, t.point);
    };
    const int best = nearestSolution(solver.NbSolutions(), [&](int i) {
        double score = 0;
        for (int k = 0; k < used; ++k) {
            Touch t;
            touch(i, k, t);
            // A point condition adds the same amount to every solution, zero for a free pick, so
            // just the tangent touches decide. Two free picks with a radius usually allow two
            // circles; both score 0 and the solver's first is kept.
            score += touchOrPoint(*conditions[k], t).Distance(conditions[k]->point);
        }
        return score;
    });
    if (best == 0) {
        raiseError(errors.none);
        return false;
    }
    out.circle = solver.ThisSolution(best);
    for (int k = 0; k < used; ++k) {
        Touch t;
        touch(best, k, t);
        // Only the chosen solution is tested. If it touches outside an edge the solve fails,
        // without trying the next nearest.
        if (!touchesWithin(*conditions[k], t.parameter, errors))
            return false;
        out.touches[k] = touchOrPoint(*conditions[k], t);
    }
    return true;
}

// No circle solver handles a perpendicular condition, so it is refused up front, before it could
// pass for a point. Without a curve it counts as a plain point.
bool curvesTouchable(std::initializer_list<const PlaneCondition*> conditions, const CircleErrors& errors)
{
    for (const PlaneCondition* c : conditions)
        if (c->tied() && c->relation == kPerpendicular) {
            raiseError(errors.curve);
            return false;
        }
    return true;
}

}  // namespace

// Fills touches[0] only, as there is a single condition.
bool solveCircleAbout(const gp_Pnt2d& centre, const PlaneCondition& c, const CircleErrors& errors, PlaneCircle& out)
{
    if (!curvesTouchable({&c}, errors))
        return false;
    try {
        if (!isTangent(c)) {
            const gp_Pnt2d through = conditionPoint(c);
            // Through a point the radius is simply the distance, so no solver is needed: centre
            // (0,0) and point (3,4) give 5.
            const double radius = centre.Distance(through);
            if (radius <= dbEps) {
                raiseError(errors.radiusSmall);
                return false;
            }
            out.circle = gp_Circ2d(gp_Ax2d(centre, gp_Dir2d(1, 0)), radius);
            out.touches[0] = through;
            return true;
        }
        const Geom2dAdaptor_Curve curve = adaptor(c);
        Geom2dGcc_Circ2dTanCen solver(Geom2dGcc::Unqualified(curve), new Geom2d_CartesianPoint(centre), kTolerance);
        if (!solver.IsDone() || solver.NbSolutions() == 0) {
            raiseError(errors.none);
            return false;
        }
        // The radius is known only once takeSolution has filled the circle, so its test must come
        // second. The comma expression raises the error and yields false.
        return takeSolution(solver, {&c, nullptr, nullptr}, 1, errors, out) &&
               (out.circle.Radius() > dbEps || (raiseError(errors.radiusSmall), false));
    } catch (const Standard_Failure&) {
        raiseError(errors.curve);
        return false;
    }
}

bool solveCircleRadius(const PlaneCondition& a, const PlaneCondition& b, double radius, const CircleErrors& errors,
                       PlaneCircle& out)
{
    if (!curvesTouchable({&a, &b}, errors))
        return false;
    if (radius <= dbEps) {
        raiseError(errors.radiusSmall);
        return false;
    }
    try {
        const bool ta = isTangent(a), tb = isTangent(b);
        // Two points farther apart than the diameter fit on no circle of this radius. Testing
        // first gives the more exact error: with radius 5, points 12 apart report a radius too
        // small, while 10 apart go on to the solver.
        if (!ta && !tb && conditionPoint(a).Distance(conditionPoint(b)) > 2 * radius + dbEps) {
            raiseError(errors.radiusSmall);
            return false;
        }
        const Geom2dAdaptor_Curve ca = ta ? adaptor(a) : Geom2dAdaptor_Curve();
        const Geom2dAdaptor_Curve cb = tb ? adaptor(b) : Geom2dAdaptor_Curve();
        std::unique_ptr<Geom2dGcc_Circ2d2TanRad> solver;
        const PlaneCondition* first = &a;
        const PlaneCondition* second = &b;
        if (ta && tb) {
            solver = std::make_unique<Geom2dGcc_Circ2d2TanRad>(Geom2dGcc::Unqualified(ca), Geom2dGcc::Unqualified(cb),
                                                               radius, kTolerance);
        } else if (ta || tb) {
            // Exactly one condition is a tangent here, so tb means it is b. The solver wants the
            // curve before the point, and first and second record that order for takeSolution.
            if (tb)
                std::swap(first, second);
            solver = std::make_unique<Geom2dGcc_Circ2d2TanRad>(Geom2dGcc::Unqualified(ta ? ca : cb),
                                                               pointOf(*second), radius, kTolerance);
        } else {
            solver = std::make_unique<Geom2dGcc_Circ2d2TanRad>(pointOf(a), pointOf(b), radius, kTolerance);
        }
        if (!solver->IsDone() || solver->NbSolutions() == 0) {
            // The same empty result is named by its cause: with a curve involved no circle of the
            // radius touches it, with two points none passes through them.
            raiseError(ta || tb ? errors.noTangent : errors.none);
            return false;
        }
        if (!takeSolution(*solver, {first, second, nullptr}, 2, errors, out))
            return false;
        // After a swap touches[0] belongs to b, so the two are exchanged to match the caller's
        // order.
        if (first != &a)
            std::swap(out.touches[0], out.touches[1]);
        return true;
    } catch (const Standard_Failure&) {
        raiseError(errors.curve);
        return false;
    }
}

bool solveCircleThree(const PlaneCondition& a, const PlaneCondition& b, const PlaneCondition& c,
                      const CircleErrors& errors, PlaneCircle& out)
{
    if (!curvesTouchable({&a, &b, &c}, errors))
        return false;
    try {
        // Tangent conditions first, as the solver takes them; the touches are put back in the order given.
        std::array<const PlaneCondition*, 3> order = {&a, &b, &c};
        // The partition is stable, so points and tangents each keep their relative order. With
        // only b a tangent, a, b, c becomes b, a, c.
        std::stable_partition(order.begin(), order.end(), [](const PlaneCondition* x) { return isTangent(*x); });
        const int tangents = static_cast<int>(
            std::count_if(order.begin(), order.end(), [](const PlaneCondition* x) { return isTangent(*x); }));
        std::array<Geom2dAdaptor_Curve, 3> curves;
        // After the partition the tangents fill the first slots, so curves[k] matches order[k];
        // the remaining adaptors stay empty.
        for (int k = 0; k < tangents; ++k)
            curves[k] = adaptor(*order[k]);
        std::unique_ptr<Geom2dGcc_Circ2d3Tan> solver;
        // The number of curves selects the constructor. Each curve brings a start parameter
        // nearest its pick, points need none.
        switch (tangents) {
        case 3:
            solver = std::make_unique<Geom2dGcc_Circ2d3Tan>(
                Geom2dGcc::Unqualified(curves[0]), Geom2dGcc::Unqualified(curves[1]), Geom2dGcc::Unqualified(curves[2]),
                kTolerance, order[0]->nearestParameter(), order[1]->nearestParameter(), order[2]->nearestParameter());
            break;
        case 2:
            solver = std::make_unique<Geom2dGcc_Circ2d3Tan>(Geom2dGcc::Unqualified(curves[0]),
                                                            Geom2dGcc::Unqualified(curves[1]), pointOf(*order[2]),
                                                            kTolerance, order[0]->nearestParameter(),
                                                            order[1]->nearestParameter());
            break;
        case 1:
            solver = std::make_unique<Geom2dGcc_Circ2d3Tan>(Geom2dGcc::Unqualified(curves[0]), pointOf(*order[1]),
                                                            pointOf(*order[2]), kTolerance,
                                                            order[0]->nearestParameter());
            break;
        default: {
            const gp_Pnt2d p[3] = {conditionPoint(a), conditionPoint(b), conditionPoint(c)};
            // The cross product is twice the area of the triangle, zero for points in line or
            // coinciding. The limit grows with the side lengths but uses at least 1: for (0,0),
            // (4,0), (0,3) the product 12 is compared with 7 times dbEps.
            const double cross = gp_Vec2d(p[0], p[1]).Crossed(gp_Vec2d(p[0], p[2]));
            if (std::abs(cross) <= dbEps * std::max(1.0, p[0].Distance(p[1]) + p[0].Distance(p[2]))) {
                raiseError(errors.none);
                return false;
            }
            solver = std::make_unique<Geom2dGcc_Circ2d3Tan>(pointOf(a), pointOf(b), pointOf(c), kTolerance);
        }
        }
        if (!solver->IsDone() || solver->NbSolutions() == 0) {
            raiseError(errors.none);
            return false;
        }
        // Solved into a temporary because its touches follow the sorted order, and so out stays
        // unchanged if takeSolution fails.
        PlaneCircle ordered;
        if (!takeSolution(*solver, order, 3, errors, ordered))
            return false;
        out.circle = ordered.circle;
        const std::array<const PlaneCondition*, 3> given = {&a, &b, &c};
        // Conditions are matched by address. For the order b, a, c the touch in slot 0 goes back
        // to slot 1 and that in slot 1 to slot 0, so callers such as fcGetArc can rely on
        // touches[2] being the third condition.
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j)
                if (order[j] == given[k])
                    out.touches[k] = ordered.touches[j];
        return true;
    } catch (const Standard_Failure&) {
        raiseError(errors.curve);
        return false;
    }
}

}  // namespace kit
