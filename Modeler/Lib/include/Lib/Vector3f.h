// CVector3f: three floats for drawable geometry, texture spaces and angle work. A plain value
// without a base class, so that arrays of it are packed. Compares with a tolerance of 0.0001.
#pragma once

#include "Lib/Coord.h"

class CVector3f {
public:
    constexpr CVector3f() = default;
    constexpr CVector3f(float px, float py, float pz) : x(px), y(py), z(pz) {}
    CVector3f(double px, double py, double pz) : x(float(px)), y(float(py)), z(float(pz)) {}

    static const CVector3f UnitX;
    static const CVector3f UnitY;
    static const CVector3f UnitZ;
    static const CVector3f Zero;

    void FromCoord(const CCoord& point);
    void ToCoordOut(CVector3f& target) const { target = *this; }
    operator CCoord() const { return CCoord(x, y, z); }

    CVector3f operator+(const CVector3f& other) const { return {x + other.x, y + other.y, z + other.z}; }
    CVector3f operator-(const CVector3f& other) const { return {x - other.x, y - other.y, z - other.z}; }
    CVector3f operator*(float s) const { return {x * s, y * s, z * s}; }
    CVector3f operator-() const { return {-x, -y, -z}; }
    CVector3f& operator+=(const CVector3f& other);
    CVector3f& operator-=(const CVector3f& other);
    CVector3f& AddValues(float dx, float dy, float dz);

    float Dot(const CVector3f& other) const { return x * other.x + y * other.y + z * other.z; }
    CVector3f Cross(const CVector3f& other) const;
    // other + (this - other) * t.
    CVector3f Lerp(float t, const CVector3f& other) const;
    float Length() const;
    // In place; a zero vector gives non-finite components.
    void Normalize();
    BOOL IsZero() const { return Length() < 0.0001f; }
    BOOL IsEqual(const CVector3f& other) const { return (other - *this).IsZero(); }

    // The foot of the perpendicular from this point on the plane through point with normal n; the
    // second form also gives the parameter t of foot = this + n * t.
    CVector3f ProjectOntoPlane(const CVector3f& n, const CVector3f& point) const;
    CVector3f ProjectOntoPlane(const CVector3f& n, const CVector3f& point, float* t) const;
    // The foot of the perpendicular from this point on the line through point with direction n.
    CVector3f ProjectOntoLine(const CVector3f& n, const CVector3f& point) const;
    // The perpendicular from that line to this point.
    CVector3f OffsetFromLine(const CVector3f& n, const CVector3f& point) const;

    // Local coordinates in the right-handed frame at origin with X along xAxis and the XY plane
    // through yHint, and back.
    CVector3f ToLocal(const CVector3f& origin, const CVector3f& xAxis, const CVector3f& yHint) const;
    CVector3f ToWorld(const CVector3f& origin, const CVector3f& xAxis, const CVector3f& yHint) const;
    // Azimuth from local X towards local Y and elevation of the direction to this point, in degrees.
    void DirectionAngles(const CVector3f& origin, const CVector3f& xAxis, const CVector3f& yHint, double* azimuth,
                         double* elevation) const;

    // In place: b degrees about Y, then a degrees about Z, computed in double.
    void Rotate(double a, double b);
    // In place: angle degrees about the line through point with direction n, from the offset s
    // towards n x s; a point on the line stays.
    void RotateAbout(double angle, const CVector3f& n, const CVector3f& point);

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Constant from program start, before any dynamic initialisation reads them.
inline constexpr CVector3f CVector3f::UnitX{1.0f, 0.0f, 0.0f};
inline constexpr CVector3f CVector3f::UnitY{0.0f, 1.0f, 0.0f};
inline constexpr CVector3f CVector3f::UnitZ{0.0f, 0.0f, 1.0f};
inline constexpr CVector3f CVector3f::Zero{0.0f, 0.0f, 0.0f};
