// Faces given up the way trimming gives them up: each leaves its shell and lives on as a loop without a face, and
// the edges left between such loops go.
#pragma once

#include <vector>

// Splits each face off its shell (prMng) and takes it out (gmDelFace): its loop lives on without a face, its
// edges stay. The edges each face had once split off, in order; empty at the first kit error.
std::vector<int> MakeNonFaces(int body, const std::vector<int>& faces);

// Deletes those of the edges whose two loops are both without a face (rbLNGType 1). False at the first kit error.
bool KillEdgesBetweenNonFaces(int body, const std::vector<int>& edges);
