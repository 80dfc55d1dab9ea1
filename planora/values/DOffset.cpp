/*
 * Does componentwise arithmetic on displacements and converts them from points. The binary sum and
 * difference work on a copy through the compound forms, and storage is delegated to CDPoint.
 */
#include "DOffset.h"

#include "Archive.h"
#include "DPoint.h"
#include "PlanoraMath.h"
#include "RecordLayer.h"

#include <cmath>

using namespace planora;

IMPLEMENT_SERIAL(CDOffset, CObject, 0)

CDOffset::CDOffset(const CDPoint& point) : x(point.x), y(point.y) {}

CDOffset& CDOffset::operator=(const CDOffset& other)
{
    x = other.x;
    y = other.y;
    return *this;
}

CDOffset& CDOffset::operator=(const CDPoint& point)
{
    x = point.x;
    y = point.y;
    return *this;
}

CDOffset& CDOffset::operator+=(const CDOffset& other)
{
    x += other.x;
    y += other.y;
    return *this;
}

CDOffset& CDOffset::operator-=(const CDOffset& other)
{
    x -= other.x;
    y -= other.y;
    return *this;
}

CDOffset CDOffset::operator+(const CDOffset& other) const { return CDOffset(*this) += other; }
CDOffset CDOffset::operator-(const CDOffset& other) const { return CDOffset(*this) -= other; }
CDOffset CDOffset::operator*(double k) const { return CDOffset(x * k, y * k); }
CDOffset CDOffset::operator/(double k) const { return CDOffset(x / k, y / k); }

// Each axis is tested separately, so offsets 0.9 tolerances apart in both x and y are still equal.
bool CDOffset::operator==(const CDOffset& other) const
{
    return std::fabs(x - other.x) < kTolerance && std::fabs(y - other.y) < kTolerance;
}

void CDOffset::Serialize(CArchive& ar)
{
    // The temporary starts with the current coordinates, so when storing, the assignment back
    // changes nothing; when loading, it brings in the values read.
    CDPoint point(x, y);
    point.Serialize(ar);
    *this = point;
}
