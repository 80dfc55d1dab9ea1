/*
 * Turns cameras into pixels and measures how well they match the point pairs, and refuses pairs
 * that no camera can be fitted to. Project is the centre of it: RmsError and AllInFront run each
 * point through it, and it takes its rotation from RotationMatrix and its focal length from
 * FocalLength. CheckProblem has to pass before a solve, since the solvers divide by the number of
 * pairs and decompose their coordinates. Nothing here keeps state between calls.
 */
#include "CamfitModel.h"

#include "camfit.h"

#include <cmath>
#include <limits>

namespace camfit {

Eigen::Matrix3d RotationMatrix(const Eigen::Vector3d& rotation)
{
    const double angle = rotation.norm();
    // Dividing by the angle would be 0/0 for a zero vector, so tiny rotations use the first-order
    // form, identity plus the cross-product matrix.
    if (angle < 1e-12) {
        Eigen::Matrix3d skew;
        skew << 0, -rotation.z(), rotation.y(), rotation.z(), 0, -rotation.x(), -rotation.y(), rotation.x(), 0;
        return Eigen::Matrix3d::Identity() + skew;
    }
    return Eigen::AngleAxisd(angle, rotation / angle).toRotationMatrix();
}

Eigen::Vector3d RotationVector(const Eigen::Matrix3d& matrix)
{
    const Eigen::AngleAxisd axisAngle(matrix);
    return axisAngle.angle() * axisAngle.axis();
}

double FocalLength(const Problem& problem, double fovy)
{
    return 0.5 * problem.height / std::tan(0.5 * fovy);
}

// Inverse of FocalLength: at height 900, a focal length of 1086.4 pixels gives back 45 degrees, in
// radians.
double FovyOfFocal(const Problem& problem, double focal)
{
    return 2.0 * std::atan(0.5 * problem.height / focal);
}

Eigen::Matrix3d LookRotation(const Eigen::Vector3d& forward)
{
    const Eigen::Vector3d f = forward.normalized();
    Eigen::Vector3d right = f.cross(Eigen::Vector3d::UnitZ());
    // Looking straight up or down, the cross product with z vanishes and leaves no direction to
    // normalise, so x is taken as right.
    if (right.norm() < 1e-9)
        right = Eigen::Vector3d::UnitX();
    right.normalize();
    // With forward (0, 1, 0), right is (1, 0, 0) and down is (0, 0, -1); in this order the rows
    // form a rotation and not a reflection.
    const Eigen::Vector3d down = f.cross(right);
    Eigen::Matrix3d rows;
    rows.row(0) = right;
    rows.row(1) = down;
    rows.row(2) = f;
    return rows;
}

bool Project(const Pinhole& camera, const Problem& problem, const Eigen::Vector3d& point, Eigen::Vector2d& pixel)
{
    const Eigen::Vector3d local = RotationMatrix(camera.rotation) * (point - camera.eye);
    // The negated test also refuses a NaN depth. The pixel is left unwritten on false.
    if (!(local.z() > 0.0))
        return false;
    const double focal = FocalLength(problem, camera.fovy);
    pixel = Eigen::Vector2d(0.5 * problem.width + focal * local.x() / local.z(),
                            0.5 * problem.height + focal * local.y() / local.z());
    return true;
}

double RmsError(const Pinhole& camera, const Problem& problem)
{
    double sum = 0.0;
    for (size_t i = 0; i < problem.model.size(); ++i) {
        Eigen::Vector2d pixel;
        if (!Project(camera, problem, problem.model[i], pixel))
            return std::numeric_limits<double>::infinity();
        sum += (pixel - problem.image[i]).squaredNorm();
    }
    return problem.model.empty() ? 0.0 : std::sqrt(sum / problem.model.size());
}

bool AllInFront(const Pinhole& camera, const Problem& problem)
{
    Eigen::Vector2d pixel;
    for (const Eigen::Vector3d& point : problem.model)
        if (!Project(camera, problem, point, pixel))
            return false;
    return true;
}

bool IsFinite(const Pinhole& camera)
{
    // The field of view must lie strictly between 0 and pi, where the tangent of its half is
    // positive and finite.
    return camera.eye.allFinite() && camera.rotation.allFinite() && std::isfinite(camera.fovy) &&
           camera.fovy > 0.0 && camera.fovy < M_PI;
}

namespace {

// Singular values of the centred points, largest first.
template <int Dim>
Eigen::VectorXd Spread(const std::vector<Eigen::Matrix<double, Dim, 1>>& points)
{
    Eigen::Matrix<double, Dim, 1> mean = Eigen::Matrix<double, Dim, 1>::Zero();
    for (const auto& p : points)
        mean += p;
    mean /= double(points.size());
    Eigen::MatrixXd centred(points.size(), Dim);
    for (size_t i = 0; i < points.size(); ++i)
        centred.row(i) = (points[i] - mean).transpose();
    return Eigen::JacobiSVD<Eigen::MatrixXd>(centred).singularValues();
}

// True when the second singular value is negligible beside the first, or when the first is 0
// because all points coincide. Five points along the x axis have a second value of 0.
template <int Dim>
bool Collinear(const std::vector<Eigen::Matrix<double, Dim, 1>>& points)
{
    const Eigen::VectorXd spread = Spread<Dim>(points);
    return !(spread(0) > 0.0) || spread(1) <= 1e-6 * spread(0);
}

}   // namespace

// The order matters: the count is checked before Spread divides by it, and finiteness before any
// decomposition sees the values.
int CheckProblem(const Problem& problem)
{
    if (problem.width <= 0 || problem.height <= 0)
        return CAMFIT_ERR_STATE;
    if (problem.model.size() < 4)
        return CAMFIT_ERR_TOO_FEW;
    for (size_t i = 0; i < problem.model.size(); ++i)
        if (!problem.model[i].allFinite() || !problem.image[i].allFinite())
            return CAMFIT_ERR_NUMERIC;
    if (Collinear<3>(problem.model) || Collinear<2>(problem.image))
        return CAMFIT_ERR_DEGENERATE;
    // Model distances are judged relative to the size of the point set, so the test works in any
    // unit; image distances are judged in plain pixels.
    const double extent = Spread<3>(problem.model)(0);
    for (size_t i = 0; i < problem.model.size(); ++i)
        for (size_t j = i + 1; j < problem.model.size(); ++j)
            if ((problem.model[i] - problem.model[j]).norm() <= 1e-6 * extent ||
                (problem.image[i] - problem.image[j]).norm() <= 1e-6)
                return CAMFIT_ERR_DEGENERATE;
    return 0;
}

bool IsCoplanarGround(const Problem& problem)
{
    // An exact comparison: a flat set of points at z = 1 does not count, since HomographyStart
    // drops z altogether.
    for (const Eigen::Vector3d& point : problem.model)
        if (point.z() != 0.0)
            return false;
    return true;
}

}   // namespace camfit
