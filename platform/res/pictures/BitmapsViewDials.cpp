// The view angle panel's dials, drawn when the library loads (64 × 64): the horizontal dial 10842, a ring with a
// tick every 30 degrees round the plan of a stone, and the vertical dial 10844, the same ring round the stone seen
// from its side standing on the horizon line.
#include "BmpFileBytes.h"

#include <cmath>

namespace {

constexpr int kSize = 64;
constexpr double kCentre = 31.5;
constexpr double kRing = 30.0;
constexpr COLORREF kFace = RGB(240, 240, 240);
constexpr COLORREF kInk = RGB(90, 90, 90);
constexpr COLORREF kStone = RGB(170, 185, 200);

void Ring(PixelPicture& p)
{
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double r = std::hypot(x - kCentre, y - kCentre);
            if (r <= kRing) p.Set(x, y, RGB(255, 255, 255));
            if (std::abs(r - kRing) < 0.6) p.Set(x, y, kInk);
        }
    constexpr double kPi = 3.14159265358979;
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6, inner = k % 3 == 0 ? kRing - 6 : kRing - 3;
        for (double r = inner; r <= kRing; r += 0.25)
            p.Set(int(std::lround(kCentre + r * std::cos(a))), int(std::lround(kCentre - r * std::sin(a))), kInk);
    }
}

PixelPicture Dial(bool horizontal)
{
    PixelPicture p(kSize, kSize, kFace);
    Ring(p);
    if (horizontal) {
        p.Fill(24, 26, 40, 38, kStone);
    } else {
        for (int x = 4; x < kSize - 4; ++x) p.Set(x, 32, kInk);
        p.Fill(27, 20, 37, 32, kStone);
    }
    return p;
}

const bool s_dials = [] {
    RegisterPictureBitmap(10842, Dial(true));
    RegisterPictureBitmap(10844, Dial(false));
    return true;
}();

}  // namespace
