// Levenberg-Marquardt over the free parameters of the pinhole (mask bits 0-2 eye, 3-5 rotation,
// 6 field of view) on the pixel error of the pairs.
#pragma once

#include "CamfitModel.h"

namespace camfit {

constexpr int kParameterCount = 7;

void ToParameters(const Pinhole& camera, double params[kParameterCount]);
Pinhole FromParameters(const double params[kParameterCount]);

// Runs to convergence (steps < 0) or that many iterations; answers the refined camera.
Pinhole Refine(const Problem& problem, const Pinhole& start, int mask, int steps);

}   // namespace camfit
