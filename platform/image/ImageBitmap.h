// The in-memory image: a 24-bit DIB (rows bottom-up, blue-green-red, padded to 4 bytes) loaded
// from and saved to image files, with cropping, joining, resampling, brightness and inversion.
//
//   CImageBitmap image;
//   if (image.LoadImageFile("/tmp/a.jpg", 0, 0))
//       image.SavePng("/tmp/a.png");
#pragma once

#include "AfxTypes.h"
#include "DibInfo.h"

#include <vector>

class CDC;

class CImageBitmap {
public:
    CImageBitmap() = default;
    virtual ~CImageBitmap() = default;

    // Copies the source rectangle of the picture stretched onto the destination rectangle of dc.
    // Both rectangles are inclusive (right − left + 1 pixels wide, rows counted from the top); a
    // null rectangle stands for the whole picture. An empty image draws nothing.
    virtual void Draw(CDC* dc, const RECT* destination, const RECT* source) const;

    // A BMP file of 1, 4, 8 or 24 bits resampled to width × height (a zero keeps the file's own width or height).
    BOOL LoadBitmapFile(const char* path, int width, int height);
    BOOL LoadBmp(const char* path);
    // 0 when the file cannot be opened or libjpeg fails, after a message box unless messages is FALSE.
    BOOL LoadJpeg(const char* path, BOOL messages = TRUE);
    // 8-bit grey, RGB or palette, or a 1- or 4-bit palette; 0 for other kinds.
    BOOL LoadPng(const char* path);
    // By a lower-case ".bmp", ".jpg" or ".jpeg" ending, else by the leading bytes "BM" or FF D8.
    BOOL LoadImageFile(const char* path, int width, int height);
    // Every picture the renderer reads as a texture: a PNG or TIFF told by its leading bytes, else as
    // LoadImageFile reads it; resampled as LoadBitmapFile.
    BOOL LoadPictureFile(const char* path, int width, int height);
    // FALSE for an empty image; throws CFileException when the file cannot be written.
    BOOL SaveBmp(const char* path) const;
    // The bytes SaveBmp writes; FALSE, file untouched, for an empty image.
    BOOL EncodeBmp(std::vector<BYTE>& file) const;
    // Quality 0 to 100; without colour a one-component grey file.
    BOOL SaveJpeg(const char* path, int quality, BOOL colour) const;
    // 8-bit RGB; 0 when the file cannot be written.
    BOOL SavePng(const char* path) const;
    // Uncompressed 8-bit RGB, top row first; 0 for an empty image or when the file cannot be written.
    BOOL SaveTiff(const char* path) const;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    BOOL IsEmpty() const { return m_width == 0; }

    // Nearest-neighbour copy at the new size; Resize empties the image when it fails.
    BOOL Resize(int width, int height);
    BOOL ResampleTo(int width, int height);
    // Keeps columns left to right − 1 and rows top to bottom − 1, rows counted from the top.
    BOOL Crop(int left, int top, int right, int bottom);
    // Vertical: this image on top of other; otherwise this one left of other. Sizes must match.
    BOOL Join(const CImageBitmap& other, BOOL vertical);
    // Every byte times the factor, truncated; 0 for a factor outside 0 to 1.
    BOOL ScaleBrightness(double factor);
    BOOL InvertBlackWhite();
    // New packed RGB rows, bottom-up, for the caller to delete[]; null for an empty image.
    BYTE* GetRGB(int& width, int& height, int& bitsPerPixel) const;

    // The pixel data as DIB rows, height × DibStride(width) bytes.
    const std::vector<BYTE>& DibBits() const { return m_dib; }
    // The header those rows are drawn with: 24 bits, bottom-up, uncompressed.
    BITMAPINFO DibInfo() const;
    // Replaces the image by width × height DIB rows; FALSE for a size outside 1 to kMaxImageSide
    // or bits of another length.
    BOOL SetDib(int width, int height, std::vector<BYTE> bits);

private:
    // The pixels as packed red-green-blue rows without padding, top row first or bottom row first.
    std::vector<BYTE> PackedRgbRows(bool topDown) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<BYTE> m_dib;
};

// The size a width × height picture has fitted into a clientWidth × clientHeight area, keeping its
// proportions (enlarged when smaller); FALSE for an empty area or picture, which has no fit.
BOOL FitPictureSize(int width, int height, int clientWidth, int clientHeight, int& fitWidth, int& fitHeight);
