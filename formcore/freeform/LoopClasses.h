// The classes the kit gives a loop (rbLGCType) as the trimming words read them.
#pragma once

#include "KitModel.h"

constexpr int kInnerClass = 1;
constexpr int kFreeSideClass = 2;
constexpr int kBareFaceClass = 3;
constexpr int kFaceClass = 4;

// Whether the loop bounds a face: neither an inner loop nor a free side.
inline bool IsFace(int body, int loop)
{
    const int cls = rbLGCType(body, loop);
    return cls != kInnerClass && cls != kFreeSideClass;
}
