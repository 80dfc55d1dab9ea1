// CDCircle: a circle by centre and radius.
#pragma once

#include "DPoint.h"

class CDAngle;
class CDOffset;
class CDRect;

class CDCircle : public CObject {
public:
    CDCircle() : radius(0) {}
    // The initialisers name the member outside the brackets and the parameter inside. The radius
    // is stored unchecked, so a zero or negative one is kept as given.
    CDCircle(const CDPoint& center, double radius) : center(center), radius(radius) {}
    // Builds the base afresh and copies only the centre and radius.
    CDCircle(const CDCircle& other) : CObject(), center(other.center), radius(other.radius) {}
    CDCircle& operator=(const CDCircle& other);

    bool operator==(const CDCircle& other) const;
    // Defined through ==, so exactly one of the two holds for a pair of circles, which CDLine's
    // comparisons do not promise.
    bool operator!=(const CDCircle& other) const { return !(*this == other); }

    // Move the centre, or turn it about the world origin.
    CDCircle& operator+=(const CDOffset& offset);
    CDCircle& operator-=(const CDOffset& offset);
    CDCircle& operator+=(const CDPoint& point);
    CDCircle& operator-=(const CDPoint& point);
    CDCircle& operator+=(const CDAngle& angle);
    CDCircle& operator-=(const CDAngle& angle);
    CDCircle& operator*=(double k);
    CDCircle& operator/=(double k);
    CDCircle operator+(const CDOffset& offset) const;
    CDCircle operator-(const CDOffset& offset) const;
    CDCircle operator+(const CDPoint& point) const;
    CDCircle operator-(const CDPoint& point) const;
    CDCircle operator+(const CDAngle& angle) const;
    CDCircle operator-(const CDAngle& angle) const;

    // Between the centres.
    double Distance(const CDCircle& other) const;
    // From p to the circle line.
    double Distance(const CDPoint& p) const;
    int GetMinMaxRect(CDRect& rect) const;

    CDPoint center;
    // In the same units as the centre's coordinates; 0 after default construction.
    double radius;
};
