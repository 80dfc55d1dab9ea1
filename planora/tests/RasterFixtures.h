// Test support: raster images built pixel by pixel.
#pragma once

#include "ColorMatrix.h"
#include "testing/DibBytes.h"

#include <cstring>
#include <vector>

// An image of the depth: rows[y] holds the values of pixel row y counted from the top (palette
// indexes for 1, 4 and 8 bits, 0x00RRGGBB for 24), palette the colour table.
inline CColorMatrix MakeRaster(int depth, const std::vector<COLORREF>& palette, const std::vector<std::vector<unsigned>>& rows)
{
    const std::vector<BYTE> dib = PackedDib(depth, palette, rows);
    const int width = int(rows[0].size()), height = int(rows.size());
    CColorMatrix image;
    image.AllocateImage(width, height, dib.size(), long(DibRowBytes(width, depth)));
    std::memcpy(image.GetMatrix(), dib.data(), dib.size());
    image.SetBitmapInfo();
    return image;
}
