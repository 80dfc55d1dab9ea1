// Moving faces, edges and vertices of a body: their neighbours follow (Rebuild.h).
#pragma once

#include <vector>

#include <gp_Vec.hxx>

namespace kit {

struct Model;

// Moves the faces (of one shell) by the vector: mode 0 their boundary moves along and the neighbours follow,
// mode 1 each face is offset along its normal by the vector's part along it (the neighbours extended or cut back),
// mode 2 the faces are lifted, new side faces joining them to where they were. 2855 when a face is no face of a
// closed boundary, 2858 when an edge would shrink to nothing.
bool moveFaces(Model& model, int body, const std::vector<int>& loops, const gp_Vec& v, int mode);

// Moves the vertex by the vector; the edges at it follow by the mode (0 straight, 1 end control point, 2 stretched)
// and the faces round it are rebuilt. 2862 when an edge would shrink to nothing.
bool moveVertex(Model& model, int body, int vertex, const gp_Vec& v, int mode);

// Moves the edges (of one shell) by the vector; the edges at their ends follow by the mode. 2854 when an edge would
// shrink to nothing.
bool moveEdges(Model& model, int body, const std::vector<int>& edges, const gp_Vec& v, int mode);

}  // namespace kit
