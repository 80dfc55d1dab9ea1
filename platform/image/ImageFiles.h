// Image files without a held bitmap: BMP parsing shared by the loaders, and conversions of BMP
// files and RGB rows to TIFF and JPEG files.
//
// Every reader checks the sizes and counts a file gives against the file's own length and against
// kMaxImageSide before it allocates or reads; a file that fails a check is refused.
#pragma once

#include "AfxTypes.h"

#include <cstddef>
#include <vector>

// Longest side, in pixels, of an image that is read or made.
constexpr int kMaxImageSide = 32768;

// Bytes in one 24-bit DIB row: 3 per pixel, padded to a multiple of 4.
inline size_t DibStride(int width) { return (size_t(width) * 24 + 31) / 32 * 4; }

// Reads a whole regular file of at most maxBytes bytes; FALSE when it cannot be read, is no regular
// file (a pipe is refused without waiting on it) or is longer.
BOOL ReadWholeFile(const char* path, std::vector<BYTE>& bytes, size_t maxBytes);

// An uncompressed BMP file of 1, 4, 8, 24 or (when asked for) 32 bits per pixel, rows bottom-up.
struct BmpFileImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    bool hasAlpha = false;              // 32 bits whose alpha bytes are not all 0
    std::vector<BYTE> infoAndColours;   // the 40-byte info header followed by the colour table
    BYTE palette[256][3] = {};          // red, green, blue; entries past the file's table stay black
    std::vector<BYTE> pixels;           // height rows of stride bytes, as stored
    size_t stride = 0;
};

// FALSE for a short file, another bit count, compression, a width or height outside 1 to
// kMaxImageSide, a colour count above 256 for a palette image, or pixel data shorter than
// height × stride. The colour table follows the info header; the pixel data follows the table.
// With32Bits also reads 32 bits per pixel, stored blue, green, red, alpha (bit fields only in
// that layout).
BOOL ParseBmpFile(const BYTE* data, size_t size, BmpFileImage& image, BOOL with32Bits = FALSE);
BOOL ReadBmpFile(const char* path, BmpFileImage& image);

// Stored row `row` (0 is the bottom of the picture) as packed red, green, blue.
void BmpRowToRgb(const BmpFileImage& image, int row, BYTE* rgb);
// The same as red, green, blue, alpha; 255 where the file carries no alpha.
void BmpRowToRgba(const BmpFileImage& image, int row, BYTE* rgba);

// Writes top-down packed RGB rows as a baseline JPEG file, one grey component without colour.
// 0 for null rows, an empty size or a failure, which goes to the debugger output only.
BOOL RgbToJpegFile(const char* path, const BYTE* rgb, int width, int height, BOOL colour, int quality);
BOOL BmpFileToJpegFile(const char* bmpPath, const char* jpegPath, BOOL colour, int quality);

// Converts a BMP file into an uncompressed 8-bit RGB TIFF file, top row first. 0 when the BMP
// cannot be read or the TIFF cannot be written.
BOOL BmpFileToTiff(const char* bmpPath, const char* tiffPath);
