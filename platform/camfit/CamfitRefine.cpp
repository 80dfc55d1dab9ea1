/*
 * Improves a starting camera by least squares on the pixel errors, moving only the parameters the
 * mask frees. Refine copies the start into PixelError as base values and hands the solver a
 * shorter vector of the free ones; CameraOf merges the two again for each evaluation. The result
 * is compared with the start, so a refinement that raises the error is discarded.
 */
#include "CamfitRefine.h"

#include <unsupported/Eigen/NonLinearOptimization>

#include <cmath>

namespace camfit {

// The order here is also that of the mask bits and of the caller's parameter array, so all three
// have to change together.
void ToParameters(const Pinhole& camera, double params[kParameterCount])
{
    for (int i = 0; i < 3; ++i) {
        params[i] = camera.eye(i);
        params[3 + i] = camera.rotation(i);
    }
    params[6] = camera.fovy;
}

Pinhole FromParameters(const double params[kParameterCount])
{
    Pinhole camera;
    camera.eye = Eigen::Vector3d(params[0], params[1], params[2]);
    camera.rotation = Eigen::Vector3d(params[3], params[4], params[5]);
    camera.fovy = params[6];
    return camera;
}

namespace {

// Finite, so that the solver can compare and reject such a trial instead of computing with
// infinities.
constexpr double kBehindPenalty = 1e6;

// The types, inputs(), values(), operator() and df() are what Eigen's LevenbergMarquardt calls by
// name.
struct PixelError {
    using Scalar = double;
    using InputType = Eigen::VectorXd;
    using ValueType = Eigen::VectorXd;
    using JacobianType = Eigen::MatrixXd;
    enum { InputsAtCompileTime = Eigen::Dynamic, ValuesAtCompileTime = Eigen::Dynamic };

    // A reference, so the problem must outlive the solve.
    const Problem& problem;
    double base[kParameterCount];
    std::vector<int> free;   // indices of the parameters the solver moves

    int inputs() const { return int(free.size()); }
    // Two residuals for each pair. The solver needs at least as many residuals as free parameters;
    // the four pairs CheckProblem asks for give 8 against at most 7.
    int values() const { return int(2 * problem.model.size()); }

    Pinhole CameraOf(const Eigen::VectorXd& x) const
    {
        double full[kParameterCount];
        std::copy(base, base + kParameterCount, full);
        for (size_t i = 0; i < free.size(); ++i)
            full[free[i]] = x(i);
        return FromParameters(full);
    }

    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& residuals) const
    {
        const Pinhole camera = CameraOf(x);
        const bool usable = camera.fovy > 0.0 && camera.fovy < M_PI;
        for (size_t i = 0; i < problem.model.size(); ++i) {
            Eigen::Vector2d pixel;
            if (usable && Project(camera, problem, problem.model[i], pixel)) {
                residuals(2 * i) = pixel.x() - problem.image[i].x();
                residuals(2 * i + 1) = pixel.y() - problem.image[i].y();
            } else {
                residuals(2 * i) = residuals(2 * i + 1) = kBehindPenalty;
            }
        }
        return 0;
    }

    // Central differences with a step fit for each kind of parameter.
    int df(const Eigen::VectorXd& x, Eigen::MatrixXd& jacobian) const
    {
        Eigen::VectorXd plus(values()), minus(values());
        for (int j = 0; j < inputs(); ++j) {
            // Eye coordinates can be in the thousands, so their step grows with the value: 2500
            // gives about 0.0025. Angles use a fixed step. The test is on free[j], the parameter's
            // own index, since j only counts the free ones.
            const double step = free[j] < 3 ? 1e-6 * (1.0 + std::fabs(x(j))) : 1e-7;
            Eigen::VectorXd moved = x;
            moved(j) = x(j) + step;
            (*this)(moved, plus);
            moved(j) = x(j) - step;
            (*this)(moved, minus);
            jacobian.col(j) = (plus - minus) / (2.0 * step);
        }
        return 0;
    }
};

}   // namespace

Pinhole Refine(const Problem& problem, const Pinhole& start, int mask, int steps)
{
    PixelError error{problem, {}, {}};
    ToParameters(start, error.base);
    // Mask 127 frees all seven parameters, 64 the field of view alone.
    for (int i = 0; i < kParameterCount; ++i)
        if (mask & (1 << i))
            error.free.push_back(i);
    if (error.free.empty())
        return start;
    Eigen::VectorXd x(error.free.size());
    for (size_t i = 0; i < error.free.size(); ++i)
        x(i) = error.base[error.free[i]];

    Eigen::LevenbergMarquardt<PixelError> solver(error);
    solver.parameters.ftol = 1e-15;
    solver.parameters.xtol = 1e-15;
    solver.parameters.maxfev = 400;
    if (steps < 0) {
        solver.minimize(x);
    } else {
        // minimizeOneStep relies on the state that minimizeInit sets up, and the loop ends early
        // once the solver reports anything but Running.
        if (solver.minimizeInit(x) != Eigen::LevenbergMarquardtSpace::ImproperInputParameters)
            for (int i = 0; i < steps; ++i)
                if (solver.minimizeOneStep(x) != Eigen::LevenbergMarquardtSpace::Running)
                    break;
    }
    const Pinhole refined = error.CameraOf(x);
    return RmsError(refined, problem) <= RmsError(start, problem) ? refined : start;
}

}   // namespace camfit
