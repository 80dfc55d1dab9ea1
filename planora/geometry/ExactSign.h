// Exact signs of the small determinants that decide on which side of a line a point lies: the
// floating-point value is used when it is clearly away from zero, otherwise the products are
// summed without rounding (as an expansion of doubles), so the sign is that of the exact value
// of the given coordinates.
#pragma once

class CDPoint;

// The sign (-1, 0, 1) of (b - a) x (p - a): positive when p lies left of the directed line from a
// to b (y up), 0 on it.
int OrientationSign(const CDPoint& a, const CDPoint& b, const CDPoint& p);
// The sign of (b - a) . (c - a).
int DotSign(const CDPoint& a, const CDPoint& b, const CDPoint& c);
// Whether direction d (from the apex) lies in the counter-clockwise sweep from direction u to
// direction v, both ends included; u, v and d are points seen from the apex. A sweep from a
// direction to itself is empty but for that direction.
bool InCounterClockwiseSweep(const CDPoint& apex, const CDPoint& u, const CDPoint& v, const CDPoint& d);
