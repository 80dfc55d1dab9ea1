// CDLine: a straight segment from start to end. Its direction does not matter to comparisons.
#pragma once

#include "DPoint.h"

class CDAngle;
class CDOffset;

class CDLine : public CObject {
public:
    CDLine() = default;
    CDLine(double x1, double y1, double x2, double y2) : start(x1, y1), end(x2, y2) {}
    CDLine(const CDPoint& start, const CDPoint& end) : start(start), end(end) {}
    CDLine(const CDLine& other) : CObject(), start(other.start), end(other.end) {}
    CDLine& operator=(const CDLine& other);

    void SetLine(double x1, double y1, double x2, double y2);
    void SetLine(const CDPoint& start, const CDPoint& end);
    // Orders the ends: by x when their x values differ, else by y.
    void CorrectLine();
    // The direction from start to end (0 for a segment shorter than the tolerance both ways).
    CDAngle CalcLineAngle() const;
    // The distance from p to the segment: to the foot of the perpendicular when it lies on the
    // segment, else to the nearer end.
    double Distance(const CDPoint& p) const;
    // Whether a point on the segment's line lies on the segment (or within the tolerance of an
    // end): the squared distances to both ends are at most the squared length.
    int IsOnSegment(const CDPoint& p) const;

    // Equal when the ordered ends differ by less than the tolerance; different when they differ
    // by more (at exactly the tolerance neither holds).
    bool operator==(const CDLine& other) const;
    bool operator!=(const CDLine& other) const;

    CDLine& operator+=(const CDOffset& offset);
    CDLine& operator-=(const CDOffset& offset);
    CDLine& operator+=(const CDPoint& point);
    CDLine& operator-=(const CDPoint& point);
    CDLine& operator+=(const CDAngle& angle);
    CDLine& operator-=(const CDAngle& angle);
    CDLine& operator*=(double k);
    CDLine& operator/=(double k);
    CDLine operator+(const CDOffset& offset) const;
    CDLine operator-(const CDOffset& offset) const;
    CDLine operator+(const CDPoint& point) const;
    CDLine operator-(const CDPoint& point) const;
    CDLine operator+(const CDAngle& angle) const;
    CDLine operator-(const CDAngle& angle) const;

    CDPoint start;
    CDPoint end;
};
