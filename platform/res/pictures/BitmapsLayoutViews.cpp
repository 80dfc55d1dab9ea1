// The pictures of the view layouts' cells, drawn when the library loads (36 × 36): a glass box seen obliquely with
// the face its view looks at tinted, plan 12064, bottom 12065, front 12066, back 12067, left side 12068, right side
// 12069, and the isometric view 12070 with all three faces in sight tinted. Edges behind the box are dashed.
#include "BmpFileBytes.h"
#include "Gdi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kHidden = RGB(128, 128, 128);

struct Point {
    int x, y;
};
using Face = std::array<Point, 4>;

// The box: the front square and the same square moved back and up.
constexpr Point kFront[4] = {{5, 13}, {23, 13}, {23, 31}, {5, 31}};
constexpr int kDepthX = 8, kDepthY = -8;
constexpr Point Back(Point p) { return {p.x + kDepthX, p.y + kDepthY}; }

Face FaceOf(int code)
{
    const Point a = kFront[0], b = kFront[1], c = kFront[2], d = kFront[3];
    switch (code) {
    case 12064: return {a, Back(a), Back(b), b};   // top
    case 12065: return {d, Back(d), Back(c), c};   // bottom
    case 12066: return {a, b, c, d};               // front
    case 12067: return {Back(a), Back(b), Back(c), Back(d)};
    case 12068: return {a, Back(a), Back(d), d};   // left
    default: return {b, Back(b), Back(c), c};      // right
    }
}

bool Inside(const Face& f, double x, double y)
{
    bool in = false;
    for (std::size_t i = 0, j = 3; i < 4; j = i++) {
        const double xi = f[i].x, yi = f[i].y, xj = f[j].x, yj = f[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

void Tint(PixelPicture& p, const Face& f, COLORREF colour)
{
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (Inside(f, x + 0.5, y + 0.5)) p.Set(x, y, colour);
}

// Every second pair of pixels left out when dashed.
void Line(PixelPicture& p, Point from, Point to, COLORREF colour, bool dashed)
{
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int i = 0; i <= steps; ++i) {
        if (dashed && (i / 2) % 2 == 1) continue;
        const double t = steps ? double(i) / steps : 0.0;
        p.Set(int(std::lround(from.x + t * (to.x - from.x))), int(std::lround(from.y + t * (to.y - from.y))), colour);
    }
}

void Box(PixelPicture& p)
{
    const Point a = kFront[0], b = kFront[1], c = kFront[2], d = kFront[3];
    // Behind: the back's lower left corner and its three edges.
    Line(p, Back(a), Back(d), kHidden, true);
    Line(p, Back(d), Back(c), kHidden, true);
    Line(p, d, Back(d), kHidden, true);
    for (auto [from, to] : {std::pair {a, b}, {b, c}, {c, d}, {d, a}, {a, Back(a)}, {b, Back(b)}, {c, Back(c)},
                            {Back(a), Back(b)}, {Back(b), Back(c)}})
        Line(p, from, to, kInk, false);
}

PixelPicture ViewPicture(UINT id)
{
    PixelPicture p(36, 36, kWhite);
    if (id == 12070) {
        Tint(p, FaceOf(12066), RGB(150, 190, 235));
        Tint(p, FaceOf(12064), RGB(200, 225, 250));
        Tint(p, FaceOf(12069), RGB(110, 150, 205));
    } else {
        // Faces behind the box show through it in a paler tint.
        const bool behind = id == 12065 || id == 12067 || id == 12068;
        Tint(p, FaceOf(int(id)), behind ? RGB(205, 225, 245) : RGB(120, 170, 230));
    }
    Box(p);
    return p;
}

const bool s_pictures = [] {
    for (UINT id = 12064; id <= 12070; ++id) RegisterPictureBitmap(id, ViewPicture(id));
    return true;
}();

}  // namespace
