// The pictures of the copy along a path (12050-12053, 96 × 40), drawn when the library loads: three stones on
// the path between its two end marks, fitted between the ends with equal gaps (12050), the end stones' base
// points on the ends (12051), the end stones inside the ends (12052) and outside them (12053).
#include "BmpFileBytes.h"
#include "Gdi.h"
#include "Resources.h"

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 40;
constexpr COLORREF kFace = RGB(236, 233, 216);
constexpr COLORREF kPath = RGB(0, 0, 160);
constexpr COLORREF kStone = RGB(128, 128, 128);
constexpr COLORREF kEdge = RGB(32, 32, 32);

struct Picture {
    Picture() : pixels(std::size_t(kWidth * kHeight), kFace) {}
    void Set(int x, int y, COLORREF colour)
    {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[std::size_t(y * kWidth + x)] = colour;
    }
    std::vector<COLORREF> pixels;
};

// The path with an upright mark at each end (x 16 and 80).
void DrawPath(Picture& p)
{
    for (int x = 16; x <= 80; ++x) p.Set(x, 30, kPath);
    for (int y = 8; y <= 34; ++y) p.Set(16, y, kPath), p.Set(80, y, kPath);
}

// A stone of 10 pixels centred on x, standing on the path.
void DrawStone(Picture& p, int cx)
{
    for (int y = 16; y < 30; ++y)
        for (int x = cx - 5; x < cx + 5; ++x)
            p.Set(x, y, x == cx - 5 || x == cx + 4 || y == 16 || y == 29 ? kEdge : kStone);
}

Picture Arrangement(const int (&centres)[3])
{
    Picture p;
    DrawPath(p);
    for (int cx : centres) DrawStone(p, cx);
    return p;
}

struct Registered {
    std::vector<unsigned char> bytes;
    std::unique_ptr<AfxBitmapResource> record;
    std::unique_ptr<AfxResourceRegistration> registration;
};

const bool s_pictures = [] {
    static std::vector<Registered> s_registered;
    s_registered.reserve(4);
    const struct {
        UINT id;
        int centres[3];
    } arrangements[] = {
        {12050, {32, 48, 64}},   // fitted between the ends, equal gaps
        {12051, {16, 48, 80}},   // base points on the ends
        {12052, {21, 48, 75}},   // inside the ends
        {12053, {11, 48, 85}},   // outside the ends
    };
    for (const auto& a : arrangements) {
        Registered& entry = s_registered.emplace_back();
        entry.bytes = BmpFileBytes(kWidth, kHeight, Arrangement(a.centres).pixels);
        entry.record = std::make_unique<AfxBitmapResource>(AfxBitmapResource{a.id, entry.bytes});
        entry.registration = std::make_unique<AfxResourceRegistration>("KORVEN", *entry.record);
    }
    return true;
}();

}  // namespace
