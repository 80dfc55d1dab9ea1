// Previews: bitmaps loaded from a file position and shrunk by the box filter that leaves the key colour out,
// what the loader refuses, fitting and turning bitmaps, and the thumbnails of drawing and parts files.
#include "2D/PreviewBitmaps.h"

#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Parts.h"
#include "2D/DrawingFile.h"
#include "DrawingPreview.h"
#include "EntityTesting.h"
#include "MemFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace entitytest;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

using Painter = std::function<COLORREF(int x, int y)>;   // y from the top

// A 40-byte info header of a picture.
Bytes InfoHeader(int width, int height, int bitCount, std::uint32_t compression = 0, std::uint32_t imageSize = 0,
                 std::uint32_t colours = 0)
{
    // The fields add up to the 40 bytes that the first one announces: three of 4, two of 2 and six
    // of 4. A positive height means that the rows are stored from the bottom up.
    return Cat({Le32(40), Le32(std::uint32_t(width)), Le32(std::uint32_t(height)), Le16(1), Le16(unsigned(bitCount)),
                Le32(compression), Le32(imageSize), Le32(0), Le32(0), Le32(colours), Le32(0)});
}

// 24-bit rows from the bottom, as the thumbnail record holds them.
Bytes Rows24(int width, int height, const Painter& paint)
{
    Bytes rows;
    // Rows of a bitmap are padded to a multiple of 4 bytes: 2 pixels take 6 bytes and give a
    // stride of 8, while 320 pixels take 960 and need no padding.
    const std::size_t stride = (std::size_t(width) * 3 + 3) / 4 * 4;
    // Counting down puts the bottom row first in the data, yet the painter still gets y measured
    // from the top.
    for (int row = height - 1; row >= 0; --row) {
        Bytes line(stride, 0);
        for (int x = 0; x < width; ++x) {
            const COLORREF colour = paint(x, row);
            // Pixels are stored blue, green, red, the reverse of the order in which RGB takes
            // them.
            line[std::size_t(x) * 3] = GetBValue(colour);
            line[std::size_t(x) * 3 + 1] = GetGValue(colour);
            line[std::size_t(x) * 3 + 2] = GetRValue(colour);
        }
        rows = Cat({rows, line});
    }
    return rows;
}

// Reads the whole bitmap as 4-byte pixels with the top row first, so it fits 32-bit bitmaps only,
// and x and y must lie inside the picture.
COLORREF PixelOf(CBitmap& bitmap, int x, int y)
{
    BITMAP info;
    bitmap.GetBitmap(&info);
    std::vector<BYTE> bits(std::size_t(info.bmWidth) * std::size_t(info.bmHeight) * 4);
    bitmap.GetBitmapBits(DWORD(bits.size()), bits.data());
    const BYTE* p = &bits[(std::size_t(y) * std::size_t(info.bmWidth) + std::size_t(x)) * 4];
    return RGB(p[2], p[1], p[0]);
}

CSize SizeOf(CBitmap& bitmap)
{
    BITMAP info;
    bitmap.GetBitmap(&info);
    return CSize(info.bmWidth, info.bmHeight);
}

std::unique_ptr<CBitmap> Load(Bytes bytes, const CSize* pSize, COLORREF key = kWhite, ULONGLONG at = 0)
{
    // The memory file works on the vector's own storage. The vector is a by-value parameter, so it
    // stays alive until the load has finished.
    CMemFile file(bytes.data(), UINT(bytes.size()));
    return LoadScaledDib(file, at, pSize, key);
}

// Left half red, right half blue: the thumbnail of a drawing.
COLORREF Halves(int x, int y, int width)
{
    // For a width of 320, columns 0 to 159 are red and 160 to 319 are blue.
    return x < width / 2 ? kRed : kBlue;
}

TEST(PreviewBitmaps, ThumbnailShrinksToTheRequestedSizeOnly)
{
    const Bytes thumbnail = Cat({InfoHeader(320, 240, 24), Rows24(320, 240, [](int x, int y) { return Halves(x, y, 320); })});
    const CSize small(160, 120);
    std::unique_ptr<CBitmap> shrunk = Load(thumbnail, &small);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(SizeOf(*shrunk), small);
    // Both samples stand well away from the seam at column 80, where a box could cover both
    // colours.
    EXPECT_EQ(PixelOf(*shrunk, 10, 10), kRed);
    EXPECT_EQ(PixelOf(*shrunk, 150, 100), kBlue);
    // A box larger than the picture leaves it at 320 × 240, as the loader shrinks but does not
    // enlarge.
    const CSize large(400, 300);
    std::unique_ptr<CBitmap> kept = Load(thumbnail, &large);
    ASSERT_TRUE(kept);
    EXPECT_EQ(SizeOf(*kept), CSize(320, 240));
    // The ratios are 100 / 320 = 0.3125 and 300 / 240 = 1.25. The smaller one keeps the
    // proportions inside the box: 320 × 0.3125 = 100 and 240 × 0.3125 = 75.
    const CSize tall(100, 300);
    EXPECT_EQ(SizeOf(*Load(thumbnail, &tall)), CSize(100, 75)) << "the smaller ratio wins";
}

TEST(PreviewBitmaps, KeyColourNeverTints)
{
    // Every other pixel white: averages take the red ones alone.
    const Bytes picture = Cat({InfoHeader(4, 2, 24), Rows24(4, 2, [](int x, int) { return x % 2 ? kWhite : kRed; })});
    // Going from 4 × 2 to 2 × 1 gives each result pixel a box of 2 × 2, holding two red and two
    // white pixels. A plain average would be pink.
    const CSize half(2, 1);
    std::unique_ptr<CBitmap> shrunk = Load(picture, &half);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(PixelOf(*shrunk, 0, 0), kRed);
    EXPECT_EQ(PixelOf(*shrunk, 1, 0), kRed);
    // Here no box has a pixel left to average once the key colour is taken out, so the result has
    // to fall back to the key itself.
    const Bytes white = Cat({InfoHeader(4, 2, 24), Rows24(4, 2, [](int, int) { return kWhite; })});
    EXPECT_EQ(PixelOf(*Load(white, &half), 0, 0), kWhite) << "all key colour stays the key colour";
}

TEST(PreviewBitmaps, FormsOfBitmaps)
{
    // A file header whose pixel offset skips a gap, a core header with three-byte table entries, and
    // run-length data, which keep their size.
    const Bytes rows = Rows24(2, 1, [](int x, int) { return x ? kBlue : kRed; });
    // The offset is 14 bytes of file header, 40 of info header and 4 of gap, 58 in all. A loader
    // that took the pixels straight after the headers would read the four 9s as colour.
    const Bytes withFileHeader = Cat({B({'B', 'M'}), Le32(0), Le32(0), Le32(14 + 40 + 4), InfoHeader(2, 1, 24),
                                      B({9, 9, 9, 9}), rows});
    std::unique_ptr<CBitmap> fromFile = Load(withFileHeader, nullptr);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(PixelOf(*fromFile, 1, 0), kBlue);

    // The core header is 12 bytes: its size, then width, height, planes and bits of 2 bytes each.
    // Eight bits a pixel call for 256 table entries, the two set here and 254 black ones. The row
    // holds indexes 1 and 0 and two bytes of padding.
    const Bytes core = Cat({Le32(12), Le16(2), Le16(1), Le16(1), Le16(8), B({0, 0, 255}), B({255, 0, 0}),
                            Bytes(254 * 3, 0), B({1, 0, 0, 0})});
    std::unique_ptr<CBitmap> fromCore = Load(core, nullptr);
    ASSERT_TRUE(fromCore);
    EXPECT_EQ(PixelOf(*fromCore, 0, 0), kBlue) << "entry 1 of the table";
    EXPECT_EQ(PixelOf(*fromCore, 1, 0), kRed) << "entry 0";

    // After an info header the table entries take four bytes, again blue first: entry 0 is red and
    // entry 1 is blue.
    const Bytes table = Cat({B({0, 0, 255, 0}), B({255, 0, 0, 0})});
    // The pair 4, 1 repeats entry 1 four times; 0, 0 ends a row and 0, 1 ends the picture. The
    // first row stored is the bottom one, so blue is expected at y 1 and red at y 0.
    const Bytes runs = B({4, 1, 0, 0, 4, 0, 0, 1});   // a row of entry 1, a row of entry 0, the end
    const Bytes runLength = Cat({InfoHeader(4, 2, 8, 1, std::uint32_t(runs.size()), 2), table, runs});
    // Half the picture's size, which would shrink an uncompressed bitmap; the run-length one has
    // to come back as 4 × 2.
    const CSize smaller(2, 1);
    std::unique_ptr<CBitmap> fromRuns = Load(runLength, &smaller);
    ASSERT_TRUE(fromRuns);
    EXPECT_EQ(SizeOf(*fromRuns), CSize(4, 2));
    EXPECT_EQ(PixelOf(*fromRuns, 3, 1), kBlue) << "the bottom row";
    EXPECT_EQ(PixelOf(*fromRuns, 3, 0), kRed) << "the top row";

    // The low five bits of the 16-bit value 0x001F are all set, and full blue must widen from 31
    // to 255. The two zero bytes after it pad the row to four.
    const Bytes sixteen = Cat({InfoHeader(1, 1, 16), B({0x1F, 0x00, 0, 0})});
    EXPECT_EQ(PixelOf(*Load(sixteen, nullptr), 0, 0), kBlue) << "five bits of blue";
}

TEST(PreviewBitmaps, RefusedBitmaps)
{
    // Enough for a 1 × 1 picture, whose padded row takes 4 bytes. The 10 × 10 picture needs rows
    // of 32 bytes, 320 in all, and so runs past the end.
    const Bytes pixels(64, 0);
    // The 300-colour table is present in full, 1200 of its 1300 bytes, so it is the count that
    // exceeds what 8 bits can index and not a lack of data. The file header's offset of 5000 lies
    // far beyond the 118 bytes given.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"header of 20 bytes", Cat({Le32(20), Bytes(60, 0)})},
        {"width 0", Cat({InfoHeader(0, 1, 24), pixels})},
        {"height 16385", Cat({InfoHeader(1, 16385, 24), pixels})},
        {"two bits a pixel", Cat({InfoHeader(1, 1, 2), pixels})},
        {"a table of 300 colours", Cat({InfoHeader(1, 1, 8, 0, 0, 300), Bytes(1300, 0)})},
        {"pixels past the end", Cat({InfoHeader(10, 10, 24), pixels})},
        {"a file header pointing past the end", Cat({B({'B', 'M'}), Le32(0), Le32(0), Le32(5000), InfoHeader(1, 1, 24),
                                                     pixels})},
        {"nothing", Bytes()},
    };
    for (const auto& c : cases) EXPECT_FALSE(Load(c.bytes, nullptr)) << c.what;
    // The data is 104 bytes long, so nothing can be read at position 1000.
    EXPECT_FALSE(Load(Cat({InfoHeader(1, 1, 24), pixels}), nullptr, kWhite, 1000)) << "a position past the file";
}

TEST(PreviewBitmaps, TurnFitAndDraw)
{
    CBitmap source;
    // CreateBitmap takes the rows from the top, four bytes a pixel with blue first, so the upper
    // row is red and the lower one blue.
    const BYTE bits[2 * 3 * 4] = {0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0,      // red, red, red
                                  255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};   // blue, blue, blue
    ASSERT_TRUE(source.CreateBitmap(3, 2, 1, 32, bits));
    CBitmap turned;
    // The turn is counter-clockwise: pixel (x, y) of a picture 3 wide goes to (y, 2 - x), so (0,
    // 0) lands on (0, 2) and (2, 1) on (1, 0).
    ASSERT_TRUE(RotateBitmap90(&source, &turned));
    EXPECT_EQ(SizeOf(turned), CSize(2, 3));
    EXPECT_EQ(PixelOf(turned, 0, 2), kRed) << "column 0 of row 0 goes to row 2";
    EXPECT_EQ(PixelOf(turned, 1, 0), kBlue) << "the last column of row 1 goes to row 0, column 1";

    CBitmap fitted;
    // The scale is the smaller of 12 / 3 and 12 / 2, so 4, and the picture becomes 12 × 8. Two
    // background rows remain above and two below; red fills rows 2 to 5 and blue rows 6 to 9.
    ASSERT_TRUE(MakeFittedBitmap(&source, &fitted, CSize(12, 12), TRUE, FALSE, RGB(0x70, 0x70, 0x70)));
    EXPECT_EQ(SizeOf(fitted), CSize(12, 12));
    EXPECT_EQ(PixelOf(fitted, 6, 0), RGB(0x70, 0x70, 0x70)) << "above the fitted picture";
    EXPECT_EQ(PixelOf(fitted, 6, 3), kRed) << "the picture centred, 12 by 8";
    EXPECT_EQ(PixelOf(fitted, 6, 8), kBlue);
}

using FilePreview = TempFolderTest;

// Draws the left half of the sheet red and the right half blue, rows from the bottom; a portrait sheet
// turned clockwise as the renderers give it (its left half on the picture's upper rows).
QdwThumbnailRenderer HalvesRenderer()
{
    return [](int width, int height) {
        const bool turned = width < height;
        // A sheet of 240 × 320 is stored as 320 × 240: its width becomes the number of rows and
        // its height the length of a row.
        const int storedWidth = turned ? height : width, storedHeight = turned ? width : height;
        std::vector<BYTE> pixels;
        for (int row = 0; row < storedHeight; ++row)
            for (int x = 0; x < storedWidth; ++x) {
                // Rows run from the bottom, so for a turned sheet 240 wide row 0 shows sheet
                // column 239, blue, and the top row 239 shows column 0, red.
                const COLORREF colour = turned ? Halves(width - 1 - row, 0, width) : Halves(x, row, width);
                pixels.insert(pixels.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour)});
            }
        return pixels;
    };
}

TEST_F(FilePreview, DrawingOnPortraitPaperComesTurned)
{
    for (const bool bPortrait : {false, true}) {
        CDR2D_Kernel drawing;
        drawing.AddDrawLayer(new CDR2D_Layer(0, "0", 0), 1);
        drawing.SetPaperWidth(bPortrait ? 210 : 297);
        drawing.SetPaperHeight(bPortrait ? 297 : 210);
        const std::string path = Path(bPortrait ? "portrait.qdw" : "landscape.qdw");
        CString message;
        ASSERT_EQ(WriteQdwFile(path.c_str(), drawing, QdwFileForm::compound, HalvesRenderer(), message),
                  QdwWriteResult::written);
        // A fresh kernel that knows only the path, so the paper size checked below has to come
        // from the file.
        CDR2D_Kernel preview;
        preview.SetPathName(path);
        std::unique_ptr<CBitmap> bitmap = ReadQdwPreview(preview, 160, 120);
        ASSERT_TRUE(bitmap) << path;
        EXPECT_EQ(SizeOf(*bitmap), CSize(160, 120));
        // Upright, the thumbnail is 240 × 320, and 120 / 320 brings it to 90 × 120. It covers
        // columns 35 to 124 with its seam at 80, so column 10 is margin, 60 is red and 100 is
        // blue.
        if (bPortrait) {
            // The 320 × 240 thumbnail turned back upright, fitted into 160 × 120 with grey beside it.
            EXPECT_DOUBLE_EQ(preview.GetPaperHeight(), 297.0) << "the drawing information was read";
            EXPECT_EQ(PixelOf(*bitmap, 10, 60), RGB(0x70, 0x70, 0x70));
            EXPECT_EQ(PixelOf(*bitmap, 60, 60), kRed) << "the sheet's left half on the left again";
            EXPECT_EQ(PixelOf(*bitmap, 100, 60), kBlue);
        } else {
            EXPECT_EQ(PixelOf(*bitmap, 10, 60), kRed);
            EXPECT_EQ(PixelOf(*bitmap, 150, 60), kBlue);
        }
    }
}

TEST_F(FilePreview, TurnedThumbnailLeavesGreyMargins)
{
    CDR2D_Kernel drawing;
    drawing.AddDrawLayer(new CDR2D_Layer(0, "0", 0), 1);
    drawing.SetPaperWidth(210);
    drawing.SetPaperHeight(297);
    const std::string path = Path("portrait.qdw");
    CString message;
    WriteQdwFile(path.c_str(), drawing, QdwFileForm::compound, HalvesRenderer(), message);
    CDR2D_Kernel preview;
    preview.SetPathName(path);
    // A box of 2 to 1 makes the margins wider: 100 / 320 scales the upright picture to 75 × 100,
    // which leaves about 62 grey columns on each side and puts the seam near column 100.
    std::unique_ptr<CBitmap> bitmap = ReadQdwPreview(preview, 200, 100);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(SizeOf(*bitmap), CSize(200, 100));
    EXPECT_EQ(PixelOf(*bitmap, 5, 50), RGB(0x70, 0x70, 0x70)) << "beside the 75 × 100 picture";
    EXPECT_EQ(PixelOf(*bitmap, 80, 50), kRed);
    EXPECT_EQ(PixelOf(*bitmap, 120, 50), kBlue);
}

TEST_F(FilePreview, WithoutThumbnailThereIsNoPreview)
{
    CDR2D_Kernel drawing;
    drawing.AddDrawLayer(new CDR2D_Layer(0, "0", 0), 1);
    const std::string path = Path("empty.qdw");
    CString message;
    // An empty renderer is allowed: the write succeeds and the thumbnail record stays empty.
    ASSERT_EQ(WriteQdwFile(path.c_str(), drawing, QdwFileForm::compound, {}, message), QdwWriteResult::written);
    CDR2D_Kernel preview;
    preview.SetPathName(path);
    EXPECT_FALSE(ReadQdwPreview(preview, 160, 120)) << "record 6 of length 0";
    // A file that cannot be opened gives the same null result as one without a thumbnail, so a
    // caller need not tell them apart.
    preview.SetPathName(Path("missing.qdw"));
    EXPECT_FALSE(ReadQdwPreview(preview, 160, 120));
}

TEST_F(FilePreview, PartsThumbnail)
{
    CDR2D_Parts part;
    part.SetPathName(Path("p.qdp"));
    part.AddDrawLayer(new CDR2D_Layer(0, "0", 0), 1);
    // The sheet is higher than wide, which for a drawing would bring a turn and grey margins. For
    // parts, column 10 must already be red and the picture must fill the box.
    part.SetPaperWidth(100);
    part.SetPaperHeight(200);
    part.m_strSecondText = "二";
    CString message;
    // Save takes no path; it writes to the one set on the part above.
    ASSERT_EQ(part.Save(HalvesRenderer(), message), QdwWriteResult::written);
    CDR2D_Parts preview;
    preview.SetPathName(part.GetPathName());
    std::unique_ptr<CBitmap> bitmap = preview.ReadPreview(160, 120);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(SizeOf(*bitmap), CSize(160, 120)) << "parts are never turned";
    EXPECT_EQ(PixelOf(*bitmap, 10, 60), kRed);
    // Reading the preview also fills in the part's texts, so this fresh object has them without a
    // full load.
    EXPECT_EQ(preview.m_strSecondText, "二") << "the parts information was read";
}

}  // namespace
