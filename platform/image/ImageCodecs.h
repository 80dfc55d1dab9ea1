// Pictures decoded from and encoded into file bytes held in memory. Nothing here shows a message:
// a decoder that cannot read the whole picture answers FALSE and leaves its output untouched.
//
//   DecodedImage picture;
//   if (DecodeTiffImage(bytes.data(), bytes.size(), picture))
//       use(picture.pixels.data() + picture.RowBytes() * row);
#pragma once

#include "AfxTypes.h"

#include <cstddef>
#include <vector>

// Rows from the top, `channels` bytes a pixel: 3 red, green, blue; 4 with alpha after them.
struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<BYTE> pixels;

    size_t RowBytes() const { return size_t(width) * channels; }
};

// BMP of 1, 4, 8, 24 or 32 bits, rows stored from the bottom or (a negative height) from the top, or
// run-length encoded 4 or 8 bits. A 32-bit file gives an alpha channel unless every alpha byte is 0
// (the usual "reserved" byte), which reads as opaque.
BOOL DecodeBmpImage(const BYTE* data, size_t size, DecodedImage& image);
// Baseline or progressive JPEG of one or three components.
BOOL DecodeJpegImage(const BYTE* data, size_t size, DecodedImage& image);
// The same decoded at an eighth, a quarter or half its size where that is still at least
// minWidth × minHeight (a picture about to be shown smaller); at full size otherwise.
BOOL DecodeJpegImageAtLeast(const BYTE* data, size_t size, int minWidth, int minHeight, DecodedImage& image);
// PNG of every kind: grey, RGB or a palette of any depth, 16-bit samples rounded to 8; an alpha channel
// when the file has alpha or a transparent colour.
BOOL DecodePngImage(const BYTE* data, size_t size, DecodedImage& image);
// Any TIFF libtiff reads as RGBA; an alpha channel when the file carries one.
BOOL DecodeTiffImage(const BYTE* data, size_t size, DecodedImage& image);

// Encoders of top-down packed RGB rows; FALSE for an empty size or a library failure.
// BMP: 24 bits, bottom-up rows, a 14 + 40 byte header and no colour table.
BOOL EncodeBmpImage(const BYTE* rgb, int width, int height, std::vector<BYTE>& file);
// TIFF: baseline RGB, 8 bits a sample, uncompressed, top row first.
BOOL EncodeTiffImage(const BYTE* rgb, int width, int height, std::vector<BYTE>& file);
// JPEG: baseline, three components, quality 0 to 100.
BOOL EncodeJpegImage(const BYTE* rgb, int width, int height, int quality, std::vector<BYTE>& file);
