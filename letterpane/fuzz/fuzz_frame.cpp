// Lays out and draws a text frame of arbitrary text, layout values, writing and font sizes, and
// checks that nothing is drawn outside its inner rectangle.
#include "TextFrame.h"

#include <cstdlib>
#include <cstring>
#include <string>

// fontconfig keeps a few hundred bytes of its own set-up unreachable for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6) return 0;
    const int horizontal = int(int8_t(data[0])) % 6;
    const int vertical = int(int8_t(data[1])) % 6;
    const int writing = data[2] % 3;
    const int height = -int(data[3] % 40) - 1;
    const bool verticalFace = data[4] & 1;
    const int edgeAndShadow = data[5] & 3;
    const std::string text(reinterpret_cast<const char*>(data + 6), size - 6);

    CDC dc;
    if (!dc.CreateMemoryDC(64, 64)) return 0;
    CTextFrame frame;
    frame.SetFrameRect(CRect(8, 8, 56, 56));
    tagFontSetup font;
    frame.GetFontData(&font);
    font.lf.lfHeight = height;
    font.lf.lfWidth = height / 2;
    std::memset(font.lf.lfFaceName, 0, sizeof font.lf.lfFaceName);
    std::strcpy(font.lf.lfFaceName, verticalFace ? "@ＭＳ 明朝" : "ＭＳ 明朝");
    font.Edge = edgeAndShadow & 1;
    font.Shadow = edgeAndShadow >> 1;
    frame.SetFontData(&font);
    const tagTextSetup layout = {horizontal, vertical, writing};
    frame.SetTextData(&layout);
    frame.SetText(text);
    frame.SetTextWriting(writing);
    frame.GetTextSize(&dc);
    frame.UpdateChipsRect(&dc);
    frame.UpdateChipsRect(&dc);
    frame.DrawTextA(&dc, 0);
    const CRect inner = frame.m_rcInner;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (!inner.PtInRect(POINT{x, y}) && dc.GetPixel(x, y) != RGB(255, 255, 255)) std::abort();
    return 0;
}
