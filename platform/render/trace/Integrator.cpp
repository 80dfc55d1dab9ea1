/*
 * Traces one pixel at a time: Pixel averages Radiance over the samples, and Radiance follows a ray
 * through see-through surfaces, adding what Shade returns at the hits Intersect finds. Shade
 * gathers the lights through Visibility and Transmittance, then calls Radiance again for mirrored
 * and refracted rays until the style's depth ends the recursion. Passing a see-through surface
 * does not count towards that depth. The methods change no member, and scene, geometry and style
 * are held by reference, so they must outlive the integrator.
 */
#include "trace/Integrator.h"

#include "shading/Noise.h"
#include "trace/Rays.h"

#include <cmath>

namespace lw {

namespace {

// What the random numbers are for, so that each use draws its own.
enum Purpose : uint32_t { kPixelX = 1, kPixelY, kShadowU, kShadowV, kGlossU, kGlossV };

// See-through surfaces a ray passes at most before it counts as blocked.
constexpr int kMaxPasses = 64;

// Equal arguments give equal numbers, so a new use of chance needs a purpose, or a bounce number,
// of its own.
float Random(uint32_t x, uint32_t y, uint32_t sample, uint32_t bounce, uint32_t purpose)
{
    return UnitFloat(Hash(x, y, sample, bounce, purpose));
}

// Distance a new ray keeps from the surface it leaves, growing with the size of the coordinates.
float SurfaceOffset(const Vec3& p)
{
    // A coordinate of 1000 gives about 0.1, the origin 0.0001. A fixed small distance would be
    // lost in float rounding far from the origin, and the new ray would meet its own surface
    // again.
    return 1e-4f * (1 + std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}));
}

// Both vectors must be unit length and the normal must face the incoming ray; eta is the
// refractive index on the incoming side over that on the other. On total reflection it answers
// false and leaves out untouched.
bool Refract(const Vec3& incoming, const Vec3& normal, float eta, Vec3& out)
{
    const float cosi = -Dot(incoming, normal);
    // The squared cosine of the refracted angle. With eta 1.5 and cosi 0.5 it is 1 - 2.25 * 0.75 =
    // -0.69, so no ray passes; with cosi 1 it is 1 and the ray goes straight on.
    const float k = 1 - eta * eta * (1 - cosi * cosi);
    if (k < 0)
        return false;
    out = Normalize(incoming * eta + normal * (eta * cosi - std::sqrt(k)));
    return true;
}

}  // namespace

// Filled by Intersect, read only after it answers true; its scalars are left unset until then, so that
// the hit of every pass of every ray costs no clearing.
struct Integrator::Hit {
    float t;
    Vec3 point;
    Vec3 geometric;   // facing the side the ray came from
    Vec3 shading;     // the same side
    bool front;
    // Indexes both the geometry's pieces and the scene's piece shadings, which must stay in the
    // same order.
    uint32_t piece;
    TexturePoint ownCoordinates;   // set for pieces of trees
    // Not owned: this and shadingOf point into the geometry and the scene.
    const SurfacePiece* surface;
    const PieceShading* shadingOf;

    // For a tree the context points at this hit's own coordinates, so it must not be used after
    // the hit is gone.
    ShadeContext Context() const
    {
        ShadeContext at;
        at.point = point;
        at.normal = shading;
        at.space = shadingOf->space;
        at.ownCoordinates = surface->tree ? &ownCoordinates : nullptr;
        return at;
    }
};

Integrator::Integrator(const RenderScene& scene, const Style& style, int samples)
    : m_scene(scene), m_geometry(*scene.geometry), m_style(style),
      m_samples(style.usesSamples ? std::clamp(samples, 1, kMaxSamples) : 1)
{
    // The smallest grid with a cell for each sample: 4 samples give 2, 5 give 3.
    m_grid = 1;
    while (m_grid * m_grid < m_samples)
        ++m_grid;
}

bool Integrator::Intersect(const Vec3& origin, const Vec3& direction, float tNear, float tFar, Hit& hit,
                           bool bothSides) const
{
    if (!m_geometry.bvh || m_geometry.pieceOf.empty())
        return false;
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit rh;
    float from = tNear;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // Set up afresh in each pass, because Embree overwrites the ray's far end and the hit.
        SetRayHit(rh, origin, direction, from, tFar);
        rtcIntersect1(m_geometry.bvh, &context, &rh);
        if (rh.hit.geomID == RTC_INVALID_GEOMETRY_ID)
            return false;
        // Only the primitive number is used, so it must count triangles in the order of indices
        // and pieceOf.
        const uint32_t triangle = rh.hit.primID;
        const uint32_t* v = &m_geometry.indices[size_t(triangle) * 3];
        const uint32_t pieceIndex = m_geometry.pieceOf[triangle];
        const SurfacePiece& piece = m_geometry.pieces[pieceIndex];
        const PieceShading& shading = m_scene.pieces[pieceIndex];
        // Embree's u and v weigh the second and third corners, and the first gets the rest: 0.2
        // and 0.3 leave it 0.5.
        const float u = rh.hit.u, w = rh.hit.v, b0 = 1 - u - w;
        hit.t = rh.ray.tfar;
        hit.point = origin + direction * hit.t;
        Vec3 n = piece.normals == NormalKind::Interpolated
                     ? Normalize(m_geometry.VertexNormal(v[0]) * b0 + m_geometry.VertexNormal(v[1]) * u +
                                 m_geometry.VertexNormal(v[2]) * w)
                     : piece.ShapeNormal(hit.point);
        Vec3 g = Normalize(Vec3(rh.hit.Ng_x, rh.hit.Ng_y, rh.hit.Ng_z));
        // Corner normals can cancel out to nothing; the triangle's own normal then stands in.
        if (Dot(n, n) == 0 || !IsFinite(n))
            n = g;
        // The shading normal decides which side is the front, so the winding of the triangle does
        // not matter.
        if (Dot(g, n) < 0)
            g = -g;
        hit.front = Dot(direction, g) < 0;
        if (!hit.front && !shading.twoSided && !bothSides) {
            // The back of a one-sided surface is not seen.
            from = hit.t + SurfaceOffset(hit.point);
            continue;
        }
        if (!hit.front) {
            g = -g;
            n = -n;
        }
        // A shading normal turned away from the ray would light the surface from behind.
        if (Dot(n, direction) > 0)
            n = Normalize(n - direction * (1.01f * Dot(n, direction)));
        // Neither normal now points along the ray. With a unit direction, a dot product of 0.1 has
        // become 0.1 - 0.101 = -0.001 before normalizing.
        hit.geometric = g;
        hit.shading = n;
        hit.piece = pieceIndex;
        hit.surface = &piece;
        hit.shadingOf = &shading;
        if (piece.tree) {
            const float* c = m_geometry.coordinates.data();
            hit.ownCoordinates.s = c[v[0] * 2] * b0 + c[v[1] * 2] * u + c[v[2] * 2] * w;
            hit.ownCoordinates.t = c[v[0] * 2 + 1] * b0 + c[v[1] * 2 + 1] * u + c[v[2] * 2 + 1] * w;
        }
        return true;
    }
    return false;
}

void Integrator::Pixel(int x, int y, float rgba[4]) const
{
    Rgb sum;
    float coverage = 0;
    for (int i = 0; i < m_samples; ++i) {
        float fx = 0.5f, fy = 0.5f;
        if (m_samples > 1) {
            // One sample in each cell of a grid over the pixel, at a random place of the cell.
            const int cx = i % m_grid, cy = i / m_grid;
            // With 4 samples, sample 3 has cell (1, 1), and a random 0.5 puts it at (1 + 0.5) / 2
            // = 0.75 across the pixel.
            fx = (float(cx) + Random(uint32_t(x), uint32_t(y), uint32_t(i), 0, kPixelX)) / float(m_grid);
            fy = (float(cy) + Random(uint32_t(x), uint32_t(y), uint32_t(i), 0, kPixelY)) / float(m_grid);
        }
        const float px = float(x) + fx, py = float(y) + fy;
        Vec3 origin, direction;
        float tNear, tFar;
        m_scene.camera.Ray(px, py, origin, direction, tNear, tFar);
        float alpha = 0;
        sum += Radiance(origin, direction, tNear, tFar, RayKind::Camera, 0, {uint32_t(x), uint32_t(y), uint32_t(i)},
                        px / float(m_scene.camera.width), py / float(m_scene.camera.height), &alpha);
        coverage += alpha;
    }
    // Clamped after averaging, so a bright sample keeps its weight: 3 and 0 give 1, where clamping
    // each first would give 0.5.
    const Rgb c = Clamp01(sum * (1.0f / float(m_samples)));
    rgba[0] = c.r;
    rgba[1] = c.g;
    rgba[2] = c.b;
    rgba[3] = Clamp01(coverage / float(m_samples));
}

Rgb Integrator::Background(RayKind kind, const Vec3& direction, float across, float down, bool onScreen) const
{
    if (!m_scene.background)
        return Rgb(0);
    BackgroundQuery query;
    query.kind = kind;
    query.direction = direction;
    query.camera = &m_scene.camera;
    query.onScreen = onScreen;
    query.across = across;
    query.down = down;
    // Bounced rays come with 0, 0 for across and down, so the camera is asked where their
    // direction falls on the picture.
    if (!onScreen)
        query.onScreen = m_scene.camera.Project(direction, query.across, query.down);
    return m_scene.background->Colour(query);
}

Rgb Integrator::Radiance(Vec3 origin, const Vec3& direction, float tNear, float tFar, RayKind kind, int depth,
                         const Sample& sample, float across, float down, float* coverage) const
{
    Rgb result, throughput(1);
    float firstDistance = kInfinity;
    // Only this start moves forward while origin stays put, so hit distances remain measured from
    // the ray's true origin.
    float from = tNear;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        Hit hit;
        if (!Intersect(origin, direction, from, tFar, hit)) {
            result += throughput * Background(kind, direction, across, down, kind == RayKind::Camera);
            break;
        }
        const Rgb transmission = Transmission(hit);
        const Rgb opacity = Rgb(1) - transmission;
        // A wholly clear spot, such as a tree picture where alpha is 0, is neither shaded nor
        // taken as the first distance.
        if (!opacity.IsBlack()) {
            if (!std::isfinite(firstDistance))
                firstDistance = hit.t;
            // Behind one surface that lets half through, a second like it counts 0.5 * 0.5 = 0.25,
            // and the background the remaining 0.25.
            result += throughput * opacity * Shade(hit, direction, kind, depth, sample);
        }
        throughput = throughput * transmission;
        if (throughput.IsBlack()) {
            throughput = Rgb(0);
            break;
        }
        from = hit.t + SurfaceOffset(hit.point);
        // A ray still going after the last pass counts as blocked: it gets no background, and its
        // coverage is 1.
        if (pass == kMaxPasses - 1)
            throughput = Rgb(0);
    }
    // Taken from what was left for the background, before the foreground is applied, so the
    // foreground does not alter coverage.
    if (coverage)
        *coverage = 1 - Clamp01(throughput.Average());
    if (kind == RayKind::Camera && depth == 0 && m_style.foreground && m_scene.foreground) {
        ForegroundQuery query;
        query.origin = origin;
        query.direction = direction;
        query.distance = firstDistance;
        query.across = across;
        query.down = down;
        query.lights = &m_scene.lights;
        result = m_scene.foreground->Apply(result, query);
    }
    return result;
}

Rgb Integrator::Shade(const Hit& hit, const Vec3& direction, RayKind kind, int depth, const Sample& sample) const
{
    const MaterialEval& material = *hit.shadingOf->material;
    ShadeContext at = hit.Context();
    // A bumped normal turned away from the viewer is dropped, and the shading normal stays.
    if (material.bump) {
        const Vec3 bumped = material.bump->Normal(at);
        if (Dot(bumped, direction) < 0)
            at.normal = bumped;
    }
    Rgb colour = Clamp01(material.ColourAt(at));
    if (hit.surface->tree)
        colour = colour * hit.surface->tree->picture->Sample(hit.ownCoordinates.s, hit.ownCoordinates.t, false);
    const Reflectance& r = material.reflectance;
    const Vec3& n = at.normal;
    const Vec3 offsetOrigin = hit.point + hit.geometric * SurfaceOffset(hit.point);
    // Light going on through glass does not light the glass itself.
    const float body = r.Refracts() ? 1 - r.transmission : 1;

    Rgb result = colour * m_scene.ambient * (r.ambient * body);
    for (size_t i = 0; i < m_scene.lights.size(); ++i) {
        const Light& light = m_scene.lights[i];
        Vec3 towards;
        float distance;
        Rgb arriving;
        if (!light.Illuminate(hit.point, towards, distance, arriving))
            continue;
        const float cosine = Dot(n, towards);
        // The second test drops light from behind the actual triangle, which a smoothed or bumped
        // normal may still seem to face.
        if (cosine <= 0 || Dot(hit.geometric, towards) <= 0)
            continue;
        Rgb lit = colour * (r.diffuse * body * cosine);
        // The highlight is scaled neither by the surface colour nor by the cosine.
        if (r.kind != ShaderKind::Matte && r.specular > 0) {
            const Vec3 half = Normalize(towards - direction);
            const float highlight = r.specular * std::pow(std::max(Dot(n, half), 0.0f), r.Shininess());
            const Rgb tint = r.kind == ShaderKind::Plastic     ? r.specularColour
                             : r.kind == ShaderKind::Conductor ? r.MirrorFresnel(Dot(towards, half))
                                                               : Rgb(1);
            lit += tint * highlight;
        }
        // Tested before Visibility, to spare shadow rays where the light would add nothing.
        if (lit.IsBlack())
            continue;
        const Rgb visible = light.shadows && hit.shadingOf->receivesShadows
                                ? Visibility(offsetOrigin, light, towards, distance, int(i), sample, depth)
                                : Rgb(1);
        result += arriving * lit * visible;
    }

    // With a style depth of 2, hits at depths 0 and 1 send further rays, and those at depth 2
    // return direct light only.
    if (depth >= m_style.depth)
        return result;
    const RayKind bounced = kind == RayKind::Camera ? RayKind::Reflected : RayKind::Secondary;
    const float cosView = std::max(Dot(n, -direction), 0.0f);
    if (r.Mirrors()) {
        const Rgb weight = r.MirrorFresnel(cosView) * r.mirror;
        if (!weight.IsBlack()) {
            // Each of these rays may split again at the next mirror: 4 rays become 16 at the
            // second bounce.
            const int rays = m_style.glossy ? m_style.extraSamples : 1;
            Rgb reflected;
            for (int k = 0; k < rays; ++k) {
                Vec3 out = Reflect(direction, n);
                if (m_style.glossy && r.roughness > 0) {
                    // A direction within a cone that widens with the roughness.
                    Vec3 a, b;
                    OrthonormalBasis(out, a, b);
                    // Each depth has eight numbers: ray 2 at depth 1 draws with 11. More than 8
                    // extra samples would run into the next depth's.
                    const uint32_t bounce = uint32_t(depth * 8 + k + 1);
                    // The square root spreads the directions evenly over the cone's disc instead
                    // of crowding its middle. Roughness 1 or more gives a radius of at most 0.5,
                    // about 27 degrees.
                    const float spread = std::min(r.roughness, 1.0f) * 0.5f *
                                         std::sqrt(Random(sample.x, sample.y, sample.index, bounce, kGlossU));
                    const float turn = 2 * kPi * Random(sample.x, sample.y, sample.index, bounce, kGlossV);
                    out = Normalize(out + a * (spread * std::cos(turn)) + b * (spread * std::sin(turn)));
                    // A direction tilted into the surface falls back to the exact mirror
                    // direction.
                    if (Dot(out, hit.geometric) <= 0)
                        out = Reflect(direction, n);
                }
                reflected += Radiance(offsetOrigin, out, 0, kInfinity, bounced, depth + 1, sample, 0, 0, nullptr);
            }
            result += weight * reflected * (1.0f / float(rays));
        }
    }
    if (r.Refracts()) {
        const float fresnel = FresnelDielectric(cosView, r.index);
        // For index 1.5, entering from the front gives 0.67 and leaving through the back gives
        // 1.5.
        const float eta = hit.front ? 1 / r.index : r.index;
        Vec3 out;
        if (fresnel < 1 && Refract(direction, n, eta, out)) {
            // Starts beyond the surface, opposite to the shadow and mirror rays, or the ray would
            // meet the surface it is passing through.
            const Vec3 inside = hit.point - hit.geometric * SurfaceOffset(hit.point);
            result += Radiance(inside, out, 0, kInfinity, RayKind::Refracted, depth + 1, sample, 0, 0, nullptr) *
                      (r.transmission * (1 - fresnel));
        }
    }
    return result;
}

Rgb Integrator::Visibility(const Vec3& origin, const Light& light, const Vec3& towards, float distance,
                           int lightIndex, const Sample& sample, int depth) const
{
    if (!m_style.softShadows || light.softness <= 0) {
        // Stops just short of the light, so that a surface at the light's own place does not block
        // it.
        const float length = std::isfinite(distance) ? distance - SurfaceOffset(origin) : kInfinity;
        return Transmittance(origin, towards, length);
    }
    // The light's shadow rays are shared out over the pixel's samples, each sample taking its own strata.
    const int wanted = light.quality * m_style.extraSamples;
    // Rounded up, so no fewer rays than wanted are cast: 10 over 4 samples gives 3 each and 12
    // strata.
    const int perSample = std::max(1, (wanted + m_samples - 1) / m_samples);
    const int strata = perSample * m_samples;
    Rgb sum;
    for (int k = 0; k < perSample; ++k) {
        // With 3 rays a sample, sample 2 takes strata 6 to 8; a random 0.5 in stratum 6 of 12
        // gives u = 6.5 / 12 = 0.54.
        const int stratum = int(sample.index) * perSample + k;
        const uint32_t bounce = uint32_t(depth * 64 + lightIndex + 1);
        const float u = (float(stratum) + Random(sample.x, sample.y, uint32_t(k), bounce, kShadowU)) / float(strata);
        const float v = Random(sample.x, sample.y, uint32_t(stratum), bounce, kShadowV);
        Vec3 ray;
        float length;
        light.ShadowTarget(origin, towards, distance, u, v, ray, length);
        sum += Transmittance(origin, ray, std::isfinite(length) ? length - SurfaceOffset(origin) : kInfinity);
    }
    return sum * (1.0f / float(perSample));
}

Rgb Integrator::Transmission(const Hit& hit) const
{
    const MaterialEval& material = *hit.shadingOf->material;
    Rgb transmission = material.transparency ? Clamp01(material.transparency->Transmission(hit.Context())) : Rgb(0);
    if (hit.surface->tree) {
        // A picture is clear where its alpha is 0.
        const float alpha = hit.surface->tree->picture->SampleAlpha(hit.ownCoordinates.s, hit.ownCoordinates.t, false);
        // Alpha scales what is held back: an opaque material with alpha 0.25 lets 0.75 through.
        // Shadow rays use this too, so the clear parts of a tree cast no shadow.
        transmission = Rgb(1) - (Rgb(1) - transmission) * alpha;
    }
    return transmission;
}

Rgb Integrator::Transmittance(const Vec3& origin, const Vec3& direction, float length) const
{
    if (!m_geometry.bvh || m_geometry.pieceOf.empty() || length <= 0)
        return Rgb(1);
    // With nothing see-through in the scene any hit blocks the light fully, so one occlusion query
    // does instead of finding the surfaces in order.
    if (!m_scene.anySeeThrough) {
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        RTCRay ray;
        SetRay(ray, origin, direction, 0, length);
        rtcOccluded1(m_geometry.bvh, &context, &ray);
        // Embree sets the far end to minus infinity when something is in the way.
        return ray.tfar < 0 ? Rgb(0) : Rgb(1);
    }
    // Through see-through surfaces the light loses what they hold back.
    Rgb through(1);
    float from = 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        Hit hit;
        // Both sides count here, so a one-sided surface blocks light from behind although a viewer
        // there would not see it.
        if (!Intersect(origin, direction, from, length, hit, true))
            return through;
        through = through * Transmission(hit);
        if (through.IsBlack())
            return Rgb(0);
        from = hit.t + SurfaceOffset(hit.point);
    }
    // Light that has met a surface in every pass counts as blocked, as in Radiance.
    return Rgb(0);
}

}  // namespace lw
