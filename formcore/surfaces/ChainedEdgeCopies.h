// What the loop, radial and blend surface words share beside the chained copies of EdgeChainCopy.h: a picked edge
// copied as a wire of its own, and the faces along picked edges glued to given faces.
#pragma once

#include <vector>

#include "EdgeChainCopy.h"
#include "KitCore.h"

// A picked edge's copy: the edge, its vertex matching the pick's vertex, and its first loop.
struct EdgeCopy {
    int edge = 0;
    int vertex = 0;
    int loop = 0;
};

// Copies the picked edge (its vertex in sub) as a wire of its own into the body, the copy's second loop made a
// shell of its own; false with the kit's error.
bool CopyPickedEdge(const dbElemId& pick, int body, EdgeCopy& copy);

// The first loop of each chained copy (its wire), in chain order.
std::vector<int> CopyLoops(const ChainedCopies& copies);

// The copies as an edge sequence's pairs {copy, entry vertex}.
std::vector<int> CopyPairs(const ChainedCopies& copies);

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
