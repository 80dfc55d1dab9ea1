/*
 * Holds the geometry of a segment: its angle, distances to points, comparison and transformations.
 * Comparisons work on copies with their ends put in order by CorrectLine, so a line equals its
 * reverse while the stored direction, which CalcLineAngle depends on, is kept. Each transformation
 * applies the same change to both ends, and the binary operators apply the compound ones to a
 * copy.
 */
#include "DLine.h"

#include "DAngle.h"
#include "DOffset.h"
#include "DRect.h"
#include "PlanoraMath.h"
#include "SegmentGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace planora;

CDLine& CDLine::operator=(const CDLine& other)
{
    SetLine(other.start, other.end);
    return *this;
}

void CDLine::SetLine(double x1, double y1, double x2, double y2)
{
    start = CDPoint(x1, y1);
    end = CDPoint(x2, y2);
}

void CDLine::SetLine(const CDPoint& from, const CDPoint& to)
{
    start = from;
    end = to;
}

void CDLine::CorrectLine()
{
    // The values are compared exactly, without the tolerance. (3,0)-(1,5) becomes (1,5)-(3,0).
    if (start.x != end.x ? start.x > end.x : start.y > end.y) std::swap(start, end);
}

CDAngle CDLine::CalcLineAngle() const
{
    const double dx = end.x - start.x, dy = end.y - start.y;
    if (std::fabs(dx) < kTolerance && std::fabs(dy) < kTolerance) return CDAngle(0.0);
    // Gives a nearly level line exactly 0 or pi; atan2 would return about -pi for a leftward line
    // with a tiny negative dy.
    if (std::fabs(dy) < kTolerance) return CDAngle(end.x < start.x ? kPi : 0.0);
    return CDAngle(std::atan2(dy, dx));
}

double CDLine::Distance(const CDPoint& p) const
{
    const CDRect segment(start, end);
    const CDPoint foot = FootOfPerpendicular(segment, p);
    // The foot lies on the line through both ends, so being inside their box means being between
    // them. For (0,0)-(10,0) and p (13,4) the foot (13,0) is outside, and the nearer end gives 5.
    if (segment.PtInRect(foot)) return p.Distance(foot);
    return std::min(p.Distance(start), p.Distance(end));
}

int CDLine::IsOnSegment(const CDPoint& p) const
{
    auto squared = [](const CDPoint& a, const CDPoint& b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); };
    const double toStart = squared(p, start), toEnd = squared(p, end);
    if (toStart < kTolerance || toEnd < kTolerance) return 1;
    // Relies on p being on the line already: for (0,0)-(10,0) the point (5,1) also passes, with 26
    // against 100. On the line, (12,0) fails with 144.
    return squared(start, end) >= std::max(toStart, toEnd);
}

namespace {

// The four coordinate differences of two lines with their ends ordered.
std::array<double, 4> OrderedDifferences(CDLine a, CDLine b)
{
    // The parameters are copies, so the callers' lines keep their direction.
    a.CorrectLine();
    b.CorrectLine();
    return {std::fabs(a.start.x - b.start.x), std::fabs(a.start.y - b.start.y), std::fabs(a.end.x - b.end.x),
            std::fabs(a.end.y - b.end.y)};
}

}  // namespace

bool CDLine::operator==(const CDLine& other) const
{
    const auto d = OrderedDifferences(*this, other);
    return std::all_of(d.begin(), d.end(), [](double v) { return v < kTolerance; });
}

bool CDLine::operator!=(const CDLine& other) const
{
    const auto d = OrderedDifferences(*this, other);
    return std::any_of(d.begin(), d.end(), [](double v) { return v > kTolerance; });
}

CDLine& CDLine::operator+=(const CDOffset& offset)
{
    start += offset;
    end += offset;
    return *this;
}

CDLine& CDLine::operator-=(const CDOffset& offset)
{
    start -= offset;
    end -= offset;
    return *this;
}

// The point serves as a displacement: its coordinates are added to both ends by way of the offset
// operator.
CDLine& CDLine::operator+=(const CDPoint& point) { return *this += CDOffset(point); }
CDLine& CDLine::operator-=(const CDPoint& point) { return *this -= CDOffset(point); }

CDLine& CDLine::operator+=(const CDAngle& angle)
{
    start += angle;
    end += angle;
    return *this;
}

CDLine& CDLine::operator-=(const CDAngle& angle)
{
    start -= angle;
    end -= angle;
    return *this;
}

CDLine& CDLine::operator*=(double k)
{
    start *= k;
    end *= k;
    return *this;
}

CDLine& CDLine::operator/=(double k)
{
    start /= k;
    end /= k;
    return *this;
}

CDLine CDLine::operator+(const CDOffset& offset) const { return CDLine(*this) += offset; }
CDLine CDLine::operator-(const CDOffset& offset) const { return CDLine(*this) -= offset; }
CDLine CDLine::operator+(const CDPoint& point) const { return CDLine(*this) += point; }
CDLine CDLine::operator-(const CDPoint& point) const { return CDLine(*this) -= point; }
CDLine CDLine::operator+(const CDAngle& angle) const { return CDLine(*this) += angle; }
CDLine CDLine::operator-(const CDAngle& angle) const { return CDLine(*this) -= angle; }
