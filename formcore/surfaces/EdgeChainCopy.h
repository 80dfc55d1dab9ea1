// Picked edges chained end to end and copied as wires in chain order: what the loop, blend and draft words start
// from.
#pragma once

#include <array>
#include <vector>

#include "KitCore.h"

using ChainPoint = std::array<double, 3>;

// One edge of a chain: its place among the given edges and whether the chain enters it at its first vertex.
struct ChainLink {
    int index = 0;
    bool enteredAtFirst = true;
};

// The edges, given by their start and end points, chained from the first edge onward and then backward from its
// start, points matching within dbEps on each coordinate; the chain may close only on its start. 0 and the chain,
// or 3853 when the edges do not make one chain (a branch, a second closing, an edge left over).
int ChainEdgeEnds(const std::vector<std::array<ChainPoint, 2>>& ends, std::vector<ChainLink>& chain);

// What ChainAndCopyEdges gives: the body of the copies, whether the picked edges lay in one body, the picked edges
// in chain order (kind 17 items with the vertex where the chain enters each), and the copies with their entry
// vertices.
struct ChainedCopies {
    int body = 0;
    bool sameBody = false;
    std::vector<dbElemId> chain;
    std::vector<std::array<int, 2>> copies;  // {copied edge, entry vertex}
};

// Chains the picked edges (of the current model, at least one) and copies them, in chain order, as wires of their
// own into the edges' body (ownBody, when they lie in one) or the current body (made at the origin when there is
// none). mustClose asks for a closed chain. False with the kit error: 3852 an edge of another model, 3853 no single
// chain, 3876 an open chain where a closed one is asked for, or the kit's own.
bool ChainAndCopyEdges(const std::vector<dbElemId>& edges, bool ownBody, bool mustClose, ChainedCopies& out);
