// Embree's ray records filled from a ray of the renderer.
#pragma once

#include "core/Math.h"

#include <embree3/rtcore.h>

#include <cstring>

namespace lw {

// The records are filled where Embree reads them, sixteen bytes a store as Embree loads them: a record
// made elsewhere and copied in, or filled field by field, is written in pieces and read back in wider
// loads, and every such load waits for the pieces to reach the cache.
namespace rays {
using Floats = float __attribute__((vector_size(16)));
using Words = unsigned __attribute__((vector_size(16)));
}  // namespace rays

inline void SetRay(RTCRay& ray, const Vec3& origin, const Vec3& direction, float tNear, float tFar)
{
    const rays::Floats from = {origin.x, origin.y, origin.z, tNear};
    const rays::Floats along = {direction.x, direction.y, direction.z, 0};
    unsigned far;
    std::memcpy(&far, &tFar, sizeof far);
    const rays::Words last = {far, ~0u, 0, 0};   // tfar, mask, id, flags
    std::memcpy(&ray.org_x, &from, sizeof from);
    std::memcpy(&ray.dir_x, &along, sizeof along);
    std::memcpy(&ray.tfar, &last, sizeof last);
}

inline void SetRayHit(RTCRayHit& rh, const Vec3& origin, const Vec3& direction, float tNear, float tFar)
{
    SetRay(rh.ray, origin, direction, tNear, tFar);
    rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rh.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
}

}  // namespace lw
