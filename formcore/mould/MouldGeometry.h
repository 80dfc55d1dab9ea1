// Small vector helpers, the coordinate mode and the hole loop test the mould words share.
#pragma once

#include <cmath>

// Sets coordinate mode 0 for its lifetime, then the old mode again.
class ModeZero {
public:
    ModeZero();
    ~ModeZero();
    ModeZero(const ModeZero&) = delete;
    ModeZero& operator=(const ModeZero&) = delete;

private:
    int m_old;
};

inline double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline void Difference(const double a[3], const double b[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = a[i] - b[i];
}

// Scales v to unit length; a zero vector stays.
inline void Unit(double v[3])
{
    const double length = std::sqrt(Dot(v, v));
    if (length > 0.0)
        for (int i = 0; i < 3; ++i)
            v[i] /= length;
}

// Whether the inner loop L opens a hole: the face N across one of its edges is a loop without surface, or leans
// away from L's centre there.
bool IsHoleLoop(int body, int loop);
