// Embree's ray records filled from a ray of the renderer.
#pragma once

#include "core/Math.h"

#include <embree3/rtcore.h>

namespace lw {

inline RTCRay MakeRay(const Vec3& origin, const Vec3& direction, float tNear, float tFar)
{
    RTCRay ray {};
    ray.org_x = origin.x;
    ray.org_y = origin.y;
    ray.org_z = origin.z;
    ray.dir_x = direction.x;
    ray.dir_y = direction.y;
    ray.dir_z = direction.z;
    ray.tnear = tNear;
    ray.tfar = tFar;
    ray.mask = ~0u;
    return ray;
}

inline RTCRayHit MakeRayHit(const Vec3& origin, const Vec3& direction, float tNear, float tFar)
{
    RTCRayHit rh {};
    rh.ray = MakeRay(origin, direction, tNear, tFar);
    rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    return rh;
}

}  // namespace lw
