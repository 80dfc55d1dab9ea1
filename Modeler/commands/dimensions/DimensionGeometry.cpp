/*
 * Plain vector arithmetic on CCoord, with Put and Get to pass values to and from the kit's double
 * arrays. Angle and RayMeetsPlane build such arrays, call the kit and turn the result back.
 */
#include "DimensionGeometry.h"

#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"

#include <cmath>

namespace DimensionGeometry {

CCoord Sub(const CCoord& a, const CCoord& b) { return CCoord(a.x - b.x, a.y - b.y, a.z - b.z); }
CCoord Add(const CCoord& a, const CCoord& b) { return CCoord(a.x + b.x, a.y + b.y, a.z + b.z); }
CCoord Mul(const CCoord& a, double f) { return CCoord(a.x * f, a.y * f, a.z * f); }
double Length(const CCoord& a) { return std::hypot(a.x, a.y, a.z); }
void Put(const CCoord& a, double* out) { out[0] = a.x, out[1] = a.y, out[2] = a.z; }
CCoord Get(const double* in) { return CCoord(in[0], in[1], in[2]); }

CCoord Unit(const CCoord& a)
{
    const double length = Length(a);
    return length > dbEps ? Mul(a, 1.0 / length) : CCoord();
}

double Angle(const CCoord& a, const CCoord& b)
{
    double u[3], w[3];
    Put(a, u), Put(b, w);
    return clVectorAngle(u, w);
}

bool Same(const CCoord& a, const CCoord& b)
{
    return std::fabs(a.x - b.x) <= dbEps && std::fabs(a.y - b.y) <= dbEps && std::fabs(a.z - b.z) <= dbEps;
}

CCoord AxisFor(const CCoord& normal)
{
    const double n[3] = {normal.x, normal.y, normal.z}, x[3] = {1, 0, 0};
    // The second choice avoids a zero cross product. A normal (0, 0, 1) gives (0, 1, 0); a normal
    // (1, 0, 0) is parallel to X, so (0, 1, 0) is crossed instead and gives (0, 0, 1).
    return Unit(normal.Cross(clParaVector(n, x) == 1 ? CCoord(0, 1, 0) : CCoord(1, 0, 0)));
}

bool RayMeetsPlane(const CCoord& point, const CCoord& direction, const CCoord& origin, const CCoord& normal,
                   CCoord& meet)
{
    // The line is two points, the plane an origin, a normal and an axis, three doubles each.
    double line[6], plane[9] = {}, out[3] = {};
    Put(point, line);
    Put(Add(point, direction), line + 3);
    Put(origin, plane);
    Put(normal, plane + 3);
    Put(AxisFor(normal), plane + 6);
    if (clLinePlane(line, plane, out) != 1) {
        // Only an error code whose low two bits equal 2 is reset; another code stays set for the
        // caller.
        if ((dbErrCode & 3) == 2) dbErrCode = 0;
        return false;
    }
    meet = Get(out);
    return true;
}

}  // namespace DimensionGeometry
