/*
 * Turns a surface point and its normal into picture coordinates s and t, along with the gradients
 * of both per millimetre. The constructors replace unusable sizes and directions, so that Map can
 * divide without checking. The cylindrical and spherical spaces share AxisFrame, whose Turn gives
 * the angle, radius and tangent that their s is built from. ShadeContext::Coordinates chooses
 * which mapping answers for a shading point.
 */
#include "shading/TextureSpaces.h"

#include <cmath>

namespace lw {

namespace {

// NaN fails the comparison and infinity the second test, so both give the fallback.
float Positive(float value, float fallback) { return value > 0 && std::isfinite(value) ? value : fallback; }

// A unit vector at right angles to axis pointing towards direction, or any such vector.
Vec3 Perpendicular(const Vec3& axis, const Vec3& direction)
{
    // Taking away the part along the axis needs a unit axis. A direction that is zero or parallel
    // to it leaves nothing, and a basis vector stands in.
    const Vec3 v = Normalize(direction - axis * Dot(direction, axis));
    if (Length(v) > 0)
        return v;
    Vec3 a, b;
    OrthonormalBasis(axis, a, b);
    return a;
}

}  // namespace

TexturePoint ShadeContext::Coordinates() const
{
    // Coordinates carried by the context win over its space; with neither, pictures are 300 mm
    // wide.
    if (ownCoordinates)
        return *ownCoordinates;
    if (space)
        return space->Map(point, normal);
    static const AutoAxisSpace fallback(300);
    return fallback.Map(point, normal);
}

TexturePoint AutoAxisSpace::Map(const Vec3& p, const Vec3& n) const
{
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    const float k = 1 / m_scale;
    TexturePoint out;
    // Ties go to z first, then x. With a scale of 300 and normal (0, 0, 1), point (150, -75, 0)
    // gives s 0.5 and t 0.25.
    if (az >= ax && az >= ay) {
        out.s = p.x * k;
        out.t = (n.z >= 0 ? -p.y : p.y) * k;
        out.gradS = {k, 0, 0};
        out.gradT = {0, n.z >= 0 ? -k : k, 0};
    } else if (ax >= ay) {
        // Seen from outside, +y runs right on the +x side and left on the -x side.
        const float side = n.x >= 0 ? 1.0f : -1.0f;
        out.s = side * p.y * k;
        out.t = -p.z * k;
        out.gradS = {0, side * k, 0};
        out.gradT = {0, 0, -k};
    } else {
        const float side = n.y >= 0 ? -1.0f : 1.0f;
        out.s = side * p.x * k;
        out.t = -p.z * k;
        out.gradS = {side * k, 0, 0};
        out.gradT = {0, 0, -k};
    }
    return out;
}

ArbitraryPlaneSpace::ArbitraryPlaneSpace(float scale, float aspect, const Vec3& origin, const Vec3& normal,
                                         const Vec3& up)
    : m_origin(origin)
{
    Vec3 n = Normalize(normal);
    if (Length(n) == 0)
        n = {0, 0, 1};
    const Vec3 upright = Perpendicular(n, up);
    // For normal (0, -1, 0) and up (0, 0, 1) the cross product is (-1, 0, 0), so the negation
    // makes s run along +x.
    m_across = -Normalize(Cross(n, upright));
    m_down = -upright;
    m_width = Positive(scale, 10);
    m_height = Positive(m_width * aspect, m_width);
}

TexturePoint ArbitraryPlaneSpace::Map(const Vec3& p, const Vec3&) const
{
    const Vec3 d = p - m_origin;
    TexturePoint out;
    out.s = Dot(d, m_across) / m_width;
    out.t = Dot(d, m_down) / m_height;
    out.gradS = m_across / m_width;
    out.gradT = m_down / m_height;
    return out;
}

AxisFrame::AxisFrame(const Vec3& axisDirection, const Vec3& towardsOrigin)
{
    axis = Normalize(axisDirection);
    if (Length(axis) == 0)
        axis = {0, 0, 1};
    reference = Perpendicular(axis, towardsOrigin);
    side = Cross(axis, reference);
}

float AxisFrame::Turn(const Vec3& d, float& radius, Vec3& tangent) const
{
    const float x = Dot(d, reference), y = Dot(d, side);
    // atan2 gives -pi to pi; a quarter turn backwards, -pi/2, becomes 3 pi/2.
    float angle = std::atan2(y, x);
    if (angle < 0)
        angle += 2 * kPi;
    // The floor keeps the callers' divisions by the radius finite on the axis itself.
    radius = std::max(std::sqrt(x * x + y * y), 1e-6f);
    tangent = Normalize(reference * -y + side * x);
    return angle;
}

// m_originHeight reads m_frame, so m_frame must stay declared before it.
CylindricalSpace::CylindricalSpace(float around, float along, const Vec3& centre, const Vec3& axis, const Vec3& origin)
    : m_centre(centre), m_frame(axis, origin - centre), m_around(Positive(around, 0.2f)), m_along(Positive(along, 20)),
      m_originHeight(Dot(origin - centre, m_frame.axis))
{
}

TexturePoint CylindricalSpace::Map(const Vec3& p, const Vec3&) const
{
    const Vec3 d = p - m_centre;
    float radius;
    Vec3 tangent;
    const float angle = m_frame.Turn(d, radius, tangent);
    TexturePoint out;
    // With "around" 0.25, a quarter turn gives s = 1, so four pictures go round.
    out.s = angle / (2 * kPi) / m_around;
    out.t = -(Dot(d, m_frame.axis) - m_originHeight) / m_along;
    // Along the circle the angle grows by 1 / radius per millimetre.
    out.gradS = tangent / (radius * 2 * kPi * m_around);
    out.gradT = m_frame.axis * (-1 / m_along);
    return out;
}

SphericalSpace::SphericalSpace(float latitudeScale, float longitudeScale, const Vec3& centre, const Vec3& origin,
                               const Vec3& axis)
    : m_centre(centre), m_frame(axis, origin - centre), m_latitude(Positive(latitudeScale, 0.2f)),
      m_longitude(Positive(longitudeScale, 0.2f))
{
}

TexturePoint SphericalSpace::Map(const Vec3& p, const Vec3&) const
{
    const Vec3 d = p - m_centre;
    const float distance = std::max(Length(d), 1e-6f);
    float ring;
    Vec3 tangent;
    const float longitude = m_frame.Turn(d, ring, tangent);
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float polar = std::acos(std::clamp(Dot(d, m_frame.axis) / distance, -1.0f, 1.0f));
    TexturePoint out;
    out.s = longitude / (2 * kPi) / m_longitude;
    out.t = polar / kPi / m_latitude;
    // The ring is the distance from the axis, not from the centre, so s changes faster towards the
    // poles.
    out.gradS = tangent / (ring * 2 * kPi * m_longitude);
    const Vec3 southward = Normalize(Cross(Cross(m_frame.axis, d), d));
    out.gradT = southward / (distance * kPi * m_latitude);
    return out;
}

}  // namespace lw
