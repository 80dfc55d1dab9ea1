// CDAngle: an angle in radians, counter-clockwise positive.
//
// Corrected (constructors from a number, += and -=, + and -): a value outside [-2 pi, 2 pi] becomes
// its floating-point remainder by 2 pi, keeping its sign; values within the range stay, so 2 pi
// stays 2 pi. Within2PI and Difference reach [0, 2 pi].
#pragma once

#include "Object.h"

class CDPoint;

class CDAngle : public CObject {
    DECLARE_SERIAL(CDAngle)
public:
    CDAngle(double radians = 0);
    CDAngle(int degrees);
    CDAngle(const CDAngle& other) : CObject(), value(other.value) {}
    // The direction from p1 to p2 (not corrected): exact comparisons decide the axis directions.
    CDAngle(const CDPoint& p1, const CDPoint& p2);
    // The angle at apex from p2 to p3: direction to p3 minus direction to p2, not corrected; 0 when
    // p2 equals p3.
    CDAngle(const CDPoint& apex, const CDPoint& p2, const CDPoint& p3);
    CDAngle& operator=(const CDAngle& other);

    operator double() const { return value; }
    operator double&() { return value; }

    CDAngle& operator+=(const CDAngle& other);
    CDAngle& operator-=(const CDAngle& other);
    CDAngle operator+(const CDAngle& other) const;
    CDAngle operator-(const CDAngle& other) const;
    CDAngle operator+(double radians) const;
    CDAngle operator-(double radians) const;

    // Within the tolerance, without normalising: 0 and 2 pi are unequal.
    bool operator==(const CDAngle& other) const;
    bool operator!=(const CDAngle& other) const { return !(*this == other); }
    bool operator==(double radians) const;
    bool operator!=(double radians) const { return !(*this == radians); }
    // Plain comparisons of the values.
    bool operator>(const CDAngle& other) const { return value > other.value; }
    bool operator>=(const CDAngle& other) const { return value >= other.value; }
    bool operator<(const CDAngle& other) const { return value < other.value; }
    bool operator<=(const CDAngle& other) const { return value <= other.value; }
    bool operator>(double radians) const { return value > radians; }
    bool operator>=(double radians) const { return value >= radians; }
    bool operator<(double radians) const { return value < radians; }
    bool operator<=(double radians) const { return value <= radians; }

    void Correct();
    // Corrects, then adds 2 pi to a negative value: the angle comes to lie in [0, 2 pi].
    CDAngle& Within2PI();
    // The counter-clockwise sweep from this angle to other, in [0, 2 pi].
    CDAngle Difference(const CDAngle& other) const;
    // The bisector of that sweep, corrected.
    CDAngle Middle(const CDAngle& other) const;

    // Whole degrees and tenths of a degree, rounded halves away from zero.
    int ToDeg() const;
    int ToDeg10() const;
    // Set the value from degrees or tenths of a degree, not corrected.
    void ToRad(int degrees);
    void ToRad10(int tenths);

    // The value in radians (a double).
    void Serialize(CArchive& ar) override;

    double value;
};
