// Edge edits: a free edge between two points ($me1), an edge made free-form ($tcv2) and a chain joined into one
// edge ($mrged2).
#include <Geom_Line.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/edits/Conversions.h"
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

}  // namespace

void registerEdgeEditWords(Interpreter& interpreter)
{
    interpreter.define("$me1 <coord> <coord>", edgeBetweenPoints);
    interpreter.define("$tcv2 <edge>", freeFormEdge);
    interpreter.define("$mrged2 <edgeseq> <mode> <mode>", mergeChain);
}

}  // namespace kit::lang
