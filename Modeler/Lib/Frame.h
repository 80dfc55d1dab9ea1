// CFrame: a work frame of the kernel model, the coordinate system in which the user sketches and
// places parts. So far it holds the frame's two placement matrices and maps points and vectors from
// frame to model coordinates; the matrices are in the kit's layout (rows x, y, z axis and
// origin), so the kit's transformations take them as they are.
#pragma once

#include "Coord.h"
#include "Entity.h"

class CFrame : public CEntity {
public:
    // Kind 1, frame 1, both matrices the identity.
    CFrame();

    // Copies of the argument mapped from frame to model coordinates; the vector form leaves out
    // the translation.
    CCoord TransformPoint(CCoord point) const;
    CCoord TransformVector(CCoord vector) const;

    double worldToFrame[16];
    double frameToWorld[16];   // row 3 the origin, row 2 the normal, row 0 the X axis in model coordinates
};
