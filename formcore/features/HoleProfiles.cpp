/*
 * Builds tool outlines from dimensions alone, without touching the kit. Each outline starts at the
 * origin, goes out along the face, down the wall and back to the axis; the closing edge is left to
 * the polyline maker.
 */
#include "HoleProfiles.h"

#include <cmath>

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kThirtyDegrees = 0.5235987755982988;
constexpr double kSixtyDegrees = 1.0471975511965976;

}  // namespace

HoleProfile PlainProfile(double r, double h)
{
    return {{0, 0, 0}, {r, 0, 0}, {r, 0, -h}, {0, 0, -h}};
}

HoleProfile SteppedProfile(double r1, double d1, double r2, double d2, ShankEnd end)
{
    // For r1 = 5 and r2 = 3 the step is about 3.46 deep: with d1 = 4, d2 = 10 leaves room and the
    // slope ends at -7.46, while d2 = 7 gives a flat step at -4.
    const double step = std::tan(kSixtyDegrees) * (r1 - r2);
    HoleProfile points = {{0, 0, 0}, {r1, 0, 0}, {r1, 0, -d1}};
    points.push_back(d2 - d1 > step ? ProfilePoint{r2, 0, -(d1 + step)} : ProfilePoint{r2, 0, -d1});
    points.push_back({r2, 0, -d2});
    switch (end) {
    case ShankEnd::Flat: points.push_back({0, 0, -d2}); break;
    case ShankEnd::RightPoint: points.push_back({0, 0, -(d2 + r2)}); break;
    case ShankEnd::DrillPoint: points.push_back({0, 0, -(d2 + r2 * std::tan(kThirtyDegrees))}); break;
    }
    return points;
}

std::optional<double> HoleBottomDepth(double r, double depth, bool pointed, int pointKind)
{
    // A flat bottom ignores pointKind, so an unknown kind yields no value only when pointed is
    // set.
    if (!pointed)
        return -depth;
    if (pointKind == 0)
        return -(depth + r);
    if (pointKind == 1)
        return -(depth + r * std::tan(kThirtyDegrees));
    return std::nullopt;
}

HoleProfile FeatureHoleProfile(int kind, double r, double l, double bottom, double e1, double e2)
{
    switch (kind) {
    case 0: return {{0, 0, 0}, {r, 0, 0}, {r, 0, -l}, {0, 0, bottom}};
    case 1: return {{0, 0, 0}, {e1, 0, 0}, {e1, 0, -e2}, {r, 0, -e2}, {r, 0, -l}, {0, 0, bottom}};
    case 2: {
        // e2 is the full opening angle: 90 degrees with e1 = 6 and r = 3 gives a sink of 3.
        const double sink = (e1 - r) * std::tan((180 - e2) * 0.5 * kDegree);
        return {{0, 0, 0}, {e1, 0, 0}, {r, 0, -sink}, {r, 0, -l}, {0, 0, bottom}};
    }
    default: return {};
    }
}
