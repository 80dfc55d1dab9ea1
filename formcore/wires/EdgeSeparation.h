// The separation step of the wire words: an edge cut loose, at one of its vertices, from the edges it meets there.
#pragma once

// Nothing is done where the vertex has no other edge. False when the kit step failed (its error left).
bool SeparateEdgeAtVertex(int body, int edge, int vertex);
