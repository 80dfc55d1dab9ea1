/*
 * Implements arithmetic, projections and frame changes for a 3D vector of floats. ProjectOntoPlane
 * carries most of the work: the line projection is derived from it, and ToLocal reads its distance
 * output as coordinates. ToLocal and ToWorld build the same orthonormal frame, so one undoes the
 * other up to rounding. RotateAbout turns a point inside such a frame set up around the axis.
 */
#include "Lib/Vector3f.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

struct Frame {
    CVector3f x, y, z;
};

// X along xAxis, Z normal to xAxis and yHint, Y completing the right-handed frame.
Frame MakeFrame(const CVector3f& xAxis, const CVector3f& yHint)
{
    Frame frame;
    frame.x = xAxis;
    frame.x.Normalize();
    // xAxis and yHint must not be parallel, as their cross product would be zero. For (1,0,0) and
    // (1,1,0), Z is (0,0,1) and Y becomes (0,1,0).
    frame.z = frame.x.Cross(yHint);
    frame.z.Normalize();
    frame.y = frame.z.Cross(frame.x);
    frame.y.Normalize();
    return frame;
}

} // namespace

void CVector3f::FromCoord(const CCoord& point)
{
    x = float(point.x);
    y = float(point.y);
    z = float(point.z);
}

CVector3f& CVector3f::operator+=(const CVector3f& other) { return AddValues(other.x, other.y, other.z); }

CVector3f& CVector3f::operator-=(const CVector3f& other)
{
    x -= other.x;
    y -= other.y;
    z -= other.z;
    return *this;
}

CVector3f& CVector3f::AddValues(float dx, float dy, float dz)
{
    x += dx;
    y += dy;
    z += dz;
    return *this;
}

CVector3f CVector3f::Cross(const CVector3f& other) const
{
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
}

// t weighs this vector: 1 gives this one, 0 gives other.
CVector3f CVector3f::Lerp(float t, const CVector3f& other) const { return other + (*this - other) * t; }

float CVector3f::Length() const { return std::sqrt(x * x + y * y + z * z); }

// Needs a nonzero length; a zero vector would give components that are not numbers.
void CVector3f::Normalize()
{
    const float inverse = 1.0f / Length();
    x *= inverse;
    y *= inverse;
    z *= inverse;
}

CVector3f CVector3f::ProjectOntoPlane(const CVector3f& n, const CVector3f& point) const
{
    float t;
    return ProjectOntoPlane(n, point, &t);
}

// n need not be a unit vector, as t counts in multiples of n. For (0,0,5), n (0,0,2) and point at
// zero, t is -10 / 4 = -2.5 and the foot is (0,0,0).
CVector3f CVector3f::ProjectOntoPlane(const CVector3f& n, const CVector3f& point, float* t) const
{
    *t = -((*this - point).Dot(n)) / n.Dot(n);
    return *this + n * *t;
}

CVector3f CVector3f::ProjectOntoLine(const CVector3f& n, const CVector3f& point) const
{
    // The plane projection removes the part along n; adding that part to point gives the foot on
    // the line.
    return *this + point - ProjectOntoPlane(n, point);
}

CVector3f CVector3f::OffsetFromLine(const CVector3f& n, const CVector3f& point) const
{
    return *this - ProjectOntoLine(n, point);
}

CVector3f CVector3f::ToLocal(const CVector3f& origin, const CVector3f& xAxis, const CVector3f& yHint) const
{
    const Frame frame = MakeFrame(xAxis, yHint);
    CVector3f local;
    ProjectOntoPlane(frame.x, origin, &local.x);
    ProjectOntoPlane(frame.y, origin, &local.y);
    ProjectOntoPlane(frame.z, origin, &local.z);
    // t leads from the point back to the plane, so a point 5 along an axis yields -5; hence the
    // sign change.
    return -local;
}

CVector3f CVector3f::ToWorld(const CVector3f& origin, const CVector3f& xAxis, const CVector3f& yHint) const
{
    const Frame frame = MakeFrame(xAxis, yHint);
    return origin + frame.x * x + frame.y * y + frame.z * z;
}

void CVector3f::DirectionAngles(const CVector3f& origin, const CVector3f& xAxis, const CVector3f& yHint,
                                double* azimuth, double* elevation) const
{
    CVector3f q = ToLocal(origin, xAxis, yHint);
    q.Normalize();
    CVector3f s(q.x, q.y, 0.0f);
    if (!s.IsZero()) {
        s.Normalize();
        // Clamped: a float cosine a rounding step above 1 would give no angle at all.
        *azimuth = std::acos(std::clamp(double(s.Dot(UnitX)), -1.0, 1.0)) * kDegreesPerRadian;
        // acos covers only 0 to 180: direction (0,-1,0) gives 90, which becomes 270.
        if (q.y < 0.0f)
            *azimuth = 360.0 - *azimuth;
        *elevation = -std::asin(std::clamp(double(q.z), -1.0, 1.0)) * kDegreesPerRadian;
        return;
    }
    *azimuth = 0.0;
    *elevation = q.z > 0.0f ? 270.0 : q.z < 0.0f ? 90.0 : 0.0;
}

void CVector3f::Rotate(double a, double b)
{
    double dx = x, dy = y, dz = z;
    RotateTriple(a, b, dx, dy, dz);
    x = float(dx);
    y = float(dy);
    z = float(dz);
}

void CVector3f::RotateAbout(double angle, const CVector3f& n, const CVector3f& point)
{
    const CVector3f foot = ProjectOntoLine(n, point);
    const CVector3f offset = *this - foot;
    const float length = offset.Length();
    CVector3f across = n.Cross(offset);
    CVector3f radial = across.Cross(n);
    if (radial.IsZero())
        return;
    radial.Normalize();
    across.Normalize();
    CVector3f turned = UnitX;
    // In the frame of radial and across, unit X points at the old position; turned and scaled by
    // length, it gives the new one.
    turned.Rotate(angle, 0.0);
    *this = turned.ToWorld(Zero, radial, across) * length + foot;
}
