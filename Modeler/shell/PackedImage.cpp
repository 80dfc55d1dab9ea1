/*
 * Builds and reads a 24-bit BMP held in one byte buffer: file header, info header, then pixels
 * starting at kPackedPixelOffset. MakePackedImage lays out the headers byte by byte, and the
 * accessors read the same offsets back. Bytes between the headers and the pixels belong only to
 * the buffer, so PackedImageFileBytes leaves them out.
 */
#include "shell/PackedImage.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr WORD kBmpMagic = 19778;   // "BM"

// Writes the low byte first, as BMP needs, whatever the byte order or alignment in memory.
void PutWord(BYTE* at, WORD value)
{
    at[0] = BYTE(value);
    at[1] = BYTE(value >> 8);
}

void PutDword(BYTE* at, DWORD value)
{
    for (int i = 0; i < 4; ++i) at[i] = BYTE(value >> (8 * i));
}

DWORD GetDword(const BYTE* at)
{
    return DWORD(at[0]) | DWORD(at[1]) << 8 | DWORD(at[2]) << 16 | DWORD(at[3]) << 24;
}

}  // namespace

std::size_t PackedRowBytes(int width)
{
    // Rows are padded to a multiple of four bytes: width 3 needs 9 bytes, and (72 + 31) / 32 * 4
    // gives 12.
    return (std::size_t(width) * 24 + 31) / 32 * 4;
}

PackedImage MakePackedImage(int width, int height, DWORD pixelOffsetField, LONG pixelsPerMetre)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    const DWORD pixelBytes = DWORD(PackedRowBytes(width) * std::size_t(height));
    // The zero fill also sets the fields not written below, among them the compression, where 0
    // means uncompressed.
    PackedImage image(kPackedPixelOffset + pixelBytes, 0);
    BYTE* file = image.data();
    PutWord(file, kBmpMagic);
    // The size leaves out the gap before the pixels, so it matches what PackedImageFileBytes
    // returns.
    PutDword(file + 2, pixelBytes + DWORD(kBmpHeadersSize));
    // Stored as the caller gives it; the accessors below use kPackedPixelOffset instead.
    PutDword(file + 10, pixelOffsetField);
    BYTE* info = file + kBmpFileHeaderSize;
    PutDword(info, DWORD(kBmpInfoHeaderSize));
    PutDword(info + 4, DWORD(width));
    PutDword(info + 8, DWORD(height));
    PutWord(info + 12, 1);
    PutWord(info + 14, 24);
    PutDword(info + 20, pixelBytes);
    PutDword(info + 24, DWORD(pixelsPerMetre));
    PutDword(info + 28, DWORD(pixelsPerMetre));
    return image;
}

int PackedImageWidth(const PackedImage& image)
{
    return image.size() < kBmpHeadersSize ? 0 : int(GetDword(image.data() + kBmpFileHeaderSize + 4));
}

int PackedImageHeight(const PackedImage& image)
{
    return image.size() < kBmpHeadersSize ? 0 : int(GetDword(image.data() + kBmpFileHeaderSize + 8));
}

DWORD PackedImagePixelBytes(const PackedImage& image)
{
    return image.size() < kBmpHeadersSize ? 0 : GetDword(image.data() + kBmpFileHeaderSize + 20);
}

BYTE* PackedImagePixels(PackedImage& image)
{
    // The buffer must reach at least kPackedPixelOffset; no length is checked here.
    return image.data() + kPackedPixelOffset;
}

const BYTE* PackedImagePixels(const PackedImage& image)
{
    return image.data() + kPackedPixelOffset;
}

std::vector<BYTE> PackedImageFileBytes(const PackedImage& image)
{
    if (image.size() < kPackedPixelOffset) return {};
    std::vector<BYTE> file(image.begin(), image.begin() + std::ptrdiff_t(kBmpHeadersSize));
    file.insert(file.end(), image.begin() + std::ptrdiff_t(kPackedPixelOffset), image.end());
    return file;
}

BITMAPINFO PackedImageInfo(const PackedImage& image)
{
    BITMAPINFO info {};
    // Copied rather than cast, because the header's place in the buffer need not be aligned for a
    // BITMAPINFOHEADER.
    std::memcpy(&info.bmiHeader, image.data() + kBmpFileHeaderSize, sizeof(info.bmiHeader));
    return info;
}
