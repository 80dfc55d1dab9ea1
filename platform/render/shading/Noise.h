// Gradient noise of three coordinates in -1..1, and sums of octaves of it, for the procedural shaders.
#pragma once

#include "core/Math.h"

#include <cstdint>

namespace lw {

float Noise(const Vec3& p);
// octaves halving in size and amplitude; the result stays in about -1..1.
float FractalNoise(const Vec3& p, int octaves);
// The same of |noise|: ridged, for cracks and clouds.
float Turbulence(const Vec3& p, int octaves);
// A well-mixed 32-bit hash of the words.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0, uint32_t e = 0);
// A number in [0, 1) from a hash.
inline float UnitFloat(uint32_t hash) { return float(hash >> 8) * (1.0f / 16777216.0f); }

}  // namespace lw
