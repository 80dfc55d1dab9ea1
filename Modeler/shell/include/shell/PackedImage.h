// The packed image: one block holding a 24-bit picture as a BMP file image. A 14-byte file header
// ("BM", file size = pixel bytes + 54, two zero words, pixel offset), a 40-byte information header
// (width, positive height: rows bottom-up, 1 plane, 24 bits, no compression, pixel bytes, 2925 pixels
// per metre both ways), a 4-byte slot that is never filled, then the rows, bottom row first, 3 bytes a
// pixel in blue-green-red order, each padded with zeros to 4 bytes. Previews, captured views and the
// pictures of the file dialogs travel in it. Without the slot, header and rows form a BMP file.
#pragma once

#include "AfxTypes.h"
#include "DibInfo.h"

#include <cstddef>
#include <vector>

using PackedImage = std::vector<BYTE>;

constexpr std::size_t kBmpFileHeaderSize = 14;
constexpr std::size_t kBmpInfoHeaderSize = 40;
constexpr std::size_t kBmpHeadersSize = kBmpFileHeaderSize + kBmpInfoHeaderSize;
// Where the rows start in the block: after the headers and the unused slot.
constexpr std::size_t kPackedPixelOffset = kBmpHeadersSize + 4;

// Bytes of one row of a 24-bit picture, padded to 4.
std::size_t PackedRowBytes(int width);
// A block for width × height pixels (both at least 1), headers filled, rows zero. pixelOffsetField is
// the pixel offset the file header names (54; the white previews name 58); previews name no
// resolution (pixelsPerMetre 0).
PackedImage MakePackedImage(int width, int height, DWORD pixelOffsetField = kBmpHeadersSize,
                            LONG pixelsPerMetre = 2925);
int PackedImageWidth(const PackedImage& image);
int PackedImageHeight(const PackedImage& image);
// The pixel byte count the information header names.
DWORD PackedImagePixelBytes(const PackedImage& image);
BYTE* PackedImagePixels(PackedImage& image);
const BYTE* PackedImagePixels(const PackedImage& image);
// The information header as the device context's DIB calls take it.
BITMAPINFO PackedImageInfo(const PackedImage& image);
// The BMP file image: the two headers, then the rows.
std::vector<BYTE> PackedImageFileBytes(const PackedImage& image);
