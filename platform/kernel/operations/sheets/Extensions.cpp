// Extensions of sheets across their free edges (smExtSfLength, smExtSfPlane): each edge of a chain gets a ruled face
// that leaves it tangent to the face beside it and reaches an outer edge a length away or on a plane; the faces of
// neighbouring edges meet on straight side edges along the mitre of the two edges' directions.
#include <optional>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepFill.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitArrays.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "operations/gluing/Sewing.h"

namespace kit {

namespace {

// How far an extension reaches: a length, or up to a plane.
struct Reach {
    double length = 0.0;
    std::optional<gp_Pln> plane;

    // The point the extension from p along the unit direction d (mitre: d's reach along the faces' own directions)
    // reaches; false when it never reaches the plane.
    bool from(const gp_Pnt& p, const gp_Vec& d, double mitre, gp_Pnt& out) const
    {
        if (!plane) {
            out = p.Translated(d * (length / mitre));
            return true;
        }
        const gp_Vec normal(plane->Axis().Direction());
        const double towards = d.Dot(normal);
        const double distance = gp_Vec(p, plane->Location()).Dot(normal);
        if (std::abs(towards) <= 1e-9 || distance / towards <= dbEps)
            return false;
        out = p.Translated(d * (distance / towards));
        return true;
    }
};

// One free edge of the chain: the edge as the chain runs it and the face beside it.
struct FreeEdge {
    TopoDS_Edge edge;
    TopoDS_Face face;
    bool faceRunsAlong = true;

    // The unit direction leaving the face across the edge at the curve's parameter u.
    gp_Vec leaving(double u) const
    {
        BRepAdaptor_Curve curve(edge);
        gp_Pnt p;
        gp_Vec tangent;
        curve.D1(u, p, tangent);
        const bool faceForward = faceRunsAlong == (edge.Orientation() != TopAbs_REVERSED);
        return leavingDirection(face, p, faceForward ? tangent : -tangent);
    }
    // The direction where the chain enters (atEnd: leaves) the edge.
    gp_Vec leavingAtEnd(bool atEnd) const
    {
        BRepAdaptor_Curve curve(edge);
        const bool reversed = edge.Orientation() == TopAbs_REVERSED;
        return leaving(atEnd != reversed ? curve.LastParameter() : curve.FirstParameter());
    }
};

// The free edges of the chain, each with the one face beside it; empty with 2005 for an edge without exactly one.
std::vector<FreeEdge> freeEdges(const Body& body, const std::vector<TopoDS_Edge>& chain)
{
    std::vector<FreeEdge> out;
    for (const TopoDS_Edge& edge : chain) {
        FreeEdge free{edge, {}, true};
        int faces = 0;
        for (const EdgeSide& side : body.index().edgeSides[body.edgeOf(edge) - 1])
            if (body.loops.at(side.loop).isFace()) {
                ++faces;
                free.face = body.loops.at(side.loop).face;
            }
        if (faces != 1) {
            raiseError(kErrWrongKind);
            return {};
        }
        for (TopExp_Explorer e(free.face, TopAbs_EDGE); e.More(); e.Next())
            if (e.Current().IsSame(edge))
                free.faceRunsAlong = e.Current().Orientation() == edge.Orientation();
        out.push_back(free);
    }
    return out;
}

// The points where the extension reaches at the chain's vertices (n + 1 of them, the last the first again for a closed
// chain): along the mitre of the two edges' leaving directions, so that neighbouring extensions share their side.
bool vertexReaches(const std::vector<FreeEdge>& edges, bool closed, const Reach& reach, std::vector<gp_Pnt>& out)
{
    const size_t n = edges.size();
    for (size_t i = 0; i <= n; ++i) {
        const bool hasBefore = i > 0 || closed, hasAfter = i < n || closed;
        const gp_Vec before = hasBefore ? edges[(i + n - 1) % n].leavingAtEnd(true) : gp_Vec();
        const gp_Vec after = hasAfter ? edges[i % n].leavingAtEnd(false) : gp_Vec();
        gp_Vec d = before + after;
        double mitre = 1.0;
        if (hasBefore && hasAfter) {
            // The mitre reaches the length along both directions; edges turning back on themselves have none.
            if (d.Magnitude() <= 0.2)
                return false;
            mitre = d.Normalized().Dot(after);
        }
        if (d.Magnitude() <= 1e-12)
            return false;
        const TopoDS_Edge& edge = hasAfter ? edges[i % n].edge : edges[i - 1].edge;
        const TopoDS_Vertex vertex =
            hasAfter ? TopExp::FirstVertex(edge, Standard_True) : TopExp::LastVertex(edge, Standard_True);
        gp_Pnt p;
        if (!reach.from(BRep_Tool::Pnt(vertex), d.Normalized(), mitre, p))
            return false;
        out.push_back(p);
    }
    return true;
}

// The extension face of the edge from its outer points at the chain's entry and exit; its outer edge in outer. Along
// the edge each point reaches out in the edge's own direction, shifted towards the end points' mitres in proportion.
TopoDS_Face extensionFace(const FreeEdge& free, const gp_Pnt& entry, const gp_Pnt& exit, const Reach& reach,
                          TopoDS_Edge& outer)
{
    constexpr int kSamples = 16;
    BRepAdaptor_Curve curve(free.edge);
    const bool reversed = free.edge.Orientation() == TopAbs_REVERSED;
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    std::vector<gp_Pnt> own(kSamples + 1);
    for (int k = 0; k <= kSamples; ++k) {
        const double u = first + (last - first) * k / kSamples;
        if (!reach.from(curve.Value(u), free.leaving(u), 1.0, own[k]))
            return {};
    }
    const gp_Vec atFirst(own.front(), reversed ? exit : entry), atLast(own.back(), reversed ? entry : exit);
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, kSamples + 1);
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, kSamples + 1);
    for (int k = 0; k <= kSamples; ++k) {
        const double s = static_cast<double>(k) / kSamples;
        points->SetValue(k + 1, own[k].Translated(atFirst * (1 - s) + atLast * s));
        parameters->SetValue(k + 1, first + (last - first) * s);
    }
    GeomAPI_Interpolate interpolate(points, parameters, Standard_False, 1e-9);
    interpolate.Perform();
    if (!interpolate.IsDone())
        return {};
    outer = BRepBuilderAPI_MakeEdge(interpolate.Curve(), first, last);
    TopoDS_Edge along = free.edge;
    along.Orientation(TopAbs_FORWARD);
    return BRepFill::Face(along, outer);
}

// The live edge of the body between the two points, and its vertex at the first; false when there is none.
bool edgeBetween(const Body& body, const gp_Pnt& from, const gp_Pnt& to, int& edge, int& vertex)
{
    for (int n = 1; n <= body.edges.highest(); ++n) {
        const EdgeEntry* entry = body.edges.find(n);
        if (!entry)
            continue;
        TopoDS_Vertex a, b;
        TopExp::Vertices(entry->edge, a, b);
        const gp_Pnt pa = BRep_Tool::Pnt(a), pb = BRep_Tool::Pnt(b);
        const double tolerance = 1e-6 * std::max(1.0, from.Distance(to));
        if (pa.Distance(from) <= tolerance && pb.Distance(to) <= tolerance) {
            edge = n;
            vertex = body.vertexOf(a);
            return true;
        }
        if (pb.Distance(from) <= tolerance && pa.Distance(to) <= tolerance) {
            edge = n;
            vertex = body.vertexOf(b);
            return true;
        }
    }
    return false;
}

void extendSheet(int bodyNumber, EdgeSeq* seq, const Reach& reach, EdgeSeqTable* out)
{
    if (out)
        *out = EdgeSeqTable{0, nullptr};
    if (!given(seq, out) || !listGiven(seq->pairs, seq->count))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    const std::vector<TopoDS_Edge> chain = chainOfPairs(*body, seq->pairs, seq->count);
    if (chain.empty()) {
        if (!errorPending())
            raiseError(kErrOutOfRange);
        return;
    }
    const std::vector<FreeEdge> edges = freeEdges(*body, chain);
    if (edges.empty())
        return;
    const int position = body->shellPosition(body->index().edgeShell[body->edgeOf(chain.front()) - 1]);
    for (const TopoDS_Edge& edge : chain)
        if (body->shellPosition(body->index().edgeShell[body->edgeOf(edge) - 1]) != position) {
            raiseError(kErrWrongKind);
            return;
        }
    const bool closed =
        TopExp::FirstVertex(chain.front(), Standard_True).IsSame(TopExp::LastVertex(chain.back(), Standard_True));
    std::vector<gp_Pnt> outerPoints;
    if (!vertexReaches(edges, closed, reach, outerPoints)) {
        raiseError(kErrDegenerate);
        return;
    }
    std::vector<gp_Pnt> chainPoints;
    std::vector<TopoDS_Shape> pieces{body->shells[position].shape};
    try {
        for (size_t i = 0; i < edges.size(); ++i) {
            chainPoints.push_back(BRep_Tool::Pnt(TopExp::FirstVertex(chain[i], Standard_True)));
            TopoDS_Edge outer;
            const TopoDS_Face face = extensionFace(edges[i], outerPoints[i], outerPoints[i + 1], reach, outer);
            if (face.IsNull()) {
                raiseError(kErrDegenerate);
                return;
            }
            pieces.push_back(face);
        }
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return;
    }
    chainPoints.push_back(BRep_Tool::Pnt(TopExp::LastVertex(chain.back(), Standard_True)));
    std::vector<TopoDS_Shape> shells;
    Handle(BRepTools_History) history;
    if (!sewShells(pieces, 1e-6, shells, history) || shells.size() != 1) {
        raiseError(kErrGeometry);
        return;
    }
    if (replaceWithResults(*model, bodyNumber, {position}, shells, history).empty())
        return;

    // The table: the chain's edges, the sides where the chain enters each, the outer edges, the sides where it
    // leaves each; each edge with its vertex on the chain's side (the outer edge: where the chain enters).
    const Body& after = *model->content.bodies[bodyNumber - 1];
    std::vector<std::vector<int>> sequences(4);
    for (size_t i = 0; i < edges.size(); ++i) {
        const std::pair<gp_Pnt, gp_Pnt> ends[4] = {{chainPoints[i], chainPoints[i + 1]},
                                                   {chainPoints[i], outerPoints[i]},
                                                   {outerPoints[i], outerPoints[i + 1]},
                                                   {chainPoints[i + 1], outerPoints[i + 1]}};
        for (int s = 0; s < 4; ++s) {
            int edge = 0, vertex = 0;
            if (!edgeBetween(after, ends[s].first, ends[s].second, edge, vertex)) {
                raiseError(kErrGeometry);
                return;
            }
            sequences[s].push_back(edge);
            sequences[s].push_back(vertex);
        }
    }
    auto* table = static_cast<EdgeSeq*>(db_Malloc(4 * sizeof(EdgeSeq)));
    if (!table)
        return;
    for (int s = 0; s < 4; ++s)
        table[s].pairs = kitPairs(sequences[s], &table[s].count);
    *out = EdgeSeqTable{4, table};
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

void smExtSfLength(int body, EdgeSeq* edges, int, double length, EdgeSeqTable* out)
try {
    if (length <= dbEps) {
        raiseError(kErrOutOfRange);
        return;
    }
    extendSheet(body, edges, Reach{length, std::nullopt}, out);
} catch (...) {
    kit::failed();
}

void smExtSfPlane(int body, EdgeSeq* edges, int, double plane[9], EdgeSeqTable* out)
try {
    gp_Pln to;
    if (inputPlane(plane, to))
        extendSheet(body, edges, Reach{0.0, to}, out);
} catch (...) {
    kit::failed();
}

}  // extern "C"
