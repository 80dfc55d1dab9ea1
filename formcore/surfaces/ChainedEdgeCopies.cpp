/*
 * Copies a picked edge into a body as a wire, reads loops and vertex pairs off chained copies, and
 * glues the faces along picked edges to given ones. Both gluing functions take the same steps:
 * refuse edges of another model, settle whether gluing applies, delete the wire edges while
 * collecting faces, then glue. The model checks come first, so such a refusal changes nothing. Kit
 * failures are read from the pending error after the calls.
 */
#include "ChainedEdgeCopies.h"

#include "CustomCommand.h"
#include "KitLists.h"
#include "SurfaceBodies.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitModel.h"

namespace {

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
        // An edge is deleted only when both its loops are wires. With exactly one wire, the other
        // loop is the face to glue: of loops 5 (wire) and 8 (not), 8 is noted. A face bounded by
        // two picked edges is noted twice.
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
    const int glued = GlueIntoOneFace(body, faces);
    if (!glued)
        return false;
    // Written only on success, so a failed glue leaves the default face the callers put here.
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
    // Relies on the copy listing its vertices in the pick's order. With pick vertices 4 and 9, a
    // sub of 4 takes the copy's first vertex; 9, or any other value, takes the second.
    copy.vertex = pick.sub == pickFirst ? copyFirst : copySecond;
    return !dbErrPending();
}

std::vector<int> CopyLoops(const ChainedCopies& copies)
{
    std::vector<int> loops;
    for (const auto& [edge, vertex] : copies.copies) {
        int first = 0, second = 0;
        rbELoop(copies.body, edge, &first, &second);
        loops.push_back(first);
    }
    return loops;
}

std::vector<int> CopyPairs(const ChainedCopies& copies)
{
    std::vector<int> pairs;
    for (const auto& [edge, vertex] : copies.copies) {
        pairs.push_back(edge);
        pairs.push_back(vertex);
    }
    return pairs;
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
    // One edge from another body turns gluing off for the whole call, yet the wire edges are still
    // deleted below.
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
    // With no face noted along the edges, the given faces are not glued among themselves either.
    if (!gluing || glued.empty())
        return true;
    glued.insert(glued.end(), faces.begin(), faces.end());
    return GlueFaces(model, body, glued, out);
}
