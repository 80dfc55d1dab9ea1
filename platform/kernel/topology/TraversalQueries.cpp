// Traversals of a body's topology: edge chains through a vertex, the edges and boundary runs of a face set, and
// the face normal at a point.
#include <algorithm>
#include <map>
#include <set>

#include <BRepLProp_SLProps.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

// Gives the ends in the direction of the edge's own curve: called this way, TopExp ignores the
// orientation flag of the edge. A closed edge gives the same vertex number twice.
std::pair<int, int> endsOf(const Body& body, int edge)
{
    const TopoDS_Edge& e = body.edges.at(edge).edge;
    return {body.vertexOf(TopExp::FirstVertex(e)), body.vertexOf(TopExp::LastVertex(e))};
}

// The vertex at the other end of the edge.
int farVertex(const Body& body, int edge, int vertex)
{
    // On a closed edge both ends are equal, so the result is the vertex passed in. A vertex that
    // is no end of the edge comes back as the first end without an error, so callers must pass a
    // real end.
    const auto [first, last] = endsOf(body, edge);
    return vertex == first ? last : first;
}

// The first edge at the vertex, other than those used, that the callback accepts after edge; 0 when none.
int nextEdge(const Body& body, int number, int edge, int vertex, const std::set<int>& used,
             int (*accept)(int, int, int, int))
{
    // Vertex numbers start at 1 while the index table starts at 0, hence the shift.
    for (int candidate : body.index().vertexEdges[vertex - 1])
        if (!used.count(candidate) && accept(number, edge, vertex, candidate))
            return candidate;
    return 0;
}

// Checks the face set and hands back its body and loop numbers in the caller's order, duplicates
// included. When it returns false, loops may already hold the entries that passed, so it must not
// be used.
bool faceSetOf(const FaceSet* fs, const Body*& body, std::vector<int>& loops)
{
    if (!given(fs) || !listGiven(fs->loops, fs->count))
        return false;
    body = liveBody(fs->body);
    if (!body)
        return false;
    for (int i = 0; i < fs->count; ++i) {
        const LoopEntry* l = liveEntry(body->loops, fs->loops[i]);
        if (!l)
            return false;
        // Only entries that stand for a whole face may be in the set. Holes are refused here,
        // since faceCycles adds them from their face.
        if (l->cls != kFaceLoop && l->cls != kBareFace) {
            raiseError(kErrWrongKind);
            return false;
        }
        loops.push_back(fs->loops[i]);
    }
    return true;
}

// The loops of a face in traversal order: its outline, then its holes.
std::vector<int> faceCycles(const Body& body, int face)
{
    std::vector<int> cycles{face};
    // Loop numbers can have gaps, so each number up to the highest is looked up and may give null.
    // IsSame disregards orientation, so a hole is matched even if its stored face is flagged the
    // other way round.
    for (int n = 1; n <= body.loops.highest(); ++n) {
        const LoopEntry* l = body.loops.find(n);
        if (l && l->cls == kInnerLoop && l->face.IsSame(body.loops.at(face).face))
            cycles.push_back(n);
    }
    return cycles;
}

// One edge of a face's outline or hole with the direction it is run in; on a closed edge entry and
// exit are equal.
struct BoundaryStep {
    int edge = 0;
    int entry = 0;  // the vertex where the face's traversal enters the edge
    int exit = 0;
};

}  // namespace

extern "C" {

// Grows a chain from the given edge in both directions, asking accept about each unused candidate,
// and returns pairs of edge and entry vertex. For example, start with edge 5 (vertices 1 and 2) at
// vertex 1. If edge 7 (2 and 3) is accepted onwards and edge 4 (9 and 1) backwards, the pairs are
// 4,9, 5,1, 7,2 and the count is 3.
int raEEdseq(int body, int edge, int vertex, int (*accept)(int body, int e1, int v, int e2), EdgeSeq* out)
try {
    if (out)
        *out = EdgeSeq{};
    if (!given(accept, out))
        return 0;
    const Body* b = nullptr;
    if (!liveEntity(body, edge, &Body::edges, &b) || !liveEntry(b->vertices, vertex))
        return 0;
    const auto [first, last] = endsOf(*b, edge);
    if (vertex != first && vertex != last) {
        raiseError(kErrOutOfRange);  // the vertex is no end of the edge
        return 0;
    }
    const int other = farVertex(*b, edge, vertex);
    std::vector<std::pair<int, int>> chain{{edge, vertex}};
    // Shared by both passes, so no edge enters the chain twice. This also ends the walk on a
    // closed ring: the forward pass can take the whole ring, leaving nothing for the backward one.
    std::set<int> used{edge};
    // Onwards from the far end of the last edge.
    for (int e = edge, v = other;;) {
        const int next = nextEdge(*b, body, e, v, used, accept);
        if (!next)
            break;
        chain.emplace_back(next, v);
        used.insert(next);
        e = next;
        v = farVertex(*b, next, v);
    }
    // Backwards from the start vertex, each edge entered at its far end.
    for (int e = edge, v = vertex;;) {
        const int previous = nextEdge(*b, body, e, v, used, accept);
        if (!previous)
            break;
        const int entry = farVertex(*b, previous, v);
        chain.insert(chain.begin(), {previous, entry});
        used.insert(previous);
        e = previous;
        v = entry;
    }
    std::vector<int> pairs;
    for (const auto& [e, v] : chain) {
        pairs.push_back(e);
        pairs.push_back(v);
    }
    out->pairs = kitArray(pairs, nullptr);
    out->count = static_cast<int>(chain.size());
    return out->pairs ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int raEsCvseq(int body, EdgeSeq* edges, CurveSeq* out)
try {
    if (out)
        *out = CurveSeq{};
    if (!given(edges, out) || !listGiven(edges->pairs, edges->count))
        return 0;
    const Body* b = liveBody(body);
    if (!b)
        return 0;
    if (edges->count <= 0) {
        raiseError(kErrOutOfRange);
        return 0;
    }
    // All pairs are checked before the curves are allocated, so a bad number can return without
    // freeing anything. Vertex 0 is allowed and means that no direction is asked for.
    for (int i = 0; i < edges->count; ++i) {
        const int vertex = edges->pairs[2 * i + 1];
        if (!liveEntry(b->edges, edges->pairs[2 * i]) || (vertex && !liveEntry(b->vertices, vertex)))
            return 0;
    }
    cv_MallocCvseq(out, edges->count);
    for (int i = 0; i < edges->count; ++i) {
        const int edge = edges->pairs[2 * i];
        const int vertex = edges->pairs[2 * i + 1];
        if (!rbECurve(body, edge, &out->curves[i])) {
            cv_FreeCvseq(out);
            return 0;
        }
        // A curve runs from the edge's first vertex; the chain enters the edge at its vertex.
        const auto [first, last] = endsOf(*b, edge);
        // With vertex 0, or on a closed edge where first and last are equal, the curve keeps its
        // own direction.
        if (vertex && vertex != first) {
            if (vertex != last) {
                cv_FreeCvseq(out);
                raiseError(kErrOutOfRange);
                return 0;
            }
            cvChgOrder(&out->curves[i]);
        }
    }
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Lists each edge of the faces once, in the order it is first met, although an edge shared by two
// faces turns up in the steps of both.
int* raFsEdge(FaceSet* fs, int option, int* count)
try {
    clearOut(count);
    if (!given(count))
        return nullptr;
    const Body* b = nullptr;
    std::vector<int> loops;
    if (!faceSetOf(fs, b, loops))
        return nullptr;
    if (option != 1) {
        raiseError(kErrOutOfRange);
        return nullptr;
    }
    std::vector<int> edges;
    std::set<int> seen;
    for (int face : loops)
        for (int cycle : faceCycles(*b, face))
            for (const LoopStep& step : b->loopSteps(cycle))
                if (seen.insert(step.edge).second)
                    edges.push_back(step.edge);
    return kitArray(edges, count);
} catch (...) {
    return kit::failed(nullptr);
}

int raLTabEdseq(FaceSet* fs, EdgeSeqTable* out)
try {
    if (out)
        *out = EdgeSeqTable{};
    if (!given(out))
        return 0;
    const Body* b = nullptr;
    std::vector<int> loops;
    if (!faceSetOf(fs, b, loops))
        return 0;
    const std::set<int> inSet(loops.begin(), loops.end());

    // The steps of the set's faces whose edge has no other side in the set, in the faces' order.
    std::vector<BoundaryStep> steps;
    for (int face : loops)
        for (int cycle : faceCycles(*b, face))
            for (const LoopStep& step : b->loopSteps(cycle)) {
                bool inner = false;
                for (const EdgeSide& side : b->index().edgeSides[step.edge - 1]) {
                    const int sideFace = b->loops.at(side.loop).cls == kInnerLoop ? 0 : side.loop;
                    // The face's own sides do not count, so a seam with both sides on one face is
                    // not made inner by them.
                    if (sideFace != face && inSet.count(sideFace))
                        inner = true;
                }
                if (!inner)
                    steps.push_back({step.edge, step.vertex, farVertex(*b, step.edge, step.vertex)});
            }

    // Chains of steps, each continuing where the last one left off.
    std::vector<bool> used(steps.size(), false);
    std::vector<std::vector<int>> sequences;
    for (size_t start = 0; start < steps.size(); ++start) {
        if (used[start])
            continue;
        std::vector<int> pairs;
        // Follows exits to entries until no unused step fits; where several fit, the earliest
        // wins. Steps a (1 to 2), b (2 to 3), c (3 to 1) and d (4 to 5) give two sequences:
        // a,1,b,2,c,3 and d,4. The closed run stops after c because a is already used.
        for (size_t i = start; i < steps.size() && !used[i];) {
            used[i] = true;
            pairs.push_back(steps[i].edge);
            pairs.push_back(steps[i].entry);
            size_t next = steps.size();
            for (size_t j = 0; j < steps.size(); ++j)
                if (!used[j] && steps[j].entry == steps[i].exit) {
                    next = j;
                    break;
                }
            i = next;
        }
        sequences.push_back(std::move(pairs));
    }

    // Room for at least one entry is requested, so a face set without boundary still succeeds,
    // with count 0. A null result therefore means that the allocation failed, and out stays empty.
    auto* table = static_cast<EdgeSeq*>(db_Malloc(std::max<size_t>(sequences.size(), 1) * sizeof(EdgeSeq)));
    if (!table)
        return 0;
    for (size_t i = 0; i < sequences.size(); ++i) {
        // Each edge takes two numbers in the list, so six numbers make a count of 3.
        table[i].count = static_cast<int>(sequences[i].size() / 2);
        table[i].pairs = kitArray(sequences[i], nullptr);
    }
    out->count = static_cast<int>(sequences.size());
    out->sequences = table;
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Moves p to the nearest point on the surface of the loop's face and sets n to the face normal
// there. A hole's number works too, since its entry carries the face it lies in.
void raLPntNormal(int body, int loop, double p[3], double n[3])
try {
    if (!given(p, n))
        return;
    // Cleared before the checks that follow, so a zero vector tells the caller that no normal was
    // found.
    n[0] = n[1] = n[2] = 0.0;
    const LoopEntry* l = liveEntity(body, loop, &Body::loops);
    if (!l)
        return;
    if (l->cls == kWireLoop) {
        raiseError(kErrNoSurface);
        return;
    }
    // Geometry library failures are caught here to be reported as a geometry error, before the
    // outer handler sees them.
    try {
        const Handle(Geom_Surface) surface = BRep_Tool::Surface(l->face);
        // Projects onto the underlying surface, not the trimmed face, so the point found may lie
        // outside the face's outline or inside a hole. The adaptor below is unrestricted to match.
        GeomAPI_ProjectPointOnSurf project(inputPoint(p), surface);
        if (!project.NbPoints())
            return;
        double u = 0.0, v = 0.0;
        project.LowerDistanceParameters(u, v);
        BRepAdaptor_Surface adaptor(l->face, Standard_False);
        BRepLProp_SLProps props(adaptor, u, v, 1, dbEps);
        // Written before the normal is tested: where the surface has no defined normal, p is still
        // moved while n stays zero.
        outputPoint(project.NearestPoint(), p);
        if (!props.IsNormalDefined())
            return;
        gp_Vec normal(props.Normal());
        // The computed normal follows the surface and knows nothing of the face's orientation. On
        // a reversed face, a surface normal of (0, 0, 1) becomes (0, 0, -1).
        if (l->face.Orientation() == TopAbs_REVERSED)
            normal.Reverse();
        outputVector(normal, n);
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
    }
} catch (...) {
    kit::failed();
}

}  // extern "C"
