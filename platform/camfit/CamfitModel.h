// The pinhole camera of the fitting and the problem it is fitted to: principal point at the image
// centre, square pixels, image y downwards inside; the camera looks along its +z with x right and y
// down, so its rotation (world to camera, as an angle-axis vector) is a proper one.
#pragma once

#include <Eigen/Dense>

#include <vector>

namespace camfit {

struct Pinhole {
    Eigen::Vector3d eye = Eigen::Vector3d::Zero();
    Eigen::Vector3d rotation = Eigen::Vector3d::Zero();   // angle-axis, world to camera
    double fovy = 0.7853981633974483;                     // full vertical angle, radians
};

struct Problem {
    int width = 0;
    int height = 0;
    std::vector<Eigen::Vector3d> model;   // valid pairs only
    std::vector<Eigen::Vector2d> image;   // pixels, y downwards
};

Eigen::Matrix3d RotationMatrix(const Eigen::Vector3d& rotation);
Eigen::Vector3d RotationVector(const Eigen::Matrix3d& matrix);
double FocalLength(const Problem& problem, double fovy);
double FovyOfFocal(const Problem& problem, double focal);

// The camera whose rows are right, down and forward for a view along forward with no roll.
Eigen::Matrix3d LookRotation(const Eigen::Vector3d& forward);

// Point in camera axes; false when it lies on or behind the image plane.
bool Project(const Pinhole& camera, const Problem& problem, const Eigen::Vector3d& point, Eigen::Vector2d& pixel);
// Root mean square of the pixel distances; infinity when a point is behind the camera.
double RmsError(const Pinhole& camera, const Problem& problem);
bool AllInFront(const Pinhole& camera, const Problem& problem);
bool IsFinite(const Pinhole& camera);

// 0, or a negative result of camfit.h for inputs no camera can be fitted to.
int CheckProblem(const Problem& problem);
bool IsCoplanarGround(const Problem& problem);

}   // namespace camfit
