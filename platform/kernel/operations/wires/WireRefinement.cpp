// A chain of wire edges made tangent-continuous (smRfnEdseqG0ToG1: each edge a cubic between its own vertices that
// leaves and reaches them along the chain's mean direction there) or curvature-continuous (each edge a quintic that
// also takes the chain's mean curvature there, an end of the chain its own).
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepLProp_CLProps.hxx>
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
#include "operations/wires/WireRefinement.h"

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

// The curvature vector of the edge where it starts (atEnd: where it ends): towards the centre, of length the
// curvature; zero where the edge is straight.
gp_Vec curvatureAt(const TopoDS_Edge& edge, bool atEnd)
{
    BRepAdaptor_Curve curve(edge);
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    BRepLProp_CLProps props(curve, (atEnd != reversed) ? curve.LastParameter() : curve.FirstParameter(), 2, 1e-9);
    if (!props.IsTangentDefined() || props.Curvature() <= 1e-12)
        return gp_Vec();
    gp_Dir normal;
    props.Normal(normal);
    return gp_Vec(normal) * props.Curvature();
}

// The Bezier between p0 and p3 leaving along d0 and arriving along d1: a cubic, or, given the curvature vectors k0
// and k1 (square to the directions), the quintic whose speed is the chord there and whose curvature they are.
Handle(Geom_BezierCurve) joiningCurve(const gp_Pnt& p0, const gp_Vec& d0, const gp_Vec* k0, const gp_Pnt& p3,
                                      const gp_Vec& d1, const gp_Vec* k1)
{
    const double chord = p0.Distance(p3);
    if (!k0) {
        TColgp_Array1OfPnt poles(1, 4);
        poles.SetValue(1, p0);
        poles.SetValue(2, p0.Translated(d0 * (chord / 3.0)));
        poles.SetValue(3, p3.Translated(-d1 * (chord / 3.0)));
        poles.SetValue(4, p3);
        return new Geom_BezierCurve(poles);
    }
    // C'(0) = 5 (P1 - P0), C''(0) = 20 (P2 - 2 P1 + P0); alike at the other end.
    const gp_Pnt q1 = p0.Translated(d0 * (chord / 5.0)), q4 = p3.Translated(-d1 * (chord / 5.0));
    TColgp_Array1OfPnt poles(1, 6);
    poles.SetValue(1, p0);
    poles.SetValue(2, q1);
    poles.SetValue(3, gp_Pnt(2 * q1.XYZ() - p0.XYZ() + k0->XYZ() * (chord * chord / 20.0)));
    poles.SetValue(4, gp_Pnt(2 * q4.XYZ() - p3.XYZ() + k1->XYZ() * (chord * chord / 20.0)));
    poles.SetValue(5, q4);
    poles.SetValue(6, p3);
    return new Geom_BezierCurve(poles);
}

}  // namespace

void refineWireChain(int bodyNumber, const EdgeSeq& edges, Smoothness smoothness)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    const std::vector<TopoDS_Edge> chain = chainOfPairs(*body, edges.pairs, edges.count);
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
    // The mean of a sample of the two edges at each vertex of the chain (where it ends the one before, where it
    // starts the one after), an end's own.
    auto meanAt = [&](size_t i, gp_Vec (*sample)(const TopoDS_Edge&, bool)) {
        gp_Vec sum;
        int count = 0;
        if (i > 0 || closed) {
            sum += sample(chain[(i + n - 1) % n], true);
            ++count;
        }
        if (i < n || closed) {
            sum += sample(chain[i % n], false);
            ++count;
        }
        return sum / count;
    };
    std::vector<gp_Vec> directions(n + 1), curvatures(n + 1);
    for (size_t i = 0; i <= n; ++i) {
        const gp_Vec d = meanAt(i, tangentAt);
        directions[i] = d.Magnitude() > 1e-12 ? d.Normalized() : gp_Vec();
        // The curvature square to the direction.
        if (smoothness == Smoothness::Curvature) {
            const gp_Vec k = meanAt(i, curvatureAt);
            curvatures[i] = k - directions[i] * k.Dot(directions[i]);
        }
    }
    Handle(BRepTools_History) history = new BRepTools_History;
    std::vector<TopoDS_Edge> smooth;
    BRep_Builder builder;
    for (size_t i = 0; i < n; ++i) {
        const TopoDS_Vertex start = TopExp::FirstVertex(chain[i], Standard_True);
        const TopoDS_Vertex end = TopExp::LastVertex(chain[i], Standard_True);
        const gp_Pnt p0 = BRep_Tool::Pnt(start), p3 = BRep_Tool::Pnt(end);
        const bool curvature = smoothness == Smoothness::Curvature;
        const Handle(Geom_BezierCurve) curve =
            joiningCurve(p0, directions[i], curvature ? &curvatures[i] : nullptr, p3, directions[i + 1],
                         curvature ? &curvatures[i + 1] : nullptr);
        TopoDS_Edge edge;
        builder.MakeEdge(edge, curve, Precision::Confusion());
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

}  // namespace kit

using namespace kit;

extern "C" {

void smRfnEdseqG0ToG1(int bodyNumber, EdgeSeq* edges)
try {
    if (given(edges) && listGiven(edges->pairs, edges->count))
        refineWireChain(bodyNumber, *edges, Smoothness::Tangent);
} catch (...) {
    kit::failed();
}

}  // extern "C"
