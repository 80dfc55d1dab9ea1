// The pictures of the 2D drawing-mode bar and the layer lists, drawn when the library loads: the layer's
// shown and hidden marks (11080, 11081), usable and not usable (11082, 11083), the pen widths 1 to 5
// (11084-11088, 15 × 14), the pen types in the pen type box's order (11089-11096: solid, dotted, short
// dashed, long dashed, short one-dot chain, long one-dot chain, short two-dot chain, long two-dot chain;
// 120 × 16) and the layer pane's four state images (11142: current and shown, current and hidden, other and
// shown, other and hidden; 34 × 16 each, red for transparent).
#include "BmpFileBytes.h"
#include "Gdi.h"

#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kMask = RGB(255, 0, 0);

// An eye about the centre: open (the pupil filled) or shut (a lid line with lashes).
void DrawEye(PixelPicture& p, int cx, int cy, bool open)
{
    const COLORREF ink = open ? RGB(0, 96, 0) : RGB(96, 96, 96);
    for (int x = -6; x <= 6; ++x) {
        const int lid = int(std::lround(3.5 * std::sqrt(1.0 - (x * x) / 49.0)));
        if (open) {
            p.Set(cx + x, cy - lid, ink);
            p.Set(cx + x, cy + lid, ink);
        } else {
            p.Set(cx + x, cy + lid, ink);
        }
    }
    if (open) {
        p.Fill(cx - 2, cy - 2, cx + 3, cy + 3, ink);
    } else {
        for (int x : {-4, 0, 4}) p.Set(cx + x, cy + 5, ink), p.Set(cx + x, cy + 6, ink);
    }
}

// A tick, or a cross for "no".
void DrawMark(PixelPicture& p, bool yes)
{
    if (yes) {
        for (int i = 0; i < 4; ++i) p.Fill(3 + i, 8 + i, 5 + i, 10 + i, RGB(0, 96, 0));
        for (int i = 0; i < 7; ++i) p.Fill(7 + i, 10 - i, 9 + i, 12 - i, RGB(0, 96, 0));
    } else {
        for (int i = 0; i < 9; ++i) {
            p.Fill(4 + i, 4 + i, 5 + i, 5 + i, RGB(160, 0, 0));
            p.Fill(12 - i, 4 + i, 13 - i, 5 + i, RGB(160, 0, 0));
        }
    }
}

// The dash lists of the pen types in the box's order, pixels on and off by turns; empty for solid.
const std::vector<int> kDashes[8] = {
    {}, {1, 2}, {6, 3}, {14, 3}, {8, 2, 1, 2}, {16, 2, 1, 2}, {8, 2, 1, 2, 1, 2}, {16, 2, 1, 2, 1, 2},
};

PixelPicture PenType(int position)
{
    PixelPicture p(120, 16, kWhite);
    const std::vector<int>& dashes = kDashes[position];
    int total = 0;
    for (int d : dashes) total += d;
    for (int x = 2; x < p.width - 2; ++x) {
        bool on = true;
        if (total > 0) {
            int along = (x - 2) % total;
            for (std::size_t i = 0; i < dashes.size(); ++i) {
                if (along < dashes[i]) {
                    on = i % 2 == 0;
                    break;
                }
                along -= dashes[i];
            }
        }
        if (on) p.Fill(x, 7, x + 1, 9, kBlack);
    }
    return p;
}

PixelPicture PenWidth(int width)
{
    PixelPicture p(15, 14, kWhite);
    const int top = 7 - width / 2;
    p.Fill(1, top, 14, top + width, kBlack);
    return p;
}

PixelPicture LayerStates()
{
    PixelPicture p(4 * 34, 16, kMask);
    for (int state = 0; state < 4; ++state) {
        const int left = state * 34;
        if (state < 2)   // the current layer's pointer
            for (int i = 0; i < 5; ++i) p.Fill(left + 3 + i, 8 - (4 - i), left + 4 + i, 8 + (4 - i) + 1, kBlack);
        p.Fill(left + 15, 1, left + 32, 15, kWhite);
        DrawEye(p, left + 23, 7, state % 2 == 0);
    }
    return p;
}

const bool s_pictures = [] {
    for (bool shown : {true, false}) {
        PixelPicture eye(16, 16, kWhite);
        DrawEye(eye, 8, 7, shown);
        RegisterPictureBitmap(shown ? 11080 : 11081, eye);
    }
    for (bool usable : {true, false}) {
        PixelPicture mark(16, 16, kWhite);
        DrawMark(mark, usable);
        RegisterPictureBitmap(usable ? 11082 : 11083, mark);
    }
    for (int width = 1; width <= 5; ++width) RegisterPictureBitmap(UINT(11083 + width), PenWidth(width));
    for (int position = 0; position < 8; ++position) RegisterPictureBitmap(UINT(11089 + position), PenType(position));
    RegisterPictureBitmap(11142, LayerStates());
    return true;
}();

}  // namespace
