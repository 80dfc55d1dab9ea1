/*
 * Turns BMP bytes into pixels and pixels into BMP bytes. ParseBmpFile checks the headers against
 * the data length and copies the colour table and stored rows into a BmpFileImage, from which
 * BmpRowToRgba and BmpRowToRgb expand one row at a time. DecodeBmpImage builds on these for
 * top-down pictures, sends run-length data to the DIB decoder instead, and presents a top-down
 * file to the parser as a bottom-up one. The decoders and the encoder fill local results and hand
 * them over at the end, so a refusal leaves the caller's output as it was.
 */
#include "ImageFiles.h"

#include "Dib.h"
#include "ImageCodecs.h"
#include "RegularFile.h"

#include <cstring>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr DWORD kBitFields = 3;

// Assembled byte by byte, so p needs no alignment and the machine's byte order does not matter: 78
// 56 34 12 (hex) gives 0x12345678. Each byte is widened to DWORD first so that the shift by 24
// stays unsigned.
DWORD Le32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }
WORD Le16(const BYTE* p) { return WORD(p[0] | p[1] << 8); }

void PutLe32(BYTE* p, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(v >> (8 * i));
}

}   // namespace

BOOL ReadWholeFile(const char* path, std::vector<BYTE>& bytes, size_t maxBytes)
{
    return AfxReadRegularFile(path, bytes, maxBytes) == 0;
}

BOOL ParseBmpFile(const BYTE* data, size_t size, BmpFileImage& image, BOOL with32Bits)
{
    // The checks run in an order where each makes the next one's arithmetic valid, and image is
    // not written until the last has passed. Here both fixed headers are known to be present
    // before any field is read.
    if (size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return FALSE;
    const BYTE* info = data + kFileHeaderSize;
    const DWORD infoSize = Le32(info);
    const int32_t width = int32_t(Le32(info + 4));
    const int32_t height = int32_t(Le32(info + 8));
    const int bitCount = Le16(info + 14);
    const DWORD compression = Le32(info + 16);
    const DWORD colourCount = Le32(info + 32);
    // infoSize comes from the file and may be huge, so it is compared with what remains after the
    // file header and not added to anything yet.
    if (infoSize < kInfoHeaderSize || infoSize > size - kFileHeaderSize)
        return FALSE;
    // Sizes are read as signed, so a top-down file with its negative height is refused here;
    // DecodeBmpImage makes the height positive before calling.
    if (width < 1 || width > kMaxImageSide || height < 1 || height > kMaxImageSide)
        return FALSE;
    const bool wide = with32Bits && bitCount == 32;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && !wide)
        return FALSE;
    // Bit fields follow a 40-byte header as three masks; later headers carry them inside.
    size_t masksAfterHeader = 0;
    if (compression == kBitFields && wide) {
        if (infoSize == kInfoHeaderSize) {
            if (size - kFileHeaderSize - infoSize < 12)
                return FALSE;
            masksAfterHeader = 12;
        } else if (infoSize < kInfoHeaderSize + 12) {
            return FALSE;
        }
        // One address serves both layouts: the masks start 40 bytes into the info block, whether
        // they follow a 40-byte header or lie inside a longer one. Only the masks matching blue,
        // green, red byte order are accepted, since the row reader assumes it.
        const BYTE* masks = info + kInfoHeaderSize;
        if (Le32(masks) != 0x00FF0000 || Le32(masks + 4) != 0x0000FF00 || Le32(masks + 8) != 0x000000FF)
            return FALSE;
    } else if (compression != 0) {
        return FALSE;
    }
    // A count of 0 stands for a full table in palette images, so 4 bits gives 16 entries. For 24
    // and 32 bits a nonzero count is still honoured, because the pixels start after that table.
    size_t colours = colourCount;
    if (colours == 0 && bitCount <= 8)
        colours = size_t(1) << bitCount;
    const size_t tableAt = kFileHeaderSize + infoSize + masksAfterHeader;
    // The earlier checks put tableAt within the file, so the subtraction cannot wrap. Dividing the
    // remainder by 4 tests the count without multiplying a number taken from the file.
    if ((bitCount <= 8 && colours > 256) || colours > (size - tableAt) / 4)
        return FALSE;
    // Row bits are rounded up to whole groups of 32. At 1 bit and width 33, (33 + 31) / 32 * 4 is
    // 8 bytes; at 4 bits and width 5 it is 4.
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
    // Clearing covers a reused image and a short table: a pixel index past the table then reads
    // black, and no index of 8 bits or fewer can leave the 256 entries.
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
    image.hasAlpha = false;
    // Looks at each fourth byte until one is nonzero. A single nonzero alpha makes the whole
    // picture carry alpha.
    if (wide)
        for (size_t at = 3; at < image.pixels.size() && !image.hasAlpha; at += 4)
            image.hasAlpha = image.pixels[at] != 0 && (at % stride) < size_t(width) * 4;
    return TRUE;
}

BOOL ReadBmpFile(const char* path, BmpFileImage& image)
{
    std::vector<BYTE> bytes;
    // The largest picture allowed, 24 bits, plus headers and a full colour table.
    const size_t limit = DibStride(kMaxImageSide) * kMaxImageSide + 4096;
    return ReadWholeFile(path, bytes, limit) && ParseBmpFile(bytes.data(), bytes.size(), image);
}

void BmpRowToRgba(const BmpFileImage& image, int row, BYTE* rgba)
{
    // row must lie in 0 to height - 1; it is not checked here.
    const BYTE* src = image.pixels.data() + size_t(row) * image.stride;
    for (int x = 0; x < image.width; ++x, rgba += 4) {
        if (image.bitCount == 32) {
            rgba[0] = src[x * 4 + 2];
            rgba[1] = src[x * 4 + 1];
            rgba[2] = src[x * 4];
            rgba[3] = image.hasAlpha ? src[x * 4 + 3] : 255;
        } else if (image.bitCount == 24) {
            rgba[0] = src[x * 3 + 2];
            rgba[1] = src[x * 3 + 1];
            rgba[2] = src[x * 3];
            rgba[3] = 255;
        } else {
            int index;
            // Packed pixels start at the high end of a byte. At 4 bits the byte 0x3A gives index
            // 3, then 10; at 1 bit 0xA0 begins 1, 0, 1, 0.
            if (image.bitCount == 8)
                index = src[x];
            else if (image.bitCount == 4)
                index = (x % 2 == 0) ? src[x / 2] >> 4 : src[x / 2] & 0x0F;
            else
                index = (src[x / 8] >> (7 - x % 8)) & 1;
            std::memcpy(rgba, image.palette[index], 3);
            rgba[3] = 255;
        }
    }
}

void BmpRowToRgb(const BmpFileImage& image, int row, BYTE* rgb)
{
    std::vector<BYTE> rgba(size_t(image.width) * 4);
    BmpRowToRgba(image, row, rgba.data());
    for (int x = 0; x < image.width; ++x)
        std::memcpy(rgb + x * 3, rgba.data() + x * 4, 3);
}

namespace {

// Run-length 4- and 8-bit files through the DIB decoder: its info header is the first 40 bytes of the
// file's (later headers only add fields), the colour table follows the file's header, the pixels start
// where the file header says.
BOOL DecodeRunLengthBmp(const BYTE* data, size_t size, DecodedImage& decoded)
{
    if (size < kFileHeaderSize + kInfoHeaderSize)
        return FALSE;
    const DWORD infoSize = Le32(data + kFileHeaderSize);
    const size_t pixelsAt = Le32(data + 10);
    // Keeping pixelsAt between the end of the info header and the end of the file means the table
    // length and pixel length computed from it below cannot wrap.
    if (infoSize < kInfoHeaderSize || infoSize > size - kFileHeaderSize || pixelsAt > size ||
        pixelsAt < kFileHeaderSize + infoSize)
        return FALSE;
    BYTE info[kInfoHeaderSize];
    std::memcpy(info, data + kFileHeaderSize, kInfoHeaderSize);
    // Only the first 40 bytes were copied, so the size field is rewritten to match; a longer
    // header would otherwise announce more than the buffer holds.
    PutLe32(info, DWORD(kInfoHeaderSize));
    DibHeader header;
    if (!ParseDibHeader(info, kInfoHeaderSize, header) || header.compression == kDibUncompressed)
        return FALSE;
    const size_t tableAt = kFileHeaderSize + infoSize;
    const std::vector<BYTE> colours = DibColourTable(header, data + tableAt, pixelsAt - tableAt);
    std::vector<BYTE> bgrx;
    if (!DecodeDibPixels(header, colours, data + pixelsAt, size - pixelsAt, bgrx))
        return FALSE;
    DecodedImage out;
    out.width = header.width;
    out.height = header.height;
    out.pixels.resize(out.RowBytes() * out.height);
    // The decoded pixels are four bytes each without row padding, so one index runs over the whole
    // picture. Rows keep the order the decoder gave them.
    for (size_t i = 0; i < size_t(out.width) * out.height; ++i) {
        out.pixels[i * 3] = bgrx[i * 4 + 2];
        out.pixels[i * 3 + 1] = bgrx[i * 4 + 1];
        out.pixels[i * 3 + 2] = bgrx[i * 4];
    }
    decoded = std::move(out);
    return TRUE;
}

}   // namespace

BOOL DecodeBmpImage(const BYTE* data, size_t size, DecodedImage& decoded)
{
    if (size >= kFileHeaderSize + kInfoHeaderSize && data[0] == 'B' && data[1] == 'M') {
        // Run-length data is separated first, because ParseBmpFile refuses those compression
        // values.
        const DWORD compression = Le32(data + kFileHeaderSize + 16);
        if (compression == kDibRunLength8 || compression == kDibRunLength4)
            return DecodeRunLengthBmp(data, size, decoded);
    }
    // A negative height stores the rows from the top: read the file with its rows as stored, then turn
    // them over.
    const bool topDown = size >= kFileHeaderSize + kInfoHeaderSize && int32_t(Le32(data + kFileHeaderSize + 8)) < 0;
    std::vector<BYTE> turned;
    if (topDown) {
        const int32_t height = int32_t(Le32(data + kFileHeaderSize + 8));
        // Tested before the sign is changed: the lowest 32-bit value has no positive counterpart.
        // The height is then patched in a copy, as data belongs to the caller.
        if (height < -kMaxImageSide)
            return FALSE;
        turned.assign(data, data + size);
        PutLe32(&turned[kFileHeaderSize + 8], DWORD(-height));
        data = turned.data();
    }
    BmpFileImage image;
    if (!ParseBmpFile(data, size, image, TRUE))
        return FALSE;
    DecodedImage out;
    out.width = image.width;
    out.height = image.height;
    out.channels = image.hasAlpha ? 4 : 3;
    out.pixels.resize(out.RowBytes() * out.height);
    std::vector<BYTE> rgba(size_t(image.width) * 4);
    for (int y = 0; y < image.height; ++y) {
        // ParseBmpFile numbers rows as stored. With a height of 3, output row 0 is stored row 0 in
        // a top-down file and stored row 2 in a bottom-up one.
        BmpRowToRgba(image, topDown ? y : image.height - 1 - y, rgba.data());
        BYTE* row = out.pixels.data() + out.RowBytes() * y;
        for (int x = 0; x < image.width; ++x)
            std::memcpy(row + x * out.channels, rgba.data() + x * 4, size_t(out.channels));
    }
    decoded = std::move(out);
    return TRUE;
}

BOOL EncodeBmpImage(const BYTE* rgb, int width, int height, std::vector<BYTE>& file)
{
    if (!rgb || width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
        return FALSE;
    const size_t stride = DibStride(width);
    // The side limit keeps this within 32 bits: 98304 * 32768 is about 3.2 billion. For 5 × 2
    // pixels the image takes 32 bytes and the file 54 + 32 = 86.
    const DWORD imageSize = DWORD(stride * height);
    std::vector<BYTE> out(kFileHeaderSize + kInfoHeaderSize + imageSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    PutLe32(&out[2], DWORD(out.size()));
    PutLe32(&out[10], DWORD(kFileHeaderSize + kInfoHeaderSize));
    PutLe32(&out[14], DWORD(kInfoHeaderSize));
    PutLe32(&out[18], DWORD(width));
    PutLe32(&out[22], DWORD(height));
    // Planes and bit count are 16-bit fields; only their low bytes are set, as the buffer starts
    // zeroed.
    out[26] = 1;
    out[28] = 24;
    PutLe32(&out[34], imageSize);
    for (int y = 0; y < height; ++y) {
        const BYTE* src = rgb + size_t(width) * 3 * (height - 1 - y);
        BYTE* row = out.data() + kFileHeaderSize + kInfoHeaderSize + stride * y;
        for (int x = 0; x < width; ++x) {
            row[x * 3] = src[x * 3 + 2];
            row[x * 3 + 1] = src[x * 3 + 1];
            row[x * 3 + 2] = src[x * 3];
        }
    }
    file = std::move(out);
    return TRUE;
}
