// The vector arithmetic the dimension commands place their dimensions with, and where a view ray meets a plane.
#pragma once

#include "Lib/Coord.h"

namespace DimensionGeometry {

CCoord Sub(const CCoord& a, const CCoord& b);
CCoord Add(const CCoord& a, const CCoord& b);
CCoord Mul(const CCoord& a, double f);
double Length(const CCoord& a);
void Put(const CCoord& a, double* out);
CCoord Get(const double* in);
// The unit vector, or the zero vector for one of no length.
CCoord Unit(const CCoord& a);
// The angle between two vectors, 0 to π.
double Angle(const CCoord& a, const CCoord& b);
// Within the kit's tolerance in x, y and z.
bool Same(const CCoord& a, const CCoord& b);
// An axis across the normal: across (1, 0, 0), or (0, 1, 0) when the normal runs along X.
CCoord AxisFor(const CCoord& normal);
// Where the ray through the point along the direction meets the plane through the origin across the normal;
// false when it does not (the kit's error is cleared).
bool RayMeetsPlane(const CCoord& point, const CCoord& direction, const CCoord& origin, const CCoord& normal,
                   CCoord& meet);

}  // namespace DimensionGeometry
