// Deleting single elements: a face out of its shell, an edge out of its wire, from between two faces on one
// surface or with the hole it bounds, a vertex between two edges (singly, or every one where a wire runs on
// smoothly), guide seams and guide points.
#include <algorithm>

#include <BRepAdaptor_Curve.hxx>
#include <BRepTools.hxx>
#include <BRepTools_History.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "Arguments.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"

using namespace kit;

namespace {

// Position of the shell holding the edge or vertex, or -1.
int shellHolding(const Body& body, const TopoDS_Shape& shape, TopAbs_ShapeEnum type)
{
    for (size_t p = 0; p < body.shells.size(); ++p)
        for (TopExp_Explorer e(body.shells[p].shape, type); e.More(); e.Next())
            if (e.Current().IsSame(shape))
                return static_cast<int>(p);
    return -1;
}

bool closedChain(const std::vector<TopoDS_Edge>& chain)
{
    return TopExp::FirstVertex(chain.front(), Standard_True).IsSame(TopExp::LastVertex(chain.back(), Standard_True));
}

// Turns the face's loop and its holes into free-boundary entries, so that the boundaries the face leaves behind
// take their numbers.
void keepFaceLoopsAsBoundaries(Body& body, int faceLoop)
{
    const TopoDS_Face face = body.loops.at(faceLoop).face;
    for (int n = 1; n <= body.loops.highest(); ++n) {
        LoopEntry* loop = body.loops.find(n);
        if (!loop || !loop->face.IsSame(face))
            continue;
        loop->cls = kWireLoop;
        loop->boundary = true;
        loop->face = TopoDS_Face();
    }
}

// The vertex's edge as the chain runs into it (before) and out of it (after), by position in the chain; false when
// the chain does not pass through the vertex between two edges.
bool edgesAround(const std::vector<TopoDS_Edge>& chain, const TopoDS_Vertex& vertex, size_t& before, size_t& after)
{
    const size_t n = chain.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 < n ? i + 1 : 0;
        if ((j == 0 && !closedChain(chain)) || i == j)
            continue;
        if (TopExp::LastVertex(chain[i], Standard_True).IsSame(vertex)) {
            before = i;
            after = j;
            return true;
        }
    }
    return false;
}

// One curve running the two edges one after the other: a line when both lie on one line, else the exact
// piecewise B-spline of both.
Handle(Geom_Curve) joinedCurve(const TopoDS_Edge& a, const TopoDS_Edge& b, double& first, double& last)
{
    const gp_Pnt start = BRep_Tool::Pnt(TopExp::FirstVertex(a, Standard_True));
    const gp_Pnt end = BRep_Tool::Pnt(TopExp::LastVertex(b, Standard_True));
    const BRepAdaptor_Curve ca(a), cb(b);
    if (ca.GetType() == GeomAbs_Line && cb.GetType() == GeomAbs_Line && start.Distance(end) > dbEps &&
        ca.Line().Direction().IsParallel(cb.Line().Direction(), Precision::Angular())) {
        first = 0.0;
        last = start.Distance(end);
        return new Geom_Line(start, gp_Dir(gp_Vec(start, end)));
    }
    GeomConvert_CompCurveToBSplineCurve join;
    for (const TopoDS_Edge& e : {a, b}) {
        double f = 0.0, l = 0.0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(e, f, l);
        Handle(Geom_TrimmedCurve) piece = new Geom_TrimmedCurve(curve, f, l);
        if (e.Orientation() == TopAbs_REVERSED)
            piece->Reverse();
        if (!join.Add(piece, dbEps))
            return nullptr;
    }
    const Handle(Geom_Curve) joined = join.BSplineCurve();
    first = joined->FirstParameter();
    last = joined->LastParameter();
    return joined;
}

// Joins the two wire edges at the vertex into one edge on the outer vertices.
bool joinWireEdges(Model& model, int bodyNumber, const Body& body, int position, const TopoDS_Vertex& vertex)
{
    std::vector<TopoDS_Edge> chain = chainEdges(TopoDS::Wire(body.shells[position].shape));
    size_t before = 0, after = 0;
    if (!edgesAround(chain, vertex, before, after)) {
        raiseError(kErrVertexNotJoined);
        return false;
    }
    TopoDS_Edge joined;
    try {
        double first = 0.0, last = 0.0;
        const Handle(Geom_Curve) curve = joinedCurve(chain[before], chain[after], first, last);
        if (!curve.IsNull()) {
            BRep_Builder builder;
            builder.MakeEdge(joined, curve, Precision::Confusion());
            builder.Add(joined, TopExp::FirstVertex(chain[before], Standard_True).Oriented(TopAbs_FORWARD));
            builder.Add(joined, TopExp::LastVertex(chain[after], Standard_True).Oriented(TopAbs_REVERSED));
            builder.Range(joined, first, last);
        }
    } catch (const Standard_Failure&) {
        joined.Nullify();
    }
    if (joined.IsNull()) {
        raiseError(kErrGeometry);
        return false;
    }

    Handle(BRepTools_History) history = new BRepTools_History;
    history->AddModified(chain[before], joined);
    history->AddModified(chain[after], joined);
    // A closed chain starts again after the joined edge, so it never has to run across its own start.
    if (after == 0) {
        chain.erase(chain.begin() + static_cast<long>(before));
        chain.front() = joined;
    } else {
        chain[before] = joined;
        chain.erase(chain.begin() + static_cast<long>(after));
    }
    std::vector<TopoDS_Shape> shapes = shellShapes(body);
    shapes[position] = wireOf(chain);
    replaceShells(model, bodyNumber, shapes, history);
    return true;
}

// The hole of a sheet face that the edge bounds alone: the face and the inner wire, or false.
bool holeOfEdge(const TopoDS_Shape& shell, const TopoDS_Edge& edge, TopoDS_Face& face, TopoDS_Wire& hole)
{
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndUniqueAncestors(shell, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    const int index = edgeFaces.FindIndex(edge);
    if (index == 0 || edgeFaces(index).Extent() != 1)
        return false;
    face = TopoDS::Face(edgeFaces(index).First());
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    for (TopoDS_Iterator w(face); w.More(); w.Next()) {
        if (w.Value().ShapeType() != TopAbs_WIRE || w.Value().IsSame(outer))
            continue;
        for (TopExp_Explorer e(w.Value(), TopAbs_EDGE); e.More(); e.Next())
            if (e.Current().IsSame(edge)) {
                hole = TopoDS::Wire(w.Value());
                return true;
            }
    }
    return false;
}

// Rebuilds the face without the hole; its edges die with the hole.
void removeHole(Model& model, int bodyNumber, const Body& body, int position, const TopoDS_Face& face,
                const TopoDS_Wire& hole)
{
    BRep_Builder builder;
    TopoDS_Face filled = TopoDS::Face(face.EmptyCopied());
    for (TopoDS_Iterator w(face); w.More(); w.Next())
        if (!w.Value().IsSame(hole))
            builder.Add(filled, w.Value());
    Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape;
    reshape->Replace(face, filled);
    std::vector<TopoDS_Shape> shapes = shellShapes(body);
    shapes[position] = reshape->Apply(shapes[position]);
    Handle(BRepTools_History) history = new BRepTools_History;
    history->AddModified(face, filled);
    for (TopExp_Explorer e(hole, TopAbs_EDGE); e.More(); e.Next())
        history->Remove(e.Current());
    replaceShells(model, bodyNumber, shapes, history);
}

// Whether the chain runs on without a kink through the vertex between its edges before and after.
bool smoothAt(const TopoDS_Edge& before, const TopoDS_Edge& after)
{
    const auto tangent = [](const TopoDS_Edge& edge, bool atEnd) {
        const BRepAdaptor_Curve curve(edge);
        const bool forward = edge.Orientation() != TopAbs_REVERSED;
        const double t = (atEnd == forward) ? curve.LastParameter() : curve.FirstParameter();
        gp_Pnt p;
        gp_Vec v;
        curve.D1(t, p, v);
        return forward ? v : v.Reversed();
    };
    const gp_Vec out = tangent(before, true), in = tangent(after, false);
    return out.Magnitude() > dbEps && in.Magnitude() > dbEps && out.Angle(in) <= dbEps0;
}

// A vertex of the wire at the position where two edges meet smoothly; null when none does.
TopoDS_Vertex smoothVertex(const Body& body, int position)
{
    const std::vector<TopoDS_Edge> chain = chainEdges(TopoDS::Wire(body.shells[position].shape));
    const size_t n = chain.size();
    for (size_t i = 0; n > 1 && i < n; ++i) {
        const size_t j = i + 1 < n ? i + 1 : 0;
        if (j == 0 && !closedChain(chain))
            break;
        if (smoothAt(chain[i], chain[j]))
            return TopExp::LastVertex(chain[i], Standard_True);
    }
    return {};
}

// Merges the faces (or, with mergeEdges, the edges) of the shell at the position that lie on one surface (curve),
// never across a shape keep holds; false, with the refusal raised and nothing changed, when the shape meant to go
// is still there afterwards.
bool unifyShell(Model& model, int bodyNumber, const Body& body, int position, bool mergeEdges,
                const TopTools_MapOfShape& keep, const TopoDS_Shape& gone, int refusal)
{
    const TopoDS_Shape& shell = body.shells[position].shape;
    ShapeUpgrade_UnifySameDomain unify(shell, mergeEdges ? Standard_True : Standard_False,
                                       mergeEdges ? Standard_False : Standard_True, Standard_True);
    unify.KeepShapes(keep);
    try {
        unify.Build();
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return false;
    }
    const TopoDS_Shape result = unify.Shape();
    for (TopExp_Explorer e(result, gone.ShapeType()); e.More(); e.Next()) {
        if (e.Current().IsSame(gone)) {
            raiseError(refusal);
            return false;
        }
    }
    std::vector<TopoDS_Shape> shapes = shellShapes(body);
    shapes[position] = result;
    replaceShells(model, bodyNumber, shapes, unify.History());
    return true;
}

// Every edge and vertex of the shape other than those given.
TopTools_MapOfShape everythingBut(const TopoDS_Shape& shape, TopAbs_ShapeEnum type, const TopoDS_Shape& except)
{
    TopTools_MapOfShape keep;
    for (TopExp_Explorer e(shape, type); e.More(); e.Next())
        if (!e.Current().IsSame(except))
            keep.Add(e.Current());
    return keep;
}

// Deletes the listed guide seams or points: all of them, or none when one is not live.
template <class Entry>
void deleteGuides(int bodyNumber, const int* numbers, int n, EntityTable<Entry> Body::*table, int kind)
{
    if (!listGiven(numbers, n))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    for (int i = 0; i < n; ++i)
        if (!liveEntry(body->*table, numbers[i]))
            return;
    Body& edited = editBody(*model, bodyNumber);
    for (int i = 0; i < n; ++i) {
        if ((edited.*table).isLive(numbers[i])) {
            (edited.*table).kill(numbers[i]);
            noteEntity(*model, bodyNumber, kind, numbers[i], kDeleted);
        }
    }
}

// The edge between two faces on one surface goes and the faces become one; 2058 for an edge of the shell's faces
// that does not part two faces on one surface.
void killFaceEdge(Model& model, int bodyNumber, const Body& body, int position, const TopoDS_Edge& edge)
{
    const TopoDS_Shape& shell = body.shells[position].shape;
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndUniqueAncestors(shell, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    if (edgeFaces.FindFromKey(edge).Extent() != 2) {
        raiseError(kErrEdgeNotKilled);
        return;
    }
    unifyShell(model, bodyNumber, body, position, false, everythingBut(shell, TopAbs_EDGE, edge), edge,
               kErrEdgeNotKilled);
}

// A wire loses the edge: an open chain falls into the pieces on either side, a closed one opens there.
void killWireEdge(Model& model, int bodyNumber, const Body& body, int position, const TopoDS_Edge& edge)
{
    const std::vector<TopoDS_Edge> chain = chainEdges(TopoDS::Wire(body.shells[position].shape));
    const auto at = std::find_if(chain.begin(), chain.end(), [&](const TopoDS_Edge& e) { return e.IsSame(edge); });
    if (at == chain.end()) {
        raiseError(kErrEdgeNotKilled);
        return;
    }
    std::vector<std::vector<TopoDS_Edge>> pieces;
    if (closedChain(chain)) {
        pieces.emplace_back(at + 1, chain.end());
        pieces.back().insert(pieces.back().end(), chain.begin(), at);
    } else {
        pieces.emplace_back(chain.begin(), at);
        pieces.emplace_back(at + 1, chain.end());
    }
    std::vector<TopoDS_Shape> shapes = shellShapes(body);
    shapes.erase(shapes.begin() + position);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        if (!piece->empty())
            shapes.insert(shapes.begin() + position, wireOf(*piece));
    replaceShells(model, bodyNumber, shapes, nullptr);
}

// Which edges a kill takes: any (moKillEdge), only one between faces (prKel, 2058 for a wire's) or only a wire's
// (prKeml, 2005 for one of faces).
enum class EdgeKill { asItLies, betweenFaces, ofWire };

void killEdge(int bodyNumber, int edge, EdgeKill kill)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    const EdgeEntry* entry = body ? liveEntry(body->edges, edge) : nullptr;
    if (!entry)
        return;
    const int position = shellHolding(*body, entry->edge, TopAbs_EDGE);
    const bool ofFaces = hasFaces(body->shells[position].shape);
    if (kill == EdgeKill::betweenFaces && !ofFaces) {
        raiseError(kErrEdgeNotKilled);
        return;
    }
    if (kill == EdgeKill::ofWire && ofFaces) {
        raiseError(kErrWrongKind);
        return;
    }
    if (ofFaces)
        killFaceEdge(*model, bodyNumber, *body, position, entry->edge);
    else
        killWireEdge(*model, bodyNumber, *body, position, entry->edge);
}

}  // namespace

extern "C" {

void gmDelFace(int bodyNumber, int loop)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    const LoopEntry* entry = body ? liveEntry(body->loops, loop) : nullptr;
    if (!entry)
        return;
    if (!entry->isFace()) {
        raiseError(kErrWrongKind);
        return;
    }
    const TopoDS_Face face = entry->face;
    const int position = body->shellOfLoop(loop);
    const TopoDS_Shape& shell = body->shells[position].shape;

    BRep_Builder builder;
    TopoDS_Compound rest;
    builder.MakeCompound(rest);
    TopTools_IndexedMapOfShape restEdges;
    for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next()) {
        if (!f.Current().IsSame(face)) {
            builder.Add(rest, f.Current());
            TopExp::MapShapes(f.Current(), TopAbs_EDGE, restEdges);
        }
    }
    // The remaining faces stay together where they touch; a wire of the face no other face holds stays as a wire.
    std::vector<TopoDS_Shape> replacement = shellsOf(rest);
    for (TopoDS_Iterator w(face); w.More(); w.Next()) {
        bool alone = true;
        for (TopExp_Explorer e(w.Value(), TopAbs_EDGE); e.More() && alone; e.Next())
            alone = !restEdges.Contains(e.Current());
        if (alone)
            replacement.push_back(w.Value().Oriented(TopAbs_FORWARD));
    }

    keepFaceLoopsAsBoundaries(editBody(*model, bodyNumber), loop);
    std::vector<TopoDS_Shape> shapes = shellShapes(*model->content.bodies[bodyNumber - 1]);
    shapes.erase(shapes.begin() + position);
    shapes.insert(shapes.begin() + position, replacement.begin(), replacement.end());
    replaceShells(*model, bodyNumber, shapes, nullptr);
    if (model->content.bodies[bodyNumber - 1]->loops.isLive(loop))
        noteEntity(*model, bodyNumber, kLoopKind, loop, kChanged);
} catch (...) {
    kit::failed();
}

void moKillEdge(int bodyNumber, int edge)
try {
    killEdge(bodyNumber, edge, EdgeKill::asItLies);
} catch (...) {
    kit::failed();
}

void prKel(int bodyNumber, int* edge)
try {
    if (given(edge))
        killEdge(bodyNumber, *edge, EdgeKill::betweenFaces);
} catch (...) {
    kit::failed();
}

void prKeml(int bodyNumber, int* edge)
try {
    if (given(edge))
        killEdge(bodyNumber, *edge, EdgeKill::ofWire);
} catch (...) {
    kit::failed();
}

void gmDelEdge(int bodyNumber, int edge, int flag)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    const EdgeEntry* entry = body ? liveEntry(body->edges, edge) : nullptr;
    if (!entry)
        return;
    if (flag != 1) {
        raiseError(kErrOutOfRange);
        return;
    }
    const int position = shellHolding(*body, entry->edge, TopAbs_EDGE);
    TopoDS_Face face;
    TopoDS_Wire hole;
    if (holeOfEdge(body->shells[position].shape, entry->edge, face, hole)) {
        removeHole(*model, bodyNumber, *body, position, face, hole);
        return;
    }
    moKillEdge(bodyNumber, edge);
} catch (...) {
    kit::failed();
}

void moDelFlVertex(int bodyNumber, int loop)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    const Body* current = body;
    const int only = loop == 0 ? 0 : (liveEntry(body->loops, loop) ? body->shellOfLoop(loop) + 1 : -1);
    if (only < 0)
        return;
    for (size_t p = 0; p < current->shells.size(); ++p) {
        if ((only != 0 && static_cast<int>(p) + 1 != only) || current->shells[p].shape.ShapeType() != TopAbs_WIRE)
            continue;
        for (TopoDS_Vertex vertex = smoothVertex(*current, static_cast<int>(p)); !vertex.IsNull();
             vertex = smoothVertex(*current, static_cast<int>(p))) {
            if (!joinWireEdges(*model, bodyNumber, *current, static_cast<int>(p), vertex))
                return;
            current = model->content.bodies[bodyNumber - 1].get();
        }
    }
} catch (...) {
    kit::failed();
}

void moMergeEdges(int bodyNumber, int vertex, int* edge)
try {
    clearOut(edge);
    if (!given(edge))
        return;
    const auto [model, body] = currentModelBody(bodyNumber);
    const VertexEntry* entry = body ? liveEntry(body->vertices, vertex) : nullptr;
    if (!entry)
        return;
    const std::vector<int>& edges = body->index().vertexEdges[vertex - 1];
    if (edges.size() != 2) {
        raiseError(kErrVertexNotJoined);
        return;
    }
    const int kept = edges.front();
    const int position = shellHolding(*body, entry->vertex, TopAbs_VERTEX);
    const TopoDS_Shape& shell = body->shells[position].shape;
    const bool joined =
        hasFaces(shell)
            ? unifyShell(*model, bodyNumber, *body, position, true,
                         everythingBut(shell, TopAbs_VERTEX, entry->vertex), entry->vertex, kErrVertexNotJoined)
            : joinWireEdges(*model, bodyNumber, *body, position, entry->vertex);
    if (joined)
        *edge = kept;
} catch (...) {
    kit::failed();
}

void gmDelSeam(int bodyNumber, int* seams, int n, int flag)
try {
    deleteGuides(bodyNumber, seams, n, &Body::seams, kSeamKind);
} catch (...) {
    kit::failed();
}

void gmDelPoint(int bodyNumber, int* points, int n, int flag)
try {
    deleteGuides(bodyNumber, points, n, &Body::points, kPointKind);
} catch (...) {
    kit::failed();
}

}  // extern "C"
