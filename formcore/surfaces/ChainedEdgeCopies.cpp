#include "ChainedEdgeCopies.h"

#include "CustomCommand.h"
#include "EdgeChaining.h"
#include "KitLists.h"
#include "SurfaceBodies.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitModel.h"

namespace {

constexpr int kChainItem = 17;
constexpr int kErrEmptyList = 3849;
constexpr int kErrOtherModel = 3852;
constexpr int kErrNoChain = 3853;
constexpr int kErrOpenChain = 3876;

bool AllInOneBody(const std::vector<dbElemId>& edges)
{
    for (const dbElemId& edge : edges)
        if (edge.body != edges.front().body)
            return false;
    return true;
}

// Copies the chained picks in order into the body.
bool CopyChain(ChainedCopies& out)
{
    for (const dbElemId& pick : out.chain) {
        EdgeCopy copy;
        if (!CopyPickedEdge(pick, out.body, copy))
            return false;
        out.pairs.push_back(copy.edge);
        out.pairs.push_back(copy.vertex);
        out.loops.push_back(copy.loop);
    }
    return true;
}

bool IsWireLoop(int body, int loop)
{
    return rbLNGType(body, loop) == 1;
}

// Deletes the picks that are wire edges; with gluing notes the faces the free edges bound. false on a kit error.
bool ClearWireEdges(const std::vector<dbElemId>& edges, bool gluing, std::vector<int>& faces)
{
    for (const dbElemId& edge : edges) {
        int first = 0, second = 0;
        rbELoop(edge.body, edge.entity, &first, &second);
        const bool firstWire = IsWireLoop(edge.body, first), secondWire = IsWireLoop(edge.body, second);
        if (firstWire && secondWire) {
            moKillEdge(edge.body, edge.entity);
            if (dbErrPending())
                return false;
        } else if (gluing && firstWire != secondWire) {
            faces.push_back(firstWire ? second : first);
        }
    }
    return true;
}

bool GlueFaces(int model, int body, std::vector<int> faces, GluedFace& out)
{
    smGlueSurf(body, faces.data(), int(faces.size()));
    if (dbErrPending())
        return false;
    const int glued = NewestFace(body);
    if (!glued)
        return false;
    out = {model, body, glued};
    return true;
}

}  // namespace

bool CopyPickedEdge(const dbElemId& pick, int body, EdgeCopy& copy)
{
    int copyLoop = 0;
    smCopyEdge(pick.body, pick.entity, body, &copyLoop);
    if (dbErrPending())
        return false;
    const std::vector<int> copyEdges = LoopEdgesOnce(body, copyLoop);
    if (copyEdges.empty())
        return false;
    copy.edge = copyEdges.front();
    int second = 0;
    rbELoop(body, copy.edge, &copy.loop, &second);
    prMng(body, second);
    int pickFirst = 0, pickSecond = 0, copyFirst = 0, copySecond = 0;
    rbEVertex(pick.body, pick.entity, &pickFirst, &pickSecond);
    rbEVertex(body, copy.edge, &copyFirst, &copySecond);
    copy.vertex = pick.sub == pickFirst ? copyFirst : copySecond;
    return !dbErrPending();
}

bool ChainAndCopyEdges(const std::vector<dbElemId>& edges, bool ownBody, bool mustClose, ChainedCopies& out)
{
    out = {};
    const int model = rbMCurrent();
    for (const dbElemId& edge : edges)
        if (edge.model != model) {
            dbErrCode = CustomErrorWord(kErrOtherModel);
            return false;
        }
    if (edges.empty()) {
        dbErrCode = CustomErrorWord(kErrEmptyList);
        return false;
    }
    const CoordinateModeScope frameCoordinates(1);
    out.sameBody = AllInOneBody(edges);

    std::vector<EdgeEnds> ends(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i)
        raEVertexPosition(edges[i].body, edges[i].entity, ends[i].first.data(), ends[i].second.data());
    if (dbErrPending())
        return false;
    const EdgeChainOrder order = ChainEdgeEnds(ends, dbEps);
    if (order.links.empty()) {
        dbErrCode = CustomErrorWord(kErrNoChain);
        return false;
    }
    if (mustClose && !order.closed) {
        dbErrCode = CustomErrorWord(kErrOpenChain);
        return false;
    }
    for (const ChainLink& link : order.links) {
        const dbElemId& edge = edges[link.edge];
        int first = 0, second = 0;
        rbEVertex(edge.body, edge.entity, &first, &second);
        out.chain.push_back({kChainItem, model, edge.body, edge.entity, link.enteredAtFirst ? first : second});
    }

    out.body = ownBody && out.sameBody ? edges.front().body : CurrentOrDefaultBody();
    if (!out.body)
        return false;
    const BodyFrameScope targetFrame(out.body);
    return CopyChain(out);
}

bool GlueEdgeFaces(const std::vector<dbElemId>& edges, const dbElemId& face, int mode, GluedFace& out)
{
    const int model = rbMCurrent();
    for (const dbElemId& edge : edges)
        if (edge.model != model)
            return false;
    if (face.model && face.model != model)
        return false;
    bool gluing = mode == 1;
    for (const dbElemId& edge : edges)
        gluing = gluing && edge.body == face.body;
    std::vector<int> faces;
    if (!ClearWireEdges(edges, gluing, faces))
        return false;
    out = {model, face.body, face.entity};
    if (!gluing || faces.empty())
        return true;
    faces.push_back(face.entity);
    return GlueFaces(model, face.body, faces, out);
}

bool GlueEdgeFacesToLoops(const std::vector<dbElemId>& edges, int model, int body, int defaultFace,
                          const std::vector<int>& faces, int mode, GluedFace& out)
{
    if (model != rbMCurrent())
        return false;
    for (const dbElemId& edge : edges)
        if (edge.model != model)
            return false;
    bool gluing = mode == 1;
    for (const dbElemId& edge : edges)
        gluing = gluing && edge.body == body;
    std::vector<int> glued;
    if (!ClearWireEdges(edges, gluing, glued))
        return false;
    out = {model, body, defaultFace};
    if (!gluing || glued.empty())
        return true;
    glued.insert(glued.end(), faces.begin(), faces.end());
    return GlueFaces(model, body, glued, out);
}
