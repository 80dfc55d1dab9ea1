/*
 * Checks the image loaders, savers, converters and in-memory codecs against files whose bytes are
 * built here by hand, so an error shared by a writer and its reader can't hide. Each fixture test
 * writes its input into a scratch folder, runs one call on it and compares raw pixel bytes; the
 * folder goes away afterwards. Two pixel layouts recur: the bitmap class holds bottom-up rows in
 * blue, green, red order padded to four bytes, while the decoders give top-down, unpadded rows in
 * red, green, blue order. Refusal tests start from a known picture or a marked output and check
 * that a failed call leaves it as it was. Where ImageMagick is available it serves as an
 * independent judge of the written files.
 */
#include "BmpFileReader.h"
#include "Gdi.h"
#include "ImageBitmap.h"
#include "ImageCodecs.h"
#include "ImageFiles.h"
#include "MessageService.h"
#include "testing/BmpBytes.h"
#include "testing/ImageMagick.h"
#include "testing/WaitingPipe.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bmpbytes::Bytes;
using bmpbytes::Grades;
using bmpbytes::MakeBmp;
using bmpbytes::Put32;

// Bitwise CRC-32 in the reflected form that PNG chunks use: the register starts as all ones and is
// inverted at the end. Slow but table-free, which is enough for the tiny pictures made here.
uint32_t Crc32(const BYTE* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The factor 0 - (crc & 1) is all ones when the low bit is set and zero when it is not, so
        // the polynomial is applied only after a 1 bit is shifted out.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Appends one chunk: big-endian body length, four type letters, body, CRC. The length counts the
// body alone, while the CRC covers type and body, hence the start at + 4 and the size + 4 below.
void PutChunk(Bytes& png, const char* type, const Bytes& body)
{
    // Kept as an index, not a pointer, because the inserts below may move the vector's storage.
    const size_t at = png.size();
    png.resize(at + 4);
    for (int i = 0; i < 4; ++i)
        png[at + i] = BYTE(body.size() >> (24 - 8 * i));
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    const uint32_t crc = Crc32(png.data() + at + 4, body.size() + 4);
    for (int i = 0; i < 4; ++i)
        png.push_back(BYTE(crc >> (24 - 8 * i)));
}

// PNG header fields and the Adler-32 trailer are stored high byte first: 258 becomes 0, 0, 1, 2.
Bytes BigEndian32(uint32_t v) { return {BYTE(v >> 24), BYTE(v >> 16), BYTE(v >> 8), BYTE(v)}; }

// A PNG whose image data is the rows (each led by its filter byte) in one stored deflate block.
Bytes MakePng(uint32_t width, uint32_t height, BYTE bitDepth, BYTE colourType, const Bytes& palette,
              const Bytes& rows)
{
    // The eight bytes that open any PNG; a reader refuses the file when one of them differs.
    Bytes png {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes header = BigEndian32(width);
    const Bytes h = BigEndian32(height);
    header.insert(header.end(), h.begin(), h.end());
    // The three zeros are the compression method, the filter method and no interlacing.
    header.insert(header.end(), {bitDepth, colourType, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    // Left out when empty, which also lets a test build a palette image that lacks its palette.
    if (!palette.empty())
        PutChunk(png, "PLTE", palette);
    // A two-byte zlib header, then 0x01 for a final, stored block, then its length and the
    // complement of that length, both low byte first. The length has 16 bits, so rows may hold at
    // most 65535 bytes. Nothing checks that rows match width and height, and the refusal tests
    // rely on that.
    Bytes z {0x78, 0x01, 0x01, BYTE(rows.size()), BYTE(rows.size() >> 8), BYTE(~rows.size()),
             BYTE(~rows.size() >> 8)};
    z.insert(z.end(), rows.begin(), rows.end());
    // Adler-32 of the uncompressed rows, which zlib wants after the block. For the rows 0, 7, 250
    // the pair (a, b) goes from (1, 0) to (1, 1), (8, 9) and (258, 267), so the trailer is
    // 0x010B0102.
    uint32_t a = 1, b = 0;
    for (BYTE byte : rows) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    const Bytes adler = BigEndian32(b << 16 | a);
    z.insert(z.end(), adler.begin(), adler.end());
    PutChunk(png, "IDAT", z);
    PutChunk(png, "IEND", {});
    return png;
}

// A baseline one-component JPEG of 16 × 8 pixels: the left 8 columns grey 50, the right ones 200.
const Bytes kGreyJpeg {
    0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x02, 0x01, 0x01, 0x01, 0x01, 0x01, 0x02, 0x01, 0x01,
    0x01, 0x02, 0x02, 0x02, 0x02, 0x02, 0x04, 0x03, 0x02, 0x02, 0x02, 0x02, 0x05, 0x04, 0x04, 0x03,
    0x04, 0x06, 0x05, 0x06, 0x06, 0x06, 0x05, 0x06, 0x06, 0x06, 0x07, 0x09, 0x08, 0x06, 0x07, 0x09,
    0x07, 0x06, 0x06, 0x08, 0x0B, 0x08, 0x09, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x06, 0x08, 0x0B, 0x0C,
    0x0B, 0x0A, 0x0C, 0x09, 0x0A, 0x0A, 0x0A, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x10,
    0x01, 0x01, 0x11, 0x00, 0xFF, 0xC4, 0x00, 0x15, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x0A, 0xFF, 0xC4, 0x00, 0x14, 0x10,
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x31, 0xD4, 0xB0, 0xFF, 0xD9,
};

// The component count of the first baseline frame header (FF C0), or -1 when there is none.
int BaselineComponents(const Bytes& jpeg)
{
    // Starts past the two-byte start marker and hops from segment to segment. The bound i + 9
    // keeps each read below inside the file.
    for (size_t i = 2; i + 9 < jpeg.size();) {
        if (jpeg[i] != 0xFF)
            return -1;
        // In a frame header the marker and length take four bytes, then come precision (1), height
        // (2), width (2) and the component count, which puts the count at offset 9.
        if (jpeg[i + 1] == 0xC0)
            return jpeg[i + 9];
        // A segment's length counts its own two bytes but not the marker, so 2 is added. In
        // kGreyJpeg the first segment at 2 has length 67, and the next one starts at 71.
        i += 2 + size_t(jpeg[i + 2] << 8 | jpeg[i + 3]);
    }
    return -1;
}

// Gives each test an empty scratch folder and helpers for files in it. Names may repeat within a
// test: a later Write replaces the earlier file.
class ImageFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("kiravel_image_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const Bytes& bytes)
    {
        const fs::path path = dir / name;
        // The stream is a temporary that is destroyed, and so flushed and closed, at the end of
        // this statement. The file is complete before its path is returned to a loader.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return path.string();
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    static Bytes Read(const std::string& path)
    {
        // Reads a file that can't be opened as empty, so callers compare the size or content
        // rather than test for an error.
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // A 3 × 2 image: picture rows top (red, green, blue) and bottom (white, black, grey 128).
    static CImageBitmap ThreeByTwo()
    {
        CImageBitmap image;
        // Stored bottom row first, each pixel as blue, green, red. A row has 9 bytes of colour and
        // 3 of padding to reach the stride of 12.
        image.SetDib(3, 2, {255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0,
                            0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0});
        return image;
    }

    // Set in SetUp; paths made by Write and Path are good only until TearDown removes the folder.
    fs::path dir;
};

// A colour count of 0 means the full table for the depth, here 16 entries. The high half of a byte
// is the left pixel, so 0xF1, 0xE0 reads 15, 1, 14.
TEST_F(ImageFilesTest, FourBitBmpWithoutColourCountUsesSixteenEntryTable)
{
    // 3 × 1, indices 15, 1, 14: stride 4.
    const std::string path = Write("a.bmp", MakeBmp({3, 1, 4, 0, Grades(16), {0xF1, 0xE0, 0, 0}}));
    CImageBitmap image;
    ASSERT_EQ(image.LoadBmp(path.c_str()), 1);
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 1);
    // In Grades entry i is red 10i, green 10i + 1, blue 10i + 2. Index 15 is therefore 150, 151,
    // 152 and appears here reversed as 152, 151, 150.
    EXPECT_EQ(image.DibBits(), (Bytes {152, 151, 150, 12, 11, 10, 142, 141, 140, 0, 0, 0}));
}

// A width of 3 makes both the stored rows and the loaded rows need padding, which catches code
// that treats rows as contiguous.
TEST_F(ImageFilesTest, EightBitBmpOfWidthThreeLoadsUprightWithColours)
{
    // Stored bottom row indices 0 1 2, top row 3 4 5; stride 4.
    const std::string path =
        Write("b.bmp", MakeBmp({3, 2, 8, 6, Grades(6), {0, 1, 2, 9, 3, 4, 5, 9}}));
    CImageBitmap image;
    ASSERT_EQ(image.LoadBmp(path.c_str()), 1);
    EXPECT_EQ(image.DibBits(), (Bytes {2, 1, 0, 12, 11, 10, 22, 21, 20, 0, 0, 0,
                                       32, 31, 30, 42, 41, 40, 52, 51, 50, 0, 0, 0}));
    int w = 0, h = 0, bits = 0;
    // The caller owns the array that GetRGB returns. Its rows are still bottom-up but in red,
    // green, blue order and without padding, hence 2 × 3 × 3 = 18 bytes.
    std::unique_ptr<BYTE[]> rgb(image.GetRGB(w, h, bits));
    ASSERT_TRUE(rgb);
    EXPECT_EQ(Bytes(rgb.get(), rgb.get() + 18),
              (Bytes {0, 1, 2, 10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41, 42, 50, 51, 52}));
    EXPECT_EQ(bits, 24);
}

TEST_F(ImageFilesTest, TwentyFourBitBmpAndSizedLoad)
{
    // Two pixels take 6 bytes, padded to 8.
    const Bytes pixels {1, 2, 3, 4, 5, 6, 0, 0};
    const std::string path = Write("c.bmp", MakeBmp({2, 1, 24, 0, {}, pixels}));
    CImageBitmap image;
    ASSERT_EQ(image.LoadBitmapFile(path.c_str(), 0, 0), 1);
    EXPECT_EQ(image.DibBits(), pixels);
    // Enlarging repeats the nearest pixel without blending: each of the two columns appears twice,
    // and 4 × 3 = 12 bytes need no padding.
    ASSERT_EQ(image.LoadBitmapFile(path.c_str(), 4, 1), 1);
    EXPECT_EQ(image.DibBits(), (Bytes {1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6}));
    // A size of 0 keeps the file's own value in that direction, so the width stays 2 while the
    // single row is repeated.
    ASSERT_EQ(image.LoadBitmapFile(path.c_str(), 0, 2), 1);
    EXPECT_EQ(image.DibBits(), (Bytes {1, 2, 3, 4, 5, 6, 0, 0, 1, 2, 3, 4, 5, 6, 0, 0}));
}

// Each case breaks one rule of the format or asks for something the loader doesn't take. Both BMP
// readers must return 0, and the bitmap must keep its earlier picture.
TEST_F(ImageFilesTest, HostileBmpFilesAreRefusedAndKeepTheImage)
{
    // One row of a 3-pixel, 8-bit image with its padding byte; it is half of what a height of 2
    // needs.
    const Bytes eight {0, 1, 2, 0};
    const struct {
        const char* what;
        // The huge sizes aim at 32-bit overflow. Width 1 at 24 bits has a stride of 4, and 4 ×
        // 0x40000000 is 2^32, which wraps to 0. Likewise 0x7FFFFFFF × 24 + 31 wraps to 7, a stride
        // of 0. Either result would make four bytes of pixels look sufficient. The 53-byte file is
        // one byte short of the 14 + 40 bytes of headers.
        Bytes bytes;
    } cases[] = {
        {"short pixel data", MakeBmp({3, 2, 8, 0, Grades(256), eight})},
        {"colour count above 256", MakeBmp({3, 1, 8, 300, Grades(300), eight})},
        {"colour table past the end", MakeBmp({3, 1, 8, 200, Grades(10), eight})},
        {"zero width", MakeBmp({0, 1, 8, 0, Grades(256), eight})},
        {"top-down height", MakeBmp({3, -1, 8, 0, Grades(256), eight})},
        {"huge width", MakeBmp({0x7FFFFFFF, 1, 24, 0, {}, eight})},
        {"huge height", MakeBmp({1, 0x40000000, 24, 0, {}, eight})},
        {"compressed", MakeBmp({3, 1, 8, 0, Grades(256), eight, 1})},
        {"16 bits", MakeBmp({1, 1, 16, 0, {}, eight})},
        {"short headers", Bytes(53, 'B')},
        {"not BM", Bytes(60, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CImageBitmap image = ThreeByTwo();
        const std::string path = Write("h.bmp", c.bytes);
        EXPECT_EQ(image.LoadBmp(path.c_str()), 0);
        // ThreeByTwo is 3 wide, so this shows that the refused load has not replaced it.
        EXPECT_EQ(image.GetWidth(), 3);
        CBmpFileReader reader;
        EXPECT_EQ(reader.Read(path.c_str()), 0);
    }
}

// An index past the table is not an error for the file; that pixel becomes black. The table's one
// entry is red 0, green 1, blue 2, so falling back to entry 0 would give 2, 1, 0 and be noticed.
TEST_F(ImageFilesTest, PaletteIndicesPastTheTableReadBlack)
{
    const std::string path = Write("p.bmp", MakeBmp({2, 1, 8, 1, Grades(1), {0, 200, 0, 0}}));
    CImageBitmap image;
    ASSERT_EQ(image.LoadBmp(path.c_str()), 1);
    EXPECT_EQ(image.DibBits(), (Bytes {2, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ImageFilesTest, SaveBmpOfThreeByTwoWritesSeventyEightBytes)
{
    const std::string path = Path("s.bmp");
    ASSERT_EQ(ThreeByTwo().SaveBmp(path.c_str()), 1);
    const Bytes bytes = Read(path);
    // 14 bytes of file header, 40 of info header and two rows of 12.
    ASSERT_EQ(bytes.size(), 78u);
    // File size 78, pixel offset 54, header size 40, 3 × 2, one plane, 24 bits, no compression, 24
    // bytes of pixels, each number low byte first.
    const Bytes header {'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0,
                        1, 0, 24, 0, 0, 0, 0, 0, 24, 0, 0, 0};
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 38), header);
    // Both resolutions and both colour counts are written as zero.
    EXPECT_EQ(Bytes(bytes.begin() + 38, bytes.begin() + 54), Bytes(16, 0));
    // The file's pixel layout is the one the bitmap holds in memory, so the rows must match byte
    // for byte, padding included.
    EXPECT_EQ(Bytes(bytes.begin() + 54, bytes.end()), ThreeByTwo().DibBits());
    CImageBitmap again;
    ASSERT_EQ(again.LoadImageFile(path.c_str(), 0, 0), 1);
    EXPECT_EQ(again.DibBits(), ThreeByTwo().DibBits());
}

// Nine pixels need a second byte for the last one, which tests the step across bytes. The high bit
// is the left pixel: 0x80, 0x80 sets pixels 0 and 8.
TEST_F(ImageFilesTest, BmpReaderGivesRgbRowsBottomUp)
{
    // 1 bit, width 9: stride 4; bottom row 1 0000000 1, top row 0 1111111 0.
    const std::string path = Write("r.bmp", MakeBmp({9, 2, 1, 0, Grades(2),
                                                     {0x80, 0x80, 0, 0, 0x7F, 0x00, 0, 0}}));
    CBmpFileReader reader;
    ASSERT_EQ(reader.Read(path.c_str()), 1);
    int w = 0, h = 0, bpp = 0;
    std::unique_ptr<BYTE[]> rgb(reader.GetRGB(w, h, bpp));
    ASSERT_TRUE(rgb);
    EXPECT_EQ(w, 9);
    EXPECT_EQ(h, 2);
    // This reader reports bytes per pixel, 3, where the bitmap's GetRGB reports 24 bits.
    EXPECT_EQ(bpp, 3);
    const Bytes one {10, 11, 12}, zero {0, 1, 2};
    for (int x = 0; x < 9; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Bytes(rgb.get() + x * 3, rgb.get() + x * 3 + 3), (x == 0 || x == 8) ? one : zero);
        // Rows are unpadded, so the second stored row, the top of the picture, begins at 9 × 3 =
        // 27.
        EXPECT_EQ(Bytes(rgb.get() + 27 + x * 3, rgb.get() + 30 + x * 3), (x == 0 || x == 8) ? zero : one);
    }
    // The 40-byte info header plus two table entries of 4 bytes.
    EXPECT_EQ(reader.InfoAndColours().size(), 48u);
    // RawPixels keeps the file's packed bits and row padding, unlike GetRGB.
    EXPECT_EQ(reader.RawPixels(), (Bytes {0x80, 0x80, 0, 0, 0x7F, 0x00, 0, 0}));
}

// Covers the operations that change a bitmap's size, each with one request that must be refused.
TEST_F(ImageFilesTest, ResampleCropAndJoin)
{
    CImageBitmap wide = ThreeByTwo();
    ASSERT_EQ(wide.ResampleTo(6, 2), 1);
    // Each column is doubled without blending. A row is now 18 bytes of colour, padded to 20.
    EXPECT_EQ(wide.DibBits(), (Bytes {255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 128, 128, 128, 128, 128, 128, 0, 0,
                                      0, 0, 255, 0, 0, 255, 0, 255, 0, 0, 255, 0, 255, 0, 0, 255, 0, 0, 0, 0}));
    EXPECT_EQ(wide.ResampleTo(0, 2), 0);

    CImageBitmap crop = ThreeByTwo();
    // The right and bottom edges are exclusive and may not pass the picture: 4 is beyond the width
    // of 3. The next crop uses the same object, so this refusal must also leave it whole.
    EXPECT_EQ(crop.Crop(1, 0, 4, 1), 0);
    ASSERT_EQ(crop.Crop(1, 0, 3, 1), 1);   // top row, last two columns
    EXPECT_EQ(crop.DibBits(), (Bytes {0, 255, 0, 255, 0, 0, 0, 0}));

    CImageBitmap ten, tenEleven;
    // DibStride(10) is 32: 30 bytes rounded up to a multiple of four.
    ten.SetDib(10, 10, Bytes(DibStride(10) * 10, 1));
    tenEleven.SetDib(10, 11, Bytes(DibStride(10) * 11, 2));
    // The heights 10 and 11 differ, and the join is refused although the widths agree. The
    // receiver keeps its height of 10.
    EXPECT_EQ(ten.Join(tenEleven, TRUE), 0);
    EXPECT_EQ(ten.GetHeight(), 10);

    CImageBitmap top, bottom;
    top.SetDib(1, 1, {1, 1, 1, 0});
    bottom.SetDib(1, 1, {2, 2, 2, 0});
    // Join changes its receiver, so the stacked case works on a copy and leaves top at 1 × 1 for
    // the side-by-side case.
    CImageBitmap column = top;
    ASSERT_EQ(column.Join(bottom, TRUE), 1);
    // With TRUE the argument goes below the receiver, and as rows are stored bottom-up its pixel
    // comes first.
    EXPECT_EQ(column.DibBits(), (Bytes {2, 2, 2, 0, 1, 1, 1, 0}));
    // With FALSE the argument goes to the right: 6 bytes of colour in one row, padded to 8.
    ASSERT_EQ(top.Join(bottom, FALSE), 1);
    EXPECT_EQ(top.DibBits(), (Bytes {1, 1, 1, 2, 2, 2, 0, 0}));
}

// Rectangles include their right and bottom edges and count rows from the top. {0, 0, 5, 3} is
// thus 6 × 4 pixels, exactly double the picture, and {4, 4, 4, 4} is one pixel rather than
// nothing.
TEST_F(ImageFilesTest, DrawStretchesInclusiveRectanglesIntoADeviceContext)
{
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255);
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0), grey = RGB(128, 128, 128);
    const struct {
        const char* name;
        std::optional<RECT> destination, source;
        // Besides the painted pixels, most cases name white ones just outside the rectangle, which
        // would catch a draw that is one pixel too large.
        std::vector<std::pair<CPoint, COLORREF>> pixels;
    } cases[] = {
        {"whole picture", std::nullopt, std::nullopt,
         {{{0, 0}, red}, {{1, 0}, green}, {{2, 0}, blue}, {{0, 1}, white}, {{1, 1}, black}, {{2, 1}, grey},
          {{3, 0}, white}}},
        {"doubled", RECT {0, 0, 5, 3}, std::nullopt,
         {{{0, 0}, red}, {{1, 1}, red}, {{2, 0}, green}, {{5, 1}, blue}, {{0, 2}, white}, {{3, 3}, black},
          {{5, 3}, grey}, {{6, 0}, white}}},
        {"part of the top row", RECT {0, 0, 1, 0}, RECT {1, 0, 2, 0}, {{{0, 0}, green}, {{1, 0}, blue}, {{0, 1}, white}}},
        {"one pixel of the bottom row", RECT {4, 4, 4, 4}, RECT {1, 1, 1, 1},
         {{{4, 4}, black}, {{5, 4}, white}, {{4, 5}, white}, {{0, 0}, white}}},
    };
    const CImageBitmap image = ThreeByTwo();
    for (const auto& c : cases) {
        // A new context for each case, so pixels left by one draw can't satisfy the next.
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(8, 8));
        // An absent rectangle is passed as null: no destination means natural size at the origin,
        // no source means the whole picture.
        image.Draw(&dc, c.destination ? &*c.destination : nullptr, c.source ? &*c.source : nullptr);
        for (const auto& [point, colour] : c.pixels)
            EXPECT_EQ(dc.GetPixel(point.x, point.y), colour) << c.name << " at " << point.x << "," << point.y;
    }

    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(2, 2));
    // Drawing an empty bitmap must paint nothing; the pixel keeps the white the context starts
    // with.
    CImageBitmap().Draw(&dc, nullptr, nullptr);
    EXPECT_EQ(dc.GetPixel(0, 0), white);
}

// The two operations run on the same image, so the brightness values below start from the inverted
// picture.
TEST_F(ImageFilesTest, BrightnessAndInversion)
{
    CImageBitmap image = ThreeByTwo();
    ASSERT_EQ(image.InvertBlackWhite(), 1);
    // Bytes of 0 and 255 swap while 128 stays 128; a plain 255 - v would give 127. The operation
    // runs over the whole buffer, so the padding bytes change to 255 too.
    EXPECT_EQ(image.DibBits(), (Bytes {0, 0, 0, 255, 255, 255, 128, 128, 128, 255, 255, 255,
                                       255, 255, 0, 255, 0, 255, 0, 255, 255, 255, 255, 255}));
    ASSERT_EQ(image.ScaleBrightness(0.5), 1);
    EXPECT_EQ(image.DibBits()[0], 0);
    // 255 × 0.5 is 127.5 and is cut to 127, not rounded up to 128.
    EXPECT_EQ(image.DibBits()[3], 127);
    EXPECT_EQ(image.DibBits()[6], 64);
    // A factor above 1 is refused, and the check after it shows that no byte was scaled.
    EXPECT_EQ(image.ScaleBrightness(1.5), 0);
    EXPECT_EQ(image.DibBits()[3], 127);
}

// Our own loader could agree with a mistake of our own writer; an outside program can't. An empty
// answer skips the test instead of failing it.
TEST_F(ImageFilesTest, WrittenBmpOpensInImageMagick)
{
    const std::string path = Path("im.bmp");
    ThreeByTwo().SaveBmp(path.c_str());
    const std::optional<std::string> size = IdentifySize(path);
    if (!size)
        GTEST_SKIP() << "ImageMagick identify is not installed";
    EXPECT_EQ(*size, "3 2");
}

// The name ends in capitals and the format is told by content. Each half of the picture is one
// flat 8 × 8 JPEG block, so no edge blurs into its neighbour and a tolerance of 1 is enough.
TEST_F(ImageFilesTest, GreyJpegNamedInUpperCaseLoadsByItsLeadingBytes)
{
    const std::string path = Write("grey.JPG", kGreyJpeg);
    CImageBitmap image;
    ASSERT_EQ(image.LoadImageFile(path.c_str(), 0, 0), 1);
    ASSERT_EQ(image.GetWidth(), 16);
    ASSERT_EQ(image.GetHeight(), 8);
    const Bytes& dib = image.DibBits();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // DibStride(16) is 48, already a multiple of four. The row order doesn't matter here
            // because all eight rows are alike.
            const BYTE* p = dib.data() + y * DibStride(16) + x * 3;
            EXPECT_NEAR(p[0], x < 8 ? 50 : 200, 1);
            // Grey is copied into the three channels, so they must be exactly equal even where the
            // level itself may be off by 1.
            EXPECT_EQ(p[0], p[1]);
            EXPECT_EQ(p[0], p[2]);
        }
    }
    ASSERT_EQ(image.LoadImageFile(path.c_str(), 4, 2), 1);
    EXPECT_EQ(image.GetWidth(), 4);
    EXPECT_EQ(image.GetHeight(), 2);
}

// LoadJpeg reports its failures in message boxes, and text, caption and icon are all part of what
// is checked here.
TEST_F(ImageFilesTest, JpegFailuresShowTheirMessagesAndKeepTheImage)
{
    Bytes huge = kGreyJpeg;
    // Walks the segments as BaselineComponents does, to find the frame header in which to change
    // the size.
    for (size_t i = 2; i + 9 < huge.size(); i += 2 + size_t(huge[i + 2] << 8 | huge[i + 3])) {
        if (huge[i + 1] == 0xC0) {
            // Offsets 5 and 6 hold the height, 7 and 8 the width, high byte first: 0x7530 is
            // 30000.
            huge[i + 5] = huge[i + 7] = 0x75;   // 30000 × 30000 in 144 bytes
            huge[i + 6] = huge[i + 8] = 0x30;
            break;
        }
    }
    const std::string missing = Path("missing.jpg");
    const struct {
        const char* what;
        std::string path;
        // Left empty where the wording is not fixed by the test; then the message need only be
        // non-empty. The 20-byte file stops inside its first table.
        std::string text;
        std::string caption;
        UINT type;
    } cases[] = {
        {"missing file", missing, "JPEG :\nCan't open " + missing + "\n", "", MB_OK},
        {"truncated header", Write("t.jpg", Bytes(kGreyJpeg.begin(), kGreyJpeg.begin() + 20)), "",
         "JPEG Fatal Error", MB_OK | MB_ICONHAND},
        {"size beyond the file", Write("h.jpg", huge), "JpegFile :\nOut of memory", "", MB_OK | MB_ICONHAND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made before the load and anew for each case, so its list holds just this case's message
        // and the count of 1 is meaningful.
        CMessageRecorder recorder;
        CImageBitmap image = ThreeByTwo();
        EXPECT_EQ(image.LoadJpeg(c.path.c_str()), 0);
        EXPECT_EQ(image.DibBits(), ThreeByTwo().DibBits());
        // Fatal if it fails, because the checks below index the first message.
        ASSERT_EQ(recorder.Messages().size(), 1u);
        if (!c.text.empty())
            EXPECT_EQ(recorder.Messages()[0].text, c.text);
        else
            EXPECT_FALSE(recorder.Messages()[0].text.empty());
        EXPECT_EQ(recorder.Messages()[0].caption, c.caption);
        EXPECT_EQ(recorder.Messages()[0].type, c.type);
    }
}

// Every loader refuses a pipe without waiting on it, and a folder; a link to a picture reads the picture.
TEST_F(ImageFilesTest, PipesAndFoldersAreRefusedByEveryLoaderAndLinksToPicturesRead)
{
    // Has to outlive the loop, which opens the pipe by path and through the link.
    const CWaitingPipe pipe(Path("pipe"));
    // A link must be judged by what it leads to: this one is refused, while the link to the BMP
    // reads.
    fs::create_symlink(Path("pipe"), Path("to-pipe"));
    fs::create_directory(Path("folder"));
    const Bytes pixels {1, 2, 3, 4, 5, 6, 0, 0};
    fs::create_symlink(Write("c.bmp", MakeBmp({2, 1, 24, 0, {}, pixels})), Path("to-picture"));
    const struct {
        const char* name;
        BOOL reads;
    } cases[] = {{"pipe", FALSE}, {"to-pipe", FALSE}, {"folder", FALSE}, {"to-picture", TRUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        // LoadJpeg shows a message when it fails; the recorder takes it here, and its content is
        // not checked in this test.
        CMessageRecorder recorder;
        Bytes bytes;
        EXPECT_EQ(ReadWholeFile(path.c_str(), bytes, 1 << 20), c.reads);
        CImageBitmap image = ThreeByTwo();
        EXPECT_EQ(image.LoadImageFile(path.c_str(), 0, 0), c.reads) << "told by its leading bytes";
        EXPECT_EQ(image.LoadBitmapFile(path.c_str(), 0, 0), c.reads);
        if (c.reads) {
            EXPECT_EQ(image.DibBits(), pixels);
            // The readable case is a BMP, so the JPEG and PNG loaders below apply only to the
            // refused paths.
            continue;
        }
        EXPECT_EQ(image.LoadJpeg(path.c_str()), 0);
        EXPECT_EQ(image.LoadPng(path.c_str()), 0);
        // Compared once after all four loaders have refused, so it covers each of them.
        EXPECT_EQ(image.DibBits(), ThreeByTwo().DibBits());
    }
}

// The component count is read from the written bytes, since a grey file with three equal
// components would look the same once loaded.
TEST_F(ImageFilesTest, JpegWritesOneComponentInGreyAndThreeInColour)
{
    const struct {
        BOOL colour;
        int components;
    } cases[] = {{FALSE, 1}, {TRUE, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        const std::string path = Path("w.jpg");
        ASSERT_EQ(ThreeByTwo().SaveJpeg(path.c_str(), 95, c.colour), 1);
        EXPECT_EQ(BaselineComponents(Read(path)), c.components);
        CImageBitmap again;
        ASSERT_EQ(again.LoadJpeg(path.c_str()), 1);
        EXPECT_EQ(again.GetWidth(), 3);
        EXPECT_EQ(again.GetHeight(), 2);
    }
    const Bytes rgb {255, 255, 255};
    // A width of 0 and null pixels are both refused before a file is created, as the check for
    // z.jpg shows.
    EXPECT_EQ(RgbToJpegFile(Path("z.jpg").c_str(), rgb.data(), 0, 1, TRUE, 95), 0);
    EXPECT_EQ(RgbToJpegFile(Path("z.jpg").c_str(), nullptr, 1, 1, TRUE, 95), 0);
    EXPECT_FALSE(fs::exists(Path("z.jpg")));
}

// BMP rows run bottom-up and JPEG rows top-down, so a missing flip would swap black and white.
TEST_F(ImageFilesTest, BmpFileConvertsToJpegUpright)
{
    // 1 × 2: stored bottom row black (index 0), top row white (index 1).
    const std::string bmp = Write("u.bmp", MakeBmp({1, 2, 8, 2, {{0, 0, 0}, {255, 255, 255}}, {0, 0, 0, 0, 1, 0, 0, 0}}));
    const std::string jpeg = Path("u.jpg");
    ASSERT_EQ(BmpFileToJpegFile(bmp.c_str(), jpeg.c_str(), TRUE, 95), 1);
    CImageBitmap image;
    ASSERT_EQ(image.LoadJpeg(jpeg.c_str()), 1);
    ASSERT_EQ(image.GetHeight(), 2);
    // Width 1 gives a stride of 4, so byte 4 begins the top row. Only the order is compared,
    // because JPEG does not keep exact values.
    EXPECT_LT(image.DibBits()[0], image.DibBits()[4]);   // the DIB's first row is the dark bottom
    EXPECT_EQ(BmpFileToJpegFile(Path("none.bmp").c_str(), jpeg.c_str(), TRUE, 95), 0);
}

TEST_F(ImageFilesTest, WrittenJpegOpensInImageMagick)
{
    const std::string path = Path("im.jpg");
    ThreeByTwo().SaveJpeg(path.c_str(), 95, TRUE);
    const std::optional<std::string> size = IdentifySize(path);
    if (!size)
        GTEST_SKIP() << "ImageMagick identify is not installed";
    EXPECT_EQ(*size, "3 2");
}

// The rows passed to MakePng run top-down, each led by filter byte 0, and the expected bytes are
// bottom-up with blue first.
TEST_F(ImageFilesTest, PngKindsLoadAsTheirPictures)
{
    // Entry 0 is red, 1 is blue and 2 is green. In the 4-bit case 0x21, 0x00 gives indices 2, 1,
    // 0: green, blue, red.
    const Bytes redBlue {255, 0, 0, 0, 0, 255, 0, 255, 0};
    const struct {
        const char* what;
        Bytes png;
        int width;
        // Ten 1-bit pixels take two bytes, and 0x80, 0x40 sets pixels 0 and 9. Loaded rows are 30
        // bytes padded to 32. Index 7 in a table of three reads black, as it does for BMP.
        Bytes dib;
    } cases[] = {
        // 10 × 2, 1 bit: top row pixels 0 and 9 blue, bottom row pixel 1 blue.
        {"1-bit palette", MakePng(10, 2, 1, 3, redBlue, {0, 0x80, 0x40, 0, 0x40, 0x00}), 10,
         {0, 0, 255, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255,
          0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0,
          255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255,
          0, 0, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0}},
        {"4-bit palette", MakePng(3, 1, 4, 3, redBlue, {0, 0x21, 0x00}), 3,
         {0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0}},
        {"8-bit palette, index past the table", MakePng(2, 1, 8, 3, redBlue, {0, 1, 7}), 2,
         {255, 0, 0, 0, 0, 0, 0, 0}},
        {"8-bit grey", MakePng(2, 1, 8, 0, {}, {0, 7, 250}), 2, {7, 7, 7, 250, 250, 250, 0, 0}},
        {"8-bit RGB", MakePng(1, 2, 8, 2, {}, {0, 1, 2, 3, 0, 4, 5, 6}), 1, {6, 5, 4, 0, 3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CImageBitmap image;
        ASSERT_EQ(image.LoadPng(Write("k.png", c.png).c_str()), 1);
        EXPECT_EQ(image.GetWidth(), c.width);
        EXPECT_EQ(image.DibBits(), c.dib);
    }
}

// The first five cases are proper PNG kinds that LoadPng does not take, though DecodePngImage
// reads RGB with alpha. The others are damaged or claim more than they hold.
TEST_F(ImageFilesTest, PngKindsNotReadAndHostileFilesGiveZeroAndKeepTheImage)
{
    const Bytes redBlue {255, 0, 0, 0, 0, 255};
    Bytes truncated = MakePng(2, 1, 8, 0, {}, {0, 7, 250});
    // Twenty bytes are the 12-byte end chunk, the CRC of the image data and its Adler-32, so the
    // pixel itself is still there but its checks are gone.
    truncated.resize(truncated.size() - 20);
    Bytes wrongSignature = MakePng(2, 1, 8, 0, {}, {0, 7, 250});
    wrongSignature[1] = 'Q';
    const struct {
        const char* what;
        // A 30000 × 30000 RGB picture would need about 2.7 GB, claimed here by a file of two row
        // bytes. The 4 × 4 grey image needs 4 × 5 = 20 row bytes and has 5.
        Bytes png;
    } cases[] = {
        {"16-bit RGB", MakePng(1, 1, 16, 2, {}, {0, 1, 2, 3, 4, 5, 6})},
        {"2-bit palette", MakePng(1, 1, 2, 3, redBlue, {0, 0})},
        {"grey with alpha", MakePng(1, 1, 8, 4, {}, {0, 1, 2})},
        {"RGB with alpha", MakePng(1, 1, 8, 6, {}, {0, 1, 2, 3, 4})},
        {"1-bit grey", MakePng(8, 1, 1, 0, {}, {0, 0xAA})},
        {"width beyond the limit", MakePng(100000, 1, 1, 3, redBlue, {0, 0})},
        {"height beyond the file", MakePng(30000, 30000, 8, 2, {}, {0, 0})},
        {"short image data", MakePng(4, 4, 8, 0, {}, {0, 1, 2, 3, 4})},
        {"palette image without a palette", MakePng(1, 1, 8, 3, {}, {0, 0})},
        {"truncated", truncated},
        {"wrong signature", wrongSignature},
        {"four bytes", Bytes {0x89, 'P', 'N', 'G'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CImageBitmap image = ThreeByTwo();
        EXPECT_EQ(image.LoadPng(Write("x.png", c.png).c_str()), 0);
        EXPECT_EQ(image.DibBits(), ThreeByTwo().DibBits());
    }
}

// Every picture kind the renderer takes as a texture, told by its bytes whatever its name, reads the same
// pixels; a damaged PNG and a file of no picture kind read nothing and leave the image as it was.
TEST_F(ImageFilesTest, LoadPictureFileReadsEachTextureKindByItsBytes)
{
    const CImageBitmap original = ThreeByTwo();
    ASSERT_EQ(original.SaveBmp(Path("p.bmp").c_str()), 1);
    ASSERT_EQ(original.SavePng(Path("p.png").c_str()), 1);
    ASSERT_EQ(original.SaveTiff(Path("p.tif").c_str()), 1);
    // The copies carry names that say nothing, or name the wrong kind, so only the leading bytes
    // can lead to the right loader.
    fs::copy_file(Path("p.png"), Path("png.tmp"));
    fs::copy_file(Path("p.tif"), Path("tiff.bmp.tmp"));
    for (const char* name : {"p.bmp", "p.png", "p.tif", "png.tmp", "tiff.bmp.tmp"}) {
        SCOPED_TRACE(name);
        CImageBitmap image;
        ASSERT_EQ(image.LoadPictureFile(Path(name).c_str(), 0, 0), 1);
        EXPECT_EQ(image.DibBits(), original.DibBits());
        // Loads over the picture already held, which also shows that a second load replaces the
        // first.
        ASSERT_EQ(image.LoadPictureFile(Path(name).c_str(), 6, 4), 1);
        EXPECT_EQ(image.GetWidth(), 6);
        EXPECT_EQ(image.GetHeight(), 4);
    }
    Bytes damaged = Read(Path("p.png"));
    // Half the file keeps the PNG signature, so the file is still taken for a PNG and fails only
    // while being read.
    damaged.resize(damaged.size() / 2);
    for (const std::string& path : {Write("damaged.png", damaged), Write("text.png", Bytes {'t', 'e', 'x', 't'}),
                                    Path("missing.png")}) {
        SCOPED_TRACE(path);
        CImageBitmap image = ThreeByTwo();
        EXPECT_EQ(image.LoadPictureFile(path.c_str(), 0, 0), 0);
        EXPECT_EQ(image.DibBits(), original.DibBits());
    }
}

// LoadImageFile knows fewer kinds than LoadPictureFile. A one-byte file is also too short for a
// signature, and after three refusals the bitmap is still empty.
TEST_F(ImageFilesTest, LoadImageFileDoesNotRecognisePng)
{
    CImageBitmap image;
    EXPECT_EQ(image.LoadImageFile(Write("k.png", MakePng(2, 1, 8, 0, {}, {0, 7, 250})).c_str(), 0, 0), 0);
    EXPECT_EQ(image.LoadImageFile(Write("one", Bytes {'B'}).c_str(), 0, 0), 0);
    EXPECT_EQ(image.LoadImageFile(Path("missing").c_str(), 0, 0), 0);
    EXPECT_TRUE(image.IsEmpty());
}

TEST_F(ImageFilesTest, SavedPngLoadsBackAndOpensInImageMagick)
{
    const std::string path = Path("w.png");
    ASSERT_EQ(ThreeByTwo().SavePng(path.c_str()), 1);
    CImageBitmap again;
    ASSERT_EQ(again.LoadPng(path.c_str()), 1);
    EXPECT_EQ(again.DibBits(), ThreeByTwo().DibBits());
    // The folder is not created on demand; saving into a missing one returns 0.
    EXPECT_EQ(ThreeByTwo().SavePng(Path("no/such/folder/w.png").c_str()), 0);
    // Asked last, so the round trip above is checked even where the tool is absent and the test is
    // skipped.
    const std::optional<std::string> size = IdentifySize(path);
    if (!size)
        GTEST_SKIP() << "ImageMagick identify is not installed";
    EXPECT_EQ(*size, "3 2");
}

// Each depth goes through the converter and is read back with libtiff directly. TIFF rows here are
// top-down in red, green, blue order, so both the row order and the byte order must be turned
// round.
TEST_F(ImageFilesTest, BmpFilesConvertToRgbTiffTopRowFirst)
{
    const struct {
        const char* what;
        // In the 1-bit case 0xA0 is 1, 0, 1 for the bottom row and 0x40 is 0, 1, 0 for the top. In
        // the 4-bit case 0xF0, 0x10 gives 15, 0, 1 at the top.
        Bytes bmp;
        Bytes top;      // RGB scanline 0
        Bytes bottom;   // RGB scanline 1
    } cases[] = {
        {"1 bit", MakeBmp({3, 2, 1, 0, Grades(2), {0xA0, 0, 0, 0, 0x40, 0, 0, 0}}),
         {0, 1, 2, 10, 11, 12, 0, 1, 2}, {10, 11, 12, 0, 1, 2, 10, 11, 12}},
        {"4 bits, no colour count", MakeBmp({3, 2, 4, 0, Grades(16), {0x12, 0x30, 0, 0, 0xF0, 0x10, 0, 0}}),
         {150, 151, 152, 0, 1, 2, 10, 11, 12}, {10, 11, 12, 20, 21, 22, 30, 31, 32}},
        {"8 bits, width 3", MakeBmp({3, 2, 8, 6, Grades(6), {0, 1, 2, 9, 3, 4, 5, 9}}),
         {30, 31, 32, 40, 41, 42, 50, 51, 52}, {0, 1, 2, 10, 11, 12, 20, 21, 22}},
        {"24 bits", MakeBmp({3, 2, 24, 0, {}, Bytes {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0,
                                                     11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0}}),
         {13, 12, 11, 16, 15, 14, 19, 18, 17}, {3, 2, 1, 6, 5, 4, 9, 8, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Path("t.tif");
        ASSERT_EQ(BmpFileToTiff(Write("t.bmp", c.bmp).c_str(), path.c_str()), 1);
        TIFF* tiff = TIFFOpen(path.c_str(), "r");
        ASSERT_TRUE(tiff);
        // TIFFGetField writes through untyped pointers, so width and height must be 32-bit and the
        // other fields 16-bit. They start at 0 so that a tag missing from the file fails its check
        // below.
        uint32_t width = 0, height = 0;
        uint16_t samples = 0, bits = 0, photometric = 0, planar = 0, orientation = 0, compression = 0;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
        TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
        TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
        TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
        TIFFGetField(tiff, TIFFTAG_PLANARCONFIG, &planar);
        TIFFGetField(tiff, TIFFTAG_ORIENTATION, &orientation);
        TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
        EXPECT_EQ(width, 3u);
        EXPECT_EQ(height, 2u);
        EXPECT_EQ(samples, 3);
        EXPECT_EQ(bits, 8);
        EXPECT_EQ(photometric, PHOTOMETRIC_RGB);
        EXPECT_EQ(planar, PLANARCONFIG_CONTIG);
        EXPECT_EQ(orientation, ORIENTATION_TOPLEFT);
        EXPECT_EQ(compression, COMPRESSION_NONE);
        // Three pixels of three samples; TIFF rows of 8-bit samples have no padding.
        Bytes row(9);
        ASSERT_EQ(TIFFReadScanline(tiff, row.data(), 0, 0), 1);
        EXPECT_EQ(row, c.top);
        ASSERT_EQ(TIFFReadScanline(tiff, row.data(), 1, 0), 1);
        EXPECT_EQ(row, c.bottom);
        // Closed before another program opens the same path, and before the next case writes over
        // it.
        TIFFClose(tiff);
        const std::optional<std::string> size = IdentifySize(path);
        // A missing tool only leaves out this check; skipping would drop the remaining cases.
        if (size) {
            EXPECT_EQ(*size, "3 2");
        }
    }
    const std::string bmp = Write("ok.bmp", MakeBmp({1, 1, 24, 0, {}, {1, 2, 3, 0}}));
    EXPECT_EQ(BmpFileToTiff(Path("none.bmp").c_str(), Path("n.tif").c_str()), 0);
    EXPECT_EQ(BmpFileToTiff(bmp.c_str(), Path("no/such/folder/n.tif").c_str()), 0);
    // A source that can't be read must not leave an empty output file behind.
    EXPECT_FALSE(fs::exists(Path("n.tif")));
}

}   // namespace

namespace {

// A TIFF made by libtiff itself: RGB or RGBA rows of 8-bit samples, top row first.
Bytes MakeTiff(int width, int height, int samples, const Bytes& rows, const std::string& path)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    // Compressed on purpose: the converter's own files are uncompressed, so this makes the decoder
    // handle a different kind.
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Without this tag libtiff would have a fourth sample of unknown meaning; it marks the sample
    // as alpha not multiplied into the colours.
    if (samples == 4) {
        const uint16_t kind = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &kind);
    }
    // TIFFWriteScanline takes a writable buffer, so each row is copied out of the const input.
    Bytes row(size_t(width) * samples);
    for (int y = 0; y < height; ++y) {
        std::copy_n(rows.begin() + ptrdiff_t(row.size()) * y, row.size(), row.begin());
        TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0);
    }
    // Closing writes the directory, so the file is complete only after this and must not be read
    // back earlier.
    TIFFClose(tiff);
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A 32-bit BMP, 2 × 1, stored blue, green, red, alpha; with bit fields after a 40-byte header when
// masks are given.
Bytes MakeBmp32(const Bytes& pixels, const std::vector<uint32_t>& masks)
{
    Bytes b = MakeBmp({2, 1, 32, 0, {}, {}, masks.empty() ? 0u : 3u});
    // Cuts the file to its 14 + 40 bytes of headers, so the masks and pixels are appended at known
    // places.
    b.resize(54);
    for (uint32_t mask : masks) {
        const size_t at = b.size();
        b.resize(at + 4);
        Put32(b, at, mask);
    }
    b.insert(b.end(), pixels.begin(), pixels.end());
    // Bytes 2 to 5 hold the file size, which is known only now that everything has been appended.
    Put32(b, 2, uint32_t(b.size()));
    return b;
}

}   // namespace

// Unlike the bitmap's loaders, the decoders work from memory, keep alpha and give unpadded rows
// with the top row first.
TEST_F(ImageFilesTest, DecodersGiveTopDownRowsOfEveryKind)
{
    const std::vector<uint32_t> standardMasks {0x00FF0000, 0x0000FF00, 0x000000FF};
    const struct {
        const char* what;
        // A 32-bit BMP gets four channels once a fourth byte is non-zero: 0 and 200 are kept as
        // alpha, whereas 0 and 0 are taken as unused and give three. Without that rule a picture
        // with unused bytes would come out fully transparent.
        Bytes file;
        BOOL (*decode)(const BYTE*, size_t, DecodedImage&);
        int width, height, channels;
        Bytes pixels;
    } cases[] = {
        {"24-bit BMP", MakeBmp({2, 2, 24, 0, {}, Bytes {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}}),
         DecodeBmpImage, 2, 2, 3, {9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}},
        {"1-bit BMP", MakeBmp({3, 1, 1, 0, Grades(2), {0x40, 0, 0, 0}}), DecodeBmpImage, 3, 1, 3,
         {0, 1, 2, 10, 11, 12, 0, 1, 2}},
        {"32-bit BMP with alpha", MakeBmp32({1, 2, 3, 0, 4, 5, 6, 200}, {}), DecodeBmpImage, 2, 1, 4,
         {3, 2, 1, 0, 6, 5, 4, 200}},
        {"32-bit BMP, reserved bytes 0", MakeBmp32({1, 2, 3, 0, 4, 5, 6, 0}, {}), DecodeBmpImage, 2, 1, 3,
         {3, 2, 1, 6, 5, 4}},
        {"32-bit BMP with bit fields", MakeBmp32({1, 2, 3, 255, 4, 5, 6, 9}, standardMasks), DecodeBmpImage, 2, 1,
         4, {3, 2, 1, 255, 6, 5, 4, 9}},
        {"palette PNG", MakePng(2, 1, 1, 3, {0, 0, 0, 250, 20, 30}, {0, 0x40}), DecodePngImage, 2, 1, 3,
         {0, 0, 0, 250, 20, 30}},
        {"grey PNG of 16-bit samples, rounded to 8", MakePng(2, 1, 16, 0, {}, {0, 1, 2, 0xFE, 0xFF}), DecodePngImage,
         2, 1, 3, {1, 1, 1, 254, 254, 254}},
        {"RGB PNG with alpha", MakePng(1, 1, 8, 6, {}, {0, 1, 2, 3, 4}), DecodePngImage, 1, 1, 4, {1, 2, 3, 4}},
        {"RGB TIFF", MakeTiff(2, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, Path("rgb.tif")), DecodeTiffImage,
         2, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"RGBA TIFF", MakeTiff(2, 1, 4, {1, 2, 3, 255, 200, 100, 50, 128}, Path("rgba.tif")), DecodeTiffImage, 2,
         1, 4, {1, 2, 3, 255, 200, 100, 50, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedImage image;
        ASSERT_EQ(c.decode(c.file.data(), c.file.size(), image), 1);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.channels, c.channels);
        // Fatal on a difference, so the loop below can't index past the decoded pixels.
        ASSERT_EQ(image.pixels.size(), c.pixels.size());
        for (size_t i = 0; i < c.pixels.size(); ++i)
            EXPECT_NEAR(image.pixels[i], c.pixels[i], 1) << i;
    }

    // The grey JPEG: columns 0-7 grey 50, 8-15 grey 200, spread to three channels.
    DecodedImage jpeg;
    ASSERT_EQ(DecodeJpegImage(kGreyJpeg.data(), kGreyJpeg.size(), jpeg), 1);
    ASSERT_EQ(jpeg.width * jpeg.height, 128);
    EXPECT_EQ(jpeg.channels, 3);
    EXPECT_NEAR(jpeg.pixels[0], 50, 2);
    EXPECT_EQ(jpeg.pixels[1], jpeg.pixels[0]);
    // Column 15 is the last of the first row and lies in the light half.
    EXPECT_NEAR(jpeg.pixels[15 * 3], 200, 2);
}

// The decoders report failure only by returning 0, in contrast to LoadJpeg, and write their output
// only on success.
TEST_F(ImageFilesTest, DecodersRefuseGarbledFilesQuietlyAndKeepTheirOutput)
{
    // Lives through the whole test, so a message from any of the cases is found at the end.
    CMessageRecorder messages;
    const Bytes tiff = MakeTiff(2, 2, 3, Bytes(12, 7), Path("ok.tif"));
    Bytes hugeTiff = tiff;
    // Width and height entries of the first directory claim 30000 × 30000 pixels.
    const uint32_t directory = uint32_t(tiff[4] | tiff[5] << 8 | tiff[6] << 16 | tiff[7] << 24);
    // A directory is a 16-bit entry count followed by entries of 12 bytes. These reads take the
    // low byte first; libtiff writes in the machine's own order, so the edit relies on a
    // little-endian machine.
    const int entries = tiff[directory] | tiff[directory + 1] << 8;
    for (int i = 0; i < entries; ++i) {
        const size_t at = directory + 2 + size_t(i) * 12;
        const int tag = hugeTiff[at] | hugeTiff[at + 1] << 8;
        if (tag == TIFFTAG_IMAGEWIDTH || tag == TIFFTAG_IMAGELENGTH) {
            // An entry's value is at offset 8. 0x30, 0x75 is 30000 low byte first, and the upper
            // bytes are already zero because the true size is 2.
            hugeTiff[at + 8] = 0x30;
            hugeTiff[at + 9] = 0x75;
        }
    }
    const struct {
        const char* what;
        // The 64 letters begin with II, a valid TIFF byte-order mark, but lack the number that
        // must follow. The other masks swap red and blue. The run-length file claims 2^30 pixels
        // from two bytes, and the JPEG ends inside its first Huffman table.
        Bytes file;
        BOOL (*decode)(const BYTE*, size_t, DecodedImage&);
    } cases[] = {
        {"TIFF cut short", Bytes(tiff.begin(), tiff.begin() + 12), DecodeTiffImage},
        {"TIFF far larger than its bytes", hugeTiff, DecodeTiffImage},
        {"no TIFF", Bytes(64, 'I'), DecodeTiffImage},
        {"32-bit BMP with other masks", MakeBmp32(Bytes(8, 1), {0xFF, 0xFF00, 0xFF0000}), DecodeBmpImage},
        {"16-bit BMP", MakeBmp({2, 1, 16, 0, {}, Bytes(4, 0)}), DecodeBmpImage},
        {"run-length BMP far larger than its bytes", MakeBmp({32768, 32768, 8, 2, {}, {0, 1}, 1}), DecodeBmpImage},
        {"JPEG cut short", Bytes(kGreyJpeg.begin(), kGreyJpeg.begin() + 100), DecodeJpegImage},
        {"empty JPEG", Bytes {}, DecodeJpegImage},
        {"PNG of 2-bit RGB samples, a depth RGB has not", MakePng(1, 1, 2, 2, {}, {0, 0}), DecodePngImage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedImage image;
        // A marker value: a decoder that touched its output before failing would change it.
        image.width = 9;
        EXPECT_EQ(c.decode(c.file.data(), c.file.size(), image), 0);
        EXPECT_EQ(image.width, 9);
    }
    EXPECT_TRUE(messages.Messages().empty());
}

// Each encoder's result goes back through the matching decoder and, where possible, to
// ImageMagick. Here pixels are unpadded RGB, top row first, on both sides.
TEST_F(ImageFilesTest, EncodedFilesDecodeBackAndOpenInImageMagick)
{
    // 3 × 2: red, green, blue over white, black, grey; JPEG, which blurs colour edges, gets one
    // colour over 16 × 16 pixels.
    const Bytes rgb {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
    Bytes orange;
    for (int i = 0; i < 256; ++i)
        orange.insert(orange.end(), {230, 120, 40});
    const struct {
        const char* name;
        BOOL (*encode)(const BYTE*, int, int, std::vector<BYTE>&);
        BOOL (*decode)(const BYTE*, size_t, DecodedImage&);
        // A reference, so rgb and orange must outlive the table, as they do in this function.
        const Bytes& picture;
        // Largest allowed difference per sample: 0 demands an exact return from BMP and TIFF, 3
        // allows for JPEG's loss.
        int width, height, tolerance;
    } cases[] = {
        {"e.bmp", EncodeBmpImage, DecodeBmpImage, rgb, 3, 2, 0},
        {"e.tif", EncodeTiffImage, DecodeTiffImage, rgb, 3, 2, 0},
        {"e.jpg", [](const BYTE* p, int w, int h, std::vector<BYTE>& f) { return EncodeJpegImage(p, w, h, 95, f); },
         DecodeJpegImage, orange, 16, 16, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> file;
        ASSERT_EQ(c.encode(c.picture.data(), c.width, c.height, file), 1);
        DecodedImage image;
        ASSERT_EQ(c.decode(file.data(), file.size(), image), 1);
        ASSERT_EQ(image.pixels.size(), c.picture.size());
        for (size_t i = 0; i < c.picture.size(); ++i)
            EXPECT_NEAR(image.pixels[i], c.picture[i], c.tolerance) << i;
        const std::optional<std::string> size = IdentifySize(Write(c.name, file));
        if (size) {
            EXPECT_EQ(*size, std::to_string(c.width) + " " + std::to_string(c.height));
        }
        EXPECT_EQ(c.encode(c.picture.data(), 0, 2, file), 0);
    }
}

// The decoder can shrink by 8, 4 or 2 while decoding, and picks the smallest result that is at
// least the size asked in both directions.
TEST(JpegScaledDecodeTest, SmallestScaleThatCoversTheSizeAsked)
{
    std::vector<BYTE> rgb(size_t(400) * 300 * 3, 200);
    std::vector<BYTE> file;
    ASSERT_TRUE(EncodeJpegImage(rgb.data(), 400, 300, 90, file));
    struct Case {
        int minWidth, minHeight, width, height;
    };
    // From 400 × 300 the choices are 50 × 38 (37.5 rounded up), 100 × 75, 200 × 150 and full size.
    // Asking for 60 × 30 rules out 50 by width alone, and 128 × 128 rules out 100 × 75. A request
    // of 0 × 0 means full size, not the smallest.
    const Case cases[] = {
        {50, 30, 50, 38}, {60, 30, 100, 75}, {128, 128, 200, 150}, {300, 200, 400, 300}, {0, 0, 400, 300},
    };
    for (const Case& c : cases) {
        DecodedImage image;
        ASSERT_TRUE(DecodeJpegImageAtLeast(file.data(), file.size(), c.minWidth, c.minHeight, image));
        EXPECT_EQ(image.width, c.width) << c.minWidth;
        EXPECT_EQ(image.height, c.height) << c.minWidth;
        EXPECT_EQ(image.pixels.size(), size_t(c.width) * c.height * 3);
    }
}
