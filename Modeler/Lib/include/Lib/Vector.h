// CVector: a direction of three doubles, a class of its own with the field order of CCoord, so that
// values copy freely between the two.
#pragma once

#include "Lib/Coord.h"
#include "Object.h"

class CArchive;

class CVector : public CObject {
    DECLARE_SERIAL(CVector)
public:
    CVector() = default;
    CVector(double px, double py, double pz) : x(px), y(py), z(pz) {}
    CVector(const CVector& other) : CObject(), x(other.x), y(other.y), z(other.z) {}
    explicit CVector(const CCoord& other) : x(other.x), y(other.y), z(other.z) {}
    CVector& operator=(const CVector& other);

    // A normalised copy (the kit's clUnitVector); this vector is unchanged.
    CCoord Unit() const;
    // 1 when every component is within dbEps of zero.
    BOOL IsZero() const;

    void Serialize(CArchive& ar) override;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
