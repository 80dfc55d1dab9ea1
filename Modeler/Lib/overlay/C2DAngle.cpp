/*
 * Holds a plane angle in radians, made from a number, two points or a centre with two points. The
 * sums and differences are reduced to the range from -2π to 2π and keep their sign; Within2PI
 * makes the value non-negative.
 */
#include "Lib/C2DAngle.h"

#include "Archive.h"
#include "Lib/Coord.h"
#include "KernelTolerance.h"

#include <cmath>

IMPLEMENT_SERIAL(C2DAngle, CObject, 0)

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 57.29577951308232;

// fmod keeps the sign: 7 becomes about 0.717 and -7 about -0.717, while 2π itself passes
// unchanged.
double Reduced(double radians)
{
    return radians < -kTwoPi || radians > kTwoPi ? std::fmod(radians, kTwoPi) : radians;
}

double Direction(const CCoord& p, const CCoord& q)
{
    // Coincident points also end here and give a quarter turn upward.
    if (p.x == q.x) return p.y > q.y ? -kHalfPi : kHalfPi;
    if (p.y == q.y) return p.x > q.x ? kPi : 0.0;
    return std::atan2(q.y - p.y, q.x - p.x);
}

}  // namespace

C2DAngle::C2DAngle(double radians) : m_dValue(Reduced(radians)) {}

C2DAngle::C2DAngle(const CCoord& p, const CCoord& q) : m_dValue(Direction(p, q)) {}

C2DAngle::C2DAngle(const CCoord& centre, const CCoord& a, const CCoord& b)
{
    const bool apart = std::fabs(a.x - b.x) > dbEps || std::fabs(a.y - b.y) > dbEps || std::fabs(a.z - b.z) > dbEps;
    // The difference is not wrapped: directions of 135 degrees for a and -135 for b give -270, not
    // 90.
    if (apart) m_dValue = Direction(centre, b) - Direction(centre, a);
}

void C2DAngle::SetRadians(double radians)
{
    m_dValue = Reduced(radians);
}

C2DAngle& C2DAngle::Copy(const C2DAngle& other)
{
    m_dValue = other.m_dValue;
    return *this;
}

void C2DAngle::Add(const C2DAngle& other)
{
    m_dValue = Reduced(m_dValue + other.m_dValue);
}

C2DAngle C2DAngle::Plus(const C2DAngle& other) const
{
    return C2DAngle(m_dValue + other.m_dValue);
}

C2DAngle C2DAngle::PlusRadians(double x) const
{
    return C2DAngle(m_dValue + x);
}

C2DAngle C2DAngle::MinusRadians(double x) const
{
    return C2DAngle(m_dValue - x);
}

void C2DAngle::Normalize()
{
    m_dValue = Reduced(m_dValue);
}

// Gives 0 to 2π with both ends possible: -7 becomes about 5.566.
void C2DAngle::Within2PI()
{
    Normalize();
    if (m_dValue < 0.0) m_dValue += kTwoPi;
}

double C2DAngle::GetDegrees() const
{
    return m_dValue * kDegreesPerRadian;
}

void C2DAngle::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        ar >> m_dValue;
    else
        ar << m_dValue;
}
