/*
 * Builds repeatable gradient noise from a hash of whole-number cells, with no stored table but the
 * gradients. Noise blends the contributions of the eight corners around a point, each from Corner,
 * which picks its gradient through Hash. FractalNoise and Turbulence add up Noise at doubling
 * frequency and halving strength. There is no state, so equal inputs give equal results.
 */
#include "shading/Noise.h"

#include <array>
#include <cmath>

namespace lw {

namespace {

// The twelve edge directions of a cube: the classic gradient set.
constexpr std::array<Vec3, 12> kGradients {Vec3(1, 1, 0), Vec3(-1, 1, 0), Vec3(1, -1, 0), Vec3(-1, -1, 0),
                                           Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1),
                                           Vec3(0, 1, 1), Vec3(0, -1, 1), Vec3(0, 1, -1), Vec3(0, -1, -1)};

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a visible crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Corner(int x, int y, int z, float dx, float dy, float dz)
{
    // Negative cell numbers wrap to large unsigned words, which hash just as well.
    const Vec3& g = kGradients[Hash(uint32_t(x), uint32_t(y), uint32_t(z)) % 12];
    return g.x * dx + g.y * dy + g.z * dz;
}

}  // namespace

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e)
{
    // The words folded into 64 bits by odd multipliers, then one strong finaliser (splitmix64's).
    uint64_t h = (uint64_t(a) * 0x9E3779B97F4A7C15ULL) ^ (uint64_t(b) * 0xC2B2AE3D27D4EB4FULL) ^
                 (uint64_t(c) * 0x165667B19E3779F9ULL) ^ (uint64_t(d) * 0x27D4EB2F165667C5ULL) ^
                 (uint64_t(e) * 0x94D049BB133111EBULL);
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBULL;
    h ^= h >> 31;
    return uint32_t(h >> 32);
}

float Noise(const Vec3& p)
{
    // Converting an infinity or NaN to int is undefined, so such points give 0.
    if (!IsFinite(p))
        return 0;
    // Floor, not truncation, keeps the offsets in 0..1 for negative coordinates too: -0.25 lies in
    // cell -1 at offset 0.75.
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int x = int(fx), y = int(fy), z = int(fz);
    const float dx = p.x - fx, dy = p.y - fy, dz = p.z - fz;
    const float u = Fade(dx), v = Fade(dy), w = Fade(dz);
    const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float x00 = lerp(Corner(x, y, z, dx, dy, dz), Corner(x + 1, y, z, dx - 1, dy, dz), u);
    const float x10 = lerp(Corner(x, y + 1, z, dx, dy - 1, dz), Corner(x + 1, y + 1, z, dx - 1, dy - 1, dz), u);
    const float x01 = lerp(Corner(x, y, z + 1, dx, dy, dz - 1), Corner(x + 1, y, z + 1, dx - 1, dy, dz - 1), u);
    const float x11 =
        lerp(Corner(x, y + 1, z + 1, dx, dy - 1, dz - 1), Corner(x + 1, y + 1, z + 1, dx - 1, dy - 1, dz - 1), u);
    return std::clamp(lerp(lerp(x00, x10, v), lerp(x01, x11, v), w), -1.0f, 1.0f);
}

float FractalNoise(const Vec3& p, int octaves)
{
    float sum = 0, amplitude = 0.5f, scale = 1;
    for (int i = 0; i < std::clamp(octaves, 1, 10); ++i) {
        sum += amplitude * Noise(p * scale);
        amplitude *= 0.5f;
        scale *= 2;
    }
    // Doubling brings the first octave to full strength: three octaves weigh 1, 0.5 and 0.25.
    return sum * 2;
}

float Turbulence(const Vec3& p, int octaves)
{
    float sum = 0, amplitude = 0.5f, scale = 1;
    for (int i = 0; i < std::clamp(octaves, 1, 10); ++i) {
        sum += amplitude * std::fabs(Noise(p * scale));
        amplitude *= 0.5f;
        scale *= 2;
    }
    return sum * 2;
}

}  // namespace lw
