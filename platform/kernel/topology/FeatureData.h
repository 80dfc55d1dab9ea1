// What feature words store on edges and vertices for a later operation: round data until a rounding run carries it
// out, and taper angles for a draft. Saved with the model and restored with its history like the rest of the tables.
#pragma once

#include "operations/SizeLaws.h"

namespace kit {

// Round data of an edge: mode 3 two sizes (left, right), any other mode one size (a radius or a distance); each size
// a law over the edge, parameter 0 at the vertex, left the side of the face that runs the edge away from it.
struct RoundData {
    int mode = 2;
    int vertex = 0;
    SizeLaw left;
    SizeLaw right;  // mode 3 only

    bool twoSizes() const { return mode == 3; }
    bool operator==(const RoundData&) const = default;
};

// The taper of an edge's side for a draft: the angle (radians) of the side against the draft direction, a positive
// angle leaning it over the face (mode 1) or away from it (mode 0).
struct EdgeTaper {
    int mode = 1;
    int vertex = 0;
    double angle = 0.0;

    // The inward lean, whatever the mode.
    double inward() const { return mode == 0 ? -angle : angle; }
    bool operator==(const EdgeTaper&) const = default;
};

}  // namespace kit
