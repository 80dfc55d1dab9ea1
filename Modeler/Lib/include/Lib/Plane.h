// CPlane: a plane given by an origin, a normal (its Z axis) and an X direction. The nine doubles lie
// back to back in the order of the kernel's plane literal Plane[[origin],[normal],[X axis]], so the
// kit's plane operations take the address of origin.
#pragma once

#include "Object.h"

class CArchive;

class CPlane : public CObject {
    DECLARE_SERIAL(CPlane)
public:
    CPlane() = default;   // the world XY plane
    CPlane(const CPlane& other) : CObject() { Assign(other); }
    CPlane& operator=(const CPlane& other) { return Assign(other); }

    CPlane& Assign(const CPlane& other);

    void Serialize(CArchive& ar) override;

    double origin[3] = {0.0, 0.0, 0.0};
    double normal[3] = {0.0, 0.0, 1.0};
    double xDir[3] = {1.0, 0.0, 0.0};
};
