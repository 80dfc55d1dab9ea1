// Chains of (edge, vertex) pairs as the NC words write them: the vertex of a pair is where the traversal of the
// edge ends. The kit's loop pairs and edge sequences name where it enters; they are turned round once, here.
#pragma once

#include <vector>

struct ChainStep {
    int edge;
    int exit;
};

using EdgeChain = std::vector<ChainStep>;

// The edge's other vertex: its first unless that is the given one (a closed edge gives its only vertex).
int OtherVertex(int body, int edge, int vertex);

// The pairs {edge, entry vertex} as steps ending at each edge's other vertex.
EdgeChain ExitChain(int body, const int* pairs, int count);

// The loop's pairs (rbLEdgeVertex) as such steps, in the kit's order.
EdgeChain LoopExitChain(int body, int loop);

// Whether the step runs its edge from curve parameter 1 to 0: it ends at the edge's first vertex.
bool RunsBackwards(int body, const ChainStep& step);
