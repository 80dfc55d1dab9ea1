// smRfnEdseqG0ToG1: a chain of wire edges made tangent-continuous, each edge a cubic between its own vertices that
// leaves and reaches them along the chain's mean direction there.
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BezierCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"

namespace kit {

namespace {

// The unit tangent where the oriented edge starts (atEnd: where it ends), along its run.
gp_Vec tangentAt(const TopoDS_Edge& edge, bool atEnd)
{
    BRepAdaptor_Curve curve(edge);
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    const double u = (atEnd != reversed) ? curve.LastParameter() : curve.FirstParameter();
    gp_Pnt p;
    gp_Vec d;
    curve.D1(u, p, d);
    if (reversed)
        d.Reverse();
    return d.Magnitude() > 1e-12 ? d.Normalized() : gp_Vec();
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

void smRfnEdseqG0ToG1(int bodyNumber, EdgeSeq* edges)
try {
    if (!given(edges) || !listGiven(edges->pairs, edges->count))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    const std::vector<TopoDS_Edge> chain = chainOfPairs(*body, edges->pairs, edges->count);
    if (chain.empty()) {
        if (!errorPending())
            raiseError(kErrOutOfRange);
        return;
    }
    // A chain of one wire shell only: faces are not reshaped.
    const int position = body->shellPosition(body->index().edgeShell[body->edgeOf(chain.front()) - 1]);
    const TopoDS_Shape wire = body->shells[position].shape;
    for (const TopoDS_Edge& edge : chain) {
        const int number = body->edgeOf(edge);
        if (wire.ShapeType() != TopAbs_WIRE || body->index().edgeShell[number - 1] != body->shells[position].number) {
            raiseError(kErrWrongKind);
            return;
        }
    }
    const size_t n = chain.size();
    const bool closed = TopExp::FirstVertex(chain.front(), Standard_True)
                            .IsSame(TopExp::LastVertex(chain.back(), Standard_True));
    // The direction at each vertex of the chain: the mean of the two edges' there, an end's own.
    std::vector<gp_Vec> directions(n + 1);
    for (size_t i = 0; i <= n; ++i) {
        const bool hasBefore = i > 0 || closed;
        const bool hasAfter = i < n || closed;
        gp_Vec d;
        if (hasBefore)
            d += tangentAt(chain[(i + n - 1) % n], true);
        if (hasAfter)
            d += tangentAt(chain[i % n], false);
        directions[i] = d.Magnitude() > 1e-12 ? d.Normalized() : gp_Vec();
    }
    Handle(BRepTools_History) history = new BRepTools_History;
    std::vector<TopoDS_Edge> smooth;
    BRep_Builder builder;
    for (size_t i = 0; i < n; ++i) {
        const TopoDS_Vertex start = TopExp::FirstVertex(chain[i], Standard_True);
        const TopoDS_Vertex end = TopExp::LastVertex(chain[i], Standard_True);
        const gp_Pnt p0 = BRep_Tool::Pnt(start), p3 = BRep_Tool::Pnt(end);
        const double reach = p0.Distance(p3) / 3.0;
        TColgp_Array1OfPnt poles(1, 4);
        poles.SetValue(1, p0);
        poles.SetValue(2, p0.Translated(directions[i] * reach));
        poles.SetValue(3, p3.Translated(-directions[i + 1] * reach));
        poles.SetValue(4, p3);
        TopoDS_Edge edge;
        builder.MakeEdge(edge, new Geom_BezierCurve(poles), Precision::Confusion());
        builder.Add(edge, start.Oriented(TopAbs_FORWARD));
        builder.Add(edge, end.Oriented(TopAbs_REVERSED));
        builder.Range(edge, 0.0, 1.0);
        history->AddModified(chain[i], edge);
        smooth.push_back(edge);
    }
    // The wire keeps its other edges; the chain's are replaced in place.
    std::vector<TopoDS_Edge> rebuilt;
    for (const TopoDS_Edge& edge : chainEdges(TopoDS::Wire(wire))) {
        TopoDS_Edge kept = edge;
        for (size_t i = 0; i < n; ++i)
            if (chain[i].IsSame(edge))
                kept = chain[i].Orientation() == edge.Orientation() ? smooth[i] : TopoDS::Edge(smooth[i].Reversed());
        rebuilt.push_back(kept);
    }
    replaceWithResults(*model, bodyNumber, {position}, {wireOf(rebuilt)}, history);
} catch (...) {
    kit::failed();
}

}  // extern "C"
