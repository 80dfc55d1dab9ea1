// Round data stored on a body's edges and vertices: rdSpecREdge6, rdSpecREdge2, rbERound, rbVRound, flShowRInfo and
// the data words' work.
#include <cmath>
#include <memory>
#include <set>

#include <BRepAdaptor_Curve.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "operations/rounds/RoundGeometry.h"
#include "operations/rounds/Rounding.h"

namespace kit {

namespace {

// The smallest value of each law must be above 0, so a law that touches 0 anywhere is refused. The
// right law counts only when the data has two sizes.
bool positiveSizes(const RoundData& data)
{
    if (data.left.least() > 0.0 && (!data.twoSizes() || data.right.least() > 0.0))
        return true;
    raiseError(kErrOutOfRange);
    return false;
}

// Storing and clearing both come through here, so each change of an edge's data is also noted as
// an attribute change. A null pointer removes the data.
void setEdgeData(Model& model, int body, int edge, std::shared_ptr<const RoundData> data)
{
    editBodyRecords(model, body).edges.at(edge).round = std::move(data);
    noteEntity(model, body, kEdgeKind, edge, kAttributes);
}

}  // namespace

// Tells whether the edge lies between two faces that meet at a real angle. The missing face is
// tested first because facesMeetFlat reads both surfaces and needs them non-null.
bool roundableEdge(const Body& body, int edge)
{
    const EdgeEntry* entry = liveEntry(body.edges, edge);
    if (!entry)
        return false;
    const EdgeFaces faces = facesBeside(body, entry->edge);
    if (faces.left.IsNull() || faces.right.IsNull()) {
        raiseError(kErrRoundNoFace);
        return false;
    }
    if (facesMeetFlat(faces, entry->edge)) {
        raiseError(kErrRoundFaceAngle);
        return false;
    }
    return true;
}

// Checks everything before it writes, so a refused call leaves the edge's data as it was. A vertex
// of 0 lets the sizes start at the edge's first vertex; another number must name one of its two
// ends.
bool storeRoundData(int bodyNumber, int edge, int vertex, const RoundData& data)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body || !roundableEdge(*body, edge) || !positiveSizes(data))
        return false;
    const EdgeEntry& entry = body->edges.at(edge);
    TopoDS_Vertex first, last;
    TopExp::Vertices(entry.edge, first, last);
    const VertexEntry* start = vertex ? liveEntry(body->vertices, vertex) : nullptr;
    if (vertex && (!start || (!start->vertex.IsSame(first) && !start->vertex.IsSame(last)))) {
        // An error is raised here only for a live vertex that is not an end of this edge.
        if (start)
            raiseError(kErrOutOfRange);
        return false;
    }
    auto stored = std::make_shared<RoundData>(data);
    // The vertex is stored as a real number even when the caller passed 0, so that later runs know
    // from which end a varying law is read.
    stored->vertex = vertex ? vertex : body->vertexOf(first);
    setEdgeData(*model, bodyNumber, edge, std::move(stored));
    return true;
}

// Splits sizes given for a whole chain into one law per edge, in proportion to arc length. It
// relies on chain edge i belonging to the pair that starts at pairs[2 * i].
std::vector<EdgeShare> chainShares(const Body& body, const std::vector<int>& pairs, const RoundData& data)
{
    const std::vector<TopoDS_Edge> chain = chainOfPairs(body, pairs.data(), static_cast<int>(pairs.size() / 2));
    if (chain.empty()) {
        // An error already pending is kept, because it tells more about the cause than the general
        // one.
        if (!errorPending())
            raiseError(kErrOutOfRange);
        return {};
    }
    std::vector<double> lengths;
    double total = 0.0;
    for (const TopoDS_Edge& edge : chain) {
        lengths.push_back(GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge)));
        total += lengths.back();
    }
    std::vector<EdgeShare> shares;
    double along = 0.0;
    for (size_t i = 0; i < chain.size(); ++i) {
        // Edges 30 and 10 long give a total of 40: the first takes the law from 0 to 0.75, the
        // second from 0.75 to 1. A law running from 1 to 5 therefore reaches 4 where they join if
        // it is linear.
        const double from = along / total;
        along += lengths[i];
        // With the orientation taken into account, the first vertex is the one where the chain
        // enters the edge, so each section of the law runs the chain's way.
        EdgeShare share{pairs[2 * i], body.vertexOf(TopExp::FirstVertex(chain[i], Standard_True)), data};
        share.data.left = data.left.section(from, along / total);
        if (data.twoSizes())
            share.data.right = data.right.section(from, along / total);
        share.data.vertex = share.vertex;
        shares.push_back(share);
    }
    return shares;
}

bool storeChainRoundData(int bodyNumber, const std::vector<int>& pairs, const RoundData& data)
{
    const Body* body = liveBody(bodyNumber);
    if (!body)
        return false;
    // The shares hold copies of everything the loop below needs, so the body is not read through
    // this pointer once storing has begun.
    const std::vector<EdgeShare> shares = chainShares(*body, pairs, data);
    if (shares.empty())
        return false;
    // Storing stops at the first edge refused; the edges before it already carry their new data.
    for (const EdgeShare& share : shares)
        if (!storeRoundData(bodyNumber, share.edge, share.vertex, share.data))
            return false;
    return true;
}

// Writes the mode into the vertex's record as it comes, without a range check. A mode of 0 is what
// the other functions here take as no round data.
bool storeVertexRoundData(int bodyNumber, int vertex, int mode)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body || !liveEntry(body->vertices, vertex))
        return false;
    editBodyRecords(*model, bodyNumber).vertices.at(vertex).roundMode = mode;
    noteEntity(*model, bodyNumber, kVertexKind, vertex, kAttributes);
    return true;
}

// Clears the round data of one face's edges and vertices, or of the whole body when face is 0. It
// succeeds even when there was nothing to clear.
bool cancelRoundData(int bodyNumber, int face)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return false;
    // The explorer meets a vertex once for each edge that uses it, so sets keep every number once.
    std::set<int> edges, vertices;
    if (face) {
        const LoopEntry* loop = liveFace(*body, face);
        if (!loop)
            return false;
        for (TopExp_Explorer e(loop->face, TopAbs_EDGE); e.More(); e.Next())
            edges.insert(body->edgeOf(e.Current()));
        for (TopExp_Explorer v(loop->face, TopAbs_VERTEX); v.More(); v.Next())
            vertices.insert(body->vertexOf(v.Current()));
    } else {
        // The numbers up to the highest may include entries that are gone; the find calls below
        // skip those.
        for (int n = 1; n <= body->edges.highest(); ++n)
            edges.insert(n);
        for (int n = 1; n <= body->vertices.highest(); ++n)
            vertices.insert(n);
    }
    // Only entries that carry data are touched, so that no change is noted for the others.
    for (int edge : edges)
        if (const EdgeEntry* entry = body->edges.find(edge); entry && entry->round)
            setEdgeData(*model, bodyNumber, edge, nullptr);
    for (int vertex : vertices)
        if (const VertexEntry* entry = body->vertices.find(vertex); entry && entry->roundMode) {
            editBodyRecords(*model, bodyNumber).vertices.at(vertex).roundMode = 0;
            noteEntity(*model, bodyNumber, kVertexKind, vertex, kAttributes);
        }
    return true;
}

}  // namespace kit

using namespace kit;

extern "C" {

// The same constant law goes to both sides, so the data is complete whichever way its mode is
// read.
void rdSpecREdge6(int body, int edge, int vertex, int kind, double r)
try {
    RoundData data;
    data.mode = kind;
    data.left = SizeLaw::constant(r);
    data.right = SizeLaw::constant(r);
    storeRoundData(body, edge, vertex, data);
} catch (...) {
    kit::failed();
}

void rdSpecREdge2(int body, int* edges, int kind, double r)
try {
    if (!given(edges))
        return;
    // The list ends at the first 0. Each edge is stored by itself from its first vertex, and a
    // refused one does not keep the rest from being tried.
    for (int* e = edges; *e; ++e)
        rdSpecREdge6(body, *e, 0, kind, r);
} catch (...) {
    kit::failed();
}

// A pure query: a missing model, body or edge gives 0, the same answer as an edge without data.
int rbERound(int body, int edge)
try {
    const Model* model = currentModel();
    const Body* b = model ? bodyIfLive(model, body) : nullptr;
    const EdgeEntry* entry = b ? b->edges.find(edge) : nullptr;
    return entry && entry->round ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

// Returns the stored mode itself rather than a plain yes or no; 0 covers both a missing vertex and
// one without data.
int rbVRound(int body, int vertex)
try {
    const Model* model = currentModel();
    const Body* b = model ? bodyIfLive(model, body) : nullptr;
    const VertexEntry* entry = b ? b->vertices.find(vertex) : nullptr;
    return entry ? entry->roundMode : 0;
} catch (...) {
    return kit::failed(0);
}

void flShowRInfo(int body, int, int, int)
try {
    // Nothing is drawn unless the host has set the drawing callback. The last three arguments are
    // ignored.
    const Body* b = liveBody(body);
    if (!b || !dr_Draw)
        return;
    // The round marks: the edges and vertices that carry round data, in the marks' colour.
    static const int kMark[3] = {3, 1, 1};
    for (int n = 1; n <= b->edges.highest(); ++n)
        if (const EdgeEntry* entry = b->edges.find(n); entry && entry->round)
            dr_Draw(5, body, n, kMark);
    for (int n = 1; n <= b->vertices.highest(); ++n)
        if (const VertexEntry* entry = b->vertices.find(n); entry && entry->roundMode)
            dr_Draw(6, body, n, kMark);
} catch (...) {
    kit::failed();
}

}  // extern "C"
