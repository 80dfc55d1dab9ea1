// The mouse page's pictures of the wheel's zoom direction, drawn when the library loads (64 × 64): a mouse with
// its wheel and an arrow beside it, rolled away from the hand to enlarge (10829) or towards it (10830), the arrow
// ending at a magnifier with a plus.
#include "BmpFileBytes.h"

#include <cmath>

namespace {

constexpr COLORREF kFace = RGB(236, 233, 216);
constexpr COLORREF kLine = RGB(64, 64, 64);
constexpr COLORREF kBody = RGB(250, 250, 250);
constexpr COLORREF kWheel = RGB(96, 96, 96);
constexpr COLORREF kArrow = RGB(0, 0, 160);

// The mouse seen from above: a rounded body with the button split and the wheel in it.
void Mouse(PixelPicture& p)
{
    const int left = 8, right = 32, top = 10, bottom = 58;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const double dx = (x - (left + right - 1) / 2.0) / ((right - left) / 2.0);
            const double dy = y < top + 12 ? (top + 12 - y) / 12.0 : y > bottom - 12 ? (y - (bottom - 12)) / 12.0 : 0.0;
            const double r = dx * dx + dy * dy;
            if (r <= 1.0) p.Set(x, y, r > 0.8 ? kLine : kBody);
        }
    for (int y = top + 1; y < top + 20; ++y) p.Set((left + right) / 2, y, kLine);
    p.Fill((left + right) / 2 - 2, top + 5, (left + right) / 2 + 3, top + 15, kWheel);
}

void Arrow(PixelPicture& p, bool away)
{
    const int x = 42, from = away ? 40 : 14, to = away ? 14 : 40, step = away ? -1 : 1;
    for (int y = from; y != to; y += step) p.Fill(x, y, x + 2, y + 1, kArrow);
    for (int d = 1; d <= 5; ++d) {
        p.Set(x - d, to - step * d, kArrow);
        p.Set(x + 1 + d, to - step * d, kArrow);
    }
    // The magnifier at the arrow's tail: a ring with a plus, the handle towards the corner.
    const int cx = 50, cy = away ? 50 : 52;
    for (int a = 0; a < 360; a += 4) {
        const double t = a * 3.14159265358979 / 180.0;
        p.Set(cx + int(std::lround(6 * std::cos(t))), cy + int(std::lround(6 * std::sin(t))), kLine);
    }
    p.Fill(cx - 3, cy, cx + 4, cy + 1, kLine);
    p.Fill(cx, cy - 3, cx + 1, cy + 4, kLine);
    for (int d = 5; d <= 9; ++d) p.Fill(cx + d, cy + d, cx + d + 2, cy + d + 1, kLine);
}

PixelPicture Wheel(bool away)
{
    PixelPicture p(64, 64, kFace);
    Mouse(p);
    Arrow(p, away);
    return p;
}

const bool s_pictures = [] {
    RegisterPictureBitmap(10829, Wheel(true));
    RegisterPictureBitmap(10830, Wheel(false));
    return true;
}();

}  // namespace
