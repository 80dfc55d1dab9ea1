// smModCvTngVertex: an edge's curve given a new derivative at one end, its ends and the other end's derivative kept;
// the faces beside it are filled anew within their edges. The kit word moves the end's tangent handle.
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "WireChains.h"
#include "operations/sheets/SurfaceRefinement.h"
#include "operations/wires/CurveTangents.h"

namespace kit {

namespace {

// The body's live edge whose end s (0 or 1) can be bent; null when there is none, with 2007 for another s.
const EdgeEntry* bendableEdge(const Body* body, int edgeNumber, int s)
{
    const EdgeEntry* entry = body ? liveEntry(body->edges, edgeNumber) : nullptr;
    if (entry && s != 0 && s != 1) {
        raiseError(kErrOutOfRange);
        return nullptr;
    }
    return entry;
}

}  // namespace

void bendEdgeEnd(Model& model, int bodyNumber, int edgeNumber, int s, const gp_Vec& derivative)
{
    const Body* body = model.content.bodies[bodyNumber - 1].get();
    const EdgeEntry* entry = bendableEdge(body, edgeNumber, s);
    if (!entry)
        return;
    const int position = body->shellPosition(body->index().edgeShell[edgeNumber - 1]);
    const TopoDS_Shape shell = body->shells[position].shape;
    if (derivative.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return;
    }
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(entry->edge, first, last);
    Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, first, last));
    // Room to bend one end without moving the other's tangent: a cubic with a knot in the middle at least.
    if (spline->Degree() < 3)
        spline->IncreaseDegree(3);
    if (spline->NbPoles() < 6)
        spline->InsertKnot(0.5 * (spline->FirstParameter() + spline->LastParameter()));
    const double u = s ? spline->LastParameter() : spline->FirstParameter();
    // The derivative is given along the edge's parameter running 0 to 1.
    const double range = spline->LastParameter() - spline->FirstParameter();
    // The end's point is given where it stands, so the end stays; the other end keeps its point and tangent.
    int status = 0;
    spline->MovePointAndTangent(u, spline->Value(u), derivative / range, Precision::Confusion(), s ? 1 : -1,
                                s ? -1 : 1, status);
    if (status != 0) {
        raiseError(kErrGeometry);
        return;
    }
    TopoDS_Vertex start, end;
    TopExp::Vertices(entry->edge, start, end);
    const TopoDS_Edge bent = BRepBuilderAPI_MakeEdge(spline, start, end);
    if (shell.ShapeType() != TopAbs_WIRE) {
        // The faces beside the edge are filled anew within their edges, the bent one among them.
        std::vector<TopoDS_Shape> shells;
        Handle(BRepTools_History) history;
        if (refillFacesBeside(*body, edgeNumber, Refill{entry->edge, bent, {}}, shells, history))
            replaceWithResults(model, bodyNumber, {position}, shells, history);
        return;
    }
    Handle(BRepTools_History) history = new BRepTools_History;
    history->AddModified(entry->edge, bent);
    std::vector<TopoDS_Edge> rebuilt;
    for (const TopoDS_Edge& edge : chainEdges(TopoDS::Wire(shell)))
        rebuilt.push_back(edge.IsSame(entry->edge) ? TopoDS::Edge(bent.Oriented(edge.Orientation())) : edge);
    replaceWithResults(model, bodyNumber, {position}, {wireOf(rebuilt)}, history);
}

}  // namespace kit

using namespace kit;

extern "C" {

void smModCvTngVertex(int edgeNumber, int s, double tangent[3], int)
try {
    if (!given(tangent))
        return;
    Model* model = requireCurrentModel();
    const int bodyNumber = model ? liveCurrentBody(*model) : 0;
    const EdgeEntry* entry =
        bendableEdge(bodyNumber ? model->content.bodies[bodyNumber - 1].get() : nullptr, edgeNumber, s);
    if (!entry)
        return;
    // The tangent handle of a cubic is a third of the end's derivative, pointing into the curve: moving it by the
    // vector changes the derivative (along the parameter running 0 to 1) by three times the vector, with the sign
    // of the end.
    const gp_Vec move = inputVector(tangent);
    if (move.Magnitude() <= dbEps)
        return;
    BRepAdaptor_Curve curve(entry->edge);
    const double range = curve.LastParameter() - curve.FirstParameter();
    const gp_Vec own = curve.DN(s ? curve.LastParameter() : curve.FirstParameter(), 1) * range;
    bendEdgeEnd(*model, bodyNumber, edgeNumber, s, s ? own - 3.0 * move : own + 3.0 * move);
} catch (...) {
    kit::failed();
}

}  // extern "C"
