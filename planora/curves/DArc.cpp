/*
 * Moves, turns, scales and compares arcs, and computes their distance to a point and their
 * bounding box. The compound operators do the work on the centre and both ends alike, because the
 * ends are stored and not derived from the radius; changing one point alone would take the ends
 * off the circle. Only scaling touches the radius. The point forms go through CDOffset, and the
 * binary forms apply the compound operator to a copy.
 */
#include "DArc.h"

#include "DAngle.h"
#include "DOffset.h"
#include "DRect.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <cmath>

using namespace planora;

CDArc& CDArc::operator=(const CDArc& other)
{
    center = other.center;
    start = other.start;
    end = other.end;
    radius = other.radius;
    return *this;
}

// Start and end are compared in order, so the same two ends swapped, which describe the rest of
// the circle, do not compare equal.
bool CDArc::operator==(const CDArc& other) const
{
    return center == other.center && start == other.start && end == other.end &&
           std::fabs(radius - other.radius) < kTolerance;
}

CDArc& CDArc::operator+=(const CDOffset& offset)
{
    center += offset;
    start += offset;
    end += offset;
    return *this;
}

CDArc& CDArc::operator-=(const CDOffset& offset)
{
    center -= offset;
    start -= offset;
    end -= offset;
    return *this;
}

CDArc& CDArc::operator+=(const CDPoint& point) { return *this += CDOffset(point); }
CDArc& CDArc::operator-=(const CDPoint& point) { return *this -= CDOffset(point); }

CDArc& CDArc::operator+=(const CDAngle& angle)
{
    center += angle;
    start += angle;
    end += angle;
    return *this;
}

CDArc& CDArc::operator-=(const CDAngle& angle)
{
    center -= angle;
    start -= angle;
    end -= angle;
    return *this;
}

CDArc& CDArc::operator*=(double k)
{
    center *= k;
    start *= k;
    end *= k;
    radius *= k;
    return *this;
}

CDArc& CDArc::operator/=(double k)
{
    center /= k;
    start /= k;
    end /= k;
    radius /= k;
    return *this;
}

CDArc CDArc::operator+(const CDOffset& offset) const { return CDArc(*this) += offset; }
CDArc CDArc::operator-(const CDOffset& offset) const { return CDArc(*this) -= offset; }
CDArc CDArc::operator+(const CDPoint& point) const { return CDArc(*this) += point; }
CDArc CDArc::operator-(const CDPoint& point) const { return CDArc(*this) -= point; }
CDArc CDArc::operator+(const CDAngle& angle) const { return CDArc(*this) += angle; }
CDArc CDArc::operator-(const CDAngle& angle) const { return CDArc(*this) -= angle; }

double CDArc::Distance(const CDPoint& p) const
{
    // A point on the chord's line counts as away from the bulge. With centre (0, 0), radius 10,
    // start (10, 0) and end (-10, 0), the point (0, 15) gives 5, while (0, -3) gives about 10.44,
    // the distance to either end.
    if (SideOfLine(CDRect(start, end), p) >= 0) return std::min(p.Distance(start), p.Distance(end));
    return std::fabs(p.Distance(center) - radius);
}

namespace {

// Quadrant 1 to 4 of a direction in [0, 2 pi); the axis directions belong to the quadrant before.
int QuadrantOf(double angle)
{
    // The bounds are inclusive, so exactly 90 degrees gives 1, and 0 gives 1 as well. An arc
    // starting at 90 degrees therefore counts that axis as passed, which is harmless as its start
    // already is that extreme.
    if (angle <= kHalfPi) return 1;
    if (angle <= kPi) return 2;
    if (angle <= kThreeHalfPi) return 3;
    return 4;
}

double DirectionFrom(const CDPoint& center, const CDPoint& p)
{
    const double angle = VectorAngle(p.y - center.y, p.x - center.x);
    // Negative angles are moved up by a full turn, since QuadrantOf and the comparison of a1 with
    // a2 rely on the range from 0 to 2 pi.
    return angle < 0 ? angle + kTwoPi : angle;
}

}  // namespace

int CDArc::GetMinMaxRect(CDRect& rect) const
{
    const double r = radius;
    if (start == end) {
        rect = CDRect(center.x - r, center.y - r, center.x + r, center.y + r);
        return 1;
    }
    const double a1 = DirectionFrom(center, start), a2 = DirectionFrom(center, end);
    const int q1 = QuadrantOf(a1), q2 = QuadrantOf(a2);
    // Relative to the centre; top is the smaller y, bottom the larger.
    double left = std::min(start.x, end.x) - center.x, right = std::max(start.x, end.x) - center.x;
    double top = std::min(start.y, end.y) - center.y, bottom = std::max(start.y, end.y) - center.y;
    if (q1 == q2) {
        // With both ends in one quadrant, a start beyond the end means that the sweep goes nearly
        // all the way round: from 80 to 10 degrees it covers 290 and passes all four axes.
        // Otherwise the ends alone bound the arc.
        if (a1 > a2) left = top = -r, right = bottom = r;
    } else {
        // Every axis direction the counter-clockwise sweep passes: 1 at 90 degrees, 2 at 180, 3 at
        // 270, 4 at 0.
        for (int q = q1; q != q2; q = q % 4 + 1) {
            // From 45 to 200 degrees with radius 10 the walk visits 1 and 2, setting bottom to 10
            // and left to -10; right 7.07 and top -3.42 stay as the ends gave them.
            switch (q) {
            case 1: bottom = r; break;
            case 2: left = -r; break;
            case 3: top = -r; break;
            case 4: right = r; break;
            }
        }
    }
    rect = CDRect(left + center.x, top + center.y, right + center.x, bottom + center.y);
    return 1;
}
