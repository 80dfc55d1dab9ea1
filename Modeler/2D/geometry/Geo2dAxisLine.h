// Points on one line along the x or the y axis, answered without the kit where the answer is certain. Their
// other coordinates are equal, so the kit's distances from their line come to rounding alone, and with no
// coordinate beyond 10^12 tolerances that rounding stays below a hundredth of the tolerance: what these tests
// answer is what the kit's tests answer, and they leave to the kit the cases within that hundredth of it.
#pragma once

#include "2D/Geo2d.h"
#include "KernelTolerance.h"

#include <cmath>
#include <initializer_list>

// The coordinate along the axis line through the points: 0 for x, 1 for y; -1 when they lie on no such line,
// when a coordinate lies beyond 10^12 tolerances or is not a number.
inline int Geo2dAxisOfPoints(std::initializer_list<const Geo2dPoint*> points)
{
    const double reach = dbEps * 1e12;
    const Geo2dPoint& first = **points.begin();
    bool sameX = true, sameY = true;
    for (const Geo2dPoint* p : points) {
        if (!(std::fabs(p->x) <= reach && std::fabs(p->y) <= reach && p->z == first.z && std::fabs(p->z) <= reach))
            return -1;
        sameX = sameX && p->x == first.x;
        sameY = sameY && p->y == first.y;
    }
    return sameY ? 0 : sameX ? 1 : -1;
}

inline double Geo2dAlong(const Geo2dPoint& p, int axis)
{
    return axis == 0 ? p.x : p.y;
}

// Whether the point lies on the segment within the tolerance: 1 or 0, or -1 for the kit to answer. The three
// points lie on one axis line; a segment within twice the tolerance of a point is always left to the kit.
inline int Geo2dAxisOnSegment(const Geo2dPoint& point, const Geo2dPoint& start, const Geo2dPoint& end, int axis)
{
    const double a = Geo2dAlong(start, axis), b = Geo2dAlong(end, axis);
    const double length = std::fabs(b - a);
    if (length <= 2.0 * dbEps) return -1;
    const double along = b > a ? Geo2dAlong(point, axis) - a : a - Geo2dAlong(point, axis);
    const double doubt = dbEps / 100.0;
    if (along < -dbEps - doubt || along > length + dbEps + doubt) return 0;
    if (along >= -dbEps + doubt && along <= length + dbEps - doubt) return 1;
    return -1;
}
