// Draws arbitrary bytes as text in fonts of arbitrary sizes, escapements and faces, with and
// without per-byte distances and clipping, into a small image; checks that nothing is drawn
// outside the clip rectangle.
#include "Cp932.h"
#include "Gdi.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Take(const uint8_t*& data, size_t& size)
{
    int value = 0;
    const size_t taken = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, taken);
    data += taken;
    size -= taken;
    return value;
}

}  // namespace

// fontconfig keeps a few hundred bytes of its own set-up unreachable for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* faces[] = {"ＭＳ 明朝", "@ＭＳ 明朝", "@ＭＳ ゴシック", "Unknown Face", ""};
    LOGFONT logFont{};
    logFont.lfHeight = Take(data, size);
    logFont.lfWidth = Take(data, size);
    logFont.lfEscapement = Take(data, size);
    const int choice = Take(data, size);
    logFont.lfQuality = BYTE(choice & 3);
    logFont.lfWeight = (choice & 4) ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = BYTE((choice >> 3) & 1);
    std::strcpy(logFont.lfFaceName, faces[unsigned(choice >> 4) % 5]);
    // Sizes are bounded, but small ones keep the runs quick.
    if ((choice & 0x100) == 0) {
        logFont.lfHeight %= 64;
        logFont.lfWidth %= 64;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);

    CDC dc;
    CFont font;
    if (!dc.CreateMemoryDC(48, 48) || !font.CreateFontIndirect(&logFont)) return 0;
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.GetTextExtent(text);
    std::vector<int> dx(Cp932FromUtf8(text).size() + 1);
    for (size_t i = 0; i < dx.size(); ++i) dx[i] = int(i * 2654435761u) >> (choice & 31);
    const RECT clip = {8, 8, 40, 40};
    dc.ExtTextOut(20, 20, ETO_CLIPPED, &clip, text, (choice & 0x200) ? dx.data() : nullptr);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if ((x < 8 || x >= 40 || y < 8 || y >= 40) && dc.GetPixel(x, y) != RGB(255, 255, 255)) std::abort();
    return 0;
}
