// The catalogue's thumbnails: a part's bitmap file or a model file's stored picture scaled to the list's icon
// size, or the stand-by picture (a red cross on light grey) for anything that gives no picture.
#pragma once

#include "AfxTypes.h"

#include <vector>

// Rows from the top, 4 bytes a pixel: blue, green, red, 0 (the layout of a 32-bit bitmap).
struct ThumbnailImage {
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;
};

// The 128 × 128 stand-by picture.
ThumbnailImage StandByPicture();
// The picture of a ".BMP" file or of a ".Q3D" model file scaled to cx × cy; the stand-by picture at that size
// for any other file or one that gives no picture.
ThumbnailImage ThumbnailOfFile(const char* path, int cx, int cy);
// The picture scaled to cx × cy, each pixel taken from the nearest source pixel.
ThumbnailImage ScaleThumbnail(const ThumbnailImage& image, int cx, int cy);
