/*
 * Carries a captured picture to an image file: the packed pixels are copied into a bitmap, the
 * quarters of a large capture are joined, and the bitmap is saved in the format taken from the
 * file name. Failures come back as an empty bitmap or FALSE, not as a file exception.
 */
#include "ViewImageFiles.h"

#include "AfxException.h"

#include <cstring>
#include <strings.h>

CImageBitmap BitmapOfPicture(const PackedImage* picture)
{
    CImageBitmap bitmap;
    // The size is tested first because the width and height are read from the picture's own data.
    if (!picture || picture->size() <= kPackedPixelOffset) return bitmap;
    const int width = PackedImageWidth(*picture);
    const int height = PackedImageHeight(*picture);
    if (width <= 0 || height <= 0) return bitmap;
    const BYTE* pixels = PackedImagePixels(*picture);
    bitmap.SetDib(width, height, std::vector<BYTE>(pixels, pixels + PackedRowBytes(width) * std::size_t(height)));
    return bitmap;
}

ImageFileFormat FormatOfName(const char* path, ImageFileFormat fallback)
{
    const char* dot = std::strrchr(path, '.');
    // A slash after the last dot means the dot belongs to a folder, as in "/a.b/view", so the name
    // has no extension.
    if (!dot || std::strchr(dot, '/')) return fallback;
    if (strcasecmp(dot, ".bmp") == 0) return ImageFileFormat::Bmp;
    if (strcasecmp(dot, ".png") == 0) return ImageFileFormat::Png;
    return fallback;
}

BOOL WriteImageFile(const CImageBitmap& image, ImageFileFormat format, const char* path)
{
    if (image.IsEmpty()) return FALSE;
    switch (format) {
    case ImageFileFormat::Bmp:
        try {
            return image.SaveBmp(path);
        } catch (CFileException* e) {
            // An MFC exception caught by pointer must be deleted by its catcher.
            e->Delete();
            return FALSE;
        }
    case ImageFileFormat::Tiff:
        return image.SaveTiff(path);
    case ImageFileFormat::Jpeg:
        return image.SaveJpeg(path, kJpegQuality, TRUE);
    case ImageFileFormat::Png:
        return image.SavePng(path);
    }
    return FALSE;
}

BOOL JoinQuarters(CImageBitmap& capture)
{
    const int width = capture.GetWidth();
    const int height = capture.GetHeight();
    if (width < 2 || height < 2) return FALSE;
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    const int oddWidth = width % 2;
    const int oddHeight = height % 2;
    // Cropping works on copies, so a failed step leaves the capture untouched. A 7 × 5 capture has
    // halves of 3 and 2; the right quarters start at column 4, the lower ones at row 3, and the
    // result is 6 × 4.
    CImageBitmap topLeft = capture;
    CImageBitmap topRight = capture;
    CImageBitmap bottomLeft = capture;
    CImageBitmap bottomRight = capture;
    if (!topLeft.Crop(0, 0, halfWidth, halfHeight) ||
        !bottomLeft.Crop(0, halfHeight + oddHeight, halfWidth, height) ||
        !topRight.Crop(halfWidth + oddWidth, 0, width, halfHeight) ||
        !bottomRight.Crop(halfWidth + oddWidth, halfHeight + oddHeight, width, height))
        return FALSE;
    // Each side is stacked first, giving two columns of equal height to set side by side.
    if (!topLeft.Join(bottomLeft, TRUE) || !topRight.Join(bottomRight, TRUE) || !topLeft.Join(topRight, FALSE))
        return FALSE;
    capture = std::move(topLeft);
    return TRUE;
}
