// The ray-traced picture: camera rays through each pixel's samples, direct light from every light with
// shadow rays, mirror and refraction rays to the style's depth, see-through surfaces continuing the ray,
// the background where nothing is met and the foreground along camera rays. Every random choice is a
// hash of the pixel, sample, bounce and purpose, so a picture does not depend on threads or runs.
#pragma once

#include "scene/RenderScene.h"
#include "trace/Styles.h"

namespace lw {

// Samples a pixel at most.
constexpr int kMaxSamples = 64;

class Integrator {
public:
    Integrator(const RenderScene& scene, const Style& style, int samples);

    // Red, green, blue and coverage of the pixel (x, y of the output), each 0 to 1.
    void Pixel(int x, int y, float rgba[4]) const;
    int Samples() const { return m_samples; }

private:
    struct Sample {
        uint32_t x, y, index;
    };
    struct Hit;

    // The nearest surface seen along the ray; the backs of one-sided surfaces are passed unless bothSides.
    bool Intersect(const Vec3& origin, const Vec3& direction, float tNear, float tFar, Hit& hit,
                   bool bothSides = false) const;
    // Per channel, how much light the surface at the hit lets through.
    Rgb Transmission(const Hit& hit) const;
    // What a ray sees; coverage (for camera rays) is how much of it the surfaces met hold back.
    Rgb Radiance(Vec3 origin, const Vec3& direction, float tNear, float tFar, RayKind kind, int depth,
                 const Sample& sample, float across, float down, float* coverage) const;
    Rgb Shade(const Hit& hit, const Vec3& direction, RayKind kind, int depth, const Sample& sample) const;
    // The share of the light's light that reaches the point past what lies between.
    Rgb Visibility(const Vec3& origin, const Light& light, const Vec3& towards, float distance, int lightIndex,
                   const Sample& sample, int depth) const;
    Rgb Transmittance(const Vec3& origin, const Vec3& direction, float length) const;
    Rgb Background(RayKind kind, const Vec3& direction, float across, float down, bool onScreen) const;

    const RenderScene& m_scene;
    const SceneGeometry& m_geometry;
    const Style& m_style;
    int m_samples;
    int m_grid;   // samples lie in a grid of m_grid x m_grid cells of the pixel
};

}  // namespace lw
