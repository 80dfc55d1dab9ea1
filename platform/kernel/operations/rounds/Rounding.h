// Roundings: round data stored on edges and vertices, and the runs that carry it out as fillets or chamfers.
#pragma once

#include <optional>
#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Dir.hxx>

#include "Body.h"

namespace kit {

enum class RoundKind { Fillet, Chamfer };

// ---- Round data -----------------------------------------------------------------------------------------------------

// The edge must have a face on each side (3168) that meet at an angle other than 0 or 180 degrees (3547), and the
// sizes must be positive (2007). False with the kit's error.
bool roundableEdge(const Body& body, int edge);

// The share of round data each edge of a chain of (edge, vertex) pairs takes: the laws' part its length covers, run
// from the vertex where the chain enters it. Empty with the kit's error.
struct EdgeShare {
    int edge = 0;
    int vertex = 0;
    RoundData data;
};
std::vector<EdgeShare> chainShares(const Body& body, const std::vector<int>& pairs, const RoundData& data);

// Stores the round data on the edge, parameter 0 of its laws at the vertex. False with the kit's error.
bool storeRoundData(int body, int edge, int vertex, const RoundData& data);
// Stores the data along a chain of (edge, vertex) pairs: each edge takes the share of the laws its length covers.
bool storeChainRoundData(int body, const std::vector<int>& pairs, const RoundData& data);
// Stores vertex round data (a mode other than 0).
bool storeVertexRoundData(int body, int vertex, int mode);
// Removes the round data of every edge and vertex of the body, or of the face's edges and vertices.
bool cancelRoundData(int body, int face = 0);

// ---- Rounding runs ------------------------------------------------------------------------------------------------

// One rounding: the edge of a solid, the vertex where its sizes start, the sizes; along a control direction the
// sections are normal to it instead of to the edge.
struct RoundJob {
    TopoDS_Edge edge;
    TopoDS_Vertex start;
    RoundData data;
    std::optional<gp_Dir> control;
};

// Carries out the stored round data of the body: every solid's data at once (atOnce), or, when that fails, contour
// by contour, a contour that fails keeping its data. atOnce fails with 3552 (fillets) or 3548 (chamfers) and leaves
// the body as it was.
bool runStoredRounds(int body, RoundKind kind, bool atOnce);

// Rounds the jobs, all on one solid of the body, at once. False with the kit's error: the number failure raises
// when the rounding cannot be computed.
bool runRoundJobs(int body, const std::vector<RoundJob>& jobs, RoundKind kind, int failure);

// Rounds the chain at once with the data, along the control direction when one is given. The errors are those of the
// chain rounds, counted from 2772 (fillets) or 2745 (chamfers): +0 a chain that is not tangent-continuous, +2 a
// face missing beside it, +4 faces meeting at 0 or 180 degrees, +5 a rounding that cannot be computed, +7 sizes that
// are not positive.
bool roundChain(int body, const std::vector<int>& pairs, const RoundData& data, const std::optional<gp_Dir>& control,
                RoundKind kind);

}  // namespace kit
