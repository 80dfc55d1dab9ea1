#include "Lib/Color.h"

#include "Archive.h"
#include "KernelTolerance.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CColor, CObject, 0)

namespace {

// The float nearest to 1/255, slightly above it, so that byte -> float -> byte truncates back to
// the same byte.
constexpr float kByteScale = 0.003921569f;

// Clamped to 0..1, then times 255 truncated toward zero; a NaN channel gives 0.
int ChannelToByte(float channel)
{
    if (std::isnan(channel))
        return 0;
    return int(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
}

} // namespace

CColor::CColor(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha)
{
}

CColor::CColor(int red, int green, int blue, int alpha)
{
    FromBytes(red, green, blue, alpha);
}

void CColor::Assign(const CColor& other)
{
    r = other.r;
    g = other.g;
    b = other.b;
    a = other.a;
}

void CColor::FromDoubles(double red, double green, double blue, double alpha)
{
    r = float(red);
    g = float(green);
    b = float(blue);
    a = float(alpha);
}

void CColor::FromBytes(int red, int green, int blue, int alpha)
{
    r = float(red) * kByteScale;
    g = float(green) * kByteScale;
    b = float(blue) * kByteScale;
    a = float(alpha) * kByteScale;
}

void CColor::FromColorRef(COLORREF color)
{
    FromBytes(GetRValue(color), GetGValue(color), GetBValue(color), 255);
    a = 1.0f;
}

COLORREF CColor::ToColorRef() const
{
    return RGB(ChannelToByte(r), ChannelToByte(g), ChannelToByte(b));
}

float CColor::GetChannel(int index) const
{
    return *const_cast<CColor*>(this)->Channel(index);
}

float* CColor::Channel(int index)
{
    switch (index) {
    case 0:
        return &r;
    case 1:
        return &g;
    case 2:
        return &b;
    default:
        return &a;
    }
}

CColor CColor::Scaled(float factor) const
{
    return CColor(r * factor, g * factor, b * factor, a);
}

int CColor::IsEqual(const CColor& other) const
{
    const double tolerance = dbEps;
    for (int index = 0; index < 4; ++index)
        if (!(std::fabs(double(GetChannel(index)) - double(other.GetChannel(index))) <= tolerance))
            return 0;
    return 1;
}

void CColor::ApplyGL() const
{
    glColor3f(r, g, b);
}

void CColor::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << r << g << b << a;
    else
        ar >> r >> g >> b >> a;
}
