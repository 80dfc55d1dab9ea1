// The calls of camfit.h over one fitting run at a time.
#include "camfit.h"

#include "CamfitModel.h"
#include "CamfitRefine.h"
#include "CamfitStart.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using namespace camfit;

constexpr double kSeedDistance = 2700.0;
constexpr int kMaxPoints = 256;

// State of one fitting run. camfitSetPointNum keeps model, photo and valid at one shared length,
// so an index checked against one of them fits all three.
struct Run {
    int width = 0;
    int height = 0;
    std::vector<Eigen::Vector3d> model;
    std::vector<Eigen::Vector2d> photo;   // y upwards, as given
    std::vector<bool> valid;
    Pinhole seed;
    // What camfitGetCamDataEx reports; it equals the seed until a solve passes Validate.
    Pinhole current;
    // Starts as an error so that camfitRefineCam before any camfitCalcCam leaves the camera alone.
    int result = CAMFIT_ERR_STATE;   // of the last solve
    // Built by camfitCalcCam and reused by camfitRefineCam, so points changed in between count
    // only from the next camfitCalcCam.
    Problem problem;
};

std::optional<Run> g_run;

Pinhole SeedCamera(const Eigen::Vector3d& target, double elevationDegrees, double azimuthDegrees)
{
    // Elevation 30 and azimuth -60 give the direction (0.433, -0.75, 0.5), which puts the eye at
    // about (1169, -2025, 1350) from the target.
    const double e = elevationDegrees * M_PI / 180.0, a = azimuthDegrees * M_PI / 180.0;
    const Eigen::Vector3d towardsEye(std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e));
    Pinhole seed;
    seed.eye = target + kSeedDistance * towardsEye;
    seed.rotation = RotationVector(LookRotation(-towardsEye));
    seed.fovy = M_PI / 4.0;
    return seed;
}

Problem ProblemOf(const Run& run)
{
    Problem problem;
    problem.width = run.width;
    problem.height = run.height;
    for (size_t i = 0; i < run.model.size(); ++i)
        if (run.valid[i]) {
            problem.model.push_back(run.model[i]);
            // Flips y to run downwards, as Project has it: in a photo 900 high, y 700 becomes 200.
            problem.image.emplace_back(run.photo[i].x(), run.height - run.photo[i].y());
        }
    return problem;
}

// The order decides which error is answered: a point behind the camera makes RmsError infinite, so
// without the earlier AllInFront it would be reported as a residual.
int Validate(const Pinhole& camera, const Problem& problem)
{
    if (!IsFinite(camera))
        return CAMFIT_ERR_NUMERIC;
    if (!AllInFront(camera, problem))
        return CAMFIT_ERR_BEHIND;
    const double diagonal = std::hypot(double(problem.width), double(problem.height));
    // Written as a negated comparison so that NaN fails too. A 1200 x 900 photo has a diagonal of
    // 1500, so the limit is 30 pixels.
    if (!(RmsError(camera, problem) <= 0.02 * diagonal))
        return CAMFIT_ERR_RESIDUAL;
    return 0;
}

void WriteParameters(const Pinhole& camera, double* params)
{
    if (!params)
        return;
    // The caller's array must hold all 16 values; the seven parameters fill the front and the rest
    // stay 0.
    std::fill(params, params + CAMFIT_PARAM_COUNT, 0.0);
    ToParameters(camera, params);
}

}   // namespace

extern "C" {

int camfitInitialize(double aspect, double scale, int width, int height)
{
    // Comes before the checks, so a refused call also ends the previous run.
    g_run.reset();
    // The image's own size gives the shape of the pixels' frame; aspect and scale only have to be sane.
    if (!(aspect > 0.0) || !(scale > 0.0) || width <= 0 || height <= 0)
        return CAMFIT_ERR_STATE;
    g_run.emplace();
    g_run->width = width;
    g_run->height = height;
    g_run->seed = g_run->current = SeedCamera(Eigen::Vector3d::Zero(), 30.0, -60.0);
    return 0;
}

int camfitSetCamNum(int n)
{
    return g_run && n == 1 ? 0 : CAMFIT_ERR_STATE;
}

int camfitSetPointNum(int n)
{
    if (!g_run || n < 0 || n > kMaxPoints)
        return CAMFIT_ERR_STATE;
    // Wipes every point and flag set so far, so the count has to be set before the points. A pair
    // that is never set stays invalid and ProblemOf skips it.
    g_run->model.assign(n, Eigen::Vector3d::Zero());
    g_run->photo.assign(n, Eigen::Vector2d::Zero());
    g_run->valid.assign(n, false);
    return 0;
}

int camfitSet3dPoint(int index, double xyz[3])
{
    if (!g_run || !xyz || index < 0 || index >= int(g_run->model.size()))
        return CAMFIT_ERR_STATE;
    g_run->model[index] = Eigen::Vector3d(xyz[0], xyz[1], xyz[2]);
    return 0;
}

int camfitSet2dPoint(int camera, int index, double xy[2], int flag)
{
    if (!g_run || !xy || camera != 0 || index < 0 || index >= int(g_run->photo.size()))
        return CAMFIT_ERR_STATE;
    g_run->photo[index] = Eigen::Vector2d(xy[0], xy[1]);
    g_run->valid[index] = flag != 0;
    return 0;
}

int camfitCreateInitialCam(double position[3], double angles[3])
{
    if (!g_run || !position || !angles)
        return CAMFIT_ERR_STATE;
    g_run->seed = g_run->current =
        SeedCamera(Eigen::Vector3d(position[0], position[1], position[2]), angles[0], angles[2]);
    return 0;
}

int camfitCalcCam(int mask, double* params)
{
    if (!g_run)
        return CAMFIT_ERR_STATE;
    Run& run = *g_run;
    run.problem = ProblemOf(run);
    // Going back to the seed first means that any failure below leaves the seed as the reported
    // camera.
    run.current = run.seed;
    run.result = CheckProblem(run.problem);
    if (run.result == 0) {
        std::optional<Pinhole> start;
        if (IsCoplanarGround(run.problem))
            start = HomographyStart(run.problem);
        // The sweep runs for ground points as well; the start with the smaller pixel error wins,
        // and a tie keeps the homography's.
        if (const std::optional<Pinhole> swept = SweepStart(run.problem, run.seed))
            if (!start || RmsError(*swept, run.problem) < RmsError(*start, run.problem))
                start = swept;
        if (!start) {
            run.result = CAMFIT_ERR_BEHIND;
        } else {
            const Pinhole fitted = Refine(run.problem, *start, mask, -1);
            run.result = Validate(fitted, run.problem);
            if (run.result == 0)
                run.current = fitted;
        }
    }
    // Written after a failed solve too, when the values are the seed's.
    WriteParameters(run.current, params);
    return run.result;
}

int camfitRefineCam(int camera, int mask, double* params)
{
    if (!g_run || camera != 0)
        return CAMFIT_ERR_STATE;
    Run& run = *g_run;
    if (run.result == 0) {
        const Pinhole refined = Refine(run.problem, run.current, mask, 1);
        // A step that fails Validate is dropped, and the last good camera and its result 0 stay.
        if (Validate(refined, run.problem) == 0)
            run.current = refined;
    }
    WriteParameters(run.current, params);
    return run.result;
}

int camfitGetCamDataEx(int camera, double position[3], double direction[3], double up[3], int kind,
                       double* value, double*, double*)
{
    if (!g_run || camera != 0 || (kind != 1 && kind != 2))
        return CAMFIT_ERR_STATE;
    const Run& run = *g_run;
    // The rows are right, down and forward in model axes, hence row 2 for the direction and the
    // negated row 1 for up.
    const Eigen::Matrix3d rotation = RotationMatrix(run.current.rotation);
    for (int i = 0; i < 3; ++i) {
        if (position)
            position[i] = run.current.eye(i);
        if (direction)
            direction[i] = rotation(2, i);
        if (up)
            up[i] = -rotation(1, i);
    }
    if (value) {
        // Focal length in pixels, the same for both axes. At 1200 x 900 and 45 degrees of height
        // it is 1086.4, which gives 57.8 degrees across the width.
        const double focal = 0.5 * run.height / std::tan(0.5 * run.current.fovy);
        const double side = kind == 1 ? run.width : run.height;
        *value = 2.0 * std::atan(0.5 * side / focal) * 180.0 / M_PI;
    }
    return 0;
}

int camfitTerminate(void)
{
    g_run.reset();
    return 0;
}

}   // extern "C"
