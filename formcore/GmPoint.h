// CGmPoint: a 3D point of single-precision coordinates with arithmetic and comparison.
#pragma once

#include "Object.h"

class CGmPoint : public CObject {
public:
    CGmPoint() = default;
    CGmPoint(double dx, double dy, double dz) : x(float(dx)), y(float(dy)), z(float(dz)) {}
    CGmPoint(const CGmPoint& other) : CObject(), x(other.x), y(other.y), z(other.z) {}
    CGmPoint& operator=(const CGmPoint& other);
    ~CGmPoint() override = default;

    // Exact comparison of the three floats.
    int operator==(const CGmPoint& other) const;
    int operator!=(const CGmPoint& other) const;

    CGmPoint operator+(const CGmPoint& other) const;
    CGmPoint operator-(const CGmPoint& other) const;
    CGmPoint& operator+=(const CGmPoint& other);
    CGmPoint& operator-=(const CGmPoint& other);

    float x = 0;
    float y = 0;
    float z = 0;
};
