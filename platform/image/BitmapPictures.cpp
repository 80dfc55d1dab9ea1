/*
 * Copies pixels between 32-bit bitmaps with the top row first and 24-bit DIB rows with the bottom
 * row first. Both directions flip the rows and copy three colour bytes a pixel in the order they
 * stand.
 */
#include "BitmapPictures.h"

#include "Gdi.h"
#include "ImageFiles.h"

#include <cstring>

CImageBitmap PictureOfBitmap(const CBitmap& bitmap)
{
    BITMAP info{};
    if (!bitmap.GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0) return {};
    const int width = info.bmWidth;
    const int height = info.bmHeight;
    std::vector<BYTE> pixels(size_t(width) * height * 4);
    bitmap.GetBitmapBits(DWORD(pixels.size()), pixels.data());
    const size_t stride = DibStride(width);
    std::vector<BYTE> dib(stride * height);
    for (int y = 0; y < height; ++y) {
        const BYTE* from = pixels.data() + size_t(y) * width * 4;
        // In a picture 3 rows high, row 0 goes to DIB row 2. Bytes between the last pixel and the
        // stride stay 0.
        BYTE* to = dib.data() + size_t(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) std::memcpy(to + size_t(x) * 3, from + size_t(x) * 4, 3);
    }
    CImageBitmap picture;
    picture.SetDib(width, height, std::move(dib));
    return picture;
}

BOOL BitmapOfPicture(const CImageBitmap& picture, CBitmap& bitmap)
{
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    if (picture.IsEmpty()) return FALSE;
    const size_t stride = DibStride(width);
    const std::vector<BYTE>& dib = picture.DibBits();
    // Zeroed first: the copy fills three of each pixel's four bytes, so the fourth stays 0.
    std::vector<BYTE> pixels(size_t(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
        const BYTE* from = dib.data() + size_t(height - 1 - y) * stride;
        BYTE* to = pixels.data() + size_t(y) * width * 4;
        for (int x = 0; x < width; ++x) std::memcpy(to + size_t(x) * 4, from + size_t(x) * 3, 3);
    }
    return bitmap.CreateBitmap(width, height, 1, 32, pixels.data());
}
