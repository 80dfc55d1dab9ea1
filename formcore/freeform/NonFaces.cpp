/*
 * Strips faces down to loops without a face, and in a separate pass deletes the edges left between
 * two such loops.
 */
#include "NonFaces.h"

#include "KitLists.h"

#include "KitErrors.h"
#include "KitModel.h"

std::vector<int> MakeNonFaces(int body, const std::vector<int>& faces)
{
    std::vector<int> edges;
    for (const int face : faces) {
        prMng(body, face);
        if (dbErrPending())
            return {};
        for (const int edge : LoopEdgesOnce(body, face))
            edges.push_back(edge);
        // The holes are read while the face still exists, because gmDelFace follows.
        for (const int hole : FaceHoles(body, face))
            for (const int edge : LoopEdgesOnce(body, hole))
                edges.push_back(edge);
        gmDelFace(body, face);
        if (dbErrPending())
            return {};
    }
    return edges;
}

bool KillEdgesBetweenNonFaces(int body, const std::vector<int>& edges)
{
    for (const int edge : edges) {
        // An edge may be listed twice or already be gone, so dead numbers are skipped.
        if (rbEStatus(body, edge) != 1)
            continue;
        int l1 = 0, l2 = 0;
        rbELoop(body, edge, &l1, &l2);
        if (rbLNGType(body, l1) == 1 && rbLNGType(body, l2) == 1)
            moKillEdge(body, edge);
        if (dbErrPending())
            return false;
    }
    return true;
}
