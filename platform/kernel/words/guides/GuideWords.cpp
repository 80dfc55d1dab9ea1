// Guide words: guide lines ($axlnX1-$axlnX5), circles ($axcrcX1-$axcrcX4), curves ($axcvX1) and points ($axpntX
// $axpnt) on the work plane, projections of edges and vertices onto it ($axprjX1 $axprjX2), guide lines limited
// by others ($limaxX $chgaxX), deletion of the plane's guides ($delaxX1 $delaxX2) and of auxiliary elements
// ($B2A $delax1). Guides are seams and points of the current body's tables (prMsm, prMpt).
#include <cmath>
#include <limits>

#include <BRep_Tool.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

#include "GeometryConvert.h"
#include "KitCurves.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/wires/PlaneSolvers.h"
#include "words/curves/CurveWordSupport.h"

namespace kit::lang {

namespace {

Outcome fail(int number)
{
    raiseError(number);
    return Outcome::Failed;
}

// A seam of the current body on the plane curve over its range (prMsm); the word's seam result.
Outcome giveSeam(WordCall& call, const PlaneWord& w, const Handle(Geom2d_Curve)& curve, double first, double last,
                 bool bounded)
{
    const Handle(Geom_Curve) output =
        Handle(Geom_Curve)::DownCast(w.plane->curve(curve)->Transformed(modelToOutput()));
    dbCurve record{};
    if (!curveToRecord(output, first, last, bounded, &record))
        return Outcome::Failed;
    int seam = 0, flat = 0;
    prMsm(w.body, &seam, &record, &flat);
    cv_FreeCurve(&record);
    return giveUnlessKitFailed(call, currentElement(Kind::Seam, w.body, seam));
}

Outcome giveLine(WordCall& call, const PlaneWord& w, const gp_Pnt2d& through, const gp_Dir2d& direction)
{
    return giveSeam(call, w, new Geom2d_Line(through, direction), 0.0, 1.0, false);
}

Outcome giveCircle(WordCall& call, const PlaneWord& w, const gp_Circ2d& circle)
{
    if (circle.Radius() <= dbEps)
        return fail(kErrGuideRadiusSmall);
    return giveSeam(call, w, new Geom2d_Circle(circle), 0.0, 2 * M_PI, false);
}

// The guides' own numbers for the line solver's failures.
bool guideLine(const PlaneCondition& a, const PlaneCondition& b, gp_Pnt2d& from, gp_Pnt2d& to)
{
    if (solveLine(a, b, from, to))
        return true;
    const int number = (dbErrCode >> 10) & 0xFFF;
    if (number == kErrLineNoFoot || number == kErrLineFootOffEdge)
        raiseError(kErrGuideNoTangent);
    else if (number == kErrLineTangentToLine)
        raiseError(kErrGuideTangentToLine);
    else if (number == kErrDegenerate)
        raiseError(kErrGuideDegenerate);
    return false;
}

// 2dcoord 2dcoord mode -> seam: the unbounded line through both picks (touching or perpendicular to their curves).
Outcome lineThroughTwo(WordCall& call)
{
    PlaneWord w;
    PlaneCondition a, b;
    gp_Pnt2d from, to;
    if (!w.ready() || !w.pick(call.input(0), a) || !w.pick(call.input(1), b) || !guideLine(a, b, from, to))
        return Outcome::Failed;
    return giveSeam(call, w, new Geom2d_Line(from, gp_Dir2d(gp_Vec2d(from, to))), 0.0, from.Distance(to), false);
}

// 2dcoord unitvector angle mode mode -> seam: through the pick at the angle from the vector (first mode 1: the other
// way round).
Outcome lineAtAngle(WordCall& call)
{
    PlaneWord w;
    PlaneCondition at;
    if (!w.ready() || !w.pick(call.input(0), at))
        return Outcome::Failed;
    const gp_Vec2d base = w.plane->local(modelDirection(call.input(1)));
    if (base.Magnitude() <= dbEps)
        return fail(kErrZeroPlaneVector);
    const double angle = call.input(2).real * kDegree * (call.input(3).integer == 1 ? -1 : 1);
    return giveLine(call, w, conditionPoint(at), gp_Dir2d(base).Rotated(angle));
}

// 2dcoord mode -> seam: along the frame's x (horizontal) or y (vertical) axis.
Outcome lineAlongAxis(WordCall& call, const gp_Dir2d& axis)
{
    PlaneWord w;
    PlaneCondition at;
    if (!w.ready() || !w.pick(call.input(0), at))
        return Outcome::Failed;
    return giveLine(call, w, conditionPoint(at), axis);
}

// 2dcoord length 2dcoord mode -> seam coord: parallel to the straight reference curve of the first pick at the
// distance, on the side of the second pick; then the new line's point nearest that pick.
Outcome lineParallel(WordCall& call)
{
    PlaneWord w;
    PlaneCondition reference, side;
    if (!w.ready() || !w.pick(call.input(0), reference) || !w.pick(call.input(2), side))
        return Outcome::Failed;
    const Handle(Geom2d_Line) line =
        reference.tied() ? Handle(Geom2d_Line)::DownCast(reference.curve) : Handle(Geom2d_Line)();
    if (!line)
        return fail(kErrGuideParallel);
    const double distance = call.input(1).real;
    if (distance <= dbEps)
        return fail(kErrGuideDegenerate);
    const gp_Lin2d lin = line->Lin2d();
    gp_Vec2d across(-lin.Direction().Y(), lin.Direction().X());
    if (gp_Vec2d(lin.Location(), conditionPoint(side)).Dot(across) < 0)
        across.Reverse();
    const gp_Pnt2d through = lin.Location().Translated(across * distance);
    const Outcome outcome = giveLine(call, w, through, lin.Direction());
    if (outcome == Outcome::Done) {
        const gp_Lin2d parallel(through, lin.Direction());
        const gp_Pnt2d foot = through.Translated(
            gp_Vec2d(lin.Direction()) * gp_Vec2d(through, conditionPoint(side)).Dot(gp_Vec2d(lin.Direction())));
        call.result(vectorValue(Kind::Coord, outputOf(w.plane->point(foot))));
    }
    return outcome;
}

// 2dcoord radius mode -> seam
Outcome circleCentreRadius(WordCall& call)
{
    PlaneWord w;
    PlaneCondition centre;
    if (!w.ready() || !w.pick(call.input(0), centre))
        return Outcome::Failed;
    return giveCircle(call, w, gp_Circ2d(gp_Ax2d(conditionPoint(centre), gp_Dir2d(1, 0)), call.input(1).real));
}

// 2dcoord 2dcoord mode -> seam
Outcome circleCentrePoint(WordCall& call)
{
    PlaneWord w;
    PlaneCircle solved;
    if (!solvePickedCircleAbout(call, w, kGuideCircleErrors, solved))
        return Outcome::Failed;
    return giveCircle(call, w, solved.circle);
}

// 2dcoord 2dcoord radius mode -> seam
Outcome circleTwoRadius(WordCall& call)
{
    PlaneWord w;
    PlaneCircle solved;
    if (!solvePickedCircleRadius(call, w, kGuideCircleErrors, solved))
        return Outcome::Failed;
    return giveCircle(call, w, solved.circle);
}

// 2dcoord 2dcoord 2dcoord mode -> seam
Outcome circleThree(WordCall& call)
{
    PlaneWord w;
    PlaneCircle solved;
    if (!solvePickedCircleThree(call, w, kGuideCircleErrors, solved))
        return Outcome::Failed;
    return giveCircle(call, w, solved.circle);
}

// 2dcoord* -> seam: the bounded curve through the points.
Outcome curveThroughPoints(WordCall& call)
{
    PlaneWord w;
    if (!w.ready())
        return Outcome::Failed;
    std::vector<gp_Pnt2d> points;
    for (const Value& item : call.input(0).items) {
        PlaneCondition c;
        if (!w.pick(item, c))
            return Outcome::Failed;
        if (!points.empty() && points.back().Distance(conditionPoint(c)) <= dbEps)
            return fail(kErrGuidePointsCoincide);
        points.push_back(conditionPoint(c));
    }
    if (points.size() < 2)
        return fail(kErrGuideOnePoint);
    Handle(TColgp_HArray1OfPnt2d) through = new TColgp_HArray1OfPnt2d(1, static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        through->SetValue(static_cast<int>(i) + 1, points[i]);
    try {
        Geom2dAPI_Interpolate interpolate(through, Standard_False, dbEps);
        interpolate.Perform();
        if (!interpolate.IsDone())
            return fail(kErrGuideDegenerate);
        const Handle(Geom2d_BSplineCurve) curve = interpolate.Curve();
        return giveSeam(call, w, curve, curve->FirstParameter(), curve->LastParameter(), true);
    } catch (const Standard_Failure&) {
        return fail(kErrGuideDegenerate);
    }
}

Outcome givePoint(WordCall& call, int body, const gp_Pnt& at)
{
    Vec3 p = outputOf(at);
    int point = 0, zero = 0;
    prMpt(body, &point, p.data(), &zero);
    return giveUnlessKitFailed(call, currentElement(Kind::Point, body, point));
}

// 2dcoord -> point
Outcome pointOnPlane(WordCall& call)
{
    PlaneWord w;
    PlaneCondition at;
    if (!w.ready() || !w.pick(call.input(0), at))
        return Outcome::Failed;
    return givePoint(call, w.body, w.plane->point(conditionPoint(at)));
}

// coord -> point
Outcome pointInSpace(WordCall& call)
{
    const int body = currentBodyOrFail();
    return body ? givePoint(call, body, modelPoint(call.input(0))) : Outcome::Failed;
}

// edge -> seam: the edge projected onto the plane, a guide of the edge's body.
Outcome projectEdge(WordCall& call)
{
    const dbElemId& edge = call.input(0).element;
    int* made = ftProjCurve(edge.body, edge.entity);
    const int seam = made ? made[1] : 0;
    db_Free(made);
    return giveUnlessKitFailed(call, currentElement(Kind::Seam, edge.body, seam));
}

// vertex -> point: the vertex projected onto the plane.
Outcome projectVertex(WordCall& call)
{
    const dbElemId& vertex = call.input(0).element;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    const Body* body = plane ? liveBody(vertex.body) : nullptr;
    const VertexEntry* entry = body ? liveEntry(body->vertices, vertex.entity) : nullptr;
    if (!entry)
        return Outcome::Failed;
    return givePoint(call, vertex.body, plane->point(plane->local(BRep_Tool::Pnt(entry->vertex))));
}

// ---- Guide lines limited by others ----------------------------------------------------------------------------------

// Where the picked seam's curve crosses another seam of its body on the plane: the parameter on the picked seam.
struct Crossing {
    int seam = 0;
    double parameter = 0;
};

std::vector<Crossing> crossings(const Body& body, int picked, const PlaneCondition& curve, const WorkPlane& plane,
                                const std::vector<int>& only)
{
    std::vector<Crossing> found;
    for (int s = 1; s <= body.seams.highest(); ++s) {
        const SeamEntry* other = body.seams.find(s);
        if (!other || s == picked || (!only.empty() && std::find(only.begin(), only.end(), s) == only.end()))
            continue;
        const Handle(Geom2d_Curve) flat = plane.local(other->curve);
        try {
            Geom2dAPI_InterCurveCurve cross(curve.curve, flat);
            for (int i = 1; i <= cross.NbPoints(); ++i) {
                const IntRes2d_IntersectionPoint& p = cross.Intersector().Point(i);
                const double onOther = p.ParamOnSecond();
                if (other->bounded && (onOther < std::min(other->first, other->last) - 1e-9 ||
                                       onOther > std::max(other->first, other->last) + 1e-9))
                    continue;
                found.push_back({s, p.ParamOnFirst()});
            }
        } catch (const Standard_Failure&) {
        }
    }
    return found;
}

// The nearest crossings before and after the pick along the picked curve (periodic curves wrap round).
bool nearestOnBothSides(const std::vector<Crossing>& found, const PlaneCondition& curve, Crossing& before,
                        Crossing& after)
{
    const double u = curve.nearestParameter();
    const bool periodic = curve.curve->IsPeriodic();
    const double period = periodic ? curve.curve->Period() : 0;
    double gapBefore = std::numeric_limits<double>::max(), gapAfter = gapBefore;
    for (const Crossing& c : found) {
        double ahead = c.parameter - u;
        double behind = u - c.parameter;
        if (periodic) {
            ahead = std::fmod(std::fmod(ahead, period) + period, period);
            behind = std::fmod(std::fmod(behind, period) + period, period);
        }
        if (ahead > 1e-9 && ahead < gapAfter) {
            gapAfter = ahead;
            after = {c.seam, u + ahead};
        }
        if (behind > 1e-9 && behind < gapBefore) {
            gapBefore = behind;
            before = {c.seam, u - behind};
        }
    }
    return before.seam && after.seam;
}

// The seam named by a pick tied to a guide seam of the current body.
const SeamEntry* pickedSeam(const Value& pick, const PlaneWord& w, PlaneCondition& curve)
{
    const Point2d& p = pick.point2d;
    if (!p.seam) {
        raiseError(kErrWrongKind);
        return nullptr;
    }
    const Body* body = liveBody(p.body);
    const SeamEntry* seam = body ? liveEntry(body->seams, p.seam) : nullptr;
    return seam && conditionOf(pick, *w.plane, curve) ? seam : nullptr;
}

// 2dcoord -> seam seam 2dcoord: the guide lines that bound the picked one nearest the pick on either side, for
// $chgaxX.
Outcome limitGuide(WordCall& call)
{
    PlaneWord w;
    w.plane = currentWorkPlane();
    PlaneCondition curve;
    const Value& pick = call.input(0);
    if (!w.plane || !pickedSeam(pick, w, curve))
        return Outcome::Failed;
    Crossing before, after;
    if (!nearestOnBothSides(crossings(*liveBody(pick.point2d.body), pick.point2d.seam, curve, *w.plane, {}), curve,
                            before, after))
        return fail(kErrGuideNotCrossed);
    call.result(currentElement(Kind::Seam, pick.point2d.body, before.seam));
    call.result(currentElement(Kind::Seam, pick.point2d.body, after.seam));
    call.result(pick);
    return Outcome::Done;
}

// 2dcoord seam seam mode ->: the picked guide line runs between its crossings with the two others nearest the pick.
Outcome changeGuide(WordCall& call)
{
    PlaneWord w;
    w.plane = currentWorkPlane();
    PlaneCondition curve;
    const Value& pick = call.input(0);
    if (!w.plane || !pickedSeam(pick, w, curve))
        return Outcome::Failed;
    const int body = pick.point2d.body;
    Crossing before, after;
    const std::vector<int> bounds = {call.input(1).element.entity, call.input(2).element.entity};
    if (call.input(1).element.body != body || call.input(2).element.body != body || bounds[0] == bounds[1])
        return Outcome::ArgumentError;
    if (!nearestOnBothSides(crossings(*liveBody(body), pick.point2d.seam, curve, *w.plane, bounds), curve, before,
                            after) ||
        before.seam == after.seam)
        return fail(kErrGuideNotCrossed);
    Model& model = *currentModel();
    SeamEntry& seam = editBodyRecords(model, body).seams.at(pick.point2d.seam);
    // The plane curve keeps the parameters of the seam's own curve.
    seam.first = before.parameter;
    seam.last = after.parameter;
    seam.bounded = true;
    noteEntity(model, body, kSeamKind, pick.point2d.seam, kChanged);
    return Outcome::Done;
}

// ---- Deleting guides of the plane and auxiliary elements -------------------------------------------------------------

using DeleteGuides = void (*)(int body, int* numbers, int n, int flag);

// guide* mode ->: mode 0 deletes the listed guides; mode 1 keeps them and deletes every other guide lying in the
// work plane, of the listed guides' body (the current body for an empty list).
Outcome deletePlaneGuides(WordCall& call, DeleteGuides remove, int (*highest)(int, int*), int (*status)(int, int),
                          int (*flat)(int, int, int*))
{
    const Value& list = call.input(0);
    const int body = list.items.empty() ? currentBodyOrFail() : list.items.front().element.body;
    if (!body)
        return Outcome::Failed;
    std::vector<int> listed, doomed;
    for (const Value& item : list.items) {
        if (item.element.body != body)
            return Outcome::ArgumentError;
        listed.push_back(item.element.entity);
    }
    if (call.input(1).integer == 0) {
        doomed = listed;
    } else {
        for (int n = 1; n <= highest(body, nullptr); ++n)
            if (status(body, n) == 1 && flat(body, n, nullptr) == 1 &&
                std::find(listed.begin(), listed.end(), n) == listed.end())
                doomed.push_back(n);
    }
    if (!doomed.empty())
        remove(body, doomed.data(), static_cast<int>(doomed.size()), 1);
    return kitOutcome();
}

// body -> auxiliary*: the kit makes no auxiliary elements (auxiliary surfaces), so a body holds none.
Outcome bodyAuxiliaries(WordCall& call)
{
    call.result(Value::ofList({}));
    return Outcome::Done;
}

// auxiliary* mode ->: with none in existence, only an empty list names what there is.
Outcome deleteAuxiliaries(WordCall& call)
{
    return call.input(0).items.empty() ? Outcome::Done : fail(kErrNoEntity);
}

}  // namespace

void registerGuideWords(Interpreter& interpreter)
{
    interpreter.define("$axlnX1 <2dcoord> <2dcoord> <mode> <&seam>", lineThroughTwo);
    interpreter.define("$axlnX2 <2dcoord> <unitvector> <angle> <mode[moderange=0_1]> <mode> <&seam>", lineAtAngle);
    interpreter.define("$axlnX3 <2dcoord> <mode> <&seam>",
                       [](WordCall& call) { return lineAlongAxis(call, gp_Dir2d(1, 0)); });
    interpreter.define("$axlnX4 <2dcoord> <mode> <&seam>",
                       [](WordCall& call) { return lineAlongAxis(call, gp_Dir2d(0, 1)); });
    interpreter.define("$axlnX5 <2dcoord> <length> <2dcoord> <mode> <&seam> <&coord>", lineParallel);
    interpreter.define("$axcrcX1 <2dcoord> <radius> <mode> <&seam>", circleCentreRadius);
    interpreter.define("$axcrcX2 <2dcoord> <2dcoord> <mode> <&seam>", circleCentrePoint);
    interpreter.define("$axcrcX3 <2dcoord> <2dcoord> <radius> <mode> <&seam>", circleTwoRadius);
    interpreter.define("$axcrcX4 <2dcoord> <2dcoord> <2dcoord> <mode> <&seam>", circleThree);
    interpreter.define("$axcvX1 <2dcoord*> <&seam>", curveThroughPoints);
    interpreter.define("$axpntX <2dcoord> <&point>", pointOnPlane);
    interpreter.define("$axpnt <coord> <&point>", pointInSpace);
    interpreter.define("$axprjX1 <edge> <&seam>", projectEdge);
    interpreter.define("$axprjX2 <vertex> <&point>", projectVertex);
    interpreter.define("$limaxX <2dcoord> <&seam> <&seam> <&2dcoord>", limitGuide);
    interpreter.define("$chgaxX <2dcoord> <seam> <seam> <mode>", changeGuide);
    interpreter.define("$B2A <body> <&auxiliary*>", bodyAuxiliaries);
    interpreter.define("$delax1 <auxiliary*+> <mode[moderange=0_1]>", deleteAuxiliaries);
    interpreter.define("$delaxX1 <seam*+> <mode[moderange=0_1]>", [](WordCall& call) {
        return deletePlaneGuides(call, gmDelSeam, rbBSeamNumber, rbSStatus, rbSIs2D);
    });
    interpreter.define("$delaxX2 <point*+> <mode[moderange=0_1]>", [](WordCall& call) {
        return deletePlaneGuides(call, gmDelPoint, rbBPointNumber, rbPStatus, rbPIs2D);
    });
}

}  // namespace kit::lang
