// Device-independent bitmaps: the headers read, every bit count and the run-length forms decoded into 32-bit
// rows from the top, and the data refused.
#include "Dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Appends the value with its lowest byte first, as DIB headers store it.
void Put32(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.push_back(BYTE(value >> (8 * i)));
}

// Builds the 40-byte header: three 32-bit values (12 bytes), one plane and the bit count as 16-bit
// values (4), then six more 32-bit values (24). A height of -1 is stored as 0xFFFFFFFF, which is
// how the refusal test gets its negative height.
Bytes InfoHeader(int width, int height, int bitCount, std::uint32_t compression = 0, std::uint32_t imageSize = 0,
                 std::uint32_t colours = 0)
{
    Bytes header;
    for (std::uint32_t value : {40u, std::uint32_t(width), std::uint32_t(height)}) Put32(header, value);
    header.insert(header.end(), {1, 0, BYTE(bitCount), 0});
    for (std::uint32_t value : {compression, imageSize, 0u, 0u, colours, 0u}) Put32(header, value);
    return header;
}

// The decoded pixel (x, y from the top) as blue, green, red.
Bytes Pixel(const Bytes& bgrx, int width, int x, int y)
{
    // Four bytes a pixel, of which the unused fourth is dropped. At width 2, pixel (1, 1) is the
    // fourth one and starts at byte 12.
    const auto at = bgrx.begin() + (std::ptrdiff_t(y) * width + x) * 4;
    return Bytes(at, at + 3);
}

const std::vector<BYTE> kTable = {0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0, 9, 9, 9, 0};   // red, blue, green, grey

TEST(Dib, EveryBitCountDecodesToRowsFromTheTop)
{
    // All cases encode the same picture. In the indexed ones 0 is red and 1 is blue, so the 1-bit
    // byte 0x40 begins with bits 0 and 1, red then blue. The 16-bit values are 0x7C00 for red and
    // 0x001F for blue, lowest byte first. In the run-length forms 0, 0 ends a row and 0, 1 ends
    // the picture, and the 4-bit run 2, 0x10 alternates between its two halves, giving 1 then 0.
    const struct {
        const char* what;
        int bitCount;
        Bytes pixels;   // two pixels a row, two rows, the bottom row first
        std::uint32_t compression;
    } cases[] = {
        {"1 bit", 1, {0x40, 0, 0, 0, 0x80, 0, 0, 0}, 0},
        {"4 bits", 4, {0x01, 0, 0, 0, 0x10, 0, 0, 0}, 0},
        {"8 bits", 8, {0, 1, 0, 0, 1, 0, 0, 0}, 0},
        {"16 bits", 16, {0x00, 0x7C, 0x1F, 0x00, 0x1F, 0x00, 0x00, 0x7C}, 0},
        {"24 bits", 24, {0, 0, 255, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0}, 0},
        {"32 bits", 32, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0}, 0},
        {"run-length 8", 8, {1, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1}, 1},
        {"run-length 4", 4, {1, 0x00, 1, 0x10, 0, 0, 2, 0x10, 0, 1}, 2},
    };
    for (const auto& c : cases) {
        // Run-length data must state its size in the header, or ParseDibHeader refuses it, as a
        // later case shows. The plain forms leave it at 0.
        const std::uint32_t size = c.compression ? std::uint32_t(c.pixels.size()) : 0;
        Bytes data = InfoHeader(2, 2, c.bitCount, c.compression, size);
        DibHeader header;
        ASSERT_TRUE(ParseDibHeader(data.data(), data.size(), header)) << c.what;
        // Only the first two entries, red and blue, are passed, fewer than 4 or 8 bits could
        // index. Deeper pixels carry their own colours and get no table.
        const Bytes table = c.bitCount <= 8 ? Bytes(kTable.begin(), kTable.begin() + 8) : Bytes();
        const std::vector<BYTE> colours = DibColourTable(header, table.data(), table.size());
        std::vector<BYTE> bgrx;
        ASSERT_TRUE(DecodeDibPixels(header, colours, c.pixels.data(), c.pixels.size(), bgrx)) << c.what;
        // Every case: the bottom row red then blue, the top row blue then red.
        EXPECT_EQ(Pixel(bgrx, 2, 0, 1), Bytes({0, 0, 255})) << c.what;
        EXPECT_EQ(Pixel(bgrx, 2, 1, 1), Bytes({255, 0, 0})) << c.what;
        EXPECT_EQ(Pixel(bgrx, 2, 0, 0), Bytes({255, 0, 0})) << c.what;
        EXPECT_EQ(Pixel(bgrx, 2, 1, 0), Bytes({0, 0, 255})) << c.what;
    }
}

TEST(Dib, CoreHeadersAndTheirTables)
{
    // The 12-byte header has 16-bit fields: width 3, height 1, one plane, 8 bits. It has no colour
    // count, so the table is taken as the full 256 entries of three bytes.
    const Bytes core = {12, 0, 0, 0, 3, 0, 1, 0, 1, 0, 8, 0};
    DibHeader header;
    ASSERT_TRUE(ParseDibHeader(core.data(), core.size(), header));
    EXPECT_EQ(header.width, 3);
    EXPECT_EQ(header.ColourEntrySize(), 3u);
    EXPECT_EQ(header.TableBytes(), 256u * 3);
    // Two entries of the 256 are enough to show each one widened to four bytes with a zero at the
    // end.
    const Bytes table = {1, 2, 3, 4, 5, 6};
    const std::vector<BYTE> colours = DibColourTable(header, table.data(), table.size());
    EXPECT_EQ(std::vector<BYTE>(colours.begin(), colours.begin() + 8), (std::vector<BYTE> {1, 2, 3, 0, 4, 5, 6, 0}));
}

TEST(Dib, RefusedHeadersAndData)
{
    // A header that differs from the accepted 24-bit form only in what a case changes, so each
    // refusal can be put down to that change.
    const Bytes whole = InfoHeader(1, 1, 24);
    const struct {
        const char* what;
        Bytes header;
    } cases[] = {
        {"a header of 64 bytes", [] { Bytes h = InfoHeader(1, 1, 24); h[0] = 64; return h; }()},
        {"cut short", Bytes(whole.begin(), whole.begin() + 20)},
        {"negative height", InfoHeader(1, -1, 24)},
        {"wider than any picture", InfoHeader(40000, 1, 24)},
        {"three bits", InfoHeader(1, 1, 3)},
        {"run-length 8 on 4 bits", InfoHeader(1, 1, 4, 1, 4)},
        {"bit fields", InfoHeader(1, 1, 32, 3)},
        {"run-length without its size", InfoHeader(1, 1, 8, 1, 0)},
        {"257 colours", InfoHeader(1, 1, 8, 0, 0, 257)},
    };
    for (const auto& c : cases) {
        DibHeader header;
        EXPECT_FALSE(ParseDibHeader(c.header.data(), c.header.size(), header)) << c.what;
    }
    // The header is valid and promises four rows of 12 bytes, 48 in all. Ten bytes of pixels must
    // therefore be refused by DecodeDibPixels, not by the header check.
    const Bytes info = InfoHeader(4, 4, 24);
    DibHeader header;
    ASSERT_TRUE(ParseDibHeader(info.data(), info.size(), header));
    std::vector<BYTE> bgrx;
    const Bytes few(10, 0);
    EXPECT_FALSE(DecodeDibPixels(header, DibColourTable(header, nullptr, 0), few.data(), few.size(), bgrx))
        << "fewer pixels than the rows";
    const Bytes runs = InfoHeader(2, 2, 8, 1, 4);
    ASSERT_TRUE(ParseDibHeader(runs.data(), runs.size(), header));
    const Bytes brokenRun = {0, 5, 1, 2};   // a literal run of five bytes with two left
    EXPECT_FALSE(DecodeDibPixels(header, DibColourTable(header, kTable.data(), kTable.size()), brokenRun.data(), brokenRun.size(), bgrx));
    // Both sides are within what the header check accepts, so it is the decoder that has to
    // refuse. In four bytes a pixel the picture would take 1024000000 bytes.
    const Bytes hugeRuns = InfoHeader(16000, 16000, 8, 1, 4);
    ASSERT_TRUE(ParseDibHeader(hugeRuns.data(), hugeRuns.size(), header));
    // A well-formed end of picture followed by two spare bytes, so the refusal cannot come from a
    // broken run.
    const Bytes endOfPicture = {0, 1, 0, 0};
    EXPECT_FALSE(DecodeDibPixels(header, DibColourTable(header, kTable.data(), kTable.size()), endOfPicture.data(), endOfPicture.size(), bgrx))
        << "four bytes of runs claiming 256 million pixels";
}

}  // namespace
