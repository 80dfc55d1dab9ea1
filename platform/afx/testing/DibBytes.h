// Test support: a packed DIB (header, colour table, rows bottom first) built pixel by pixel.
#pragma once

#include "DibInfo.h"
#include "Gdi.h"

#include <cstring>
#include <vector>

// rows[y] holds the pixel values of row y counted from the top: palette indexes for depths up to
// 8, 0x00RRGGBB for 24 bits.
inline std::vector<BYTE> PackedDib(int depth, const std::vector<COLORREF>& palette, const std::vector<std::vector<unsigned>>& rows)
{
    const int width = int(rows[0].size()), height = int(rows.size());
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = WORD(depth);
    header.biClrUsed = DWORD(palette.size());
    std::vector<BYTE> bytes(sizeof header);
    std::memcpy(bytes.data(), &header, sizeof header);
    for (COLORREF c : palette) bytes.insert(bytes.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0});
    const std::size_t rowBytes = std::size_t(DibRowBytes(width, depth));
    for (int y = height - 1; y >= 0; --y) {
        std::vector<BYTE> row(rowBytes);
        for (int x = 0; x < width; ++x) {
            const unsigned v = rows[std::size_t(y)][std::size_t(x)];
            switch (depth) {
            case 1: row[std::size_t(x / 8)] |= BYTE(v << (7 - x % 8)); break;
            case 4: row[std::size_t(x / 2)] |= BYTE(x % 2 ? v : v << 4); break;
            case 8: row[std::size_t(x)] = BYTE(v); break;
            default:
                row[std::size_t(x) * 3] = BYTE(v);
                row[std::size_t(x) * 3 + 1] = BYTE(v >> 8);
                row[std::size_t(x) * 3 + 2] = BYTE(v >> 16);
            }
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}
