// Chains of wire edges made smooth at their vertices: each edge is rebuilt between its own vertices.
#pragma once

#include "KitCore.h"

namespace kit {

enum class Smoothness {
    Tangent,    // one tangent at each inner vertex
    Curvature,  // one tangent and one curvature
};

// The chain (edge and entry-vertex pairs, one wire shell only) made smooth; the kit's error raised on failure (2005
// for edges of a face).
void refineWireChain(int body, const EdgeSeq& edges, Smoothness smoothness);

}  // namespace kit
