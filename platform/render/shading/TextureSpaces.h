// The four texture spaces: auto axis (a picture on each axis plane), arbitrary plane, cylindrical and
// spherical.
#pragma once

#include "shading/Evaluators.h"

namespace lw {

// Projects along the normal's largest axis; pictures read upright on the sides, "scale" mm a picture.
class AutoAxisSpace : public TextureSpaceEval {
public:
    explicit AutoAxisSpace(float scale) : m_scale(scale > 0 ? scale : 300) {}
    TexturePoint Map(const Vec3& point, const Vec3& normal) const override;

private:
    float m_scale;
};

// The picture's top-left corner is "origin" seen from the normal's side; it spans "scale" mm along
// -(normal x up) and scale x "aspect ratio" along -up.
class ArbitraryPlaneSpace : public TextureSpaceEval {
public:
    ArbitraryPlaneSpace(float scale, float aspect, const Vec3& origin, const Vec3& normal, const Vec3& up);
    TexturePoint Map(const Vec3& point, const Vec3& normal) const override;

private:
    Vec3 m_origin;
    Vec3 m_across;   // unit, to the picture's right
    Vec3 m_down;     // unit
    float m_width, m_height;
};

// An axis with the direction of angle 0 about it: towards the origin, at right angles to the axis.
struct AxisFrame {
    AxisFrame(const Vec3& axisDirection, const Vec3& towardsOrigin);
    // The angle about the axis from the origin's side, 0 to 2 pi, of the offset d from a point on the axis;
    // radius receives d's distance from the axis and tangent the unit direction in which the angle grows.
    float Turn(const Vec3& d, float& radius, Vec3& tangent) const;

    Vec3 axis, reference, side;
};

// Angle about the axis from the origin's side: "scale around axis" of a turn a picture; distance along the
// axis from the origin: "scale along axis" mm a picture, downwards.
class CylindricalSpace : public TextureSpaceEval {
public:
    CylindricalSpace(float around, float along, const Vec3& centre, const Vec3& axis, const Vec3& origin);
    TexturePoint Map(const Vec3& point, const Vec3& normal) const override;
    float TurnOfS() const override { return 1 / m_around; }

private:
    Vec3 m_centre;
    AxisFrame m_frame;
    float m_around, m_along, m_originHeight;
};

// Longitude about the axis from the origin's side ("longitude scale" of a turn a picture) and the angle
// from the axis's pole ("latitude scale" of a half turn a picture).
class SphericalSpace : public TextureSpaceEval {
public:
    SphericalSpace(float latitudeScale, float longitudeScale, const Vec3& centre, const Vec3& origin, const Vec3& axis);
    TexturePoint Map(const Vec3& point, const Vec3& normal) const override;
    float TurnOfS() const override { return 1 / m_longitude; }

private:
    Vec3 m_centre;
    AxisFrame m_frame;
    float m_latitude, m_longitude;
};

}  // namespace lw
