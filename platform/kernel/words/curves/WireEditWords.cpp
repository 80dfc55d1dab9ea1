// Edits of wires on the work plane: offsets ($offcvX1 $offcvX2), a rounded corner ($roundX1), extensions of an end
// ($extndX1 straight, $extndX2 by a tangent arc) and blend curves from an end ($blncvX1 to another end, $blncvX2
// to a point).
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <TopExp.hxx>
#include <gp_Ax2.hxx>

#include "FeatureResults.h"
#include "GeometryConvert.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/wires/PlaneSolvers.h"
#include "operations/wires/WireEdits.h"
#include "operations/wires/Wires.h"
#include "words/curves/CurveWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

Value chainOfEdges(int body, const std::vector<int>& edges)
{
    Value v;
    v.kind = Kind::EdgeSeq;
    int entering = 0, a = 0, b = 0;
    if (!edges.empty()) {
        rbEVertex(body, edges.front(), &a, &b);
        entering = a;
        if (edges.size() > 1) {
            int c = 0, d = 0;
            rbEVertex(body, edges[1], &c, &d);
            entering = (a == c || a == d) ? b : a;
        }
    }
    for (int edge : edges) {
        v.items.push_back(currentElement(Kind::EdgeVertex, body, edge, entering));
        rbEVertex(body, edge, &a, &b);
        entering = entering == a ? b : a;
    }
    return v;
}

Outcome offsetOnPlane(WordCall& call, const Body& body, const std::vector<int>& pairs, const gp_Pnt& side,
                      bool giveChain)
{
    const int target = currentBodyOrFail();
    if (!target)
        return Outcome::Failed;
    const double distance = call.input(1).real;
    if (distance <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    const std::vector<TopoDS_Edge> chain = chainOfPairs(body, pairs.data(), static_cast<int>(pairs.size() / 2));
    if (chain.empty())
        return Outcome::Failed;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    if (!plane)
        return Outcome::Failed;
    const std::vector<int> edges = offsetPlaneChain(*currentModel(), target, chain, distance, side, *plane);
    if (edges.empty())
        return Outcome::Failed;
    if (giveChain) {
        const int loop = wireLoopOf(*currentModel()->content.bodies[target - 1], edges.front());
        call.result(chainOfEdges(target, edges));
        call.result(currentElement(Kind::Shell, target, loop));
    }
    return Outcome::Done;
}

// 2dcoord length 2dcoord mode ->: the edge the first pick lies on, offset towards the second pick.
Outcome offsetEdgeOnPlane(WordCall& call)
{
    const std::optional<WorkPlane> plane = currentWorkPlane();
    const Point2d& pick = call.input(0).point2d;
    const Body* body = plane ? liveBody(pick.body) : nullptr;
    if (!body)
        return Outcome::Failed;
    if (!pick.edge) {
        raiseError(kErrWrongKind);
        return Outcome::Failed;
    }
    PlaneCondition side;
    if (!conditionOf(call.input(2), *plane, side))
        return Outcome::Failed;
    return offsetOnPlane(call, *body, {pick.edge, 0}, plane->point(conditionPoint(side)), false);
}

// edgeseq length (2dcoord | edge) mode -> edgeseq shell: towards the point or the middle of the edge.
Outcome offsetChainOnPlane(WordCall& call)
{
    const std::optional<WorkPlane> plane = currentWorkPlane();
    int bodyNumber = 0;
    const std::vector<int> pairs = chainPairs(call.input(0), bodyNumber);
    const Body* body = plane ? liveBody(bodyNumber) : nullptr;
    if (!body)
        return Outcome::Failed;
    const Value& towards = call.input(2);
    gp_Pnt side;
    if (towards.kind == Kind::Coord2d) {
        PlaneCondition c;
        if (!conditionOf(towards, *plane, c))
            return Outcome::Failed;
        side = plane->point(conditionPoint(c));
    } else if (towards.kind == Kind::Edge) {
        const Body* owner = liveBody(towards.element.body);
        const EdgeEntry* edge = owner ? liveEntry(owner->edges, towards.element.entity) : nullptr;
        if (!edge)
            return Outcome::Failed;
        BRepAdaptor_Curve curve(edge->edge);
        side = curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
    } else {
        return Outcome::ArgumentError;
    }
    return offsetOnPlane(call, *body, pairs, side, true);
}

// 2dcoord 2dcoord radius mode ->: both picks lie on edges of one wire.
Outcome roundCorner(WordCall& call)
{
    const std::optional<WorkPlane> plane = currentWorkPlane();
    const Point2d& a = call.input(0).point2d;
    const Point2d& b = call.input(1).point2d;
    if (!plane || !liveBody(a.body))
        return Outcome::Failed;
    if (!a.edge || !b.edge || a.body != b.body) {
        raiseError(kErrRoundNotJoined);
        return Outcome::Failed;
    }
    const double radius = call.input(2).real;
    if (radius <= dbEps) {
        raiseError(kErrDegenerate);
        return Outcome::Failed;
    }
    roundWireCorner(*currentModel(), a.body, a.edge, b.edge, plane->point(gp_Pnt2d(a.x, a.y)),
                    plane->point(gp_Pnt2d(b.x, b.y)), radius, *plane);
    return kitOutcome();
}

// The edge's curve record, run so that it ends (or, with start, starts) at the vertex.
bool curveAtVertex(int body, int edge, int vertex, bool start, dbCurve* c)
{
    if (!rbECurve(body, edge, c))
        return false;
    int first = 0, last = 0;
    rbEVertex(body, edge, &first, &last);
    if ((start && vertex != first) || (!start && vertex != last))
        cvChgOrder(c);
    return true;
}

// The direction in which the edge leaves its end at the vertex, in model coordinates.
gp_Vec outwardTangent(const Body& body, int edge, int vertex)
{
    BRepAdaptor_Curve curve(body.edges.at(edge).edge);
    const bool atStart = TopExp::FirstVertex(body.edges.at(edge).edge).IsSame(body.vertices.at(vertex).vertex);
    gp_Vec d = curve.DN(atStart ? curve.FirstParameter() : curve.LastParameter(), 1);
    return atStart ? -d : d;
}

// edgevertex length angle mode ->: straight on from the end, the edge's derivative at the vertex turned by the angle
// (180 at a start vertex).
Outcome extendStraight(WordCall& call)
{
    const dbElemId& pick = call.input(0).element;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    const BodyInModel found = plane ? currentModelBody(pick.body) : BodyInModel{};
    if (!found)
        return Outcome::Failed;
    const TopoDS_Edge& edge = found.body->edges.at(pick.entity).edge;
    BRepAdaptor_Curve curve(edge);
    const bool atStart = TopExp::FirstVertex(edge).IsSame(found.body->vertices.at(pick.sub).vertex);
    gp_Vec2d d = plane->local(curve.DN(atStart ? curve.FirstParameter() : curve.LastParameter(), 1));
    const double length = call.input(1).real;
    if (d.Magnitude() <= dbEps || length <= dbEps) {
        raiseError(kErrExtension);
        return Outcome::Failed;
    }
    d.Rotate(call.input(2).real * kDegree);
    const gp_Pnt end = curve.Value(atStart ? curve.FirstParameter() : curve.LastParameter());
    const gp_Pnt target = end.Translated(plane->vector(d.Normalized() * length));
    extendWireEnd(*found.model, pick.body, pick.entity, pick.sub, target);
    return kitOutcome();
}

// Continues the wire at the vertex by a new edge on the curve record, which starts there (prMev).
bool continueWire(int body, int vertex, int loop, dbCurve* c)
{
    int edge = 0, end = 0;
    prMev(body, &edge, &end, vertex, loop, c);
    return !errorPending();
}

// edgevertex radius angle mode ->: a tangent arc on from the end, turning left (mode 0) or right (mode 1).
Outcome extendByArc(WordCall& call)
{
    const dbElemId& pick = call.input(0).element;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    const BodyInModel found = plane ? currentModelBody(pick.body) : BodyInModel{};
    const int loop = found ? wireLoopOf(*found.body, pick.entity) : 0;
    if (!loop)
        return Outcome::Failed;
    const double radius = call.input(1).real, sweep = call.input(2).real * kDegree;
    const gp_Vec2d out = plane->local(outwardTangent(*found.body, pick.entity, pick.sub));
    if (out.Magnitude() <= dbEps || radius <= dbEps || std::abs(sweep) * radius <= dbEps) {
        raiseError(kErrExtension);
        return Outcome::Failed;
    }
    const bool left = call.input(3).integer == 0;
    gp_Vec2d towardsCentre = out.Normalized();
    towardsCentre.Rotate(left ? M_PI / 2 : -M_PI / 2);
    const gp_Pnt2d end = plane->local(BRep_Tool::Pnt(found.body->vertices.at(pick.sub).vertex));
    const gp_Pnt2d centre = end.Translated(towardsCentre * radius);
    const gp_Dir normal = left ? plane->axes().Direction() : plane->axes().Direction().Reversed();
    const Handle(Geom_Circle) circle =
        new Geom_Circle(gp_Ax2(plane->point(centre), normal, gp_Dir(gp_Vec(plane->point(centre), plane->point(end)))),
                        radius);
    const Handle(Geom_Curve) output = Handle(Geom_Curve)::DownCast(circle->Transformed(modelToOutput()));
    dbCurve record{};
    if (!curveToRecord(output, 0, std::abs(sweep), true, &record))
        return Outcome::Failed;
    continueWire(pick.body, pick.sub, loop, &record);
    cv_FreeCurve(&record);
    return kitOutcome();
}

// Joins the wire continued at an end with the wire of the other end, where the blend met it.
Outcome joinBlend(int body, int loopA, int loopB)
{
    Model& model = *currentModel();
    if (loopA == loopB) {
        closeWireIfEndsMeet(model, body, loopA);
        return kitOutcome();
    }
    int loops[2] = {loopA, loopB};
    db_Free(smGlueCurve(body, loops, 2));
    return kitOutcome();
}

// edgevertex edgevertex ->: a blend curve from the first end to the second, tangent to both.
Outcome blendEnds(WordCall& call)
{
    const dbElemId& a = call.input(0).element;
    const dbElemId& b = call.input(1).element;
    const BodyInModel found = currentModelBody(a.body);
    if (!found)
        return Outcome::Failed;
    if (a.body != b.body)
        return Outcome::ArgumentError;
    const int loopA = wireLoopOf(*found.body, a.entity), loopB = loopA ? wireLoopOf(*found.body, b.entity) : 0;
    dbCurve ca{}, cb{}, blend{};
    const bool made = loopB && curveAtVertex(a.body, a.entity, a.sub, false, &ca) &&
                      curveAtVertex(b.body, b.entity, b.sub, true, &cb) && cvBlendCvCv(&ca, &cb, &blend, 1) &&
                      continueWire(a.body, a.sub, loopA, &blend);
    cv_FreeCurve(&ca);
    cv_FreeCurve(&cb);
    cv_FreeCurve(&blend);
    if (!made)
        return kitFailed() ? Outcome::Failed : (raiseError(kErrGeometry), Outcome::Failed);
    return joinBlend(a.body, loopA, loopB);
}

// edgevertex 2dcoord ->: a blend curve from the end, tangent to it, to the point.
Outcome blendToPoint(WordCall& call)
{
    const dbElemId& a = call.input(0).element;
    const std::optional<WorkPlane> plane = currentWorkPlane();
    const BodyInModel found = plane ? currentModelBody(a.body) : BodyInModel{};
    PlaneCondition to;
    if (!found || !conditionOf(call.input(1), *plane, to))
        return Outcome::Failed;
    const int loop = wireLoopOf(*found.body, a.entity);
    double point[3];
    outputPoint(plane->point(conditionPoint(to)), point);
    dbCurve ca{}, blend{};
    const bool made = loop && curveAtVertex(a.body, a.entity, a.sub, false, &ca) &&
                      cvBlendCvPnt(&ca, point, &blend, 1) && continueWire(a.body, a.sub, loop, &blend);
    cv_FreeCurve(&ca);
    cv_FreeCurve(&blend);
    if (!made)
        return kitFailed() ? Outcome::Failed : (raiseError(kErrGeometry), Outcome::Failed);
    return Outcome::Done;
}

}  // namespace

void registerWireEditWords(Interpreter& interpreter)
{
    interpreter.define("$offcvX1 <2dcoord> <length> <2dcoord> <mode>", offsetEdgeOnPlane);
    interpreter.define("$offcvX2 <edgeseq> <length> <any> <mode> <&edgeseq> <&shell>", offsetChainOnPlane);
    interpreter.define("$roundX1 <2dcoord> <2dcoord> <radius> <mode>", roundCorner);
    interpreter.define("$extndX1 <edgevertex> <length> <angle> <mode>", extendStraight);
    interpreter.define("$extndX2 <edgevertex> <radius> <angle> <mode[moderange=0_1]>", extendByArc);
    interpreter.define("$blncvX1 <edgevertex> <edgevertex>", blendEnds);
    interpreter.define("$blncvX2 <edgevertex> <2dcoord>", blendToPoint);
}

}  // namespace kit::lang
