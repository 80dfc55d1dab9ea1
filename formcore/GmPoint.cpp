#include "GmPoint.h"

CGmPoint& CGmPoint::operator=(const CGmPoint& other)
{
    x = other.x;
    y = other.y;
    z = other.z;
    return *this;
}

int CGmPoint::operator==(const CGmPoint& other) const
{
    return x == other.x && y == other.y && z == other.z ? 1 : 0;
}

int CGmPoint::operator!=(const CGmPoint& other) const
{
    return *this == other ? 0 : 1;
}

CGmPoint CGmPoint::operator+(const CGmPoint& other) const
{
    CGmPoint sum(*this);
    return sum += other;
}

CGmPoint CGmPoint::operator-(const CGmPoint& other) const
{
    CGmPoint difference(*this);
    return difference -= other;
}

CGmPoint& CGmPoint::operator+=(const CGmPoint& other)
{
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
}

CGmPoint& CGmPoint::operator-=(const CGmPoint& other)
{
    x -= other.x;
    y -= other.y;
    z -= other.z;
    return *this;
}
