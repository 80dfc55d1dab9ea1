/*
 * Turns a view into an orthonormal frame with half extents of the image plane, then uses that
 * frame to map both ways. FromView has to succeed first, because Ray and Project divide by the
 * sizes it sets. For a perspective view the two are inverses: Ray sends a pixel out along a
 * direction, and Project brings a direction back as image fractions.
 */
#include "scene/Camera.h"

#include "core/Objects.h"

#include <cmath>
#include <limits>

namespace lw {

bool Camera::FromView(const ViewObject& view, Camera& camera)
{
    if (view.width < 1 || view.height < 1 || view.width > kMaxOutputSide || view.height > kMaxOutputSide)
        return false;
    if (!IsFinite(view.eye) || !IsFinite(view.target) || !IsFinite(view.up) || !std::isfinite(view.angleOrWidth))
        return false;
    const Vec3 sight = view.target - view.eye;
    if (Length(sight) == 0)
        return false;
    Camera c;
    c.width = view.width;
    c.height = view.height;
    c.parallel = view.projection == 1;
    c.eye = view.eye;
    c.forward = Normalize(sight);
    Vec3 right = Cross(c.forward, view.up);
    // The limit scales with the length of up, so only its angle to the sight decides.
    if (Length(right) < 1e-6f * Length(view.up) || Length(view.up) == 0) {
        // An up along the line of sight: any upright will do.
        Vec3 a, b;
        OrthonormalBasis(c.forward, a, b);
        right = a;
    }
    c.right = Normalize(right);
    // The view's own up may lean towards the sight, so it is rebuilt square to both axes.
    c.up = Cross(c.right, c.forward);
    float shorterHalf;
    if (c.parallel) {
        const float zoom = view.zoom > 0 && std::isfinite(view.zoom) ? view.zoom : 1;
        // A width of 100 at zoom 2 gives 25.
        shorterHalf = std::fabs(view.angleOrWidth) / zoom / 2;
    } else {
        // The clamp keeps the tangent positive and finite; 90 degrees gives 1.
        const float angle = std::clamp(std::fabs(view.angleOrWidth), 0.01f, 179.0f);
        shorterHalf = std::tan(Radians(angle) / 2);
    }
    if (!(shorterHalf > 0))
        return false;
    // With a shorter half of 1, an 800 by 400 image gets halfWidth 2 and halfHeight 1.
    if (c.width >= c.height) {
        c.halfHeight = shorterHalf;
        c.halfWidth = shorterHalf * float(c.width) / float(c.height);
    } else {
        c.halfWidth = shorterHalf;
        c.halfHeight = shorterHalf * float(c.height) / float(c.width);
    }
    if (view.nearDistance > 0 || view.farDistance > 0) {
        c.nearDistance = std::max(view.nearDistance, 0.0f);
        c.farDistance = view.farDistance > c.nearDistance ? view.farDistance : std::numeric_limits<float>::infinity();
    }
    camera = c;
    return true;
}

void Camera::Ray(float x, float y, Vec3& origin, Vec3& direction, float& tNear, float& tFar) const
{
    const float sx = (2 * x / float(width) - 1) * halfWidth;
    const float sy = (1 - 2 * y / float(height)) * halfHeight;
    float alongSight;
    if (parallel) {
        origin = eye + right * sx + up * sy;
        direction = forward;
        alongSight = 1;
    } else {
        origin = eye;
        direction = Normalize(forward + right * sx + up * sy);
        alongSight = Dot(direction, forward);
    }
    const bool clipped = nearDistance > 0 || farDistance > 0;
    // Clipping distances are measured along the sight, so slanted rays run further: near 10 at a
    // cosine of 0.5 becomes 20.
    tNear = clipped ? nearDistance / alongSight : 0;
    tFar = clipped ? farDistance / alongSight : std::numeric_limits<float>::infinity();
}

bool Camera::Project(const Vec3& direction, float& across, float& down) const
{
    const float ahead = Dot(direction, forward);
    if (parallel || ahead <= 1e-6f)
        return false;
    across = (Dot(direction, right) / ahead / halfWidth + 1) / 2;
    down = (1 - Dot(direction, up) / ahead / halfHeight) / 2;
    return std::isfinite(across) && std::isfinite(down);
}

}  // namespace lw
