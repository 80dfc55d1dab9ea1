/*
 * Draws text frames over a 32-bit copy of a picture and builds pictures of one colour; an image
 * that cannot be made comes back empty.
 */
#include "FrameComposer.h"

#include "BitmapPictures.h"
#include "Gdi.h"
#include "ImageFiles.h"
#include "TextFrame.h"

#include <cstring>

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
            // The visible flag governs only the rectangle; the text below is drawn either way.
            if (frame->IsVisible()) frame->DrawFrame(&dc, 0);
            frame->UpdateChipsRect(&dc);
            frame->DrawTextA(&dc, 0);
        }
        // The bitmap is deselected and the context closed before PictureOfBitmap reads the pixels.
        dc.SelectObject(previous);
    }
    return PictureOfBitmap(bitmap);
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
            // DIB pixels are stored blue, green, red, and rows are padded to the stride: a width
            // of 3 fills 9 bytes of 12.
            row[x * 3] = GetBValue(colour);
            row[x * 3 + 1] = GetGValue(colour);
            row[x * 3 + 2] = GetRValue(colour);
        }
    }
    image.SetDib(width, height, std::move(dib));
    return image;
}
