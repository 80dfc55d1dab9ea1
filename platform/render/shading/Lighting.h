// Reflectances and lights: how a surface answers light, and the light arriving at a point.
#pragma once

#include "core/Math.h"
#include "core/ShaderCatalogue.h"

#include <limits>

namespace lw {

// Matte (ambient and Lambert terms), plastic (with a highlight), conductor (with a mirror weighted by the
// Fresnel term of a complex index per channel) and dielectric (mirror and refraction by its index).
struct Reflectance {
    ShaderKind kind = ShaderKind::Matte;
    float ambient = 1, diffuse = 1, specular = 0, mirror = 0, roughness = 0.1f, transmission = 0, index = 1;
    Rgb specularColour {1, 1, 1};
    Rgb refraction, absorption;   // conductors, per channel

    // The exponent of the highlight from the roughness.
    float Shininess() const
    {
        const float r = std::clamp(roughness, 0.01f, 1.0f);
        return std::min(2 / (r * r), 10000.0f);
    }
    // The share reflected as a mirror at the angle whose cosine is given: complex Fresnel for conductors,
    // dielectric Fresnel for dielectrics, none for the others.
    Rgb MirrorFresnel(float cosine) const;
    bool Mirrors() const { return mirror > 0 && (kind == ShaderKind::Conductor || kind == ShaderKind::Dielectric); }
    bool Refracts() const { return kind == ShaderKind::Dielectric && transmission > 0; }
};

float FresnelConductor(float cosine, float eta, float k);
float FresnelDielectric(float cosine, float index);

struct Light {
    ShaderKind kind = ShaderKind::AmbientLight;
    Rgb radiance;                  // intensity x colour
    Vec3 location;
    Vec3 direction;                // distant and spot: the way the light travels
    int fallOff = 1;               // 1 constant, 2 inverse distance, 3 inverse square (metres)
    float cosOuter = -1, cosInner = -1, beam = 0;
    bool shadows = false;          // LiLightCreateShadow and its "shadows" argument
    int quality = 1;               // shadow rays
    float softness = 0;            // angular radius of the light, degrees
    float softnessTangent = 0;     // its tangent, for the shadow rays
    Vec3 across, along;            // distant lights: unit vectors at right angles to the way to the light

    // The light reaching point: the unit direction towards the light, the distance to it (infinite for a
    // distant light) and the radiance before shadows. False for an ambient light or a point outside a spot.
    bool Illuminate(const Vec3& point, Vec3& towards, float& distance, Rgb& arriving) const;
    // A direction and distance towards a point of the light's disk, for the shadow ray of the sample
    // (u, v in [0, 1)).
    void ShadowTarget(const Vec3& point, const Vec3& towards, float distance, float u, float v, Vec3& ray,
                      float& rayLength) const;
};

constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline void Light::ShadowTarget(const Vec3& point, const Vec3& towards, float distance, float u, float v,
                                Vec3& ray, float& rayLength) const
{
    rayLength = distance;
    ray = towards;
    if (softness <= 0)
        return;
    // A point of a disk of the light's angular size, seen from the shaded point.
    Vec3 a = across, b = along;
    if (kind != ShaderKind::DistantLight)
        OrthonormalBasis(towards, a, b);
    const float radius = softnessTangent * std::sqrt(u);
    const float angle = 2 * kPi * v;
    ray = Normalize(towards + a * (radius * std::cos(angle)) + b * (radius * std::sin(angle)));
}

}  // namespace lw
