// The bytes of a 24-bit BMP file the resource library registers as a bitmap resource, and the pixel pictures the
// library draws when it loads, registered as bitmaps.
#pragma once

#include "AfxTypes.h"

#include <span>
#include <vector>

// The file of a width × height picture whose pixels run row by row from the top; rows are stored from the
// bottom, each padded to four bytes.
std::vector<unsigned char> BmpFileBytes(int width, int height, std::span<const COLORREF> pixels);

// A picture of width × height colours, rows from the top; points outside it are dropped.
struct PixelPicture {
    PixelPicture(int w, int h, COLORREF back) : width(w), height(h), pixels(std::size_t(w * h), back) {}
    void Set(int x, int y, COLORREF colour)
    {
        if (x >= 0 && x < width && y >= 0 && y < height) pixels[std::size_t(y * width + x)] = colour;
    }
    void Fill(int x0, int y0, int x1, int y1, COLORREF colour)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(x, y, colour);
    }
    int width;
    int height;
    std::vector<COLORREF> pixels;
};

// Registers the picture as bitmap id in the resource set "KORVEN" for the library's life.
void RegisterPictureBitmap(UINT id, const PixelPicture& picture);
