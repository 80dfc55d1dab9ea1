// CDArc: a circular arc running counter-clockwise from start to end about center. The ends are
// expected on the circle; nothing checks it. CDArcs: an owning list of arcs.
#pragma once

#include "DPoint.h"
#include "OwningArray.h"

class CDAngle;
class CDOffset;
class CDRect;

class CDArc : public CObject {
public:
    CDArc() : radius(0) {}
    CDArc(const CDPoint& center, double radius, const CDPoint& start, const CDPoint& end)
        : center(center), start(start), end(end), radius(radius)
    {
    }
    CDArc(const CDArc& other) : CObject(), center(other.center), start(other.start), end(other.end), radius(other.radius) {}
    CDArc& operator=(const CDArc& other);

    bool operator==(const CDArc& other) const;
    bool operator!=(const CDArc& other) const { return !(*this == other); }

    CDArc& operator+=(const CDOffset& offset);
    CDArc& operator-=(const CDOffset& offset);
    CDArc& operator+=(const CDPoint& point);
    CDArc& operator-=(const CDPoint& point);
    CDArc& operator+=(const CDAngle& angle);
    CDArc& operator-=(const CDAngle& angle);
    CDArc& operator*=(double k);
    CDArc& operator/=(double k);
    CDArc operator+(const CDOffset& offset) const;
    CDArc operator-(const CDOffset& offset) const;
    CDArc operator+(const CDPoint& point) const;
    CDArc operator-(const CDPoint& point) const;
    CDArc operator+(const CDAngle& angle) const;
    CDArc operator-(const CDAngle& angle) const;

    // Beside the chord (on the side where the arc bulges) the distance to the circle, else to the
    // nearer end.
    double Distance(const CDPoint& p) const;
    // The bounding box, corners in ascending order (a full circle when start equals end); 1.
    int GetMinMaxRect(CDRect& rect) const;

    CDPoint center;
    CDPoint start;
    CDPoint end;
    double radius;
};

class CDArcs : public OwningArray<CDArc> {
public:
    CDArcs() = default;
    using OwningArray<CDArc>::operator=;
};
