// The normal of a closed polygon of points.
#pragma once

#include <vector>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace kit {

// Newell's sum over the polygon's sides: twice its area vector, pointing to the side from which the polygon runs
// counter-clockwise. It stays sound for a polygon that is not quite planar.
inline gp_Vec polygonNormal(const std::vector<gp_Pnt>& polygon)
{
    gp_Vec sum(0.0, 0.0, 0.0);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const gp_Pnt& p = polygon[i];
        const gp_Pnt& q = polygon[(i + 1) % polygon.size()];
        sum += gp_Vec((p.Y() - q.Y()) * (p.Z() + q.Z()), (p.Z() - q.Z()) * (p.X() + q.X()),
                      (p.X() - q.X()) * (p.Y() + q.Y()));
    }
    return sum;
}

}  // namespace kit
