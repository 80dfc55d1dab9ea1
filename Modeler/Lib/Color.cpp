#include "Color.h"

#include <algorithm>
#include <cmath>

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

CColor::CColor(int red, int green, int blue, int alpha)
    : r(float(red) * kByteScale), g(float(green) * kByteScale), b(float(blue) * kByteScale),
      a(float(alpha) * kByteScale)
{
}

void CColor::FromColorRef(COLORREF color)
{
    r = float(GetRValue(color)) * kByteScale;
    g = float(GetGValue(color)) * kByteScale;
    b = float(GetBValue(color)) * kByteScale;
    a = 1.0f;
}

COLORREF CColor::ToColorRef() const
{
    return RGB(ChannelToByte(r), ChannelToByte(g), ChannelToByte(b));
}
