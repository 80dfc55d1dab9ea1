// The moulding builders behind the hollow words: the section frame and turn test of a picked edge, the per-edge
// sweep of a cutting solid, the drivers that cut the stone, and the edge roundings of the round modes.
//
// An edge record is the five-int element id of a pick (kind, model, body, edge, vertex), the vertex naming the end
// picked with the edge or 0. Builders report failure through the kit error word and return 0.
#pragma once

#include <vector>

#include "KitCore.h"

// Error numbers of the hollow builders.
constexpr int kErrHollowNormalsCancel = 2300;  // the two face normals cancel
constexpr int kErrHollowNoSurface = 2308;      // a face beside the edge has no surface
constexpr int kErrHollowZeroNormal = 2309;     // a face normal is zero at the point
constexpr int kErrHollowZeroTangent = 2313;    // the edge's tangent is zero at the point
constexpr int kErrHollowTooWide = 3897;        // the section does not fit the edge's curvature

// The loop that carries the face of a loop: for an inner loop the face loop of its shell that lists it among its
// inner loops, otherwise (or when none does) the loop itself.
int ScHostLoop(int body, int loop);

// Whether the edge is turned: its two faces meet in an inner corner, tested at the end away from the picked vertex.
// 1 with *turned set (and *angle, the turn from the first face's normal to the second's about the tangent, when
// given); 0 with error 2308, 2309 or 2313, *turned left as it was.
int ScEdgeTurn(const dbElemId& edge, int* turned);
int ScEdgeTurn5(const dbElemId& edge, int* turned, double* angle);

// The section frame at parameter t of the edge (0 at its start), added to the work body: its origin on the edge,
// x and y across it (face B's and face A's normals on a right-angled outer edge). 0 with 2300, 2309 or 2313.
int ScHollowFrame(const dbElemId& edge, int loopA, int loopB, bool reversed, double t, int workBody);

// The per-edge values of a cut.
struct HollowValues {
    int mode = 1;
    double a = 0, b = 0, c = 0, d = 0, e = 0;
};

// Marked vertices of a call: element ids, with a trim distance each in the later generation.
struct MarkedVertices {
    const dbElemId* const* vertices = nullptr;
    int count = 0;
    const double* trims = nullptr;  // null: no trimming
};

// The corner codes of the later generation: how a picked neighbour meets an end of an edge.
constexpr int kSecondFaceShared = 1;      // the neighbour shares the edge's second face round a reflex corner
constexpr int kFirstFaceShared = 16;      // likewise its first face
constexpr int kUnsharedFaces = 256;       // the neighbour shares neither face
constexpr int kNoNeighbour = 4096;        // no picked neighbour continues the edge there

// What the builder is told of the two ends of an edge: for the filling piece of a turned edge the vertices it shares
// with later picks (0 for none), otherwise in the later generation the corner codes.
struct EndValues {
    int start = 0, end = 0;
};

// Builds the cutting solid of one edge in the scratch body and moves it into the target body. *marked reports
// whether an end of the (trimmed) edge is marked. ScHollowSweep5 is the later generation: frames in the edge's own
// direction, trimming at marked ends, and an end piece that carries the cut round a reflex corner of a face the edge
// shares with a picked neighbour (corner code 1 or 16) or turns its section on past the end towards a neighbour that
// shares neither face (256). The filling piece of a turned edge gets a ball at a shared,
// unmarked end, where it meets the next piece. Returns 1 (also for an edge that is not live: nothing
// built), 0 on failure (the error word set, or clear for a mode without a profile).
int ScHollowSweep(const dbElemId& edge, const HollowValues& values, int scratch, int target,
                  const MarkedVertices& marks, int* marked, const EndValues& ends);
int ScHollowSweep5(const dbElemId& edge, const HollowValues& values, int scratch, int target,
                   const MarkedVertices& marks, int* marked, const EndValues& corners);

// The order in which the drivers work the checked picks (a cleared pick has body and edge 0 and is left out), as
// indices into the list: above mode 20 along the loops of their faces, otherwise as picked.
std::vector<int> HollowWorkOrder(const std::vector<dbElemId>& picks, int mode);

// The drivers: the picked edges cut (or, on turned edges, filled) and the changed stone's shells returned as one
// shell list. The result handle, or 0.
int ScHollowCut(int listType, dbElemId* edges, int count, const HollowValues& values, const MarkedVertices& marks);
int ScHollowCut5(int listType, dbElemId* edges, int count, const HollowValues* values, const MarkedVertices& marks);

// The round modes of the later word: the edges filleted (33, 31) or chamfered (34, 32) with their sizes, the
// rounding fading in from a trimmed distance at marked vertices. An empty shell list, or 0.
int ScHollowRound(const dbElemId* edges, int count, const double* sizes, const MarkedVertices& marks, int mode);

// Whether the vertex is marked (same body); *trim gets its trim distance (0 without trim distances).
bool MarkedVertex(const MarkedVertices& marks, int body, int vertex, double* trim);

// The edge joining the two vertices: the first edge listed at both, 0 for none.
int EdgeBetween(int body, int v1, int v2);

// The list type of a list of plain edges, whose picked vertices are cleared.
constexpr int kPlainEdgeList = 0x80C2;
