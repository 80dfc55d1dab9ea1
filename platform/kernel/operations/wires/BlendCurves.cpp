// smBlendCvEdgeEdge: a wire edge bridging the ends of two edges, leaving the first and reaching the second along
// their own directions there.
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BezierCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Lookup.h"

namespace kit {

namespace {

// The unit direction of the edge at its end vertex, pointing out of the edge (outward) or into it.
gp_Vec directionAt(const TopoDS_Edge& edge, const TopoDS_Vertex& end, bool outward)
{
    BRepAdaptor_Curve curve(edge);
    const bool atFirst = TopExp::FirstVertex(edge).IsSame(end);
    gp_Pnt p;
    gp_Vec d;
    curve.D1(atFirst ? curve.FirstParameter() : curve.LastParameter(), p, d);
    // With the curve's parameter, d points into the edge at its first vertex and out of it at its last.
    if (atFirst == outward)
        d.Reverse();
    return d.Magnitude() > 1e-12 ? d.Normalized() : gp_Vec();
}

// The edge with the vertex as one of its ends, or null with 2007.
const TopoDS_Vertex* endOf(const Body& body, int edge, int vertex, TopoDS_Edge& out)
{
    const EdgeEntry* e = liveEntry(body.edges, edge);
    const VertexEntry* v = e ? liveEntry(body.vertices, vertex) : nullptr;
    if (!v)
        return nullptr;
    TopoDS_Vertex first, last;
    TopExp::Vertices(e->edge, first, last);
    if (!v->vertex.IsSame(first) && !v->vertex.IsSame(last)) {
        raiseError(kErrOutOfRange);
        return nullptr;
    }
    out = e->edge;
    return &v->vertex;
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

void smBlendCvEdgeEdge(int bodyNumber, int e1, int v1, int e2, int v2, int, int* blend)
try {
    clearOut(blend);
    if (!given(blend))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    TopoDS_Edge first, second;
    const TopoDS_Vertex* from = endOf(*body, e1, v1, first);
    const TopoDS_Vertex* to = from ? endOf(*body, e2, v2, second) : nullptr;
    if (!to)
        return;
    const gp_Pnt p0 = BRep_Tool::Pnt(*from), p3 = BRep_Tool::Pnt(*to);
    const gp_Vec leaving = directionAt(first, *from, true), arriving = -directionAt(second, *to, false);
    const double reach = p0.Distance(p3) / 3.0;
    if (reach <= dbEps || leaving.Magnitude() == 0.0 || arriving.Magnitude() == 0.0) {
        raiseError(kErrDegenerate);
        return;
    }
    TColgp_Array1OfPnt poles(1, 4);
    poles.SetValue(1, p0);
    poles.SetValue(2, p0.Translated(leaving * reach));
    poles.SetValue(3, p3.Translated(arriving * reach));
    poles.SetValue(4, p3);
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(new Geom_BezierCurve(poles));
    if (!replaceWithResults(*model, bodyNumber, {}, {BRepBuilderAPI_MakeWire(edge).Wire()}, nullptr).empty())
        *blend = model->content.bodies[bodyNumber - 1]->edgeOf(edge);
} catch (...) {
    kit::failed();
}

}  // extern "C"
