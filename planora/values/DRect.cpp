/*
 * Implements rectangle arithmetic on two corners kept in whatever order they were given. The
 * operators change the corners through SetRect or OffsetRect, neither of which reorders them, so a
 * rectangle used as a segment keeps its direction. Code that needs ordered extents either takes
 * minima and maxima locally, as comparison and hit testing do, or calls CorrectRect, as inflating
 * does.
 */
#include "DRect.h"

#include "Archive.h"
#include "DAngle.h"
#include "DOffset.h"
#include "DPoint.h"
#include "DPoints.h"
#include "PlanoraMath.h"
#include "Ratio.h"
#include "RecordLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace planora;

IMPLEMENT_SERIAL(CDRect, CObject, 0)

CDRect::CDRect(const CDPoint& p1, const CDPoint& p2) : left(p1.x), top(p1.y), right(p2.x), bottom(p2.y) {}

CDRect& CDRect::operator=(const CDRect& other)
{
    SetRect(other.left, other.top, other.right, other.bottom);
    return *this;
}

CDRect& CDRect::operator+=(const CDOffset& offset)
{
    OffsetRect(offset.x, offset.y);
    return *this;
}

CDRect& CDRect::operator-=(const CDOffset& offset)
{
    OffsetRect(-offset.x, -offset.y);
    return *this;
}

CDRect& CDRect::operator+=(const CDPoint& point) { return *this += CDOffset(point); }
CDRect& CDRect::operator-=(const CDPoint& point) { return *this -= CDOffset(point); }

CDRect& CDRect::operator+=(const CDAngle& angle)
{
    // Only the two held corners turn, which is exact for a segment. A rectangle stays
    // axis-parallel and becomes the box spanned by the turned corners: (0,0)-(2,1) turned by 90
    // degrees gives (0,0)-(-1,2).
    SetRect(TopLeft() + angle, BottomRight() + angle);
    return *this;
}

CDRect& CDRect::operator-=(const CDAngle& angle)
{
    SetRect(TopLeft() - angle, BottomRight() - angle);
    return *this;
}

CDRect& CDRect::operator*=(double k)
{
    // Scales about the world origin, so the position changes with the size. A negative k reverses
    // the corner order: 1, 1, 3, 2 times -1 gives left -1 and right -3.
    SetRect(left * k, top * k, right * k, bottom * k);
    return *this;
}

CDRect& CDRect::operator/=(double k)
{
    SetRect(left / k, top / k, right / k, bottom / k);
    return *this;
}

CDRect& CDRect::operator*=(const CRatio& ratio)
{
    // CDPoint applies the ratio, so x and y normally get different factors: with X = 2 and Y = 4,
    // x doubles and y is multiplied by 2 * 2 / 4 = 1.
    SetRect(TopLeft() * ratio, BottomRight() * ratio);
    return *this;
}

CDRect& CDRect::operator/=(const CRatio& ratio)
{
    SetRect(TopLeft() / ratio, BottomRight() / ratio);
    return *this;
}

CDRect CDRect::operator+(const CDOffset& offset) const { return CDRect(*this) += offset; }
CDRect CDRect::operator-(const CDOffset& offset) const { return CDRect(*this) -= offset; }
CDRect CDRect::operator+(const CDPoint& point) const { return CDRect(*this) += point; }
CDRect CDRect::operator-(const CDPoint& point) const { return CDRect(*this) -= point; }
CDRect CDRect::operator+(const CDAngle& angle) const { return CDRect(*this) += angle; }
CDRect CDRect::operator-(const CDAngle& angle) const { return CDRect(*this) -= angle; }
CDRect CDRect::operator*(double k) const { return CDRect(*this) *= k; }
CDRect CDRect::operator/(double k) const { return CDRect(*this) /= k; }

bool CDRect::operator==(const CDRect& other) const
{
    // Because only extents are compared, a segment equals its reverse and also the other diagonal
    // of the same box: (0,0)-(1,1) equals (0,1)-(1,0).
    auto same = [](double a, double b) { return std::fabs(a - b) < kTolerance; };
    return same(std::min(left, right), std::min(other.left, other.right)) &&
           same(std::max(left, right), std::max(other.left, other.right)) &&
           same(std::min(top, bottom), std::min(other.top, other.bottom)) &&
           same(std::max(top, bottom), std::max(other.top, other.bottom));
}

CDPoint CDRect::TopLeft() const { return CDPoint(left, top); }
CDPoint CDRect::BottomRight() const { return CDPoint(right, bottom); }
CDPoint CDRect::BottomLeft() const { return CDPoint(left, bottom); }
CDPoint CDRect::TopRight() const { return CDPoint(right, top); }
CDPoint CDRect::CenterPoint() const { return CDPoint((left + right) * 0.5, (top + bottom) * 0.5); }

void CDRect::CorrectRect()
{
    // The axes are swapped independently, so a segment may change to the other diagonal:
    // (0,1)-(1,0) becomes (0,0)-(1,1).
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

void CDRect::ReCorrectRect()
{
    if (left > right) std::swap(left, right);
    if (top < bottom) std::swap(top, bottom);
}

double CDRect::Width() const { return std::fabs(left - right); }
double CDRect::Height() const { return std::fabs(top - bottom); }

void CDRect::SetRect(double x1, double y1, double x2, double y2)
{
    left = x1;
    top = y1;
    right = x2;
    bottom = y2;
}

void CDRect::SetRect(const CDPoint& p1, const CDPoint& p2)
{
    SetRect(p1.x, p1.y, p2.x, p2.y);
}

void CDRect::InflateRect(double d)
{
    InflateRect(d, d);
}

void CDRect::InflateRect(double dx, double dy)
{
    // Ordering first makes a positive margin widen the box on both axes. A negative one shrinks it
    // and can cross the sides: 0 to 2 with dx = -2 ends as left 2, right 0.
    CorrectRect();
    SetRect(left - dx, top - dy, right + dx, bottom + dy);
}

void CDRect::OffsetRect(double dx, double dy)
{
    SetRect(left + dx, top + dy, right + dx, bottom + dy);
}

BOOL CDRect::PtInRect(const CDPoint& p) const
{
    double loX = std::min(left, right), hiX = std::max(left, right);
    double loY = std::min(top, bottom), hiY = std::max(top, bottom);
    // Each axis is treated separately. A horizontal segment at y = 5 thus accepts points within
    // the tolerance of 5, while sides of normal length are compared exactly, without any margin.
    if (hiX - loX < 2 * kTolerance) {
        loX -= kTolerance;
        hiX += kTolerance;
    }
    if (hiY - loY < 2 * kTolerance) {
        loY -= kTolerance;
        hiY += kTolerance;
    }
    return loX <= p.x && p.x <= hiX && loY <= p.y && p.y <= hiY;
}

void CDRect::GetRound(CDPoints& points) const
{
    // Assigning a point appends it, so earlier contents of points stay. With left < right the
    // outline runs clockwise (y up) when top is the larger y, the state ReCorrectRect sets up, and
    // counter-clockwise when top is the smaller.
    points = CDPoint(left, top);
    points = CDPoint(right, top);
    points = CDPoint(right, bottom);
    points = CDPoint(left, bottom);
    points = CDPoint(left, top);
}

void CDRect::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (double value : {top, right, bottom, left}) WriteDouble(ar, value);
    } else {
        double read[4];
        for (double& value : read) RequireRead(ar, ReadDouble(ar, value), 8);
        // The stored order is top, right, bottom, left, hence the shifted indexes. All four values
        // are read before any member is set.
        SetRect(read[3], read[0], read[1], read[2]);
    }
}
