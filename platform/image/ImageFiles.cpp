#include "ImageFiles.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;

DWORD Le32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }
WORD Le16(const BYTE* p) { return WORD(p[0] | p[1] << 8); }

}   // namespace

BOOL ReadWholeFile(const char* path, std::vector<BYTE>& bytes, size_t maxBytes)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return FALSE;
    bytes.clear();
    BYTE chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        if (bytes.size() + got > maxBytes) {
            std::fclose(file);
            return FALSE;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const bool failed = std::ferror(file);
    std::fclose(file);
    return !failed;
}

BOOL ParseBmpFile(const BYTE* data, size_t size, BmpFileImage& image)
{
    if (size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return FALSE;
    const BYTE* info = data + kFileHeaderSize;
    const DWORD infoSize = Le32(info);
    const int32_t width = int32_t(Le32(info + 4));
    const int32_t height = int32_t(Le32(info + 8));
    const int bitCount = Le16(info + 14);
    const DWORD compression = Le32(info + 16);
    const DWORD colourCount = Le32(info + 32);
    if (infoSize < kInfoHeaderSize || infoSize > size - kFileHeaderSize)
        return FALSE;
    if (width < 1 || width > kMaxImageSide || height < 1 || height > kMaxImageSide || compression != 0)
        return FALSE;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
        return FALSE;
    size_t colours = colourCount;
    if (colours == 0 && bitCount <= 8)
        colours = size_t(1) << bitCount;
    const size_t tableAt = kFileHeaderSize + infoSize;
    if ((bitCount <= 8 && colours > 256) || colours > (size - tableAt) / 4)
        return FALSE;
    const size_t stride = (size_t(bitCount) * width + 31) / 32 * 4;
    const size_t pixelsAt = tableAt + colours * 4;
    if (stride * height > size - pixelsAt)
        return FALSE;

    image.width = width;
    image.height = height;
    image.bitCount = bitCount;
    image.stride = stride;
    image.infoAndColours.assign(info, info + kInfoHeaderSize);
    image.infoAndColours.insert(image.infoAndColours.end(), data + tableAt, data + pixelsAt);
    std::memset(image.palette, 0, sizeof image.palette);
    if (bitCount <= 8) {
        for (size_t i = 0; i < colours; ++i) {
            const BYTE* entry = data + tableAt + i * 4;
            image.palette[i][0] = entry[2];
            image.palette[i][1] = entry[1];
            image.palette[i][2] = entry[0];
        }
    }
    image.pixels.assign(data + pixelsAt, data + pixelsAt + stride * height);
    return TRUE;
}

BOOL ReadBmpFile(const char* path, BmpFileImage& image)
{
    std::vector<BYTE> bytes;
    // The largest picture allowed, 24 bits, plus headers and a full colour table.
    const size_t limit = DibStride(kMaxImageSide) * kMaxImageSide + 4096;
    return ReadWholeFile(path, bytes, limit) && ParseBmpFile(bytes.data(), bytes.size(), image);
}

void BmpRowToRgb(const BmpFileImage& image, int row, BYTE* rgb)
{
    const BYTE* src = image.pixels.data() + size_t(row) * image.stride;
    for (int x = 0; x < image.width; ++x, rgb += 3) {
        if (image.bitCount == 24) {
            rgb[0] = src[x * 3 + 2];
            rgb[1] = src[x * 3 + 1];
            rgb[2] = src[x * 3];
            continue;
        }
        int index;
        if (image.bitCount == 8)
            index = src[x];
        else if (image.bitCount == 4)
            index = (x % 2 == 0) ? src[x / 2] >> 4 : src[x / 2] & 0x0F;
        else
            index = (src[x / 8] >> (7 - x % 8)) & 1;
        std::memcpy(rgb, image.palette[index], 3);
    }
}
