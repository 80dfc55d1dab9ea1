// The template manager's picture of a subfolder (12210, 128 × 128, drawn when the library loads): a yellow folder
// with its tab on white.
#include "BmpFileBytes.h"
#include "Gdi.h"

namespace {

constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr COLORREF kEdge = RGB(150, 110, 20);
constexpr COLORREF kBody = RGB(240, 200, 80);
constexpr COLORREF kFront = RGB(250, 220, 120);

void Box(PixelPicture& p, int x0, int y0, int x1, int y1, COLORREF fill)
{
    p.Fill(x0, y0, x1, y1, kEdge);
    p.Fill(x0 + 2, y0 + 2, x1 - 2, y1 - 2, fill);
}

PixelPicture Folder()
{
    PixelPicture p(128, 128, kBack);
    Box(p, 14, 26, 62, 44, kBody);    // the tab
    Box(p, 14, 36, 114, 104, kBody);  // the back
    Box(p, 14, 50, 114, 104, kFront); // the front
    return p;
}

const bool s_pictures = [] {
    RegisterPictureBitmap(12210, Folder());
    return true;
}();

}  // namespace
