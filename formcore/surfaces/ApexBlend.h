#pragma once
// A surface from a boundary chain to one point, shared by the blend words and the features that cap a face.
#include <vector>

#include "ChainedEdgeCopies.h"

// The loop's edges as items of kind 4 in the current model (each edge once, at its last place) and its pairs
// likewise; false with 3878 when the loop cannot be read.
bool LoopEdgeItems(int body, int loop, std::vector<dbElemId>& items, std::vector<int>& pairs);

// Closes the chain (its (edge, entry vertex) pairs and the same edges as items of kind 4) with a surface to the apex.
// A sheet's boundary whose vertices all have two or three edges is closed in place; any other chain is copied first.
// Mode 0 peels the new faces off as a shell of their own; a copy goes into the edges' own body when source is not 0
// or mode is 1. *out gets the new face; false with the word's error raised.
bool BlendFromSequence(int body, std::vector<int> pairs, const std::vector<dbElemId>& items, const double apex[3],
                       int mode, int source, GluedFace& out);
