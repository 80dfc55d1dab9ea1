// Edge edits: a free edge between two points ($me1), an edge made free-form ($tcv2), a chain joined into one edge
// ($mrged2), wires welded where their ends nearly meet ($wldcvX1 $wldcvX2 $wldcvX4) and edges made arcs between
// their ends ($chgarc1 $chgarc2 $chgarc4), a corner or a chain made arcs ($chgarc5 $chgarc6) or two edges joined
// smoothly ($rfncv1 $rfncv4).
#include <algorithm>
#include <map>

#include <Geom_Line.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/edits/ArcChanges.h"
#include "operations/edits/Conversions.h"
#include "operations/edits/Welding.h"
#include "operations/wires/Wires.h"
#include "operations/wires/WireRefinement.h"
#include "operations/wires/WorkPlane.h"
#include "words/ModelWordSupport.h"
#include "words/curves/CurveWordSupport.h"
#include "words/edits/EditWordSupport.h"
#include "words/features/FeatureWords.h"

namespace kit::lang {

namespace {

// coord coord ->: the edge, in the current body, gets its newest loop and edge numbers.
Outcome edgeBetweenPoints(WordCall& call)
{
    const int body = currentBodyOrFail();
    if (!body)
        return Outcome::Failed;
    const gp_Pnt a = inputPoint(call.input(0).geometry.data()), b = inputPoint(call.input(1).geometry.data());
    if (a.Distance(b) <= dbEps) {
        raiseError(kErrWireDegenerate);
        return Outcome::Failed;
    }
    return makeEdge(body, new Geom_Line(a, gp_Dir(gp_Vec(a, b))), 0.0, a.Distance(b)) ? Outcome::Done
                                                                                        : Outcome::Failed;
}

// edge ->: a line becomes its B-spline (80), an arc its rational B-spline (96); a free-form edge stays.
Outcome freeFormEdge(WordCall& call)
{
    const dbElemId& edge = call.input(0).element;
    const BodyInModel found = currentModelBody(edge.body);
    if (!found)
        return Outcome::Failed;
    const int kind = rbEType(edge.body, edge.entity);
    if (kitFailed())
        return Outcome::Failed;
    if (kind != dbCurveLine && kind != dbCurveArc)
        return Outcome::Done;
    const int target = kind == dbCurveLine ? dbCurveBSpline : dbCurveRationalBSpline;
    return convertEdgeCurve(*found.model, edge.body, edge.entity, target) ? Outcome::Done : Outcome::Failed;
}

// edgeseq mode mode ->: the edges join at each vertex inside the chain (moMergeEdges: one line, or their exact
// B-spline); the modes are accepted and not used.
Outcome mergeChain(WordCall& call)
{
    int body = 0;
    const std::vector<int> pairs = chainPairs(call.input(0), body);
    if (pairs.size() < 4) {
        raiseError(kErrChainNotContinuous);
        return Outcome::Failed;
    }
    // The vertex where the chain enters each edge after the first lies inside the chain.
    for (size_t i = 2; i < pairs.size(); i += 2) {
        int merged = 0;
        moMergeEdges(body, pairs[i + 1], &merged);
        if (kitFailed())
            return Outcome::Failed;
    }
    return Outcome::Done;
}

// The wire loops the items name, by body: every wire of a body, the wire of a shell, the wire holding an edge.
bool wiresNamed(const Value& items, std::map<int, std::vector<int>>& loops)
{
    for (const Value& item : items.items) {
        const BodyInModel found = currentModelBody(item.element.body);
        if (!found)
            return false;
        const Body& body = *found.body;
        std::vector<int>& wires = loops[item.element.body];
        auto add = [&](int position) {
            if (position >= 0 && body.shells[position].shape.ShapeType() == TopAbs_WIRE) {
                const int loop = body.loopOf(body.shells[position].shape);
                if (std::find(wires.begin(), wires.end(), loop) == wires.end())
                    wires.push_back(loop);
            }
        };
        if (item.kind == Kind::Body) {
            for (size_t p = 0; p < body.shells.size(); ++p)
                add(static_cast<int>(p));
        } else if (item.kind == Kind::Shell) {
            const int position = liveShell(body, item.element.entity);
            if (position < 0)
                return false;
            add(position);
        } else {
            const int loop = liveEntry(body.edges, item.element.entity) ? wireLoopOf(body, item.element.entity) : 0;
            if (!loop)
                return false;
            add(body.shellOfLoop(loop));
        }
    }
    return true;
}

// body* | shell* | edge* length ->: the wires welded where their ends lie within the length.
Outcome weldCurves(WordCall& call)
{
    std::map<int, std::vector<int>> loops;
    if (!wiresNamed(call.input(0), loops))
        return Outcome::Failed;
    for (const auto& [body, wires] : loops) {
        const BodyInModel found = currentModelBody(body);
        if (!found || !weldWires(*found.model, body, wires, call.input(1).real))
            return Outcome::Failed;
    }
    return Outcome::Done;
}

// The point of a work-plane pick; false with the kit's error when there is no work plane.
bool planePoint(const Value& v, gp_Pnt& point, gp_Dir& normal)
{
    const std::optional<WorkPlane> plane = currentWorkPlane();
    if (!plane)
        return false;
    point = plane->point(gp_Pnt2d(v.point2d.x, v.point2d.y));
    normal = plane->axes().Direction();
    return true;
}

// edge 2dcoord ...: the change of the edge (input 0) made with the pick (input 1) on the work plane.
template <class Change>
Outcome arcThroughPick(WordCall& call, Change change)
{
    const dbElemId& edge = call.input(0).element;
    const BodyInModel found = currentModelBody(edge.body);
    gp_Pnt pick;
    gp_Dir normal;
    return found && planePoint(call.input(1), pick, normal) && change(*found.model, edge, pick, normal)
               ? Outcome::Done
               : Outcome::Failed;
}

// edge 2dcoord radius mode ->: the arc of the radius between the edge's ends on the picked side; the mode is
// accepted and not used.
Outcome arcOfRadiusWord(WordCall& call)
{
    return arcThroughPick(call, [&](Model& model, const dbElemId& edge, const gp_Pnt& side, const gp_Dir& normal) {
        return arcOfRadius(model, edge.body, edge.entity, normal, side, call.input(2).real);
    });
}

// edge 2dcoord ->: the arc between the edge's ends through the point.
Outcome arcThroughWord(WordCall& call)
{
    return arcThroughPick(call, [](Model& model, const dbElemId& edge, const gp_Pnt& through, const gp_Dir&) {
        return arcThrough(model, edge.body, edge.entity, through);
    });
}

// edge edge ->: the first edge's arc tangent to the second where they meet.
Outcome arcTangentWord(WordCall& call)
{
    const dbElemId& edge = call.input(0).element;
    const BodyInModel found = currentModelBody(edge.body);
    return found && arcTangentTo(*found.model, edge.body, edge.entity, call.input(1).element.entity)
               ? Outcome::Done
               : Outcome::Failed;
}

// vertex ->: the two edges at the vertex made one arc through it between their far ends.
Outcome cornerArcWord(WordCall& call)
{
    const dbElemId& vertex = call.input(0).element;
    const BodyInModel found = currentModelBody(vertex.body);
    return found && cornerArc(*found.model, vertex.body, vertex.entity) ? Outcome::Done : Outcome::Failed;
}

// edgeseq ->: the chain made arcs tangent to its own ends.
Outcome chainArcsWord(WordCall& call)
{
    int body = 0;
    const std::vector<int> pairs = chainPairs(call.input(0), body);
    std::vector<ChainStep> chain;
    for (size_t i = 0; i < pairs.size(); i += 2)
        chain.push_back({pairs[i], pairs[i + 1]});
    const BodyInModel found = currentModelBody(body);
    return found && chainArcs(*found.model, body, chain) ? Outcome::Done : Outcome::Failed;
}

// edge edge ->: the two wire edges made to join smoothly where they meet (the chain of the two refined: $rfncv1
// tangent-continuously, $rfncv4 curvature-continuously); 2497 when they share no end.
Outcome joinSmoothly(WordCall& call, Smoothness smoothness)
{
    const int body = call.input(0).element.body;
    const int first = call.input(0).element.entity, second = call.input(1).element.entity;
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    rbEVertex(body, first, &a1, &a2);
    rbEVertex(body, second, &b1, &b2);
    if (kitFailed())
        return Outcome::Failed;
    const int shared = (a1 == b1 || a1 == b2) ? a1 : (a2 == b1 || a2 == b2) ? a2 : 0;
    if (!shared || call.input(1).element.body != body) {
        raiseError(kErrArcEdgesApart);
        return Outcome::Failed;
    }
    int pairs[4] = {first, shared == a1 ? a2 : a1, second, shared};
    refineWireChain(body, EdgeSeq{2, pairs}, smoothness);
    return kitOutcome();
}

}  // namespace

std::vector<int> chainEdgeNumbers(const Value& chain, int& body)
{
    const std::vector<int> pairs = chainPairs(chain, body);
    std::vector<int> edges;
    for (size_t i = 0; i < pairs.size(); i += 2)
        edges.push_back(pairs[i]);
    return edges;
}

void registerEdgeEditWords(Interpreter& interpreter)
{
    interpreter.define("$me1 <coord> <coord>", edgeBetweenPoints);
    interpreter.define("$tcv2 <edge>", freeFormEdge);
    interpreter.define("$mrged2 <edgeseq> <mode> <mode>", mergeChain);
    interpreter.define("$chgarc1 <edge> <2dcoord> <radius> <mode>", arcOfRadiusWord);
    interpreter.define("$chgarc2 <edge> <2dcoord>", arcThroughWord);
    interpreter.define("$chgarc4 <edge> <edge>", arcTangentWord);
    interpreter.define("$chgarc5 <vertex>", cornerArcWord);
    interpreter.define("$chgarc6 <edgeseq>", chainArcsWord);
    interpreter.define("$rfncv1 <edge> <edge>", [](WordCall& call) { return joinSmoothly(call, Smoothness::Tangent); });
    interpreter.define("$rfncv4 <edge> <edge>",
                       [](WordCall& call) { return joinSmoothly(call, Smoothness::Curvature); });
    interpreter.define("$wldcvX1 <body*> <length>", weldCurves);
    interpreter.define("$wldcvX2 <shell*> <length>", weldCurves);
    interpreter.define("$wldcvX4 <edge*> <length>", weldCurves);
}

}  // namespace kit::lang
