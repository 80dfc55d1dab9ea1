// CDPoint: a position in world coordinates (doubles, y up). Equal when both coordinates differ by
// less than the tolerance. Turning by a CDAngle turns about the world origin, counter-clockwise;
// scaling by a CRatio scales x by its X and y by X * X / Y.
#pragma once

#include "Object.h"
#include "PlanoraMath.h"

#include <cmath>

class CDAngle;
class CDOffset;
class CRatio;

class CDPoint : public CObject {
    DECLARE_SERIAL(CDPoint)
public:
    CDPoint() : x(0), y(0) {}
    explicit CDPoint(double x, double y = 0) : x(x), y(y) {}
    CDPoint(const CDPoint& other) : CObject(), x(other.x), y(other.y) {}
    CDPoint& operator=(const CDPoint& other)
    {
        x = other.x;
        y = other.y;
        return *this;
    }
    CDPoint& operator=(const CDOffset& offset);

    CDPoint& operator+=(const CDOffset& offset);
    CDPoint& operator-=(const CDOffset& offset);
    CDPoint& operator+=(const CDPoint& point);
    CDPoint& operator-=(const CDPoint& point);
    CDPoint& operator+=(const CDAngle& angle);
    CDPoint& operator-=(const CDAngle& angle);
    CDPoint& operator*=(double k);
    CDPoint& operator/=(double k);
    CDPoint& operator*=(const CRatio& ratio);
    CDPoint& operator/=(const CRatio& ratio);

    CDPoint operator+(const CDOffset& offset) const;
    CDPoint operator-(const CDOffset& offset) const;
    CDPoint operator+(const CDPoint& point) const;
    CDPoint operator-(const CDPoint& point) const;
    CDPoint operator+(const CDAngle& angle) const;
    CDPoint operator-(const CDAngle& angle) const;
    CDPoint operator*(double k) const;
    CDPoint operator/(double k) const;
    CDPoint operator*(const CRatio& ratio) const;
    CDPoint operator/(const CRatio& ratio) const;

    bool operator==(const CDPoint& other) const
    {
        return std::fabs(x - other.x) < planora::kTolerance && std::fabs(y - other.y) < planora::kTolerance;
    }
    bool operator!=(const CDPoint& other) const { return !(*this == other); }

    double Distance(const CDPoint& other) const;
    // The midpoint.
    CDPoint Center(const CDPoint& other) const;
    // The point at distance d in the direction of the angle.
    CDPoint Extend(const CDAngle& angle, double d) const;
    // The point at distance d towards target; this point when target is nearer than the tolerance.
    CDPoint Extend(const CDPoint& target, double d) const;

    // x, then y (doubles).
    void Serialize(CArchive& ar) override;

    double x;
    double y;
};
