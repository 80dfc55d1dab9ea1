// The camera of a view: rays through pixels and directions back to the screen. The angle of a
// perspective view, and the width of a parallel one, span the shorter image side.
#pragma once

#include "core/Math.h"

namespace lw {

struct ViewObject;

// Largest output side rendered.
constexpr int kMaxOutputSide = 32768;

struct Camera {
    int width = 0, height = 0;
    bool parallel = false;
    Vec3 eye, forward, right, up;
    // Half the image plane's extent at distance 1 (perspective) or in millimetres (parallel).
    float halfWidth = 0, halfHeight = 0;
    float nearDistance = 0, farDistance = 0;   // 0, 0: no clipping

    // False for a size outside 1..kMaxOutputSide, an eye on the target, or values that are not numbers.
    static bool FromView(const ViewObject& view, Camera& camera);

    // The ray through the point (x, y) of the image in pixels (y down, pixel centres at + 0.5), with the
    // part of it between the clipping distances.
    void Ray(float x, float y, Vec3& origin, Vec3& direction, float& tNear, float& tFar) const;
    // Where a direction from the eye meets the image: 0..1 across and down. False when it points away.
    bool Project(const Vec3& direction, float& across, float& down) const;
};

}  // namespace lw
