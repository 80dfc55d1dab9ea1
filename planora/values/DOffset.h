// CDOffset: a displacement; the same two coordinates and the same stored form as CDPoint.
#pragma once

#include "Object.h"

// A forward declaration is enough, since points appear here only as reference parameters.
class CDPoint;

class CDOffset : public CObject {
    DECLARE_SERIAL(CDOffset)
public:
    CDOffset() : x(0), y(0) {}
    // Being explicit, it keeps a bare number from silently turning into an offset; CDOffset(5) is
    // (5, 0).
    explicit CDOffset(double x, double y = 0) : x(x), y(y) {}
    CDOffset(const CDOffset& other) : CObject(), x(other.x), y(other.y) {}
    // Left implicit, so a point can be passed wherever a constant offset reference is expected.
    CDOffset(const CDPoint& point);
    CDOffset& operator=(const CDOffset& other);
    CDOffset& operator=(const CDPoint& point);

    CDOffset& operator+=(const CDOffset& other);
    CDOffset& operator-=(const CDOffset& other);
    CDOffset operator+(const CDOffset& other) const;
    CDOffset operator-(const CDOffset& other) const;
    CDOffset operator*(double k) const;
    CDOffset operator/(double k) const;

    bool operator==(const CDOffset& other) const;
    bool operator!=(const CDOffset& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;

    double x;
    double y;
};
