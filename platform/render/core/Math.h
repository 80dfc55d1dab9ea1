// Small vector and colour arithmetic of the renderer, in float.
#pragma once

#include <algorithm>
#include <cmath>

namespace lw {

constexpr float kPi = 3.14159265358979f;

struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec3() = default;
    constexpr Vec3(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // Reads three floats, so p must not be null.
    explicit Vec3(const float* p) : x(p[0]), y(p[1]), z(p[2]) {}

    // Any index other than 0 or 1 gives z.
    float operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    // Exact comparison with no tolerance; a vector holding NaN is not equal even to itself.
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

inline Vec3 operator*(float k, const Vec3& v) { return v * k; }
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    // Order matters: x cross y gives +z, y cross x gives -z.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
// The unit vector along v; the zero vector stays zero.
inline Vec3 Normalize(const Vec3& v)
{
    const float length = Length(v);
    // Without the test a zero vector would divide 0 by 0 and give NaN. A NaN length also fails it
    // and gives the zero vector.
    return length > 0 ? v / length : Vec3();
}
inline bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Two unit vectors at right angles to the unit vector n.
inline void OrthonormalBasis(const Vec3& n, Vec3& a, Vec3& b)
{
    // Crossing n with an axis it nearly follows gives almost nothing to normalize, so the y axis
    // takes over once n leans to x. For n = (1, 0, 0), a is (0, 0, 1) and b is (0, -1, 0).
    a = Normalize(std::fabs(n.x) < 0.9f ? Cross(n, Vec3(1, 0, 0)) : Cross(n, Vec3(0, 1, 0)));
    // Already of unit length, since n and a are unit vectors at right angles.
    b = Cross(n, a);
}
// Here n must be a unit vector, and incoming points towards the surface: (1, -1, 0) on n = (0, 1,
// 0) leaves as (1, 1, 0).
inline Vec3 Reflect(const Vec3& incoming, const Vec3& n) { return incoming - n * (2 * Dot(incoming, n)); }

struct Rgb {
    float r = 0, g = 0, b = 0;

    Rgb() = default;
    constexpr Rgb(float pr, float pg, float pb) : r(pr), g(pg), b(pb) {}
    // Explicit, so a plain number does not turn into a grey by accident.
    constexpr explicit Rgb(float grey) : r(grey), g(grey), b(grey) {}

    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(const Rgb& o) const { return {r * o.r, g * o.g, b * o.b}; }
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
    Rgb& operator+=(const Rgb& o) { r += o.r; g += o.g; b += o.b; return *this; }
    float Average() const { return (r + g + b) / 3; }
    // Negative channels count as black; one channel above zero is enough to make this false.
    bool IsBlack() const { return r <= 0 && g <= 0 && b <= 0; }
};

// The weight is not clamped: 0 gives a, 1 gives b, and values outside that range go beyond the two
// colours.
inline Rgb Mix(const Rgb& a, const Rgb& b, float t) { return a * (1 - t) + b * t; }
inline Rgb Mix(const Rgb& a, const Rgb& b, const Rgb& t) { return a * (Rgb(1) - t) + b * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline Rgb Clamp01(const Rgb& c) { return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)}; }
// Measured up from the floor, so negatives wrap: -0.25 gives 0.75.
inline float Fraction(float v) { return v - std::floor(v); }
inline float Radians(float degrees) { return degrees * kPi / 180; }
inline float SmoothStep(float edge0, float edge1, float v)
{
    // Equal or reversed edges become a hard step at edge0, which also avoids dividing by zero
    // below.
    if (edge1 <= edge0)
        return v < edge0 ? 0.0f : 1.0f;
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    // Flat at both ends: edges 0 and 2 with v = 0.5 give t = 0.25 and a result of 0.15625.
    return t * t * (3 - 2 * t);
}

}  // namespace lw
