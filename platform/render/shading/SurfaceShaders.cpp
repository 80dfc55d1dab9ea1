/*
 * Evaluates colours, transparencies and bumps at a shaded point, from noise, from pictures or from
 * simple patterns. Pattern shaders work from the point in space, and wrapped ones from the texture
 * coordinates that the context supplies. Transparencies return the share of light let through,
 * which DecalColour reverses to get coverage. Bumps describe a height, take its gradient and pass
 * it to TiltNormal, so the surface itself does not move. The evaluators are const and fall back to
 * a plain result when a picture is null.
 */
#include "shading/SurfaceShaders.h"

#include "shading/Noise.h"

#include <cmath>

namespace lw {

namespace {

// The weights sum to 1, so a grey keeps its value.
float Luminance(const Rgb& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Tilts the normal against the gradient of a height field (millimetres over millimetres).
Vec3 TiltNormal(const Vec3& normal, const Vec3& gradient)
{
    // Only the slope along the surface counts: normal (0, 0, 1) with gradient (1, 0, 5) leaves (1,
    // 0, 0) and tilts the normal to about (-0.71, 0, 0.71).
    const Vec3 along = gradient - normal * Dot(gradient, normal);
    const Vec3 tilted = Normalize(normal - along);
    return IsFinite(tilted) && Length(tilted) > 0 ? tilted : normal;
}

// Central differences of a height field at p, one step of h millimetres.
template <class Height>
Vec3 Gradient(const Height& height, const Vec3& p, float h)
{
    return Vec3(height(p + Vec3(h, 0, 0)) - height(p - Vec3(h, 0, 0)),
                height(p + Vec3(0, h, 0)) - height(p - Vec3(0, h, 0)),
                height(p + Vec3(0, 0, h)) - height(p - Vec3(0, 0, h))) /
           (2 * h);
}

constexpr Rgb kCubeLight {0.9f, 0.9f, 0.9f};
constexpr Rgb kCubeDark {0.3f, 0.3f, 0.3f};
constexpr Rgb kGridCell {1, 1, 1};
constexpr Rgb kGridLine {0.2f, 0.2f, 0.2f};
constexpr float kGridLineWidth = 0.05f;

}  // namespace

Rgb WrappedImageColour::Colour(const ShadeContext& at) const
{
    if (!m_picture)
        return Rgb(0.75f);
    const TexturePoint tp = at.Coordinates();
    return m_picture->Sample(tp.s, tp.t);
}

// Rings are 10 units apart at scale 1; a scale of zero or less counts as 1, which keeps the later
// divisions valid.
SimpleWoodColour::SimpleWoodColour(float scale, const Rgb& light, const Rgb& dark, const Vec3& pointOnAxis,
                                   const Vec3& axis, float noise)
    : m_ringSpacing(10 * (scale > 0 ? scale : 1)), m_light(light), m_dark(dark), m_point(pointOnAxis),
      m_noise(noise)
{
    m_axis = Normalize(axis);
    if (Length(m_axis) == 0)
        m_axis = {0, 0, 1};
}

Rgb SimpleWoodColour::Colour(const ShadeContext& at) const
{
    const Vec3 d = at.point - m_point;
    const float radius = Length(d - m_axis * Dot(d, m_axis));
    // Noise shifts the ring count, so the rings waver. At radius 28 with spacing 10 and no noise
    // the count is 2.8, and the fraction 0.8 falls in the fully dark part.
    const float rings = radius / m_ringSpacing + m_noise * FractalNoise(d / (4 * m_ringSpacing), 3);
    // Light early wood, then a narrower dark band.
    const float band = SmoothStep(0.55f, 0.75f, Fraction(rings)) * (1 - SmoothStep(0.9f, 1.0f, Fraction(rings)));
    return Mix(m_light, m_dark, band);
}

Rgb CubesColour::Colour(const ShadeContext& at) const
{
    // A hair inside the surface, so faces lying on cube boundaries keep one colour.
    const Vec3 p = (at.point - at.normal * (m_size * 1e-3f)) / m_size;
    // Floor keeps the pattern alternating across zero; truncation would put -0.5 and 0.5 in the
    // same cell.
    const long parity = long(std::floor(p.x)) + long(std::floor(p.y)) + long(std::floor(p.z));
    return (parity & 1) ? kCubeDark : kCubeLight;
}

Rgb CubesColour::Average() const { return Mix(kCubeLight, kCubeDark, 0.5f); }

Rgb WrappedGridColour::Colour(const ShadeContext& at) const
{
    const TexturePoint tp = at.Coordinates();
    const bool line = Fraction(tp.s * m_cells) < kGridLineWidth || Fraction(tp.t * m_cells) < kGridLineWidth;
    return line ? kGridLine : kGridCell;
}

Rgb WrappedGridColour::Average() const
{
    // The share of a cell covered by either line, with their crossing counted once: 1 - 0.95 *
    // 0.95 = 0.0975.
    const float lineShare = 1 - (1 - kGridLineWidth) * (1 - kGridLineWidth);
    return Mix(kGridCell, kGridLine, lineShare);
}

Rgb DecalColour::Colour(const ShadeContext& at) const
{
    const Rgb base = m_base ? m_base->Colour(at) : Rgb(1);
    if (!m_decal)
        return base;
    ShadeContext inDecal = at;
    // A decal with its own space drops the coordinates carried by the surface; without one it
    // shares the surface's mapping.
    if (m_space) {
        inDecal.space = m_space;
        inDecal.ownCoordinates = nullptr;
    }
    const Rgb coverage = Coverage(inDecal);
    if (coverage.IsBlack())
        return base;
    return Mix(base, DecalColourAt(inDecal), coverage);
}

Rgb DecalColour::Coverage(const ShadeContext& inDecal) const
{
    return m_coverage ? Rgb(1) - m_coverage->Transmission(inDecal) : Rgb(1);
}

// Plain filtering would mix in the colour of masked-out texels at the decal's edge. Here each of
// the four texels is weighted by its coverage as well: a covered red one and an uncovered white
// one at equal weight give pure red, not pink. This applies only to a picture with a transparency;
// other decals are evaluated directly.
Rgb DecalColour::DecalColourAt(const ShadeContext& inDecal) const
{
    const auto* image = dynamic_cast<const WrappedImageColour*>(m_decal);
    const Texture* picture = image ? image->Picture() : nullptr;
    if (!picture || !m_coverage)
        return m_decal ? m_decal->Colour(inDecal) : Rgb(1);
    const TexturePoint tp = inDecal.Coordinates();
    const Texture::Neighbours texels = picture->Around(tp.s, tp.t);
    Rgb sum;
    float total = 0;
    for (int k = 0; k < 4; ++k) {
        if (texels.weight[k] <= 0)
            continue;
        TexturePoint centre = tp;
        centre.s = texels.s[k];
        centre.t = texels.t[k];
        ShadeContext atTexel = inDecal;
        // Points at a variable of this loop pass, so atTexel must not be kept beyond it.
        atTexel.ownCoordinates = &centre;
        const float weight = texels.weight[k] * Coverage(atTexel).Average();
        sum += texels.colour[k] * weight;
        total += weight;
    }
    // With no covered texel there is nothing to average, and the ordinary sample is used.
    return total > 0 ? sum * (1 / total) : m_decal->Colour(inDecal);
}

Rgb DecalColour::Average() const { return m_base ? m_base->Average() : Rgb(1); }

Rgb ErodedTransparency::Transmission(const ShadeContext& at) const
{
    // Brings the noise from -1..1 to 0..1. With coverage 0.5 and fuzz 0.2, values below 0.4 are
    // opaque and values above 0.6 are clear.
    const float v = 0.5f + 0.5f * FractalNoise(at.point / m_scale, 4);
    return Rgb(SmoothStep(m_coverage - m_fuzz / 2, m_coverage + m_fuzz / 2, v));
}

Rgb MaskTransparency::Transmission(const ShadeContext& at) const
{
    // Without a picture the surface is opaque.
    if (!m_mask)
        return Rgb(0);
    const TexturePoint tp = at.Coordinates();
    return Rgb(1 - Clamp01(Luminance(m_mask->Sample(tp.s, tp.t))));
}

Rgb SquareTransparency::Transmission(const ShadeContext& at) const
{
    const TexturePoint tp = at.Coordinates();
    const auto inside = [](float v, float low, float high, float fuzz) {
        // The fuzz is centred on each edge: a minimum of 0.2 with fuzz 0.1 fades in from 0.15 to
        // 0.25.
        return SmoothStep(low - fuzz / 2, low + fuzz / 2, v) * (1 - SmoothStep(high - fuzz / 2, high + fuzz / 2, v));
    };
    const float within = inside(tp.s, m_sMin, m_sMax, m_sFuzz) * inside(tp.t, m_tMin, m_tMax, m_tFuzz);
    return Rgb(1 - Clamp01(m_outside + (m_inside - m_outside) * within));
}

float RoughBump::Height(const Vec3& p) const
{
    float ridge = 1 - Turbulence(p / m_scale, m_detail);
    // Squares the ridge sharpness - 1 times, which narrows the crests: at sharpness 3 a value of
    // 0.5 becomes 0.0625, while 1 stays 1.
    for (int i = 1; i < m_sharpness; ++i)
        ridge *= ridge;
    return m_amplitude * m_scale * ridge;
}

Vec3 RoughBump::Normal(const ShadeContext& at) const
{
    const auto height = [this](const Vec3& p) { return Height(p); };
    return TiltNormal(at.normal, Gradient(height, at.point, m_scale * 0.02f));
}

float CastingBump::Height(const Vec3& p) const
{
    const float casting = m_casting * m_scale * FractalNoise(p / m_scale, m_detail);
    // The offset keeps the dents from lining up with the casting noise when the scales are equal.
    const float dent = 0.5f + 0.5f * Noise(p / m_dentScale + Vec3(17.3f, 5.1f, 9.7f));
    // The noise is at most 1, so dent cannot exceed a threshold of 1 and the division by zero is
    // not reached.
    const float depth = dent > m_threshold ? (dent - m_threshold) / (1 - m_threshold) : 0;
    return casting - m_dented * m_dentScale * 0.1f * depth * depth;
}

Vec3 CastingBump::Normal(const ShadeContext& at) const
{
    const auto height = [this](const Vec3& p) { return Height(p); };
    // The step follows the finer of the two patterns, so neither is stepped over.
    return TiltNormal(at.normal, Gradient(height, at.point, std::min(m_scale, m_dentScale) * 0.02f));
}

Vec3 BumpMap::Normal(const ShadeContext& at) const
{
    if (!m_heights)
        return at.normal;
    const TexturePoint tp = at.Coordinates();
    const float ds = 1.0f / float(m_heights->width), dt = 1.0f / float(m_heights->height);
    const auto h = [&](float s, float t) { return m_amplitude * Luminance(m_heights->Sample(s, t)); };
    // Slopes per unit of s and t, taken one texel to each side; the gradients of s and t then turn
    // them into a slope in space.
    const float slopeS = (h(tp.s + ds, tp.t) - h(tp.s - ds, tp.t)) / (2 * ds);
    const float slopeT = (h(tp.s, tp.t + dt) - h(tp.s, tp.t - dt)) / (2 * dt);
    return TiltNormal(at.normal, tp.gradS * slopeS + tp.gradT * slopeT);
}

}  // namespace lw
