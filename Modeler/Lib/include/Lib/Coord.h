// CCoord: a point or free vector of three doubles, in millimetres. Tolerant comparisons use the
// kit's length tolerance dbEps, read at each comparison.
#pragma once

#include "Object.h"

class CArchive;
class CMatrix;
class CVector;

class CCoord : public CObject {
    DECLARE_SERIAL(CCoord)
public:
    CCoord() = default;
    CCoord(double px, double py, double pz) : x(px), y(py), z(pz) {}
    CCoord(const CCoord& other) : CObject(), x(other.x), y(other.y), z(other.z) {}
    explicit CCoord(const CVector& other);
    CCoord& operator=(const CCoord& other) { return SetValues(other); }

    CCoord& SetValues(const CCoord& other);
    CCoord& SetValues(const CVector& other);

    // In place; each returns this point.
    CCoord& Add(const CCoord& other);
    CCoord& Subtract(const CCoord& other);
    CCoord& MultiplyBy(double s);
    CCoord& DivideBy(double s);   // a zero divisor gives non-finite values

    CCoord Plus(const CCoord& other) const;
    CCoord Minus(const CCoord& other) const;
    CCoord Times(double s) const;
    CCoord DividedBy(double s) const;

    // Change this point in place and return a copy of the result.
    CCoord Scale(double s);
    CCoord Negate();
    CCoord UnitCopy();   // normalised with the kit's clUnitVector

    // 1 when every coordinate differs by at most dbEps.
    BOOL IsEqual(const CCoord& other) const;
    BOOL IsDifferent(const CCoord& other) const { return !IsEqual(other); }
    double Distance(const CCoord& other) const;
    // The cross product this x other.
    CCoord Cross(const CCoord& other) const;

    // The row vector (x, y, z, 1) times the matrix, divided by the weight unless it is within dbEps of 1.
    CCoord Transform(const CMatrix& matrix) const;
    // Moved by distance along the direction at angle radians in the x-y plane.
    CCoord OffsetPolar(double angle, double distance) const;
    // In place: b degrees about the Y axis, then a degrees about the Z axis.
    void Rotate(double a, double b);

    void Serialize(CArchive& ar) override;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The stored form of a point inside the classes that embed one: x, y, z as three doubles.
void ReadCoord(CArchive& ar, CCoord& point);
void WriteCoord(CArchive& ar, const CCoord& point);

// Two-angle rotation of a triple: b degrees about Y, then a degrees about Z.
void RotateTriple(double a, double b, double& x, double& y, double& z);
