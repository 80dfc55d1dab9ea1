/*
 * Finds a camera close enough for the refinement to start from. HomographyStart solves ground
 * points directly, pose and focal length together, while SweepStart tries whole degrees of field
 * of view and lets PoseAtFov solve the pose at each. The routes give an empty result when they
 * find no finite camera with all points in front. They divide by the number of pairs and assume
 * finite, spread-out points, so CheckProblem has to pass first.
 */
#include "CamfitStart.h"

#include <cmath>
#include <limits>

namespace camfit {

namespace {

constexpr double kDegree = M_PI / 180.0;

// Similarity that moves the points' centroid to 0 and their mean distance to sqrt(2).
Eigen::Matrix3d Normaliser(const std::vector<Eigen::Vector2d>& points)
{
    Eigen::Vector2d mean = Eigen::Vector2d::Zero();
    for (const auto& p : points)
        mean += p;
    mean /= double(points.size());
    double spread = 0.0;
    for (const auto& p : points)
        spread += (p - mean).norm();
    spread /= double(points.size());
    // Coincident points have no spread to scale by, so they are only moved.
    const double s = spread > 0.0 ? std::sqrt(2.0) / spread : 1.0;
    Eigen::Matrix3d t;
    t << s, 0, -s * mean.x(), 0, s, -s * mean.y(), 0, 0, 1;
    return t;
}

// Drops the singular values and keeps the rotation. Where the product of U and V transposed would
// be a reflection, the direction of the smallest singular value is flipped to bring the
// determinant back to +1.
Eigen::Matrix3d NearestRotation(const Eigen::Matrix3d& m)
{
    Eigen::JacobiSVD<Eigen::Matrix3d> svd(m, Eigen::ComputeFullU | Eigen::ComputeFullV);
    Eigen::Matrix3d d = Eigen::Matrix3d::Identity();
    d(2, 2) = (svd.matrixU() * svd.matrixV().transpose()).determinant() < 0 ? -1.0 : 1.0;
    return svd.matrixU() * d * svd.matrixV().transpose();
}

}   // namespace

// Fits the 3 x 3 matrix that takes ground x, y to pixels, then reads the focal length, rotation
// and eye out of it.
std::optional<Pinhole> HomographyStart(const Problem& problem)
{
    const size_t n = problem.model.size();
    const Eigen::Vector2d centre(0.5 * problem.width, 0.5 * problem.height);
    std::vector<Eigen::Vector2d> ground(n), pixels(n);
    for (size_t i = 0; i < n; ++i) {
        ground[i] = problem.model[i].head<2>();
        // Measured from the image centre, the principal point is 0 and the camera matrix reduces
        // to the focal length alone.
        pixels[i] = problem.image[i] - centre;
    }
    const Eigen::Matrix3d tg = Normaliser(ground), tp = Normaliser(pixels);
    Eigen::MatrixXd a(2 * n, 9);
    for (size_t i = 0; i < n; ++i) {
        const Eigen::Vector3d g = tg * ground[i].homogeneous();
        const Eigen::Vector3d p = tp * pixels[i].homogeneous();
        // Two linear equations for each pair, from multiplying the projection out by its
        // denominator. Four pairs give 8 rows for 9 unknowns, enough to fix the matrix up to
        // scale.
        a.row(2 * i) << g.x(), g.y(), 1, 0, 0, 0, -p.x() * g.x(), -p.x() * g.y(), -p.x();
        a.row(2 * i + 1) << 0, 0, 0, g.x(), g.y(), 1, -p.y() * g.x(), -p.y() * g.y(), -p.y();
    }
    // The last column of V belongs to the smallest singular value and so solves the rows best. The
    // full V is needed because with 4 pairs the thin one has only 8 columns.
    Eigen::JacobiSVD<Eigen::MatrixXd> svd(a, Eigen::ComputeFullV);
    const Eigen::VectorXd h = svd.matrixV().col(8);
    Eigen::Matrix3d hn;
    hn << h(0), h(1), h(2), h(3), h(4), h(5), h(6), h(7), h(8);
    // Undoes both normalisations, so that the matrix maps plain ground coordinates to centred
    // pixels.
    const Eigen::Matrix3d hom = tp.inverse() * hn * tg;

    // K = diag(f, f, 1): the first two columns of K^-1 H are orthogonal and of equal length.
    const double orthoDen = hom(2, 0) * hom(2, 1);
    const double lengthDen = hom(2, 0) * hom(2, 0) - hom(2, 1) * hom(2, 1);
    // Each condition gives the squared focal length by itself, and the one with the larger
    // denominator is used as the steadier. A bottom row starting 0, 0.001 makes the first
    // denominator 0, so the lengths decide. When the image plane is parallel to the ground both
    // vanish, f2 stays -1 and no camera is answered.
    double f2 = -1.0;
    if (std::fabs(orthoDen) >= std::fabs(lengthDen) && orthoDen != 0.0)
        f2 = -(hom(0, 0) * hom(0, 1) + hom(1, 0) * hom(1, 1)) / orthoDen;
    else if (lengthDen != 0.0)
        f2 = (hom(0, 1) * hom(0, 1) + hom(1, 1) * hom(1, 1) - hom(0, 0) * hom(0, 0) - hom(1, 0) * hom(1, 0)) /
             lengthDen;
    if (!(f2 > 0.0) || !std::isfinite(f2))
        return std::nullopt;
    const double focal = std::sqrt(f2);
    const Eigen::Matrix3d kInverse = Eigen::Vector3d(1.0 / focal, 1.0 / focal, 1.0).asDiagonal();
    const Eigen::Matrix3d columns = kInverse * hom;
    // The matrix is known only up to a factor, while rotation columns have length 1; the mean of
    // the two lengths gives that factor.
    double scale = 0.5 * (columns.col(0).norm() + columns.col(1).norm());
    if (!(scale > 0.0))
        return std::nullopt;
    if (columns(2, 2) < 0.0)
        scale = -scale;   // the ground's origin in front of the camera
    Eigen::Matrix3d r;
    r.col(0) = columns.col(0) / scale;
    r.col(1) = columns.col(1) / scale;
    // The ground points say nothing about the z column, so it follows from the other two. Noise
    // leaves those not quite perpendicular, hence NearestRotation.
    r.col(2) = r.col(0).cross(r.col(1));
    const Eigen::Matrix3d rotation = NearestRotation(r);
    const Eigen::Vector3d translation = columns.col(2) / scale;

    Pinhole camera;
    camera.rotation = RotationVector(rotation);
    // Project computes R * (p - eye), which equals R * p + t when t = -R * eye; this solves that
    // for the eye.
    camera.eye = -rotation.transpose() * translation;
    camera.fovy = FovyOfFocal(problem, focal);
    if (!IsFinite(camera) || !AllInFront(camera, problem))
        return std::nullopt;
    return camera;
}

// Alternates between placing the points on their lines of sight and turning the model to fit them,
// until the error settles.
std::optional<Pinhole> PoseAtFov(const Problem& problem, double fovy, const Eigen::Matrix3d& start)
{
    const size_t n = problem.model.size();
    const double focal = FocalLength(problem, fovy);
    const Eigen::Vector2d centre(0.5 * problem.width, 0.5 * problem.height);
    std::vector<Eigen::Matrix3d> sight(n);
    Eigen::Matrix3d sightMean = Eigen::Matrix3d::Zero();
    for (size_t i = 0; i < n; ++i) {
        const Eigen::Vector2d p = (problem.image[i] - centre) / focal;
        const Eigen::Vector3d ray(p.x(), p.y(), 1.0);
        // Projects a vector onto the line of sight of pixel i. For a point at the image centre the
        // ray is (0, 0, 1) and the matrix keeps only z.
        sight[i] = ray * ray.transpose() / ray.squaredNorm();
        sightMean += sight[i];
    }
    sightMean /= double(n);
    const Eigen::Matrix3d translationFactor =
        (Eigen::Matrix3d::Identity() - sightMean).inverse() / double(n);
    Eigen::Vector3d modelMean = Eigen::Vector3d::Zero();
    for (const auto& p : problem.model)
        modelMean += p;
    modelMean /= double(n);

    // The best translation for a given rotation in closed form, which is why only the rotation is
    // iterated.
    auto translationOf = [&](const Eigen::Matrix3d& rotation) {
        Eigen::Vector3d sum = Eigen::Vector3d::Zero();
        for (size_t i = 0; i < n; ++i)
            sum += (sight[i] - Eigen::Matrix3d::Identity()) * rotation * problem.model[i];
        return Eigen::Vector3d(translationFactor * sum);
    };
    // Squared distances of the points from their lines of sight, in model units and not pixels. A
    // line runs both ways from the eye, so a point behind the camera can score well; AllInFront at
    // the end rejects such a pose.
    auto objectError = [&](const Eigen::Matrix3d& rotation, const Eigen::Vector3d& translation) {
        double error = 0.0;
        for (size_t i = 0; i < n; ++i)
            error += ((Eigen::Matrix3d::Identity() - sight[i]) * (rotation * problem.model[i] + translation))
                         .squaredNorm();
        return error;
    };

    Eigen::Matrix3d rotation = start;
    Eigen::Vector3d translation = translationOf(rotation);
    double error = objectError(rotation, translation);
    for (int iteration = 0; iteration < 300; ++iteration) {
        std::vector<Eigen::Vector3d> sighted(n);
        Eigen::Vector3d sightedMean = Eigen::Vector3d::Zero();
        for (size_t i = 0; i < n; ++i) {
            sighted[i] = sight[i] * (rotation * problem.model[i] + translation);
            sightedMean += sighted[i];
        }
        sightedMean /= double(n);
        Eigen::Matrix3d cross = Eigen::Matrix3d::Zero();
        for (size_t i = 0; i < n; ++i)
            cross += (sighted[i] - sightedMean) * (problem.model[i] - modelMean).transpose();
        // The rotation that best aligns the centred model with the centred points on the sight
        // lines.
        rotation = NearestRotation(cross);
        // Must follow the new rotation, since the error is only meaningful for a matching pair.
        translation = translationOf(rotation);
        const double next = objectError(rotation, translation);
        // Relative to the error, so it does not depend on the model's scale; the floor keeps the
        // tolerance above 0 once the error reaches 0.
        const bool settled = std::fabs(error - next) <= 1e-12 * std::max(error, 1e-30);
        error = next;
        if (settled)
            break;
    }
    Pinhole camera;
    camera.rotation = RotationVector(rotation);
    camera.eye = -rotation.transpose() * translation;
    camera.fovy = fovy;
    if (!IsFinite(camera) || !AllInFront(camera, problem))
        return std::nullopt;
    return camera;
}

std::optional<Pinhole> SweepStart(const Problem& problem, const Pinhole& seed)
{
    Eigen::Vector3d centroid = Eigen::Vector3d::Zero();
    for (const auto& p : problem.model)
        centroid += p;
    centroid /= double(problem.model.size());

    // Rotations to start from besides the one found at the previous angle: the seed's, and views
    // of the points' centroid from eight sides at two heights.
    std::vector<Eigen::Matrix3d> starts{RotationMatrix(seed.rotation)};
    for (int side = 0; side < 8; ++side)
        for (double elevation : {15.0, 45.0}) {
            const double a = side * 45.0 * kDegree, e = elevation * kDegree;
            const Eigen::Vector3d towardsEye(std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e));
            // A rotation is all a start needs, since PoseAtFov works out the translation.
            starts.push_back(LookRotation(-towardsEye));
        }

    std::optional<Pinhole> best;
    double bestError = std::numeric_limits<double>::infinity();
    std::optional<Eigen::Matrix3d> previous;
    for (int degrees = 10; degrees <= 120; ++degrees) {
        const double fovy = degrees * kDegree;
        std::vector<Eigen::Matrix3d> tries;
        if (previous)
            tries.push_back(*previous);
        // Neighbouring angles have similar poses, so the last rotation is usually start enough. At
        // 47 degrees with a previous pose there is one try; at 50 there are 18, which lets the
        // sweep leave a poor local solution.
        if (!previous || degrees % 10 == 0)
            tries.insert(tries.end(), starts.begin(), starts.end());
        std::optional<Pinhole> bestHere;
        double bestHereError = std::numeric_limits<double>::infinity();
        for (const Eigen::Matrix3d& rotation : tries) {
            const std::optional<Pinhole> camera = PoseAtFov(problem, fovy, rotation);
            if (!camera)
                continue;
            const double error = RmsError(*camera, problem);
            if (error < bestHereError) {
                bestHereError = error;
                bestHere = camera;
            }
        }
        if (!bestHere) {
            // Makes the next angle try all the starts again.
            previous.reset();
            continue;
        }
        previous = RotationMatrix(bestHere->rotation);
        // Angles are compared by pixel error, the measure Refine lowers. Being strict, it keeps
        // the narrower angle on a tie.
        if (bestHereError < bestError) {
            bestError = bestHereError;
            best = bestHere;
        }
    }
    return best;
}

}   // namespace camfit
