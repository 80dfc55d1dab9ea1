/*
 * Turns the inputs of curve words into wires of the current body. Picks become conditions on the
 * work plane, the circle helpers solve those into a circle, and a plane curve is lifted into model
 * space, moved to output coordinates and handed to prMevvl as a record. Body and edge number 0
 * stands for failure throughout, so one step's result can go straight into the next.
 */
#include "words/curves/CurveWordSupport.h"

#include "GeometryConvert.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/wires/Wires.h"

#include <cmath>

namespace kit::lang {

void registerCurveWords(Interpreter& interpreter)
{
    registerPlaneCurveWords(interpreter);
    registerSpaceCurveWords(interpreter);
    registerWireEditWords(interpreter);
}

PlanePick pickOf(const Value& v)
{
    const Point2d& p = v.point2d;
    return PlanePick{p.x, p.y, p.relation, p.body, p.edge, p.seam};
}

int currentBodyOrFail()
{
    Model* model = requireCurrentModel();
    return model ? liveCurrentBody(*model) : 0;
}

bool conditionOf(const Value& v, const WorkPlane& plane, PlaneCondition& out)
{
    return resolvePick(pickOf(v), plane, out);
}

// Must succeed before pick(), which dereferences the plane. Without a work plane the body is not
// looked up and stays 0, so the one test on body covers both failures.
bool PlaneWord::ready()
{
    plane = currentWorkPlane();
    body = plane ? currentBodyOrFail() : 0;
    return body != 0;
}

// The order of the && chain matters: ready() fills the plane that both picks need. The centre is
// reduced to a point, while the other pick stays a condition so that the circle can touch its
// curve.
bool solvePickedCircleAbout(WordCall& call, PlaneWord& w, const CircleErrors& errors, PlaneCircle& solved)
{
    PlaneCondition centre, other;
    return w.ready() && w.pick(call.input(0), centre) && w.pick(call.input(1), other) &&
           solveCircleAbout(conditionPoint(centre), other, errors, solved);
}

bool solvePickedCircleRadius(WordCall& call, PlaneWord& w, const CircleErrors& errors, PlaneCircle& solved)
{
    PlaneCondition a, b;
    return w.ready() && w.pick(call.input(0), a) && w.pick(call.input(1), b) &&
           solveCircleRadius(a, b, call.input(2).real, errors, solved);
}

bool solvePickedCircleThree(WordCall& call, PlaneWord& w, const CircleErrors& errors, PlaneCircle& solved)
{
    PlaneCondition a, b, c;
    return w.ready() && w.pick(call.input(0), a) && w.pick(call.input(1), b) && w.pick(call.input(2), c) &&
           solveCircleThree(a, b, c, errors, solved);
}

gp_Pnt modelPoint(const Value& v)
{
    return inputPoint(v.geometry.data());
}

gp_Vec modelDirection(const Value& v)
{
    return inputVector(v.geometry.data());
}

int makeEdge(int body, const Handle(Geom_Curve)& curve, double first, double last)
{
    const Handle(Geom_Curve) output = Handle(Geom_Curve)::DownCast(curve->Transformed(modelToOutput()));
    dbCurve record{};
    if (!curveToRecord(output, first, last, true, &record))
        return 0;
    // prMevvl's own failure shows up through errorPending(), tested after the record is freed so
    // that both outcomes release it.
    int edge = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &edge, &v1, &v2, &loop, &record);
    cv_FreeCurve(&record);
    return errorPending() ? 0 : edge;
}

int makePlaneEdge(int body, const WorkPlane& plane, const Handle(Geom2d_Curve)& curve, double first, double last)
{
    return makeEdge(body, plane.curve(curve), first, last);
}

int continueChain(int body, int edge)
{
    const BodyInModel found = currentModelBody(body);
    if (!found || !edge)
        return edge;
    const Body& b = *found.body;
    int previous = 0;
    // Deleted edges leave gaps in the numbers: for new edge 7 with 6 deleted and 5 live, previous
    // becomes 5.
    for (int n = edge - 1; n >= 1 && !previous; --n)
        if (b.edges.isLive(n))
            previous = n;
    if (!previous)
        return edge;
    // Edge numbers start at 1 but edgeShell at 0, hence the - 1. A previous edge whose shell is no
    // longer a bare wire is left alone.
    const int position = b.shellPosition(b.index().edgeShell[previous - 1]);
    if (position < 0 || b.shells[position].shape.ShapeType() != TopAbs_WIRE)
        return edge;
    const LoopEntry* entry = b.loops.find(b.loopOf(b.shells[position].shape));
    if (!entry || !entry->open)
        return edge;
    // Compares the previous edge's end with the new edge's start, so direction counts: edges that
    // meet start to start stay separate wires.
    int end = 0, unused = 0, start = 0;
    rbEVertex(body, previous, &unused, &end);
    rbEVertex(body, edge, &start, &unused);
    double p[3] = {}, q[3] = {};
    rbVPosition(body, end, p);
    rbVPosition(body, start, q);
    if (std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]) > dbEps)
        return edge;
    joinEdgeWires(body, {previous, edge});
    return errorPending() ? 0 : edge;
}

Outcome giveEdgeAndPoint(WordCall& call, int body, int edge, const WorkPlane& plane, const gp_Pnt2d& point)
{
    // An edge of 0 leaves the word without results; otherwise the edge must come before the point,
    // as in <&edge> <&coord>.
    if (!edge)
        return Outcome::Failed;
    call.result(currentElement(Kind::Edge, body, edge));
    call.result(vectorValue(Kind::Coord, outputOf(plane.point(point))));
    return Outcome::Done;
}

}  // namespace kit::lang
