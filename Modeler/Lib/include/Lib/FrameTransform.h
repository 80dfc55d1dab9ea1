// CFrameTransform: the two matrices of a work frame in the kit's layout (rows x, y, z axis and origin,
// so the kit's transformations take them as they are): frame to model coordinates and back. The work
// frame of the model mirror is one; primitives map their points through it without knowing the mirror.
#pragma once

#include "Lib/Coord.h"

class CPlane;

class CFrameTransform {
public:
    // Both matrices the identity.
    CFrameTransform();

    // Copies of the argument: frame to model coordinates and back; the vector forms leave out the
    // translation.
    CCoord TransformPoint(CCoord point) const;
    CCoord TransformPointInv(CCoord point) const;
    CCoord TransformVector(CCoord vector) const;
    CCoord TransformVectorInv(CCoord vector) const;
    // Origin, normal and X axis of the frame in model coordinates.
    void GetPlane(CPlane& out) const;
    // The frame points are exchanged with the kit in: its current work frame, the model itself in
    // model-coordinate mode.
    static CFrameTransform OfKitInput();

    double worldToFrame[16];
    double frameToWorld[16];   // row 3 the origin, row 2 the normal, row 0 the X axis in model coordinates
};
