/*
 * Checks a DIB header, reads its colour table and decodes its pixels into 32-bit rows. The header
 * is parsed first, then the table is built, then the pixels are decoded, since the later steps
 * rely on the ranges the parser enforces. Run-length data pass through an array of palette
 * indices, while uncompressed rows are converted directly. Results are built in locals and handed
 * over only on success, so a refusal leaves the caller's header and pixels unchanged.
 */
#include "Dib.h"

#include "ImageFiles.h"

#include <algorithm>
#include <cstring>

namespace {

// Built byte by byte, so neither the host's byte order nor the alignment of p matters.
DWORD Le32(const BYTE* p) { return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24; }
WORD Le16(const BYTE* p) { return WORD(p[0] | p[1] << 8); }

constexpr std::size_t kMaxColours = 256;
// The codes' skips let a few bytes claim a huge picture; real encoders stay far below this.
constexpr std::size_t kMaxRunLengthPixelsPerByte = 1024;

// Run-length data into one palette index a pixel, rows from the bottom; FALSE when they break off.
BOOL DecodeRunLength(const DibHeader& header, const BYTE* data, std::size_t size, std::vector<BYTE>& indices)
{
    const bool nibbles = header.compression == kDibRunLength4;
    indices.assign(std::size_t(header.width) * std::size_t(header.height), 0);
    std::size_t at = 0;
    int x = 0;
    int y = 0;
    const auto put = [&](BYTE index) {
        // Indices outside the picture are dropped, but x still advances: a run too long for its
        // row is cut, not wrapped.
        if (x < header.width && y < header.height) indices[std::size_t(y) * header.width + x] = index;
        ++x;
    };
    while (at + 2 <= size) {
        const BYTE count = data[at];
        const BYTE value = data[at + 1];
        at += 2;
        if (count > 0) {
            // For 4 bits the two halves of value alternate, high one first: count 5 with 0x2A
            // gives 2, A, 2, A, 2.
            for (int i = 0; i < count; ++i) put(nibbles ? BYTE(i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            continue;
        }
        switch (value) {
        case 0:   // end of line
            x = 0;
            ++y;
            break;
        case 1:   // end of picture
            return TRUE;
        case 2:   // move right and up
            if (at + 2 > size) return FALSE;
            // Skipped pixels keep the index 0 they were assigned at the start.
            x += data[at];
            y += data[at + 1];
            at += 2;
            break;
        default: {   // a run of literal indices, padded to a whole word
            // Five 4-bit indices take 3 bytes, padded to 4; five 8-bit ones take 5, padded to 6.
            const std::size_t bytes = nibbles ? (value + 1) / 2 : value;
            const std::size_t padded = (bytes + 1) / 2 * 2;
            if (at + padded > size) return FALSE;
            for (int i = 0; i < value; ++i)
                put(nibbles ? BYTE(i % 2 == 0 ? data[at + i / 2] >> 4 : data[at + i / 2] & 0x0F) : data[at + i]);
            at += padded;
            break;
        }
        }
        // y may equal the height, as the last row can have its own end-of-line mark before the end
        // of the picture.
        if (y > header.height) return FALSE;
    }
    // Data that end without the end-of-picture mark keep what they gave.
    return TRUE;
}

}  // namespace

std::size_t DibHeader::ColourCount() const
{
    if (colourCount != 0) return colourCount;
    // Above 8 bits there is no table unless the header stores a count.
    return bitCount <= 8 ? std::size_t(1) << bitCount : 0;
}

std::size_t DibHeader::PixelBytes() const
{
    return compression == kDibUncompressed ? Stride() * std::size_t(height) : imageSize;
}

BOOL ParseDibHeader(const BYTE* data, std::size_t size, DibHeader& header)
{
    if (size < 4) return FALSE;
    DibHeader read;
    read.headerSize = Le32(data);
    if (read.headerSize == kDibCoreHeaderSize) {
        if (size < kDibCoreHeaderSize) return FALSE;
        // A core header has no compression, image size or colour count, so those keep their
        // defaults: uncompressed, with the full table.
        read.width = Le16(data + 4);
        read.height = Le16(data + 6);
        read.bitCount = Le16(data + 10);
    } else if (read.headerSize == kDibInfoHeaderSize) {
        if (size < kDibInfoHeaderSize) return FALSE;
        // Read as signed, so a negative height, which marks rows stored from the top, is refused
        // by the range test below.
        read.width = int(std::int32_t(Le32(data + 4)));
        read.height = int(std::int32_t(Le32(data + 8)));
        read.bitCount = Le16(data + 14);
        read.compression = Le32(data + 16);
        read.imageSize = Le32(data + 20);
        read.colourCount = Le32(data + 32);
    } else {
        return FALSE;
    }
    if (read.width < 1 || read.width > kMaxImageSide || read.height < 1 || read.height > kMaxImageSide) return FALSE;
    switch (read.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return FALSE;
    }
    const bool runLength = (read.compression == kDibRunLength8 && read.bitCount == 8) ||
                           (read.compression == kDibRunLength4 && read.bitCount == 4);
    if (read.compression != kDibUncompressed && !runLength) return FALSE;
    // PixelBytes has only the image size to go by for run-length data.
    if (runLength && read.imageSize == 0) return FALSE;
    if (read.colourCount > kMaxColours) return FALSE;
    header = read;
    return TRUE;
}

std::vector<BYTE> DibColourTable(const DibHeader& header, const BYTE* table, std::size_t tableBytes)
{
    const std::size_t entry = header.ColourEntrySize();
    // Only whole entries count: 10 bytes of a core header's table give 3. The result still has 256
    // entries, so a lookup by any 8-bit index stays inside it.
    const std::size_t count = std::min({header.ColourCount(), kMaxColours, tableBytes / entry});
    std::vector<BYTE> colours(kMaxColours * 4, 0);
    for (std::size_t i = 0; i < count; ++i) std::memcpy(&colours[i * 4], table + i * entry, 3);
    return colours;
}

BOOL DecodeDibPixels(const DibHeader& header, const std::vector<BYTE>& colours, const BYTE* pixels,
                     std::size_t pixelBytes, std::vector<BYTE>& bgrx)
{
    if (pixelBytes < header.PixelBytes()) return FALSE;
    const std::size_t width = std::size_t(header.width);
    const std::size_t height = std::size_t(header.height);
    // Tested before the output is allocated: 100 bytes of run-length data may claim at most
    // 102,400 pixels.
    if (header.compression != kDibUncompressed && width * height > pixelBytes * kMaxRunLengthPixelsPerByte)
        return FALSE;
    std::vector<BYTE> out(width * height * 4, 0);
    const auto colour = [&](std::size_t index, BYTE* to) {
        std::memcpy(to, &colours[(index % kMaxColours) * 4], 3);
    };
    if (header.compression != kDibUncompressed) {
        std::vector<BYTE> indices;
        if (!DecodeRunLength(header, pixels, pixelBytes, indices)) return FALSE;
        // Row 0 of the indices is the bottom one, so it lands in the last row of the output.
        for (std::size_t row = 0; row < height; ++row)
            for (std::size_t x = 0; x < width; ++x)
                colour(indices[row * width + x], &out[((height - 1 - row) * width + x) * 4]);
        bgrx = std::move(out);
        return TRUE;
    }
    // The stride includes padding: five pixels of 24 bits fill 15 bytes of a 16-byte row.
    const std::size_t stride = header.Stride();
    for (std::size_t row = 0; row < height; ++row) {
        const BYTE* in = pixels + row * stride;
        BYTE* to = &out[(height - 1 - row) * width * 4];
        for (std::size_t x = 0; x < width; ++x, to += 4) {
            switch (header.bitCount) {
            // The leftmost pixel is in the highest bit: x = 9 reads bit 6 of byte 1.
            case 1: colour((in[x / 8] >> (7 - x % 8)) & 1, to); break;
            case 4: colour(x % 2 == 0 ? in[x / 2] >> 4 : in[x / 2] & 0x0F, to); break;
            case 8: colour(in[x], to); break;
            case 16: {
                // Five bits each of red, green and blue, red highest.
                const WORD value = Le16(in + x * 2);
                // Each five-bit value is scaled to 0 to 255 with rounding: 31 gives 255 and 16
                // gives 132. Blue, the lowest bits, goes first.
                to[0] = BYTE(((value & 0x1F) * 255 + 15) / 31);
                to[1] = BYTE((((value >> 5) & 0x1F) * 255 + 15) / 31);
                to[2] = BYTE((((value >> 10) & 0x1F) * 255 + 15) / 31);
                break;
            }
            case 24: std::memcpy(to, in + x * 3, 3); break;
            // The fourth stored byte of a 32-bit pixel is dropped, so the one in the output stays
            // 0.
            default: std::memcpy(to, in + x * 4, 3); break;
            }
        }
    }
    bgrx = std::move(out);
    return TRUE;
}
