// What the wire words share: a kit curve record owned by the word that reads or builds it, the point match, and
// the loop and shell lookups of wires.
#pragma once

#include <cmath>

#include "CustomCommand.h"
#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitGeometry.h"
#include "KitModel.h"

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

// The first loop beside the edge: for a wire edge, its wire's loop.
inline int LoopOfEdge(int body, int edge)
{
    int first = 0, second = 0;
    rbELoop(body, edge, &first, &second);
    return first;
}

// The shell holding the loop, 0 when none does.
inline int ShellOfLoop(int body, int loop)
{
    int shellCount = 0;
    int* shells = rbBShell(body, &shellCount);
    int found = 0;
    for (int i = 0; i < shellCount && !found; ++i) {
        int loopCount = 0;
        int* loops = rbShLoop(body, shells[i], &loopCount);
        for (int j = 0; j < loopCount; ++j)
            if (loops[j] == loop) found = shells[i];
        db_Free(loops);
    }
    db_Free(shells);
    return found;
}
