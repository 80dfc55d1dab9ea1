// Small vector arithmetic of the hollow builders.
#pragma once

#include <array>
#include <cmath>

using Vec3 = std::array<double, 3>;

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec3 operator*(double s, const Vec3& a) { return {s * a[0], s * a[1], s * a[2]}; }
inline double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// Order matters: (1,0,0) with (0,1,0) gives (0,0,1), and exchanging the two turns the result
// round.
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Norm(const Vec3& a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Unit(const Vec3& a)
{
    const double n = Norm(a);
    // A zero vector comes back as zero instead of dividing by 0; any other length, however tiny,
    // is scaled up to 1.
    return n > 0 ? (1.0 / n) * a : a;
}
// Whether every component lies within the tolerance of 0.
inline bool IsZero(const Vec3& a, double tolerance)
{
    // Tests a box, not a length: with tolerance t, (t, t, t) still passes although its Norm is
    // about 1.73 t.
    return std::fabs(a[0]) <= tolerance && std::fabs(a[1]) <= tolerance && std::fabs(a[2]) <= tolerance;
}
