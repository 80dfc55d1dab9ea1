// Starting cameras of the fitting, found without relying on the seed: for points on the ground
// (z = 0) the pose and focal length of the homography, otherwise a sweep of the field of view from
// 10 to 120 degrees with the pose solved at each by orthogonal iteration, the least pixel error kept.
#pragma once

#include "CamfitModel.h"

#include <optional>

namespace camfit {

std::optional<Pinhole> HomographyStart(const Problem& problem);
// The pose at a known field of view, starting from the given rotation (world to camera).
std::optional<Pinhole> PoseAtFov(const Problem& problem, double fovy, const Eigen::Matrix3d& start);
std::optional<Pinhole> SweepStart(const Problem& problem, const Pinhole& seed);

}   // namespace camfit
