#include "Lib/Coord.h"

#include "Archive.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"
#include "Lib/Matrix.h"
#include "Lib/Vector.h"

#include <cmath>

IMPLEMENT_SERIAL(CCoord, CObject, 0)

CCoord::CCoord(const CVector& other) : x(other.x), y(other.y), z(other.z) {}

CCoord& CCoord::SetValues(const CCoord& other)
{
    x = other.x;
    y = other.y;
    z = other.z;
    return *this;
}

CCoord& CCoord::SetValues(const CVector& other)
{
    x = other.x;
    y = other.y;
    z = other.z;
    return *this;
}

CCoord& CCoord::Add(const CCoord& other)
{
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
}

CCoord& CCoord::Subtract(const CCoord& other)
{
    x -= other.x;
    y -= other.y;
    z -= other.z;
    return *this;
}

CCoord& CCoord::MultiplyBy(double s)
{
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

CCoord& CCoord::DivideBy(double s)
{
    x /= s;
    y /= s;
    z /= s;
    return *this;
}

CCoord CCoord::Plus(const CCoord& other) const { return CCoord(*this).Add(other); }
CCoord CCoord::Minus(const CCoord& other) const { return CCoord(*this).Subtract(other); }
CCoord CCoord::Times(double s) const { return CCoord(*this).MultiplyBy(s); }
CCoord CCoord::DividedBy(double s) const { return CCoord(*this).DivideBy(s); }

CCoord CCoord::Scale(double s) { return MultiplyBy(s); }

CCoord CCoord::Negate()
{
    x = -x;
    y = -y;
    z = -z;
    return *this;
}

CCoord CCoord::UnitCopy()
{
    double v[3] = {x, y, z};
    clUnitVector(v);
    x = v[0];
    y = v[1];
    z = v[2];
    return *this;
}

BOOL CCoord::IsEqual(const CCoord& other) const
{
    return std::fabs(x - other.x) <= dbEps && std::fabs(y - other.y) <= dbEps && std::fabs(z - other.z) <= dbEps;
}

double CCoord::Distance(const CCoord& other) const
{
    const double p[3] = {x, y, z};
    const double q[3] = {other.x, other.y, other.z};
    return clDistPoint(p, q);
}

CCoord CCoord::Cross(const CCoord& other) const
{
    return CCoord(y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x);
}

CCoord CCoord::Transform(const CMatrix& matrix) const
{
    const auto& m = matrix.m;
    double out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = x * m[0][i] + y * m[1][i] + z * m[2][i] + m[3][i];
    if (std::fabs(out[3] - 1.0) > dbEps)
        return CCoord(out[0] / out[3], out[1] / out[3], out[2] / out[3]);
    return CCoord(out[0], out[1], out[2]);
}

CCoord CCoord::OffsetPolar(double angle, double distance) const
{
    return CCoord(x + std::cos(angle) * distance, y + std::sin(angle) * distance, z);
}

void CCoord::Rotate(double a, double b) { RotateTriple(a, b, x, y, z); }

void RotateTriple(double a, double b, double& x, double& y, double& z)
{
    const double ra = a * 3.14159265358979 * 0.005555555555555556;
    const double rb = b * 3.14159265358979 * 0.005555555555555556;
    const double ca = std::cos(ra), sa = std::sin(ra);
    const double cb = std::cos(rb), sb = std::sin(rb);
    const double ox = x, oy = y, oz = z;
    x = ca * cb * ox - sa * oy + ca * sb * oz;
    y = sa * (cb * ox + sb * oz) + ca * oy;
    z = cb * oz - sb * ox;
}

void CCoord::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        ReadCoord(ar, *this);
    else
        WriteCoord(ar, *this);
}

void ReadCoord(CArchive& ar, CCoord& point) { ar >> point.x >> point.y >> point.z; }

void WriteCoord(CArchive& ar, const CCoord& point) { ar << point.x << point.y << point.z; }
