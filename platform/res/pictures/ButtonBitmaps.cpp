// The 16 × 15 button bitmaps of the commands and the workspace tabs, made when the library loads.
// A command bitmap is its picture from icons/ (rendered at build time) laid on the button face, which
// is the images' transparent colour, with the picture at twice the size beside it; the standard
// actions also name their icon in the desktop's icon theme. The four tab bitmaps show small
// pictures of their panes.
#include "BmpFileBytes.h"
#include "ButtonPictures.h"
#include "Gdi.h"
#include "ResourceIds.h"
#include "Resources.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

struct Picture {
    std::array<COLORREF, kWidth * kHeight> pixels;

    Picture() { pixels.fill(GetSysColor(COLOR_BTNFACE)); }
    void Set(int x, int y, COLORREF colour)
    {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[std::size_t(y * kWidth + x)] = colour;
    }
    void Fill(int left, int top, int width, int height, COLORREF colour)
    {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) Set(x, y, colour);
    }
};

// A picture of rows: '#' dark, 'o' the picture's colour, anything else the button face.
Picture RowsPicture(const std::array<const char*, kHeight>& rows, COLORREF colour)
{
    Picture picture;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth && rows[std::size_t(y)][x]; ++x) {
            const char c = rows[std::size_t(y)][x];
            if (c == '#') picture.Set(x, y, RGB(40, 40, 40));
            else if (c == 'o') picture.Set(x, y, colour);
        }
    return picture;
}

constexpr std::array<const char*, kHeight> kModelTab = {
    "................", "......####......", "....##oooo##....", "..##oooooooo##..", "..#o##oooo##o#..",
    "..#ooo####ooo#..", "..#oooo#oooooo#.", "..#oooo#oooooo#.", "..#oooo#ooooo#..", "..#oooo#ooooo#..",
    "...##ooo#ooo##..", ".....##o#o##....", ".......###......", "................", "................",
};
constexpr std::array<const char*, kHeight> kHistoryTab = {
    "................", ".....######.....", "...##oooooo##...", "..#oooooo#ooo#..", ".#ooooooo#oooo#.",
    ".#ooooooo#oooo#.", ".#ooooooo#oooo#.", ".#ooooooo####o#.", ".#oooooooooooo#.", ".#oooooooooooo#.",
    "..#oooooooooo#..", "...##oooooo##...", ".....######.....", "................", "................",
};
constexpr std::array<const char*, kHeight> kColourTab = {
    "................", ".....######.....", "...##oooooo##...", "..#o##oooooo#...", ".#o####oo##oo#..",
    ".#oo##oo####o#..", ".#oooooo##ooo#..", ".#o##ooooooo#...", ".#####oooo##....", ".#o##oooo#......",
    "..#oooooo#......", "...##oooo##.....", ".....######.....", "................", "................",
};
constexpr std::array<const char*, kHeight> kViewpointTab = {
    "................", "................", "................", ".....######.....", "...##oooooo##...",
    "..#ooo####ooo#..", ".#ooo######ooo#.", "#oooo######oooo#", ".#ooo######ooo#.", "..#ooo####ooo#..",
    "...##oooooo##...", ".....######.....", "................", "................", "................",
};

// The picture laid on the button face.
Picture OnButtonFace(std::span<const std::uint32_t> argb)
{
    Picture picture;
    const COLORREF face = picture.pixels[0];
    const auto blend = [](unsigned over, unsigned under, unsigned alpha) {
        return (over * alpha + under * (255 - alpha) + 127) / 255;
    };
    for (std::size_t i = 0; i < picture.pixels.size() && i < argb.size(); ++i) {
        const std::uint32_t pixel = argb[i];
        const unsigned alpha = pixel >> 24;
        if (alpha == 0) continue;
        picture.pixels[i] = RGB(blend((pixel >> 16) & 0xFF, GetRValue(face), alpha),
                                blend((pixel >> 8) & 0xFF, GetGValue(face), alpha), blend(pixel & 0xFF, GetBValue(face), alpha));
    }
    return picture;
}

// The freedesktop icon names of the standard actions, by bitmap id.
struct ThemeIcon {
    unsigned bitmapId;
    const char* name;
};
constexpr ThemeIcon kThemeIcons[] = {
    {10010, "document-new"}, {10011, "document-open"}, {10013, "document-save"}, {10040, "document-print"},
    {10017, "edit-undo"},    {10018, "edit-redo"},     {10441, "edit-undo"},     {10442, "edit-redo"},
    {10071, "edit-delete"},  {10446, "edit-delete"},   {10265, "zoom-in"},       {10264, "zoom-out"},
    {10361, "zoom-in"},      {10362, "zoom-out"},
};

const char* ThemeIconOf(unsigned bitmapId)
{
    for (const ThemeIcon& icon : kThemeIcons)
        if (icon.bitmapId == bitmapId) return icon.name;
    return nullptr;
}

// One registered bitmap: its bytes and its record live as long as the library.
struct Registered {
    std::vector<unsigned char> bytes;
    std::unique_ptr<AfxBitmapResource> record;
    std::unique_ptr<AfxResourceRegistration> registration;
};

std::vector<Registered>& RegisteredBitmaps()
{
    static std::vector<Registered> s_bitmaps;
    return s_bitmaps;
}

void Register(unsigned id, const Picture& picture, std::span<const unsigned char> doubled = {},
              const char* themeIcon = nullptr)
{
    Registered entry;
    entry.bytes = BmpFileBytes(kWidth, kHeight, picture.pixels);
    entry.record = std::make_unique<AfxBitmapResource>(AfxBitmapResource{id, entry.bytes, doubled, themeIcon});
    entry.registration = std::make_unique<AfxResourceRegistration>(kProgramResourceSet, *entry.record);
    RegisteredBitmaps().push_back(std::move(entry));
}

const bool s_registered = [] {
    RegisteredBitmaps().reserve(kButtonPictures.size() + 4);
    for (const ButtonPicture& picture : kButtonPictures)
        Register(picture.bitmapId, OnButtonFace(picture.small), picture.doubled, ThemeIconOf(picture.bitmapId));
    Register(IDB_TAB_MODEL, RowsPicture(kModelTab, RGB(150, 150, 160)));
    Register(IDB_TAB_HISTORY, RowsPicture(kHistoryTab, RGB(255, 240, 180)));
    Register(IDB_TAB_COLOUR, RowsPicture(kColourTab, RGB(230, 200, 150)));
    Register(IDB_TAB_VIEWPOINT, RowsPicture(kViewpointTab, RGB(120, 170, 230)));
    return true;
}();

}  // namespace
