// Test support: raster images built pixel by pixel.
#pragma once

#include "ColorMatrix.h"

#include <cstring>
#include <vector>

// An image of the depth: rows[y] holds the values of pixel row y counted from the top (palette
// indexes for 1, 4 and 8 bits, 0x00RRGGBB for 24), palette the colour table.
inline CColorMatrix MakeRaster(int depth, const std::vector<COLORREF>& palette, const std::vector<std::vector<unsigned>>& rows)
{
    const int width = int(rows[0].size()), height = int(rows.size());
    const long rowBytes = long(DibRowBytes(width, depth));
    const std::size_t head = sizeof(BITMAPINFOHEADER) + 4 * palette.size();
    CColorMatrix image;
    image.AllocateImage(width, height, head + std::size_t(rowBytes) * std::size_t(height), rowBytes);
    BYTE* block = image.GetMatrix();
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = WORD(depth);
    header.biClrUsed = DWORD(palette.size());
    std::memcpy(block, &header, sizeof header);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const COLORREF c = palette[i];
        const BYTE entry[4] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
        std::memcpy(block + sizeof header + 4 * i, entry, 4);
    }
    for (int y = 0; y < height; ++y) {
        BYTE* row = block + head + std::size_t(height - 1 - y) * std::size_t(rowBytes);
        std::memset(row, 0, std::size_t(rowBytes));
        for (int x = 0; x < width; ++x) {
            const unsigned v = rows[std::size_t(y)][std::size_t(x)];
            switch (depth) {
            case 1: row[x / 8] |= BYTE(v << (7 - x % 8)); break;
            case 4: row[x / 2] |= BYTE(x % 2 ? v : v << 4); break;
            case 8: row[x] = BYTE(v); break;
            default:
                row[x * 3] = BYTE(v);
                row[x * 3 + 1] = BYTE(v >> 8);
                row[x * 3 + 2] = BYTE(v >> 16);
            }
        }
    }
    image.SetBitmapInfo();
    return image;
}
