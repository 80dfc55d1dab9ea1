// The bitmaps of the file previews: a device-independent bitmap loaded from a file position and shrunk to a
// size, a box filter that leaves a key colour out of its averages, drawing a bitmap fitted into a rectangle,
// and turning one by a quarter turn. Bitmaps are the GDI layer's, 32 bits a pixel.
#pragma once

#include "AfxTypes.h"
#include "Gdi.h"

#include <memory>

class CFile;

// Bytes of a bitmap's pixels, rows padded to whole 32-bit words.
inline int DibImageSize(int width, int height, int bitsPerPixel)
{
    return 4 * ((width * bitsPerPixel + 31) / 32) * height;
}

// The bitmap that starts at the file position (with or without a 14-byte file header; an info or core header;
// 1, 4, 8, 16, 24 or 32 bits). With a size, it is fitted into it keeping its proportions: shrunk with the box
// filter when it is larger in both directions (run-length bitmaps keep their size). A key colour other than
// white turns the white entries of the colour table into it (black swaps black and white). Null on a short
// read, an unsupported header, a side above 16384 pixels, or data past the end of the file.
std::unique_ptr<CBitmap> LoadScaledDib(CFile& file, ULONGLONG position, const CSize* pSize, COLORREF key);

// Shrinks 32-bit pixels (blue, green, red, unused; rows in the same order in both) of srcWidth × srcHeight into
// dstWidth × dstHeight: each destination pixel is the average of the source pixels it covers, from
// round(i × srcWidth / dstWidth) to round((i + 1) × srcWidth / dstWidth), leaving out those of the key colour;
// the key colour itself when all are.
void BoxShrinkDib(int srcWidth, int srcHeight, const BYTE* src, int dstWidth, int dstHeight, BYTE* dst,
                  COLORREF key);

// Draws the bitmap into the rectangle with the raster operation: with bFit into the largest part of it with
// the bitmap's proportions, centred; with bSmooth, a target smaller in both directions is box-filtered, else
// the bitmap is copied or stretched (WHITEONBLACK when the key colour is CLR_INVALID, none). FALSE when
// nothing could be drawn.
BOOL DrawBitmapFitted(CDC* pDC, const RECT& rect, DWORD rop, CBitmap* pBitmap, BOOL bFit, BOOL bSmooth, COLORREF key);

// Makes a bitmap of the size filled with the background colour and draws the source into it fitted, the
// background serving as the key colour.
BOOL MakeFittedBitmap(CBitmap* pSource, CBitmap* pOut, CSize size, BOOL bFit, BOOL bSmooth, COLORREF background);

// The source turned a quarter turn against the clock: the pixel at column x, row y of a bitmap W wide goes to
// column y, row W - 1 - x.
BOOL RotateBitmap90(CBitmap* pSource, CBitmap* pOut);
