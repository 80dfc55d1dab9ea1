// The hatch settings: the line page (1628), the pattern page (1629) and the pen type dialog (1331); the
// pattern list's pictures (12081-12095, 100 × 40 on the button face), drawn when the library loads.
#include "BmpFileBytes.h"
#include "DialogStyles.h"
#include "Gdi.h"
#include "Resources.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr DWORD kToggle = kControl | WS_TABSTOP | WS_GROUP | BS_CHECKBOX;   // the page sets it itself
constexpr DWORD kPicture = kControl | SS_BITMAP;
// The pattern list draws each pattern's picture beside its name.
constexpr DWORD kPatternCombo = kComboList | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

const AfxDialogControl kHatchLineControls[] = {
    {4001, "STATIC", "縦間隔(&Y)", kStatic, 8, 10, 50, 8},
    {4101, "EDIT", "", kEdit, 60, 8, 50, 12},
    {4002, "STATIC", "横間隔(&X)", kStatic, 8, 26, 50, 8},
    {4102, "EDIT", "", kEdit, 60, 24, 50, 12},
    {0xFFFF, "STATIC", "角度(&A)", kStatic, 8, 42, 50, 8},
    {4103, "EDIT", "", kEdit, 60, 40, 50, 12},
    {0xFFFF, "BUTTON", "角度", kGroupBox, 120, 4, 120, 52},
    {4401, "BUTTON", "0°", kRadioFirst, 128, 16, 50, 10},
    {4402, "BUTTON", "90°", kRadio, 128, 30, 50, 10},
    {4403, "BUTTON", "-45°", kRadio, 184, 16, 50, 10},
    {4404, "BUTTON", "45°", kRadio, 184, 30, 50, 10},
    {0xFFFF, "BUTTON", "種類", kGroupBox, 6, 60, 234, 28},
    {4301, "BUTTON", "クロス", kToggle, 14, 72, 60, 10},
    {4302, "BUTTON", "レンガ", kToggle, 84, 72, 60, 10},
    {4303, "BUTTON", "三本線", kToggle, 154, 72, 60, 10},
    {4201, "BUTTON", "線種(&L)...", kButtonGroup, 8, 96, 60, 14},
};
const AfxDialogTemplate kHatchLine = {1628, "線", kPage, 0, 0, 250, 124, kPanelFont, 9, kHatchLineControls};
const AfxResourceRegistration s_hatchLine("KORVEN", kHatchLine);

const AfxDialogControl kHatchPatternControls[] = {
    {0xFFFF, "STATIC", "パターン(&P)", kStatic, 8, 10, 50, 8},
    {4501, "COMBOBOX", "", kPatternCombo, 60, 8, 180, 120},
    {4001, "STATIC", "", kPicture, 60, 26, 67, 28},
    {0xFFFF, "STATIC", "大きさ(&S)", kStatic, 8, 62, 50, 8},
    {4101, "EDIT", "", kEdit, 60, 60, 50, 12},
};
const AfxDialogTemplate kHatchPattern = {1629, "パターン", kPage, 0, 0, 250, 124, kPanelFont, 9,
                                         kHatchPatternControls};
const AfxResourceRegistration s_hatchPattern("KORVEN", kHatchPattern);

// The list's order is the pen type dialog's index (0 ... 7).
const AfxDialogControl kPenTypeControls[] = {
    {0xFFFF, "BUTTON", "線種", kGroupBox, 8, 6, 100, 112},
    {4401, "BUTTON", "実線", kRadioFirst, 16, 18, 86, 10},
    {4402, "BUTTON", "点線", kRadio, 16, 30, 86, 10},
    {4403, "BUTTON", "短破線", kRadio, 16, 42, 86, 10},
    {4404, "BUTTON", "長破線", kRadio, 16, 54, 86, 10},
    {4405, "BUTTON", "短一点鎖線", kRadio, 16, 66, 86, 10},
    {4406, "BUTTON", "短二点鎖線", kRadio, 16, 78, 86, 10},
    {4407, "BUTTON", "長一点鎖線", kRadio, 16, 90, 86, 10},
    {4408, "BUTTON", "長二点鎖線", kRadio, 16, 102, 86, 10},
    {1, "BUTTON", "OK", kDefault, 116, 8, 50, 14},
    {2, "BUTTON", "キャンセル", kButtonGroup, 116, 26, 50, 14},
};
const AfxDialogTemplate kPenType = {1331, "線種", kPanel, 0, 0, 174, 126, kPanelFont, 9, kPenTypeControls};
const AfxResourceRegistration s_penType("KORVEN", kPenType);

// ---- the pattern pictures

constexpr int kWidth = 100;
constexpr int kHeight = 40;

struct Picture {
    std::array<COLORREF, kWidth * kHeight> pixels;

    Picture() { pixels.fill(GetSysColor(COLOR_BTNFACE)); }
    void Set(int x, int y)
    {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[std::size_t(y * kWidth + x)] = RGB(0, 0, 0);
    }
};

// What a picture shows: stone marks (rough: 0 fine ... 2 coarse) or families of lines at an angle (degrees,
// y up) with their pitch, a second pitch for the doubled lines and a dash pattern (pixels on, off; 0 solid).
struct PatternPicture {
    int stone;   // -1 for lines
    double angle;
    double pitch;
    double pairGap;   // 0 for single lines
    bool crossed;     // a second family at the mirrored angle
    int dashOn;
    int dashOff;
};

constexpr PatternPicture kPictures[15] = {
    {0, 0, 0, 0, false, 0, 0},        {1, 0, 0, 0, false, 0, 0},        {2, 0, 0, 0, false, 0, 0},
    {-1, 45, 10, 0, true, 0, 0},      {-1, 30, 10, 0, true, 0, 0},      {-1, -45, 10, 2, false, 0, 0},
    {-1, 45, 10, 2, false, 0, 0},     {-1, -45, 14, 3, false, 0, 0},    {-1, 45, 14, 3, false, 0, 0},
    {-1, -45, 8, 0, false, 0, 0},     {-1, 45, 8, 0, false, 0, 0},      {-1, -45, 8, 0, false, 6, 2},
    {-1, 45, 8, 0, false, 6, 2},      {-1, -45, 8, 0, false, 3, 2},     {-1, 45, 8, 0, false, 3, 2},
};

// Lines of direction (cos a, -sin a) in pixel rows, every pitch across, offset by a part of it.
void DrawFamily(Picture& picture, double angle, double pitch, double offset, int dashOn, int dashOff)
{
    const double a = angle * 3.14159265358979323846 / 180.0;
    const double dx = std::cos(a);
    const double dy = -std::sin(a);
    const double nx = -dy;
    const double ny = dx;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double across = x * nx + y * ny - offset;
            const double m = across - pitch * std::floor(across / pitch);
            if (m >= 1.0) continue;
            if (dashOn > 0) {
                const int along = int(std::floor(x * dx + y * dy + 1000.0));
                if (along % (dashOn + dashOff) >= dashOn) continue;
            }
            picture.Set(x, y);
        }
}

// Marks of a fixed sequence, more and larger ones the rougher the stone.
void DrawStone(Picture& picture, int rough)
{
    std::uint32_t state = 12081u + std::uint32_t(rough);
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) & 0x7FFF);
    };
    const int count = 60 + 40 * rough;
    for (int i = 0; i < count; ++i) {
        const int x = next() % kWidth;
        const int y = next() % kHeight;
        picture.Set(x, y);
        if (rough >= 1) picture.Set(x + 1, y);
        if (rough >= 2) picture.Set(x, y + 1);
    }
}

Picture Draw(const PatternPicture& p)
{
    Picture picture;
    if (p.stone >= 0) {
        DrawStone(picture, p.stone);
        return picture;
    }
    DrawFamily(picture, p.angle, p.pitch, 0.0, p.dashOn, p.dashOff);
    if (p.pairGap > 0) DrawFamily(picture, p.angle, p.pitch, p.pairGap, p.dashOn, p.dashOff);
    if (p.crossed) DrawFamily(picture, 180.0 - p.angle, p.pitch, 0.0, p.dashOn, p.dashOff);
    return picture;
}

struct Registered {
    std::vector<unsigned char> bytes;
    std::unique_ptr<AfxBitmapResource> record;
    std::unique_ptr<AfxResourceRegistration> registration;
};

const bool s_pictures = [] {
    static std::vector<Registered> s_registered(15);
    for (int i = 0; i < 15; ++i) {
        Registered& entry = s_registered[std::size_t(i)];
        entry.bytes = BmpFileBytes(kWidth, kHeight, Draw(kPictures[i]).pixels);
        entry.record = std::make_unique<AfxBitmapResource>(AfxBitmapResource{UINT(12081 + i), entry.bytes});
        entry.registration = std::make_unique<AfxResourceRegistration>("KORVEN", *entry.record);
    }
    return true;
}();

}  // namespace
