// The routines the loop, radial and blend surface words share: picked edges chained end to end and copied as
// wires into one body, and the faces along picked edges glued to given faces.
#pragma once

#include <vector>

#include "KitCore.h"

struct ChainedCopies {
    int body = 0;                 // the body holding the copies
    bool sameBody = false;        // all picked edges lay in one body
    std::vector<dbElemId> chain;  // the picks in chain order: kind 17, the edge in entity, the entry vertex in sub
    std::vector<int> pairs;       // {copy, the copy's entry vertex} per chained edge
    std::vector<int> loops;       // the first loop of each copy

    EdgeSeq Sequence() { return EdgeSeq{int(pairs.size() / 2), pairs.data()}; }
};

// A picked edge's copy: the edge, its vertex matching the pick's vertex, and its first loop.
struct EdgeCopy {
    int edge = 0;
    int vertex = 0;
    int loop = 0;
};

// Copies the picked edge (its vertex in sub) as a wire of its own into the body, the copy's second loop made a
// shell of its own; false with the kit's error.
bool CopyPickedEdge(const dbElemId& pick, int body, EdgeCopy& copy);

// Chains the picked edges by their vertex positions and copies them in chain order into the edges'
// own body (ownBody, when they share one) or the current body (made when there is none). false with the error:
// 3849 no edge, 3852 edges outside the current model, 3853 no single chain, 3876 an open chain where mustClose asks
// a closed one, or the kit's own.
bool ChainAndCopyEdges(const std::vector<dbElemId>& edges, bool ownBody, bool mustClose, ChainedCopies& out);

// A face glued: its model, body and loop.
struct GluedFace {
    int model = 0;
    int body = 0;
    int face = 0;
};

// Deletes the picked wire edges and, with mode 1 and every edge in the face's body, glues the faces that the picked
// free edges bound to the given face (one face, the body's newest loop). Without gluing the given face comes back.
// false when the edges or the face lie outside the current model (no error), or with the kit's error.
bool GlueEdgeFaces(const std::vector<dbElemId>& edges, const dbElemId& face, int mode, GluedFace& out);

// The same with a list of faces of the body appended instead of one; the default face comes back without gluing.
bool GlueEdgeFacesToLoops(const std::vector<dbElemId>& edges, int model, int body, int defaultFace,
                          const std::vector<int>& faces, int mode, GluedFace& out);
