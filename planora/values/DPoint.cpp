/*
 * Moves, turns, scales and measures points in the plane. The compound assignments hold the
 * arithmetic, and the binary operators apply them to a copy, so a change to a compound form also
 * changes its binary partner. Adding an angle means turning about the origin, not shifting.
 */
#include "DPoint.h"

#include "Archive.h"
#include "DAngle.h"
#include "DOffset.h"
#include "PlanoraMath.h"
#include "Ratio.h"
#include "RecordLayer.h"

#include <cmath>

using namespace planora;

IMPLEMENT_SERIAL(CDPoint, CObject, 0)

CDPoint& CDPoint::operator=(const CDOffset& offset)
{
    x = offset.x;
    y = offset.y;
    return *this;
}

CDPoint& CDPoint::operator+=(const CDOffset& offset)
{
    x += offset.x;
    y += offset.y;
    return *this;
}

CDPoint& CDPoint::operator-=(const CDOffset& offset)
{
    x -= offset.x;
    y -= offset.y;
    return *this;
}

CDPoint& CDPoint::operator+=(const CDPoint& point)
{
    x += point.x;
    y += point.y;
    return *this;
}

CDPoint& CDPoint::operator-=(const CDPoint& point)
{
    x -= point.x;
    y -= point.y;
    return *this;
}

// Turns counter-clockwise about the origin; for another centre, subtract that centre first and add
// it back afterwards.
CDPoint& CDPoint::operator+=(const CDAngle& angle)
{
    const double c = std::cos(angle.value);
    const double s = std::sin(angle.value);
    // The new x waits in a local because the y formula still needs the old one: (2, 0) turned by
    // 90 degrees gives (0, 2), but overwriting x first would give y = 0.
    const double turnedX = x * c - y * s;
    y = x * s + y * c;
    x = turnedX;
    return *this;
}

CDPoint& CDPoint::operator-=(const CDAngle& angle)
{
    // The constructor may reduce the negated angle by whole turns, which leaves the rotation the
    // same.
    return *this += CDAngle(-angle.value);
}

CDPoint& CDPoint::operator*=(double k)
{
    x *= k;
    y *= k;
    return *this;
}

CDPoint& CDPoint::operator/=(double k)
{
    x /= k;
    y /= k;
    return *this;
}

// The axes have separate factors, so the scaling need not keep shapes; operator/= divides by the
// same two and undoes it, up to rounding, when neither is zero.
CDPoint& CDPoint::operator*=(const CRatio& ratio)
{
    x *= ratio.X;
    y *= ratio.GetRatioYBaseX();
    return *this;
}

CDPoint& CDPoint::operator/=(const CRatio& ratio)
{
    x /= ratio.X;
    y /= ratio.GetRatioYBaseX();
    return *this;
}

CDPoint CDPoint::operator+(const CDOffset& offset) const { return CDPoint(*this) += offset; }
CDPoint CDPoint::operator-(const CDOffset& offset) const { return CDPoint(*this) -= offset; }
CDPoint CDPoint::operator+(const CDPoint& point) const { return CDPoint(*this) += point; }
CDPoint CDPoint::operator-(const CDPoint& point) const { return CDPoint(*this) -= point; }
CDPoint CDPoint::operator+(const CDAngle& angle) const { return CDPoint(*this) += angle; }
CDPoint CDPoint::operator-(const CDAngle& angle) const { return CDPoint(*this) -= angle; }
CDPoint CDPoint::operator*(double k) const { return CDPoint(*this) *= k; }
CDPoint CDPoint::operator/(double k) const { return CDPoint(*this) /= k; }
CDPoint CDPoint::operator*(const CRatio& ratio) const { return CDPoint(*this) *= ratio; }
CDPoint CDPoint::operator/(const CRatio& ratio) const { return CDPoint(*this) /= ratio; }

double CDPoint::Distance(const CDPoint& other) const
{
    return std::sqrt((x - other.x) * (x - other.x) + (y - other.y) * (y - other.y));
}

CDPoint CDPoint::Center(const CDPoint& other) const
{
    return CDPoint((x + other.x) * 0.5, (y + other.y) * 0.5);
}

// A negative d steps the opposite way.
CDPoint CDPoint::Extend(const CDAngle& angle, double d) const
{
    return CDPoint(x + d * std::cos(angle.value), y + d * std::sin(angle.value));
}

// The distance d counts from this point, not from the target, and may pass it: from (0, 0) towards
// (3, 4) with d = 10, the length is 5 and the result (6, 8).
CDPoint CDPoint::Extend(const CDPoint& target, double d) const
{
    const double length = Distance(target);
    // Nearly coinciding points give no usable direction, and this also keeps the division below
    // away from zero.
    if (length < kTolerance) return *this;
    return CDPoint(x + d * (target.x - x) / length, y + d * (target.y - y) / length);
}

void CDPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDouble(ar, x);
        WriteDouble(ar, y);
    } else {
        // Both reads go into locals, so the members change only after the second check has
        // returned. The order, x then y, must match the storing branch, and CDOffset depends on it
        // too.
        double readX = x, readY = y;
        RequireRead(ar, ReadDouble(ar, readX), 8);
        RequireRead(ar, ReadDouble(ar, readY), 8);
        x = readX;
        y = readY;
    }
}
