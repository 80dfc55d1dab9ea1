// Small geometry of the annotation layouts: directions, polar points, projections, and the readable angle that
// keeps texts from reading upside down.
#pragma once

#include "2D/Geo2d.h"

#include <cmath>
#include <numbers>

namespace annotation {

constexpr double kEqual = 1e-6;
constexpr double kPi = std::numbers::pi;

inline bool SameAngle(double a, double b)
{
    return std::fabs(a - b) <= kEqual;
}

inline bool SamePoint(const Geo2dPoint& a, const Geo2dPoint& b)
{
    return Geo2dSamePoint(&a, &b) != 0;
}

inline Geo2dPoint Flat(const Geo2dPoint& p)
{
    return Geo2dPoint {p.x, p.y, 0.0};
}

inline Geo2dPoint Polar(const Geo2dPoint& from, double dAngle, double dDistance)
{
    Geo2dPoint point;
    return *Geo2dPolarPoint(from, dAngle, dDistance, &point);
}

inline Geo2dPoint Midpoint(const Geo2dPoint& a, const Geo2dPoint& b)
{
    return Geo2dPoint {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

inline double Direction(const Geo2dPoint& from, const Geo2dPoint& to)
{
    return Geo2dAngleOfLine(&from, &to);
}

inline double Distance(const Geo2dPoint& a, const Geo2dPoint& b)
{
    return Geo2dDistance(&a, &b);
}

inline Geo2dPoint Projection(const Geo2dPoint& point, const Geo2dPoint& a, const Geo2dPoint& b)
{
    Geo2dPoint foot = a;
    Geo2dProjectOnLine(point, a, b, &foot);
    return foot;
}

// The direction a text along the given direction reads in: turned by pi when the direction points left or
// straight down, so that texts read left to right or bottom to top.
inline double ReadableAngle(double dAngle)
{
    const bool bTurned = (dAngle > kPi / 2.0 + kEqual && dAngle < 3.0 * kPi / 2.0 - kEqual) ||
                         SameAngle(dAngle, 3.0 * kPi / 2.0);
    return bTurned ? dAngle - kPi : dAngle;
}

// The sum of two directions, less 2pi when it reaches 2pi (within 1e-6) or exceeds it.
inline double SumOfAngles(double dFirst, double dSecond)
{
    const double dSum = dFirst + dSecond;
    return dSum > 2.0 * kPi || SameAngle(dSum, 2.0 * kPi) ? dSum - 2.0 * kPi : dSum;
}

// Turns a direction by a point mapping: the direction from the image of the origin to the image of the point
// 100 units from it in that direction.
template <class Map>
double TurnDirection(double dAngle, const Map& map)
{
    Geo2dPoint origin;
    Geo2dPoint ahead = Polar(origin, dAngle, 100.0);
    map(&origin);
    map(&ahead);
    return Direction(origin, ahead);
}

}  // namespace annotation
