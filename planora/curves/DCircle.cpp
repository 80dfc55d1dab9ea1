/*
 * Moves, turns, scales and compares circles, and measures distances and the bounding box. Moving
 * and turning change only the centre, while scaling changes the centre and the radius. The point
 * forms go through CDOffset, and the binary forms run the compound operator on a copy, so a change
 * to a compound operator reaches them all.
 */
#include "DCircle.h"

#include "DAngle.h"
#include "DOffset.h"
#include "DRect.h"
#include "PlanoraMath.h"

#include <cmath>

using namespace planora;

CDCircle& CDCircle::operator=(const CDCircle& other)
{
    center = other.center;
    radius = other.radius;
    return *this;
}

bool CDCircle::operator==(const CDCircle& other) const
{
    return center == other.center && std::fabs(radius - other.radius) < kTolerance;
}

CDCircle& CDCircle::operator+=(const CDOffset& offset)
{
    center += offset;
    return *this;
}

CDCircle& CDCircle::operator-=(const CDOffset& offset)
{
    center -= offset;
    return *this;
}

CDCircle& CDCircle::operator+=(const CDPoint& point) { return *this += CDOffset(point); }
CDCircle& CDCircle::operator-=(const CDPoint& point) { return *this -= CDOffset(point); }

CDCircle& CDCircle::operator+=(const CDAngle& angle)
{
    center += angle;
    return *this;
}

CDCircle& CDCircle::operator-=(const CDAngle& angle)
{
    center -= angle;
    return *this;
}

CDCircle& CDCircle::operator*=(double k)
{
    center *= k;
    radius *= k;
    return *this;
}

CDCircle& CDCircle::operator/=(double k)
{
    center /= k;
    radius /= k;
    return *this;
}

CDCircle CDCircle::operator+(const CDOffset& offset) const { return CDCircle(*this) += offset; }
CDCircle CDCircle::operator-(const CDOffset& offset) const { return CDCircle(*this) -= offset; }
CDCircle CDCircle::operator+(const CDPoint& point) const { return CDCircle(*this) += point; }
CDCircle CDCircle::operator-(const CDPoint& point) const { return CDCircle(*this) -= point; }
CDCircle CDCircle::operator+(const CDAngle& angle) const { return CDCircle(*this) += angle; }
CDCircle CDCircle::operator-(const CDAngle& angle) const { return CDCircle(*this) -= angle; }

// The radii play no part: circles of radius 5 and 3 whose centres are 10 apart give 10, not the
// gap of 2.
double CDCircle::Distance(const CDCircle& other) const
{
    return center.Distance(other.center);
}

// Measures to the rim from either side: with radius 10, a point 4 from the centre gives 6, and so
// does one 16 away.
double CDCircle::Distance(const CDPoint& p) const
{
    return std::fabs(radius - p.Distance(center));
}

// The corners come out in ascending order as long as the radius is not negative; the result is 1
// in every case.
int CDCircle::GetMinMaxRect(CDRect& rect) const
{
    rect = CDRect(center.x - radius, center.y - radius, center.x + radius, center.y + radius);
    return 1;
}
