// The camera sheet's eye-point pictures, drawn when the library loads: the horizontal dial seen from above with
// a stone at its centre (10842, 60 × 64), the eye above the stone in plan (10843, 72 × 64), the vertical dial
// with the ground line (10844, 60 × 64), the eye raised over the stone from the side (10845, 72 × 64) and the eye
// at a distance from the stone (10846, 150 × 56). The page draws its angle pointers over the dials.
#include "BmpFileBytes.h"
#include "Gdi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr COLORREF kFace = RGB(236, 233, 216);
constexpr COLORREF kLine = RGB(64, 64, 64);
constexpr COLORREF kStone = RGB(128, 128, 128);
constexpr COLORREF kEye = RGB(0, 0, 160);
constexpr COLORREF kGround = RGB(0, 128, 0);

void Circle(PixelPicture& p, int cx, int cy, int r, COLORREF colour)
{
    for (int step = 0; step < 720; ++step) {
        const double a = step * 3.14159265358979 / 360.0;
        p.Set(cx + int(std::lround(r * std::cos(a))), cy - int(std::lround(r * std::sin(a))), colour);
    }
}

void Line(PixelPicture& p, int x0, int y0, int x1, int y1, COLORREF colour)
{
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i)
        p.Set(x0 + (steps ? (x1 - x0) * i / steps : 0), y0 + (steps ? (y1 - y0) * i / steps : 0), colour);
}

// The eye: a lens of two arcs with its pupil.
void Eye(PixelPicture& p, int cx, int cy)
{
    for (int x = -6; x <= 6; ++x) {
        const int h = int(std::lround(3.5 * std::sqrt(1.0 - x * x / 36.0)));
        p.Set(cx + x, cy - h, kEye);
        p.Set(cx + x, cy + h, kEye);
    }
    p.Fill(cx - 1, cy - 1, cx + 2, cy + 2, kEye);
}

// A dial of radius 28 with ticks every 45 degrees, long ones on the axes.
PixelPicture Dial(bool ground)
{
    PixelPicture p(60, 64, kFace);
    const int cx = 30, cy = 32;
    Circle(p, cx, cy, 28, kLine);
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4.0;
        const int inner = k % 2 ? 24 : 21;
        Line(p, cx + int(std::lround(inner * std::cos(a))), cy - int(std::lround(inner * std::sin(a))),
             cx + int(std::lround(28 * std::cos(a))), cy - int(std::lround(28 * std::sin(a))), kLine);
    }
    if (ground) Line(p, cx - 26, cy, cx + 26, cy, kGround);
    else p.Fill(cx - 4, cy - 4, cx + 5, cy + 5, kStone);
    return p;
}

PixelPicture Plan()
{
    PixelPicture p(72, 64, kFace);
    p.Fill(28, 36, 44, 52, kStone);
    Line(p, 36, 14, 36, 36, kLine);
    Eye(p, 36, 10);
    return p;
}

PixelPicture Side()
{
    PixelPicture p(72, 64, kFace);
    Line(p, 4, 54, 68, 54, kGround);
    p.Fill(40, 34, 52, 54, kStone);
    Line(p, 14, 16, 44, 40, kLine);
    Eye(p, 12, 14);
    return p;
}

PixelPicture Distance()
{
    PixelPicture p(150, 56, kFace);
    Eye(p, 12, 28);
    p.Fill(120, 14, 140, 42, kStone);
    Line(p, 22, 28, 118, 28, kLine);
    for (int d = 1; d <= 4; ++d) {
        p.Set(22 + d, 28 - d, kLine), p.Set(22 + d, 28 + d, kLine);
        p.Set(118 - d, 28 - d, kLine), p.Set(118 - d, 28 + d, kLine);
    }
    return p;
}

const bool s_pictures = [] {
    RegisterPictureBitmap(10842, Dial(false));
    RegisterPictureBitmap(10843, Plan());
    RegisterPictureBitmap(10844, Dial(true));
    RegisterPictureBitmap(10845, Side());
    RegisterPictureBitmap(10846, Distance());
    return true;
}();

}  // namespace
