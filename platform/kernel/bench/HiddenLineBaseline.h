// The hidden-line benchmark's baseline: Open CASCADE's HLRBRep_Algo run directly on the live shells of the bodies,
// its visible, outline and tangent compounds made, with no kit curve records around them. No Open CASCADE type
// crosses this header, so the drawings' benchmark can link it.
#pragma once

// The projector as the kit's igHiddenLineBody takes it, in the current frame; the number of visible edges, -1 without a live body.
int HideLinesDirectly(int n, const int* bodies, const int* models, const double eye[3], const double up[3],
                      const double origin[3]);
