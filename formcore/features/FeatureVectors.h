// Points and vectors of the feature words: three doubles with the arithmetic the features need.
#pragma once

#include <cmath>

// A value type passed by copy; data() hands x, y and z to kit calls as three consecutive doubles,
// so the members must stay adjacent and in this order.
struct V3 {
    double x = 0, y = 0, z = 0;
    double* data() { return &x; }
    const double* data() const { return &x; }
};

inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Length(V3 a) { return std::sqrt(Dot(a, a)); }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector comes back unchanged, so no division by zero occurs; (3, 0, 4) has length 5 and
// becomes (0.6, 0, 0.8).
inline V3 Unit(V3 a)
{
    const double length = Length(a);
    return length > 0 ? (1.0 / length) * a : a;
}
inline V3 FromArray(const double* p) { return {p[0], p[1], p[2]}; }
