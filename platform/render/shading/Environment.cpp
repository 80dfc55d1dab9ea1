/*
 * Answers two questions for a traced ray: which colour it sees when it meets nothing, and how the
 * space in front of a hit alters the colour found there. Composite backgrounds pass the query on
 * to other backgrounds: one picks by ray kind, another splits rays at the camera plane and
 * re-projects them before asking. The remaining backgrounds compute a colour directly from the
 * screen position or the direction. Foregrounds derive a blend weight from distance, height or
 * screen position and mix their own colour over the incoming one. Evaluation writes no member, so
 * a result depends only on the query and the constructor's values.
 */
#include "shading/Environment.h"

#include "shading/Noise.h"

#include <cmath>

namespace lw {

namespace {

// Path length scale up to which a ray with nothing in front counts as passing through fog.
constexpr float kFarFog = 1e7f;

}  // namespace

// The kind is used directly as an array index, so the order of RayKind must match the order in
// which the constructor fills m_shaders. An empty slot gives black.
Rgb RayCubeBackground::Colour(const BackgroundQuery& query) const
{
    const BackgroundEval* shader = m_shaders[int(query.kind)];
    if (!shader)
        return Rgb(0);
    // The inner shader sees the ray as it is; only the choice of shader depends on its kind.
    return shader->Colour(query);
}

// The match is exact and case-sensitive; any other name, the empty one included, gives None, which
// leaves black past the plane's edges.
Extrapolation ExtrapolationFromName(const std::string& name)
{
    if (name == "smear")
        return Extrapolation::Smear;
    if (name == "tile")
        return Extrapolation::Tile;
    return Extrapolation::None;
}

// The plane pointers are borrowed and never deleted here, so both backgrounds must outlive this
// object. The ray cube is copied, but its shader pointers are borrowed too.
TwoPlanesBackground::TwoPlanesBackground(const BackgroundEval* front, Extrapolation frontExtrapolation,
                                         const BackgroundEval* back, Extrapolation backExtrapolation,
                                         const RayCubeBackground& rays, bool hasRayShader[4])
    : m_front(front), m_back(back), m_frontExtrapolation(frontExtrapolation), m_backExtrapolation(backExtrapolation),
      m_rays(rays)
{
    for (int i = 0; i < 4; ++i)
        m_hasRayShader[i] = hasRayShader[i];
}

Rgb TwoPlanesBackground::Plane(const BackgroundEval* plane, Extrapolation extrapolation,
                               const BackgroundQuery& query, const Vec3& direction) const
{
    if (!plane)
        return Rgb(0);
    BackgroundQuery onPlane;
    // Whatever kind arrived, the plane is asked as for a camera ray, so a ray cube used as a plane
    // answers with its first shader.
    onPlane.kind = RayKind::Camera;
    onPlane.direction = direction;
    onPlane.camera = query.camera;
    if (query.kind == RayKind::Camera && query.onScreen) {
        onPlane.onScreen = true;
        onPlane.across = query.across;
        onPlane.down = query.down;
    } else if (query.camera) {
        // Rays without a screen position of their own get one by projecting their direction
        // through the camera. If that fails, or there is no camera, the plane has only the
        // direction to go by and extrapolation is skipped.
        onPlane.onScreen = query.camera->Project(direction, onPlane.across, onPlane.down);
    }
    if (onPlane.onScreen) {
        const auto extend = [extrapolation](float& v) {
            // Both edges count as inside, so exactly 1 is not wrapped to 0 when tiling. At 1.25,
            // Smear gives 1, Tile 0.25, and None makes the result black.
            if (v >= 0 && v <= 1)
                return true;
            if (extrapolation == Extrapolation::Smear)
                v = Clamp01(v);
            else if (extrapolation == Extrapolation::Tile)
                v = Fraction(v);
            else
                return false;
            return true;
        };
        if (!extend(onPlane.across) || !extend(onPlane.down))
            return Rgb(0);
    }
    return plane->Colour(onPlane);
}

Rgb TwoPlanesBackground::Colour(const BackgroundQuery& query) const
{
    // The flag decides, not the pointer: a flagged kind whose shader is null gives black instead
    // of falling through to the planes.
    if (m_hasRayShader[int(query.kind)])
        return m_rays.Colour(query);
    const bool behindCamera = query.camera && Dot(query.direction, query.camera->forward) < 0;
    if (!behindCamera)
        return Plane(m_back, m_backExtrapolation, query, query.direction);
    // The front plane shows as if seen in a mirror at the camera.
    const Vec3 mirrored = query.direction - query.camera->forward * (2 * Dot(query.direction, query.camera->forward));
    BackgroundQuery turned = query;
    // The screen position belongs to the unmirrored ray, so it is dropped to make Plane project
    // the mirrored direction.
    turned.onScreen = false;
    return Plane(m_front, m_frontExtrapolation, turned, mirrored);
}

Rgb GraduatedBackground::Colour(const BackgroundQuery& query) const
{
    // Off screen, straight up gives 0 (top), the horizon 0.5 and straight down 1 (bottom). The
    // clamp keeps rounding in Normalize from pushing asin out of its domain.
    const float t = query.onScreen ? Clamp01(query.down)
                                   : 0.5f - std::asin(std::clamp(Normalize(query.direction).z, -1.0f, 1.0f)) / kPi;
    return Mix(m_top, m_bottom, t);
}

Rgb ImageBackground::Colour(const BackgroundQuery& query) const
{
    if (!m_picture)
        return Rgb(0.75f);
    if (!query.onScreen || !query.camera)
        return m_picture->Average();
    const float outW = float(query.camera->width), outH = float(query.camera->height);
    // Output pixels about the centre, turned back by the picture's rotation.
    float x = (query.across - 0.5f) * outW, y = (query.down - 0.5f) * outH;
    if (m_rotation != 0) {
        const float c = std::cos(m_rotation), s = std::sin(m_rotation);
        const float rx = c * x + s * y, ry = -s * x + c * y;
        x = rx;
        y = ry;
    }
    float spanW = float(m_picture->width), spanH = float(m_picture->height);
    if (m_scaled) {
        if (m_keepAspect) {
            // The smaller ratio fits the whole picture inside. For 400x300 on 1600x900, k is 3 and
            // the span 1200x900; the left output edge, x = -800, then gives s = -0.17 and is
            // black.
            const float k = std::min(outW / spanW, outH / spanH);
            spanW *= k;
            spanH *= k;
        } else {
            spanW = outW;
            spanH = outH;
        }
    }
    const float s = x / spanW + 0.5f, t = y / spanH + 0.5f;
    if (s < 0 || s > 1 || t < 0 || t > 1)
        return Rgb(0);
    return m_picture->Sample(s, t, false);
}

Rgb CloudsBackground::Colour(const BackgroundQuery& query) const
{
    const Vec3 d = Normalize(query.direction);
    // This keeps the division by d.z below bounded. The horizon fade starts from zero at the same
    // 0.02, so no seam shows.
    if (d.z <= 0.02f)
        return m_sky;
    // The sky as a plane above the scene.
    const Vec3 onPlane = Vec3(d.x / d.z, d.y / d.z, 0) * (2 / m_scale);
    const float cover = SmoothStep(0.45f, 0.75f, 0.5f + 0.5f * FractalNoise(onPlane, m_detail));
    // Thinner towards the horizon.
    return Mix(m_sky, m_clouds, cover * SmoothStep(0.02f, 0.2f, d.z));
}

Rgb DepthCueForeground::Apply(const Rgb& colour, const ForegroundQuery& query) const
{
    float f = 1;
    // Near 100 and far 300 give 0.25 at distance 150. When far is not beyond near, the blend
    // becomes a step at far, avoiding a division by zero.
    if (std::isfinite(query.distance))
        f = m_far > m_near ? Clamp01((query.distance - m_near) / (m_far - m_near)) : (query.distance >= m_far ? 1.0f : 0.0f);
    return Mix(colour, m_colour, f);
}

Rgb FogForeground::Apply(const Rgb& colour, const ForegroundQuery& query) const
{
    const float f = std::isfinite(query.distance) ? 1 - std::exp(-query.distance / m_distance) : 1;
    return Mix(colour, m_colour, f);
}

GroundFogForeground::GroundFogForeground(float distance, float height, const Rgb& colour, const Vec3& groundPoint,
                                         const Vec3& groundNormal)
    : m_distance(distance > 0 ? distance : 1000), m_height(height), m_colour(colour), m_point(groundPoint)
{
    m_normal = Normalize(groundNormal);
    if (Length(m_normal) == 0)
        m_normal = {0, 0, 1};
}

Rgb GroundFogForeground::Apply(const Rgb& colour, const ForegroundQuery& query) const
{
    const float end = std::isfinite(query.distance) ? query.distance : kFarFog;
    const float h0 = Dot(query.origin - m_point, m_normal);
    const float rise = Dot(query.direction, m_normal);
    // The part of [0, end] where the height is at most the fog's.
    float inFog;
    // A ray nearly parallel to the ground never usefully crosses the fog's top, so its starting
    // height decides for the whole path.
    if (std::fabs(rise) < 1e-9f) {
        inFog = h0 <= m_height ? end : 0;
    } else {
        const float crossing = (m_height - h0) / rise;
        // Rising rays are in fog before the crossing, falling ones after it. With height 100, h0
        // 300, rise -0.5 and end 1000, the crossing is at 400 and 600 lies in fog.
        inFog = rise > 0 ? std::clamp(crossing, 0.0f, end) : end - std::clamp(crossing, 0.0f, end);
    }
    return Mix(colour, m_colour, 1 - std::exp(-inFog / m_distance));
}

Rgb SnowForeground::Apply(const Rgb& colour, const ForegroundQuery& query) const
{
    constexpr int kLayers = 4;
    float cover = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        const float spacing = m_near + (m_far - m_near) * float(layer) / (kLayers - 1);
        if (!(spacing > 0))
            continue;
        // Scaling by spacing makes the shift the same share of a cell in every layer.
        const float wobble = m_noiseAmplitude * spacing *
                             Noise(Vec3(query.across / m_noiseScale, query.down / m_noiseScale, float(layer) * 7.1f));
        const float x = (query.across + wobble) / spacing, y = (query.down + wobble) / spacing;
        const float cx = std::floor(x), cy = std::floor(y);
        // The hash depends only on cell and layer, so a flake keeps its place from pixel to pixel.
        // Going through int first keeps negative cells well defined.
        const uint32_t h = Hash(uint32_t(int(cx)), uint32_t(int(cy)), uint32_t(layer), 0x5A0u);
        if (UnitFloat(h) >= m_density)
            continue;
        // A flake at a random place of its cell.
        const float fx = cx + 0.2f + 0.6f * UnitFloat(Hash(h, 1)), fy = cy + 0.2f + 0.6f * UnitFloat(Hash(h, 2));
        const float radius = m_size * 0.5f;
        const float d = std::sqrt((x - fx) * (x - fx) + (y - fy) * (y - fy));
        // Taking the maximum keeps overlapping flakes from adding up past full cover.
        cover = std::max(cover, 1 - SmoothStep(radius * 0.6f, radius, d));
    }
    return Mix(colour, m_colour, cover);
}

Rgb FogLightForeground::Apply(const Rgb& colour, const ForegroundQuery& query) const
{
    if (!query.lights || m_density <= 0)
        return colour;
    const float length = std::isfinite(query.distance) ? query.distance : kFarFog;
    const float glow = 1 - std::exp(-m_density * length / 100);
    // Light at the middle of the path stands for the light along it.
    const Vec3 middle = query.origin + query.direction * std::min(length, 1e5f) * 0.5f;
    Rgb scattered;
    for (const Light& light : *query.lights) {
        Vec3 towards;
        float distance;
        Rgb arriving;
        if (light.Illuminate(middle, towards, distance, arriving))
            scattered += arriving;
    }
    return colour * (1 - glow) + scattered * glow;
}

}  // namespace lw
