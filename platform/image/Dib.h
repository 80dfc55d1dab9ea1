// Device-independent bitmaps as files and records hold them: an info header of 40 bytes (or the old
// core header of 12), a colour table and the pixels, of 1, 4, 8, 16, 24 or 32 bits, uncompressed or,
// for 8 and 4 bits, run-length encoded. The decoder turns them into 32-bit rows (blue, green, red, 0)
// from the top, the form the GDI layer's bitmaps take.
//
// Every size is checked before anything is allocated or read: a header of another size, a width or
// height outside 1 to kMaxImageSide, another bit count or compression, a colour table of more than
// 256 entries, or pixel data shorter than the header says is refused.
#pragma once

#include "AfxTypes.h"

#include <cstddef>
#include <vector>

constexpr DWORD kDibCoreHeaderSize = 12;
constexpr DWORD kDibInfoHeaderSize = 40;
constexpr DWORD kDibUncompressed = 0;
constexpr DWORD kDibRunLength8 = 1;
constexpr DWORD kDibRunLength4 = 2;

// The header in its info form (a core header widened to it).
struct DibHeader {
    DWORD headerSize = 0;   // as stored: 12 or 40
    int width = 0;
    int height = 0;         // rows are stored from the bottom
    int bitCount = 0;
    DWORD compression = kDibUncompressed;
    DWORD imageSize = 0;    // bytes of pixel data; 0 allowed for uncompressed data
    DWORD colourCount = 0;  // as stored; 0 means the full table of a palette image

    // Entries of the colour table: the stored count, else 2, 16 or 256 for 1, 4 or 8 bits.
    std::size_t ColourCount() const;
    // Bytes a table entry takes: 3 in a core header's table, else 4.
    std::size_t ColourEntrySize() const { return headerSize == kDibCoreHeaderSize ? 3 : 4; }
    std::size_t TableBytes() const { return ColourCount() * ColourEntrySize(); }
    // Bytes of one stored row of uncompressed pixels, padded to 4.
    std::size_t Stride() const { return (std::size_t(bitCount) * std::size_t(width) + 31) / 32 * 4; }
    // Bytes of pixel data: the rows for uncompressed pixels, the image size for run-length data.
    std::size_t PixelBytes() const;
};

// Reads the header at data (size bytes available); FALSE when it breaks one of the rules above.
BOOL ParseDibHeader(const BYTE* data, std::size_t size, DibHeader& header);

// The colour table (tableBytes long) read into blue, green, red, 0 entries, whatever the entry size;
// entries the table does not hold whole stay black.
std::vector<BYTE> DibColourTable(const DibHeader& header, const BYTE* table, std::size_t tableBytes);

// Decodes the pixels with the table (as DibColourTable gives it) into width × height × 4 bytes, rows
// from the top. FALSE when run-length data break off or run outside the picture.
BOOL DecodeDibPixels(const DibHeader& header, const std::vector<BYTE>& colours, const BYTE* pixels,
                     std::size_t pixelBytes, std::vector<BYTE>& bgrx);
