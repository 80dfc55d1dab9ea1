// A kit curve record owned by the word that reads or builds it, and the point match of the wire words.
#pragma once

#include <cmath>

#include "KernelTolerance.h"
#include "KitGeometry.h"

// Freed with the object.
struct KitCurve {
    KitCurve() = default;
    ~KitCurve() { cv_FreeCurve(&curve); }
    KitCurve(const KitCurve&) = delete;
    KitCurve& operator=(const KitCurve&) = delete;

    dbCurve curve{};
};

// Whether the points agree within dbEps in each coordinate.
inline bool SamePoint(const double a[3], const double b[3])
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > dbEps) return false;
    return true;
}
