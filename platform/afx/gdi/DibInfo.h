// Device-independent bitmaps as the system lays them out in memory and in files: a header, a colour
// table of blue-green-red-reserved entries, then the pixel rows, each padded to a multiple of four
// bytes, the bottom row first (a negative height puts the top row first).
//
// The device context draws uncompressed DIBs of 1, 4, 8, 24 and 32 bits per pixel with colours as
// RGB values (StretchDIBits, pattern brushes); indexes past the colour table draw black.
#pragma once

#include "AfxTypes.h"

constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;

struct BITMAPINFOHEADER {
    DWORD biSize;           // 40; the colour table starts this many bytes after the header's start
    LONG biWidth;
    LONG biHeight;          // positive: bottom row first
    WORD biPlanes;          // 1
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;        // entries of the colour table; 0: all a depth of 8 bits or less can index
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

// Bytes of one pixel row: width × bits rounded up to whole double words.
constexpr long long DibRowBytes(long long width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// The entries of the header's colour table: biClrUsed, or for 8 bits or less every index the depth
// reaches when it is 0.
DWORD DibColorCount(const BITMAPINFOHEADER& header);
