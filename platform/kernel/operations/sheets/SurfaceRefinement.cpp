// Faces filled anew beside an edge (on Coons patches of their edges, or BRepFill_Filling), and smRfnLpG0ToG1: the two
// faces of an edge made to meet tangent-continuously there, each filled anew within its boundary, touching along the
// edge a strip whose tangent plane is the mean of the two faces'. The same across every edge at a vertex
// (smRfnVtLpG0ToG1); an edge made to continue the edge that surrounds it at their shared vertex (smRfnSrndEdG0ToG1).
#include <algorithm>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepFill.hxx>
#include <BRepFill_Filling.hxx>
#include <BRepTools.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "operations/sheets/SurfaceRefinement.h"

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "operations/gluing/Sewing.h"
#include "operations/sheets/CoonsFaces.h"
#include "operations/wires/CurveTangents.h"

namespace kit {

namespace {

constexpr int kSamples = 12;

// The face's unit normal (as it is oriented) at the point of it nearest p.
gp_Vec normalNear(const TopoDS_Face& face, const gp_Pnt& p)
{
    GeomAPI_ProjectPointOnSurf project(p, BRep_Tool::Surface(face));
    if (!project.NbPoints())
        return gp_Vec();
    double u = 0, v = 0;
    project.LowerDistanceParameters(u, v);
    return faceNormalAt(face, u, v);
}

// A narrow strip along the edge lying in the mean tangent plane of the two faces; null where their normals cancel.
TopoDS_Face meanStrip(const TopoDS_Edge& edge, const TopoDS_Face& a, const TopoDS_Face& b)
{
    BRepAdaptor_Curve curve(edge);
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    const double width = 1e-2 * GCPnts_AbscissaPoint::Length(curve);
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, kSamples + 1);
    for (int k = 0; k <= kSamples; ++k) {
        gp_Pnt p;
        gp_Vec tangent;
        curve.D1(first + (last - first) * k / kSamples, p, tangent);
        const gp_Vec mean = normalNear(a, p) + normalNear(b, p);
        const gp_Vec across = mean.Crossed(tangent);
        if (mean.Magnitude() <= 1e-6 || across.Magnitude() <= 1e-12)
            return {};
        points->SetValue(k + 1, p.Translated(across.Normalized() * width));
    }
    GeomAPI_Interpolate interpolate(points, Standard_False, 1e-9);
    interpolate.Perform();
    if (!interpolate.IsDone())
        return {};
    TopoDS_Edge along = edge;
    along.Orientation(TopAbs_FORWARD);
    return BRepFill::Face(along, BRepBuilderAPI_MakeEdge(interpolate.Curve()));
}

// The filling's constraints: the face's edges, the substitute in place of the refill's edge, and where a strip is
// given, points along that edge at which the filling touches the strip; false when a point misses the strip.
bool constrain(BRepFill_Filling& filling, const TopoDS_Face& face, const Refill& refill)
{
    for (TopExp_Explorer e(BRepTools::OuterWire(face), TopAbs_EDGE); e.More(); e.Next()) {
        const bool replaced = !refill.substitute.IsNull() && e.Current().IsSame(refill.edge);
        filling.Add(replaced ? refill.substitute : TopoDS::Edge(e.Current()), GeomAbs_C0, Standard_True);
    }
    if (refill.strip.IsNull())
        return true;
    const Handle(Geom_Surface) stripSurface = BRep_Tool::Surface(refill.strip);
    BRepAdaptor_Curve curve(refill.edge);
    for (int k = 1; k < kSamples; ++k) {
        GeomAPI_ProjectPointOnSurf project(
            curve.Value(curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * k / kSamples),
            stripSurface);
        if (!project.NbPoints())
            return false;
        double u = 0, v = 0;
        project.LowerDistanceParameters(u, v);
        filling.Add(u, v, refill.strip, GeomAbs_G1);
    }
    return true;
}

// The face filled within its edges, tangent to the strip where given (BRepFill_Filling: the surface approaches its
// edges, their tolerances set to how near), with where its edges and vertices went in the history; null when the
// filling fails.
TopoDS_Face filled(const TopoDS_Face& face, const Refill& refill, const Handle(BRepTools_History)& history)
{
    // The plate does not always converge on the default sampling of its edges (15 points each); a finer one is
    // tried next.
    for (const int pointsOnEdges : {15, 30}) {
        BRepFill_Filling filling(3, pointsOnEdges);
        if (!constrain(filling, face, refill))
            return {};
        filling.Build();
        if (!filling.IsDone())
            continue;
        const TopoDS_Face made = filling.Face();
        for (TopExp_Explorer e(BRepTools::OuterWire(face), TopAbs_EDGE); e.More(); e.Next()) {
            const bool replaced = !refill.substitute.IsNull() && e.Current().IsSame(refill.edge);
            for (const TopoDS_Shape& image : filling.Generated(replaced ? refill.substitute : e.Current()))
                history->AddModified(e.Current(), image);
        }
        for (TopExp_Explorer v(face, TopAbs_VERTEX); v.More(); v.Next())
            for (TopExp_Explorer w(made, TopAbs_VERTEX); w.More(); w.Next())
                if (BRep_Tool::Pnt(TopoDS::Vertex(v.Current()))
                        .Distance(BRep_Tool::Pnt(TopoDS::Vertex(w.Current()))) <=
                    BRep_Tool::Tolerance(TopoDS::Vertex(w.Current()))) {
                    history->AddModified(v.Current(), w.Current());
                    break;
                }
        return made;
    }
    return {};
}

// The face filled anew within its edges as the refill asks, with where its face, edges and vertices went in the
// history: without a strip on a Coons patch that holds its edges exactly where the face takes one, else by a filling;
// null when that fails.
TopoDS_Face refilled(const TopoDS_Face& face, const Refill& refill, const Handle(BRepTools_History)& history)
{
    TopoDS_Face made = refill.strip.IsNull() ? coonsFace(face, refill.edge, refill.substitute, history) : TopoDS_Face();
    if (made.IsNull())
        made = filled(face, refill, history);
    if (made.IsNull())
        return {};
    // The new face faces the way the old one did.
    BRepAdaptor_Curve curve(refill.substitute.IsNull() ? refill.edge : refill.substitute);
    const gp_Pnt p = curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter()));
    if (normalNear(made, p).Dot(normalNear(face, p)) < 0)
        made.Reverse();
    history->AddModified(face, made);
    return made;
}

}  // namespace

bool refillFacesBeside(const Body& body, int edgeNumber, const Refill& refill, std::vector<TopoDS_Shape>& shells,
                       Handle(BRepTools_History)& history)
{
    std::vector<TopoDS_Face> faces;
    for (const EdgeSide& side : body.index().edgeSides[edgeNumber - 1])
        if (body.loops.at(side.loop).isFace())
            faces.push_back(body.loops.at(side.loop).face);
    for (const TopoDS_Face& face : faces) {
        int wires = 0;
        for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next())
            ++wires;
        if (wires != 1) {
            raiseError(kErrWrongKind);
            return false;
        }
    }
    const TopoDS_Shape shell = body.shells[body.shellPosition(body.index().edgeShell[edgeNumber - 1])].shape;
    try {
        history = new BRepTools_History;
        std::vector<TopoDS_Shape> pieces;
        for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next()) {
            const TopoDS_Face& face = TopoDS::Face(f.Current());
            if (std::none_of(faces.begin(), faces.end(), [&](const TopoDS_Face& beside) { return beside.IsSame(face); })) {
                pieces.push_back(face);
                continue;
            }
            const TopoDS_Face made = refilled(face, refill, history);
            if (made.IsNull()) {
                raiseError(kErrGeometry);
                return false;
            }
            pieces.push_back(made);
        }
        Handle(BRepTools_History) sewn;
        if (!sewShells(pieces, 1e-3, shells, sewn) || shells.size() != 1 ||
            (shell.ShapeType() == TopAbs_SOLID) != (shells.front().ShapeType() == TopAbs_SOLID)) {
            raiseError(kErrGeometry);
            return false;
        }
        history->Merge(sewn);
        return true;
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return false;
    }
}

}  // namespace kit

using namespace kit;

extern "C" {

void smRfnLpG0ToG1(int bodyNumber, int edgeNumber)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    const EdgeEntry* entry = body ? liveEntry(body->edges, edgeNumber) : nullptr;
    if (!entry)
        return;
    std::vector<TopoDS_Face> faces;
    for (const EdgeSide& side : body->index().edgeSides[edgeNumber - 1])
        if (body->loops.at(side.loop).isFace())
            faces.push_back(body->loops.at(side.loop).face);
    if (faces.size() != 2 || faces[0].IsSame(faces[1])) {
        raiseError(kErrWrongKind);
        return;
    }
    // Faces already meeting tangent-continuously stay as they are.
    BRepAdaptor_Curve curve(entry->edge);
    bool smooth = true;
    for (int k = 0; k <= kSamples && smooth; ++k) {
        const gp_Pnt p = curve.Value(curve.FirstParameter() + (curve.LastParameter() - curve.FirstParameter()) * k /
                                                                  kSamples);
        const gp_Vec a = normalNear(faces[0], p), b = normalNear(faces[1], p);
        smooth = a.Magnitude() > 0 && b.Magnitude() > 0 && a.Angle(b) <= 1e-6;
    }
    if (smooth)
        return;
    Refill refill;
    refill.edge = entry->edge;
    refill.strip = meanStrip(entry->edge, faces[0], faces[1]);
    if (refill.strip.IsNull()) {
        raiseError(kErrDegenerate);
        return;
    }
    std::vector<TopoDS_Shape> shells;
    Handle(BRepTools_History) history;
    if (refillFacesBeside(*body, edgeNumber, refill, shells, history))
        replaceWithResults(*model, bodyNumber, {body->shellPosition(body->index().edgeShell[edgeNumber - 1])}, shells,
                           history);
} catch (...) {
    kit::failed();
}

void smRfnVtLpG0ToG1(int bodyNumber, int vertex)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body || !liveEntry(body->vertices, vertex))
        return;
    // The edges between two faces at the vertex, by number: each refinement keeps the numbers of the others.
    std::vector<int> edges;
    for (const int edge : body->index().vertexEdges[vertex - 1]) {
        int faces = 0;
        for (const EdgeSide& side : body->index().edgeSides[edge - 1])
            faces += body->loops.at(side.loop).isFace() ? 1 : 0;
        if (faces == 2 && std::find(edges.begin(), edges.end(), edge) == edges.end())
            edges.push_back(edge);
    }
    for (const int edge : edges) {
        smRfnLpG0ToG1(bodyNumber, edge);
        if (errorPending())
            return;
    }
} catch (...) {
    kit::failed();
}

void smRfnSrndEdG0ToG1(int bodyNumber, int surrounding, int edge)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    const EdgeEntry* outer = body ? liveEntry(body->edges, surrounding) : nullptr;
    const EdgeEntry* inner = outer ? liveEntry(body->edges, edge) : nullptr;
    if (!inner)
        return;
    TopoDS_Vertex outerStart, outerEnd, innerStart, innerEnd;
    TopExp::Vertices(outer->edge, outerStart, outerEnd);
    TopExp::Vertices(inner->edge, innerStart, innerEnd);
    const bool outerEndsThere = outerEnd.IsSame(innerStart) || outerEnd.IsSame(innerEnd);
    const TopoDS_Vertex shared = outerEndsThere ? outerEnd : outerStart;
    if (!shared.IsSame(innerStart) && !shared.IsSame(innerEnd)) {
        raiseError(kErrDegenerate);
        return;
    }
    // The way the surrounding edge runs into the shared vertex; the edge leaves it that way.
    BRepAdaptor_Curve outerCurve(outer->edge), innerCurve(inner->edge);
    gp_Pnt p;
    gp_Vec arriving, own;
    outerCurve.D1(outerEndsThere ? outerCurve.LastParameter() : outerCurve.FirstParameter(), p, arriving);
    if (!outerEndsThere)
        arriving.Reverse();
    const int s = shared.IsSame(innerStart) ? 0 : 1;
    innerCurve.D1(s ? innerCurve.LastParameter() : innerCurve.FirstParameter(), p, own);
    if (arriving.Magnitude() <= dbEps || own.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return;
    }
    // Along the parameter running 0 to 1: the curve's own derivative scaled by its parameter range.
    const double range = innerCurve.LastParameter() - innerCurve.FirstParameter();
    const gp_Vec derivative = arriving.Normalized() * own.Magnitude() * range * (s ? -1 : 1);
    bendEdgeEnd(*model, bodyNumber, edge, s, derivative);
} catch (...) {
    kit::failed();
}

}  // extern "C"
