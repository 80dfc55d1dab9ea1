// Cameras recovered from five synthetic point pairs, and the inputs no camera fits.
#include "camfit.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kDeg = M_PI / 180.0;

using Points = std::vector<Eigen::Vector3d>;

// Two corners lie at z = 900, so IsCoplanarGround is false and the start comes from the sweep
// alone.
const Points kStoneCorners{{-900, -400, 0}, {900, -400, 0}, {900, 500, 0}, {-600, 200, 900}, {600, 200, 900}};
// All at z = 0, which brings in HomographyStart beside the sweep.
const Points kGroundMarks{{-1200, -900, 0}, {1200, -900, 0}, {1400, 1000, 0}, {-1300, 1100, 0}, {100, 300, 0}};
// A whole plot, the front edge 1.5 m before the back stone: depth enough to hold the distance under noise.
const Points kPlotCorners{{-1200, -1500, 0}, {1200, -1500, 0}, {0, -300, 0}, {-700, 1200, 900}, {700, 1200, 900}};

// The true camera, projecting with its own vectors rather than the library's functions, so that a
// wrong axis or sign there shows up as a difference.
struct Camera {
    int width, height;
    Eigen::Vector3d eye;
    Eigen::Vector3d target;
    double fovyDegrees;

    Eigen::Vector3d Forward() const { return (target - eye).normalized(); }

    // Photo pixel with y upwards, as the caller passes it.
    Eigen::Vector2d Photo(const Eigen::Vector3d& point) const
    {
        const Eigen::Vector3d f = Forward();
        const Eigen::Vector3d right = f.cross(Eigen::Vector3d::UnitZ()).normalized();
        // Right cross forward points up, which gives y upwards without any flip by the height.
        const Eigen::Vector3d up = right.cross(f);
        const Eigen::Vector3d d = point - eye;
        const double focal = 0.5 * height / std::tan(0.5 * fovyDegrees * kDeg);
        return {0.5 * width + focal * d.dot(right) / d.dot(f), 0.5 * height + focal * d.dot(up) / d.dot(f)};
    }
};

// A camera aimed at a point 300 above the ground origin, angles in degrees. Azimuth -70 puts the
// eye on the negative y side; distance 2500 at elevation 25 puts it at a height of about 1357.
Camera Orbiting(int width, int height, double distance, double azimuth, double elevation, double fovy)
{
    const Eigen::Vector3d target(0, 0, 300);
    const double a = azimuth * kDeg, e = elevation * kDeg;
    const Eigen::Vector3d eye =
        target + distance * Eigen::Vector3d(std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e));
    return {width, height, eye, target, fovy};
}

struct Fitted {
    int result = 0;
    Eigen::Vector3d position, direction, up;
    double horizontal = 0, vertical = 0;
};

// The calls in the order the photo matching makes them; flags 0 leave pairs out.
Fitted Fit(int width, int height, const Points& model, const std::vector<Eigen::Vector2d>& photo,
           const std::vector<int>& flags = {})
{
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void.
    EXPECT_EQ(camfitInitialize(double(width) / height, 1.0, width, height), 0);
    camfitSetCamNum(1);
    camfitSetPointNum(int(model.size()));
    for (size_t i = 0; i < model.size(); ++i) {
        double xyz[3] = {model[i].x(), model[i].y(), model[i].z()};
        double xy[2] = {photo[i].x(), photo[i].y()};
        camfitSet3dPoint(int(i), xyz);
        camfitSet2dPoint(0, int(i), xy, flags.empty() ? 1 : flags[i]);
    }
    double seedTarget[3] = {0, 0, 0};
    // Elevation first and the orbit's azimuth last; the middle angle is not read by
    // camfitCreateInitialCam.
    double seedAngles[3] = {30, 0, -60};
    camfitCreateInitialCam(seedTarget, seedAngles);
    Fitted fitted;
    // 127 sets all seven mask bits, and a null parameter array is allowed.
    fitted.result = camfitCalcCam(127, nullptr);
    double scratch[CAMFIT_PARAM_COUNT];
    // Each call makes at most one solver iteration. After a failed solve the calls leave the seed
    // in place, which the refusal tests rely on.
    for (int i = 0; i < 15; ++i)
        camfitRefineCam(0, 127, scratch);
    // The angle comes back one kind at a time, so two calls are needed; position, direction and up
    // are the same in both.
    camfitGetCamDataEx(0, fitted.position.data(), fitted.direction.data(), fitted.up.data(), 1,
                       &fitted.horizontal, nullptr, nullptr);
    camfitGetCamDataEx(0, fitted.position.data(), fitted.direction.data(), fitted.up.data(), 2,
                       &fitted.vertical, nullptr, nullptr);
    camfitTerminate();
    return fitted;
}

// The arctangent of sine and cosine stays accurate for tiny angles, where an arccosine would lose
// the digits that a bound of 1e-6 degrees needs.
double AngleBetween(const Eigen::Vector3d& a, const Eigen::Vector3d& b)
{
    return std::atan2(a.cross(b).norm(), a.dot(b)) / kDeg;
}

// Distance is in model units and the angles are in degrees; ground chooses between the flat and
// the raised set of points.
struct RecoveryCase {
    const char* name;
    int width, height;
    bool ground;
    double distance, azimuth, elevation, fovy;
};

const RecoveryCase kRecoveryCases[] = {
    {"landscape stone near wide", 1200, 900, false, 2500, -70, 25, 60},
    {"landscape stone far narrow", 1200, 900, false, 8000, -110, 15, 25},
    {"landscape stone middle", 1200, 900, false, 5000, -40, 30, 40},
    {"portrait stone near", 900, 1200, false, 3000, -95, 20, 50},
    {"portrait stone far", 900, 1200, false, 7000, -60, 12, 30},
    {"landscape ground near", 1200, 900, true, 3000, -80, 35, 55},
    {"landscape ground far", 1200, 900, true, 8000, -120, 25, 25},
    {"portrait ground middle", 900, 1200, true, 5500, -50, 30, 50},
};

class CamfitRecovery : public testing::TestWithParam<RecoveryCase> {};

// Projects the points with a known camera and expects the fit to return it from exact pixels.
TEST_P(CamfitRecovery, FiveExactPairsGiveTheCameraBack)
{
    const RecoveryCase& c = GetParam();
    const Camera truth = Orbiting(c.width, c.height, c.distance, c.azimuth, c.elevation, c.fovy);
    const Points& model = c.ground ? kGroundMarks : kStoneCorners;
    std::vector<Eigen::Vector2d> photo;
    for (const auto& p : model) {
        photo.push_back(truth.Photo(p));
        ASSERT_TRUE(photo.back().x() > 0 && photo.back().x() < c.width && photo.back().y() > 0 &&
                    photo.back().y() < c.height)
            << "the fixture keeps every point on the photo";
    }
    const Fitted fitted = Fit(c.width, c.height, model, photo);
    ASSERT_EQ(fitted.result, 0);
    // The bound grows with the distance: 2.5 at 2500 and 8 at 8000.
    EXPECT_LE((fitted.position - truth.eye).norm(), 0.001 * c.distance);
    EXPECT_LE(AngleBetween(fitted.direction, truth.Forward()), 0.05);
    EXPECT_NEAR(fitted.vertical, c.fovy, 0.05);
    // The width's angle follows from the height's through the tangents, not by plain proportion:
    // 60 degrees at 1200 x 900 gives about 75.2, not 80.
    const double horizontal = 2 * std::atan(double(c.width) / c.height * std::tan(0.5 * c.fovy * kDeg)) / kDeg;
    EXPECT_NEAR(fitted.horizontal, horizontal, 0.05);
    // An unrolled camera's up vector has the cosine of the elevation as its z, 0.906 at 25
    // degrees; roll would shrink it.
    EXPECT_NEAR(fitted.up.z(), std::cos(c.elevation * kDeg), 1e-3) << "no roll";
}

INSTANTIATE_TEST_SUITE_P(Cameras, CamfitRecovery, testing::ValuesIn(kRecoveryCases),
                         [](const testing::TestParamInfo<RecoveryCase>& info) {
                             std::string name = info.param.name;
                             // googletest accepts only letters, digits and underscores in the
                             // names of parameterised tests.
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST(CamfitNoise, HalfAPixelOfNoiseStaysClose)
{
    const RecoveryCase cases[] = {
        {"landscape plot near wide", 1200, 900, false, 3000, -70, 30, 60},
        {"landscape plot middle", 1200, 900, false, 5000, -100, 25, 45},
        {"portrait plot near", 900, 1200, false, 3500, -90, 25, 50},
        {"landscape ground near", 1200, 900, true, 3000, -80, 35, 55},
        {"portrait ground middle", 900, 1200, true, 5500, -50, 30, 50},
    };
    // Fixed offsets keep the test repeatable. There is one for each of the five points, the
    // largest about 0.64 pixels long.
    const Eigen::Vector2d noise[] = {{0.5, -0.3}, {-0.4, 0.5}, {0.2, 0.4}, {-0.5, -0.2}, {0.3, -0.5}};
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Camera truth = Orbiting(c.width, c.height, c.distance, c.azimuth, c.elevation, c.fovy);
        const Points& model = c.ground ? kGroundMarks : kPlotCorners;
        std::vector<Eigen::Vector2d> photo;
        for (size_t i = 0; i < model.size(); ++i)
            photo.push_back(truth.Photo(model[i]) + noise[i]);
        const Fitted fitted = Fit(c.width, c.height, model, photo);
        ASSERT_EQ(fitted.result, 0);
        // Ten times the bounds of the exact pairs, for the position as for both angles.
        EXPECT_LE((fitted.position - truth.eye).norm(), 0.01 * c.distance);
        EXPECT_LE(AngleBetween(fitted.direction, truth.Forward()), 0.5);
        EXPECT_NEAR(fitted.vertical, c.fovy, 0.5);
    }
}

// Empty flags mark all pairs as valid, as in Fit.
struct RefusalCase {
    const char* name;
    Points model;
    std::vector<int> flags;
    int expected;
};

// Each input is stopped by CheckProblem before any solving, so the camera read back has to be the
// untouched seed.
TEST(CamfitRefusal, DegenerateInputsAnswerNegativeAndReportTheSeed)
{
    const Camera truth = Orbiting(1200, 900, 4000, -70, 25, 40);
    const RefusalCase cases[] = {
        {"collinear", {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}, {1500, 0, 0}, {2000, 0, 0}}, {}, CAMFIT_ERR_DEGENERATE},
        {"coincident", {{0, 0, 0}, {0, 0, 0}, {900, 0, 0}, {900, 500, 900}, {0, 500, 0}}, {}, CAMFIT_ERR_DEGENERATE},
        {"all at one place", Points(5, Eigen::Vector3d(100, 100, 100)), {}, CAMFIT_ERR_DEGENERATE},
        {"three valid", kStoneCorners, {1, 0, 1, 0, 1}, CAMFIT_ERR_TOO_FEW},
        {"not finite", {{0, 0, NAN}, {900, -400, 0}, {900, 500, 0}, {-600, 200, 900}, {600, 200, 900}}, {},
         CAMFIT_ERR_NUMERIC},
    };
    // The coincident case repeats one point without the whole set being collinear, so the
    // comparison of pairs has to find it. The three-valid case has five good points, but its flags
    // leave one fewer than the four needed.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Eigen::Vector2d> photo;
        // A point with NaN would project to NaN, so it gets the image centre instead and only the
        // model side is bad.
        for (const auto& p : c.model)
            photo.push_back(p.allFinite() ? truth.Photo(p) : Eigen::Vector2d(600, 450));
        const Fitted fitted = Fit(1200, 900, c.model, photo, c.flags);
        EXPECT_EQ(fitted.result, c.expected);
        // The seed: 2700 from its target at elevation 30 and orbit azimuth -60, looking back at it.
        const Eigen::Vector3d towardsEye(std::cos(30 * kDeg) * std::cos(-60 * kDeg),
                                         std::cos(30 * kDeg) * std::sin(-60 * kDeg), std::sin(30 * kDeg));
        // The seed's target is the origin, so its eye is the direction times 2700. The bounds can
        // be this tight because no solver has touched the values.
        EXPECT_LE((fitted.position - 2700 * towardsEye).norm(), 1e-6);
        EXPECT_LE(AngleBetween(fitted.direction, -towardsEye), 1e-6);
        EXPECT_NEAR(fitted.vertical, 45.0, 1e-9);
    }
}

TEST(CamfitRefusal, PairsThatNoPinholeMatchesExceedTheResidual)
{
    // The photo points of one camera, scrambled: no camera puts them there within 2 % of the diagonal.
    const Camera truth = Orbiting(1200, 900, 4000, -70, 25, 40);
    std::vector<Eigen::Vector2d> photo;
    for (const auto& p : kStoneCorners)
        photo.push_back(truth.Photo(p));
    // Only pair 3 keeps its own photo point. The scrambled points are still distinct and finite,
    // so the refusal has to come from the fitting and not from the input checks.
    std::swap(photo[0], photo[4]);
    std::swap(photo[1], photo[2]);
    const Fitted fitted = Fit(1200, 900, kStoneCorners, photo);
    // Any negative result will do, as a fit may also fail by leaving a point behind the camera.
    EXPECT_LT(fitted.result, 0);
}

TEST(CamfitCalls, CallsOutsideARunOrRangeAreRefused)
{
    double point[3] = {0, 0, 0};
    double value = 0;
    // Makes sure no run is open, whatever ran before; ending a run that does not exist is allowed.
    camfitTerminate();
    EXPECT_LT(camfitSet3dPoint(0, point), 0);
    EXPECT_LT(camfitCalcCam(127, nullptr), 0);
    EXPECT_LT(camfitGetCamDataEx(0, point, point, point, 2, &value, nullptr, nullptr), 0);
    // The zero width alone is at fault here, as the next call differs only in that.
    EXPECT_LT(camfitInitialize(1.5, 1.0, 0, 900), 0);
    ASSERT_EQ(camfitInitialize(1.5, 1.0, 1200, 900), 0);
    EXPECT_LT(camfitSetCamNum(2), 0);
    ASSERT_EQ(camfitSetPointNum(5), 0);
    // Five points have the indices 0 to 4, so 5 is the first one out of range.
    EXPECT_LT(camfitSet3dPoint(5, point), 0);
    EXPECT_LT(camfitSet2dPoint(1, 0, point, 1), 0);
    // Only kinds 1 and 2 exist, and another is refused before any output is written.
    EXPECT_LT(camfitGetCamDataEx(0, point, point, point, 3, &value, nullptr, nullptr), 0);
    camfitTerminate();
}

}   // namespace
