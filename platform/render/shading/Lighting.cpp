/*
 * Computes how much light surfaces reflect as a mirror and how much light each light source sends
 * to a point. MirrorFresnel picks the conductor or dielectric formula by the reflectance's kind.
 * Illuminate fills in direction, distance and radiance before shadows, and its outputs count only
 * when it returns true. ShadowTarget can then turn that direction and distance into a shadow ray.
 */
#include "shading/Lighting.h"

#include <cmath>

namespace lw {

float FresnelConductor(float cosine, float eta, float k)
{
    // At normal incidence with eta 1.5 and k 0 both polarisations give 0.04, the same as
    // FresnelDielectric with index 1.5.
    const float c = Clamp01(cosine), c2 = c * c, s2 = 1 - c2;
    const float t0 = eta * eta - k * k - s2;
    const float a2b2 = std::sqrt(std::max(t0 * t0 + 4 * eta * eta * k * k, 0.0f));
    const float t1 = a2b2 + c2;
    const float a = std::sqrt(std::max(0.5f * (a2b2 + t0), 0.0f));
    const float t2 = 2 * c * a;
    const float rs = (t1 - t2) / std::max(t1 + t2, 1e-12f);
    const float t3 = c2 * a2b2 + s2 * s2;
    const float t4 = t2 * s2;
    const float rp = rs * (t3 - t4) / std::max(t3 + t4, 1e-12f);
    return Clamp01(0.5f * (rp + rs));
}

float FresnelDielectric(float cosine, float index)
{
    float ci = std::clamp(cosine, -1.0f, 1.0f);
    float etaI = 1, etaT = index > 0 ? index : 1;
    // A negative cosine means the ray leaves the medium, so the two indices change places.
    if (ci < 0) {
        std::swap(etaI, etaT);
        ci = -ci;
    }
    const float st = etaI / etaT * std::sqrt(std::max(0.0f, 1 - ci * ci));
    // Total internal reflection: from inside index 1.5 at cosine -0.7 the sine is about 1.07, and
    // everything is reflected.
    if (st >= 1)
        return 1;
    const float ct = std::sqrt(std::max(0.0f, 1 - st * st));
    const float rParallel = (etaT * ci - etaI * ct) / (etaT * ci + etaI * ct);
    const float rPerpendicular = (etaI * ci - etaT * ct) / (etaI * ci + etaT * ct);
    return (rParallel * rParallel + rPerpendicular * rPerpendicular) / 2;
}

Rgb Reflectance::MirrorFresnel(float cosine) const
{
    if (kind == ShaderKind::Conductor)
        return {FresnelConductor(cosine, refraction.r, absorption.r), FresnelConductor(cosine, refraction.g, absorption.g),
                FresnelConductor(cosine, refraction.b, absorption.b)};
    if (kind == ShaderKind::Dielectric)
        return Rgb(FresnelDielectric(cosine, index));
    return Rgb(0);
}

bool Light::Illuminate(const Vec3& point, Vec3& towards, float& distance, Rgb& arriving) const
{
    switch (kind) {
    case ShaderKind::DistantLight:
        towards = -direction;
        distance = kInfinity;
        arriving = radiance;
        return true;
    case ShaderKind::EyeLight:
    case ShaderKind::PointLight:
    case ShaderKind::SpotLight: {
        const Vec3 d = location - point;
        distance = Length(d);
        // Written as a negation so that a NaN distance is refused along with zero, before the
        // division.
        if (!(distance > 0))
            return false;
        towards = d / distance;
        arriving = radiance;
        if (kind != ShaderKind::EyeLight && fallOff > 1) {
            // Distances are in millimetres; at 2000 the light falls to a half or a quarter. The
            // floor of one millimetre keeps the factor finite.
            const float metres = std::max(distance / 1000, 1e-3f);
            arriving = arriving * (fallOff == 2 ? 1 / metres : 1 / (metres * metres));
        }
        if (kind == ShaderKind::SpotLight) {
            const float c = Dot(-towards, direction);
            if (c <= cosOuter)
                return false;
            // Equal cosines mean a hard-edged cone, with no band to blend over.
            const float edge = cosInner > cosOuter ? SmoothStep(cosOuter, cosInner, c) : 1;
            arriving = arriving * (edge * std::pow(std::max(c, 0.0f), beam));
        }
        return true;
    }
    default:
        return false;
    }
}

}  // namespace lw
