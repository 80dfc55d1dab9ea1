// The radial surface under construction: the body it grows in, the chain of picked edges copied there, the offset
// edges and bands, and the faces to glue into the finished surface. The joint methods close the gaps and overlaps
// between neighbouring bands.
#pragma once

#include <array>
#include <vector>

#include "EdgeChain.h"  // OtherVertex

using Position = std::array<double, 3>;

// An edge and the vertex at which the chain enters it.
struct EdgeStart {
    int edge = 0;
    int vertex = 0;
};

struct RadialSheet {
    int body = 0;
    double length = 0;
    std::vector<EdgeStart> chain;    // the copies of the picked edges
    std::vector<EdgeStart> offsets;  // one offset edge per band, entered at the vertex matching the chain's
    std::vector<int> faces;          // bands first, then the joint faces
};

// How the joints between neighbouring bands are closed.
enum class JointMethod { Extension, TangentExtension, Blend, Ruled };

// The method a word's mode names: 0 extension, 1 extension made tangent, 2 blend, any other ruled.
inline JointMethod JointMethodOf(int mode)
{
    switch (mode) {
    case 0: return JointMethod::Extension;
    case 1: return JointMethod::TangentExtension;
    case 2: return JointMethod::Blend;
    default: return JointMethod::Ruled;
    }
}

// Trims overlapping bands, closes every joint by the method and glues the faces into one; the glued face, or 0
// with the failing stage's custom error (or the kit's) in the error word.
int CloseJointsAndGlue(RadialSheet& sheet, JointMethod method);

// Small readers of the kit's topology shared by the radial surface's steps.
Position VertexPosition(int body, int vertex);
// The face beside the edge (the side whose loop is not a free boundary), 0 for none.
int FaceBeside(int body, int edge);
// The edges at the vertex, each once.
std::vector<int> EdgesAt(int body, int vertex);
