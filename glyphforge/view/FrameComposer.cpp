#include "FrameComposer.h"

#include "Gdi.h"
#include "ImageFiles.h"
#include "TextFrame.h"

#include <cstring>

namespace {

// The DC's image (32-bit rows from the top) as 24-bit DIB rows from the bottom.
CImageBitmap ImageFromBitmap(CBitmap& bitmap, int width, int height)
{
    std::vector<BYTE> pixels(size_t(width) * height * 4);
    bitmap.GetBitmapBits(DWORD(pixels.size()), pixels.data());
    const size_t stride = DibStride(width);
    std::vector<BYTE> dib(stride * height);
    for (int y = 0; y < height; ++y) {
        const BYTE* from = pixels.data() + size_t(y) * width * 4;
        BYTE* to = dib.data() + size_t(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) std::memcpy(to + size_t(x) * 3, from + size_t(x) * 4, 3);
    }
    CImageBitmap image;
    image.SetDib(width, height, std::move(dib));
    return image;
}

}  // namespace

CImageBitmap ComposeFramesBitmap(const CImageBitmap& picture, const TextFrameList& frames)
{
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    if (picture.IsEmpty()) return {};
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(width, height, 1, 32, nullptr)) return {};
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* previous = dc.SelectObject(&bitmap);
        picture.Draw(&dc, nullptr, nullptr);
        for (const auto& frame : frames) {
            if (frame->IsVisible()) frame->DrawFrame(&dc, 0);
            frame->UpdateChipsRect(&dc);
            frame->DrawTextA(&dc, 0);
        }
        dc.SelectObject(previous);
    }
    return ImageFromBitmap(bitmap, width, height);
}

CImageBitmap SolidImage(int width, int height, COLORREF colour)
{
    CImageBitmap image;
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return image;
    const size_t stride = DibStride(width);
    std::vector<BYTE> dib(stride * height, 0);
    for (int y = 0; y < height; ++y) {
        BYTE* row = dib.data() + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            row[x * 3] = GetBValue(colour);
            row[x * 3 + 1] = GetGValue(colour);
            row[x * 3 + 2] = GetRValue(colour);
        }
    }
    image.SetDib(width, height, std::move(dib));
    return image;
}
