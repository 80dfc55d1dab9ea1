// Picked edges put end to end by the positions of their vertices alone: the order in which a chain runs through
// them and the end at which it enters each.
#pragma once

#include <array>
#include <vector>

using Point3 = std::array<double, 3>;

struct EdgeEnds {
    Point3 first;
    Point3 second;
};

struct ChainLink {
    int edge;             // index into the picked edges
    bool enteredAtFirst;  // the chain enters the edge at its first vertex (and leaves at its second)
};

struct EdgeChainOrder {
    std::vector<ChainLink> links;  // empty when the edges make no single chain
    bool closed = false;           // the chain ends where it starts
};

// Chains the edges, starting with the first one entered at its first vertex: forward from its end, then backward
// from its start, each time with the first edge in pick order that has an end on the chain's loose end (each
// coordinate within eps). A chain that reaches a point it passed before (other than closing on its start), or that
// leaves edges over, is no single chain; a closed chain takes no further edges.
EdgeChainOrder ChainEdgeEnds(const std::vector<EdgeEnds>& edges, double eps);
