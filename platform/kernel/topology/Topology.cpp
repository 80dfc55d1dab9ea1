/*
 * Works out how wires run in their faces, which edges bound a sheet, whether shapes lie in a
 * plane, and a face's inner point and normal. The functions keep no state between calls and leave
 * the given shapes unchanged. The plane tests for edges and curves share one sampling helper, so
 * they judge by sample points and not by an exact proof. faceNormal evaluates the surface at the
 * parameters pointOnFace finds, and fails when that does.
 */
#include "Topology.h"

#include <map>

#include <BOPTools_AlgoTools3D.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IntTools_Context.hxx>
#include <gp_Pln.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "KernelTolerance.h"

namespace kit {

// IsSame ignores orientation, while the iterator composes the face's orientation into its value,
// so that value is returned instead of the argument. A wire the face does not hold comes back as
// given.
TopoDS_Wire wireInFace(const TopoDS_Face& face, const TopoDS_Wire& wire)
{
    for (TopoDS_Iterator it(face); it.More(); it.Next())
        if (it.Value().IsSame(wire))
            return TopoDS::Wire(it.Value());
    return wire;
}

// Counts the runs of each edge, then chains those run once. Two squares sharing an edge have seven
// edges: the shared one counts 2, the other six count 1 and form one wire.
std::vector<TopoDS_Wire> freeBoundaries(const TopoDS_Shape& sheet)
{
    // An edge is free when the faces run it once only (a seam is run twice by its one face).
    TopTools_IndexedMapOfShape edgeMap;
    std::vector<int> uses;
    std::vector<TopoDS_Edge> asRun;
    for (TopExp_Explorer f(sheet, TopAbs_FACE); f.More(); f.Next()) {
        for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More(); e.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
            if (BRep_Tool::Degenerated(edge))
                continue;
            // The map numbers edges from 1 regardless of orientation and returns the old index for
            // a known edge, so an index beyond the size of uses means a new one.
            const int i = edgeMap.Add(edge);
            if (i > static_cast<int>(uses.size())) {
                uses.push_back(0);
                asRun.push_back(edge);
            }
            ++uses[i - 1];
        }
    }
    std::vector<TopoDS_Edge> free;
    for (size_t i = 0; i < uses.size(); ++i)
        if (uses[i] == 1)
            free.push_back(TopoDS::Edge(asRun[i].Reversed()));

    // Chain the free edges head to tail into cycles.
    std::vector<bool> used(free.size(), false);
    std::vector<TopoDS_Wire> wires;
    BRep_Builder builder;
    for (size_t start = 0; start < free.size(); ++start) {
        if (used[start])
            continue;
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        const TopoDS_Vertex origin = TopExp::FirstVertex(free[start], true);
        size_t current = start;
        for (;;) {
            used[current] = true;
            builder.Add(wire, free[current]);
            const TopoDS_Vertex end = TopExp::LastVertex(free[current], true);
            // A closed edge ends its wire here at once. A chain that finds no unused edge to go on
            // with stops below and is kept as an open wire.
            if (end.IsSame(origin))
                break;
            size_t next = free.size();
            for (size_t j = 0; j < free.size(); ++j) {
                if (!used[j] && TopExp::FirstVertex(free[j], true).IsSame(end)) {
                    next = j;
                    break;
                }
            }
            if (next == free.size())
                break;
            current = next;
        }
        wires.push_back(wire);
    }
    return wires;
}

namespace {

// Tests 17 evenly spaced points, both ends included: from 0 to 8 that is one every 0.5.
bool sampledInPlane(const gp_Pln& plane, const auto& valueAt, double first, double last)
{
    constexpr int kSamples = 16;
    for (int i = 0; i <= kSamples; ++i)
        if (plane.Distance(valueAt(first + (last - first) * i / kSamples)) > dbEps)
            return false;
    return true;
}

}  // namespace

bool pointInPlane(const gp_Pnt& p, const gp_Ax3& axes)
{
    return gp_Pln(axes).Distance(p) <= dbEps;
}

bool curveInPlane(const Handle(Geom_Curve)& curve, double first, double last, const gp_Ax3& axes)
{
    // An unbounded curve has no ends to sample between, so a finite stretch around parameter 0
    // stands for it.
    if (Precision::IsInfinite(first) || Precision::IsInfinite(last)) {
        first = -1.0;
        last = 1.0;
    }
    return sampledInPlane(gp_Pln(axes), [&](double t) { return curve->Value(t); }, first, last);
}

bool liesInPlane(const TopoDS_Shape& shape, const gp_Ax3& axes)
{
    const gp_Pln plane(axes);
    const auto vertexIn = [&](const TopoDS_Shape& vertex) {
        return plane.Distance(BRep_Tool::Pnt(TopoDS::Vertex(vertex))) <= dbEps;
    };
    const auto edgeIn = [&](const TopoDS_Shape& shapeOfEdge) {
        const TopoDS_Edge& edge = TopoDS::Edge(shapeOfEdge);
        // A degenerated edge has no curve in space to sample; its vertices are tested apart from
        // this.
        if (BRep_Tool::Degenerated(edge))
            return true;
        BRepAdaptor_Curve curve(edge);
        return sampledInPlane(plane, [&](double t) { return curve.Value(t); }, curve.FirstParameter(),
                              curve.LastParameter());
    };
    // The mirror asks this of every edge and vertex: their sub-shapes are at hand without an explorer.
    if (shape.ShapeType() == TopAbs_VERTEX)
        return vertexIn(shape);
    if (shape.ShapeType() == TopAbs_EDGE) {
        for (TopoDS_Iterator v(shape); v.More(); v.Next())
            if (!vertexIn(v.Value()))
                return false;
        return edgeIn(shape);
    }
    for (TopExp_Explorer v(shape, TopAbs_VERTEX); v.More(); v.Next())
        if (!vertexIn(v.Current()))
            return false;
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
        if (!edgeIn(e.Current()))
            return false;
    return true;
}

bool pointOnFace(const TopoDS_Face& face, gp_Pnt2d& uv, gp_Pnt& p)
{
    double u0, u1, v0, v1;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    uv = gp_Pnt2d(0.5 * (u0 + u1), 0.5 * (v0 + v1));
    // In a ring-shaped face the middle of the box falls in the hole, so the classifier rejects it
    // and the slower search below finds another point.
    BRepClass_FaceClassifier classifier(face, uv, Precision::PConfusion());
    if (classifier.State() == TopAbs_IN) {
        p = BRepAdaptor_Surface(face).Value(uv.X(), uv.Y());
        return true;
    }
    Handle(IntTools_Context) context = new IntTools_Context;
    return BOPTools_AlgoTools3D::PointInFace(face, p, uv, context) == 0;
}

bool faceNormal(const TopoDS_Face& face, gp_Vec& normal)
{
    gp_Pnt2d uv;
    gp_Pnt p;
    if (!pointOnFace(face, uv, p))
        return false;
    BRepAdaptor_Surface surface(face);
    gp_Vec du, dv;
    surface.D1(uv.X(), uv.Y(), p, du, dv);
    normal = du.Crossed(dv);
    // Where the two derivatives are parallel or zero, as at a sphere's pole, there is no direction
    // to normalize.
    if (normal.Magnitude() <= gp::Resolution())
        return false;
    normal.Normalize();
    if (face.Orientation() == TopAbs_REVERSED)
        normal.Reverse();
    return true;
}

}  // namespace kit
