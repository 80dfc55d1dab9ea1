/*
 * Computes plane directions and does angle arithmetic on one double in radians. Sums and sweeps go
 * through a shared reduction helper, while directions taken from points and the degree setters
 * store their result as it comes. The bisector is built on the sweep between two angles.
 */
#include "DAngle.h"

#include "Archive.h"
#include "DPoint.h"
#include "PlanoraMath.h"
#include "RecordLayer.h"

#include <cmath>

using namespace planora;

IMPLEMENT_SERIAL(CDAngle, CObject, 0)

namespace {

// The direction from p1 to p2 with exact comparisons of the coordinates.
double Direction(const CDPoint& p1, const CDPoint& p2)
{
    if (p1.x != p2.x && p1.y != p2.y) return std::atan2(p2.y - p1.y, p2.x - p1.x);
    if (p1.x != p2.x) return p1.x > p2.x ? kPi : 0.0;
    if (p1.y != p2.y) return p1.y > p2.y ? -kHalfPi : kHalfPi;
    return 0.0;
}

// The direction from the apex to p, where a point level with the apex in x is straight below it
// or else straight above (also when it is the apex itself).
double DirectionFromApex(const CDPoint& apex, const CDPoint& p)
{
    // Coinciding points count as straight above here, whereas Direction gives 0 for them.
    if (p.x == apex.x) return p.y < apex.y ? -kHalfPi : kHalfPi;
    return Direction(apex, p);
}

// The sign survives the reduction: 7.0 becomes about 0.717 and -7.0 about -0.717.
double Corrected(double value)
{
    return value >= -kTwoPi && value <= kTwoPi ? value : std::fmod(value, kTwoPi);
}

}  // namespace

CDAngle::CDAngle(double radians) : value(Corrected(radians)) {}

// The argument type picks the unit: CDAngle(90) is a quarter turn, but CDAngle(90.0) means 90
// radians and is reduced to about 2.035.
CDAngle::CDAngle(int degrees) : value(Corrected(degrees * kDegToRad)) {}

CDAngle::CDAngle(const CDPoint& p1, const CDPoint& p2) : value(Direction(p1, p2)) {}

// Each direction lies in [-pi, pi], so the result can exceed a half turn: around the origin, from
// (-1, -1) to (-1, 1) it is 135 - (-135) = 270 degrees, not -90.
CDAngle::CDAngle(const CDPoint& apex, const CDPoint& p2, const CDPoint& p3)
    : value(p2 == p3 ? 0.0 : DirectionFromApex(apex, p3) - DirectionFromApex(apex, p2))
{
}

CDAngle& CDAngle::operator=(const CDAngle& other)
{
    value = other.value;
    return *this;
}

CDAngle& CDAngle::operator+=(const CDAngle& other)
{
    value = Corrected(value + other.value);
    return *this;
}

CDAngle& CDAngle::operator-=(const CDAngle& other)
{
    value = Corrected(value - other.value);
    return *this;
}

CDAngle CDAngle::operator+(const CDAngle& other) const { return CDAngle(value + other.value); }
CDAngle CDAngle::operator-(const CDAngle& other) const { return CDAngle(value - other.value); }
CDAngle CDAngle::operator+(double radians) const { return CDAngle(value + radians); }
CDAngle CDAngle::operator-(double radians) const { return CDAngle(value - radians); }

bool CDAngle::operator==(const CDAngle& other) const
{
    return std::fabs(value - other.value) < kTolerance;
}

bool CDAngle::operator==(double radians) const
{
    return std::fabs(value - radians) < kTolerance;
}

void CDAngle::Correct()
{
    value = Corrected(value);
}

CDAngle& CDAngle::Within2PI()
{
    Correct();
    if (value < 0) value += kTwoPi;
    return *this;
}

CDAngle CDAngle::Difference(const CDAngle& other) const
{
    double d = Corrected(other.value - value);
    // From 350 to 10 degrees the difference is -340, and the added turn makes the sweep 20.
    if (d < 0) d += kTwoPi;
    return CDAngle(d);
}

// Order matters: from 350 to 10 degrees gives 360, from 10 to 350 gives 180.
CDAngle CDAngle::Middle(const CDAngle& other) const
{
    return CDAngle(value + Difference(other).value / 2);
}

int CDAngle::ToDeg() const
{
    return RoundToInt(value * kRadToDeg);
}

int CDAngle::ToDeg10() const
{
    return RoundToInt(value * kRadToDeg * 10);
}

void CDAngle::ToRad(int degrees)
{
    value = degrees * kDegToRad;
}

void CDAngle::ToRad10(int tenths)
{
    value = tenths * 0.1 * kDegToRad;
}

void CDAngle::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        WriteAngle(ar, *this);
    else
        RequireRead(ar, ReadAngle(ar, *this), 8);
}
