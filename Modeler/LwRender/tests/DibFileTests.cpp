// BMP files held whole: pixels of every depth read back, key masks, and files that are refused.
#include "BridgeFixture.h"

#include "DibFile.h"

namespace {

using DibFile = BridgeTest;

// A 2 × 2 picture of 1 bit: black, white / white, black (rows bottom-up, padded to 4 bytes).
std::vector<BYTE> OneBitBmp()
{
    // Entry 0 is black and entry 1 is white, so a set bit means white.
    const std::vector<BYTE> table = {0, 0, 0, 0, 255, 255, 255, 0};
    // The highest bit is the leftmost pixel. 0x40 starts with the bits 01, black then white, for
    // the bottom row; 0x80 starts with 10, white then black, for the top row.
    const std::vector<BYTE> rows = {0x40, 0, 0, 0, 0x80, 0, 0, 0};
    return BmpBytes(2, 2, 1, table, rows);
}

// A 3 × 2 picture of 24 bits: bottom row red, green, blue; top row white, key (1, 2, 3), black.
std::vector<BYTE> TrueColourBmp()
{
    // Each pixel is stored blue, green, red, so 0, 0, 255 is red and 3, 2, 1 is RGB(1, 2, 3).
    // Three pixels take 9 bytes and three zeros pad the row to 12.
    const std::vector<BYTE> rows = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                                    255, 255, 255, 3, 2, 1, 0, 0, 0, 0, 0, 0};
    return BmpBytes(3, 2, 24, {}, rows);
}

TEST_F(DibFile, PixelsAreReadByDepthWithRowsFromTheTop)
{
    WriteBytes(Path("one.bmp"), OneBitBmp());
    CDibFile oneBit;
    ASSERT_EQ(oneBit.Load(Path("one.bmp").c_str()), 1);
    EXPECT_EQ(oneBit.GetPixel(0, 0), RGB(255, 255, 255)) << "the top row is the file's last";
    EXPECT_EQ(oneBit.GetPixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(oneBit.GetPixel(0, 1), RGB(0, 0, 0));
    EXPECT_EQ(oneBit.GetPixel(1, 1), RGB(255, 255, 255));
    // Column 2 is one past the last column and row -1 is above the first. Both give 0, which is
    // also the value of black, so a caller can't tell them apart by the result.
    EXPECT_EQ(oneBit.GetPixel(2, 0), 0u);
    EXPECT_EQ(oneBit.GetPixel(0, -1), 0u);

    // 4 bits: the high nibble for even columns.
    const std::vector<BYTE> table = {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0};
    // The byte 0x21 holds index 2 for column 0 and index 1 for column 1. Entry 2 is 0, 255, 0 in
    // blue, green, red order, so green; entry 1 is 0, 0, 255, so red.
    WriteBytes(Path("four.bmp"), BmpBytes(2, 1, 4, table, {0x21, 0, 0, 0}));
    CDibFile fourBit;
    ASSERT_EQ(fourBit.Load(Path("four.bmp").c_str()), 1);
    EXPECT_EQ(fourBit.GetPixel(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(fourBit.GetPixel(1, 0), RGB(255, 0, 0));

    WriteBytes(Path("true.bmp"), TrueColourBmp());
    CDibFile trueColour;
    ASSERT_EQ(trueColour.Load(Path("true.bmp").c_str()), 1);
    EXPECT_EQ(trueColour.GetPixel(0, 1), RGB(255, 0, 0));
    EXPECT_EQ(trueColour.GetPixel(2, 1), RGB(0, 0, 255));
    EXPECT_EQ(trueColour.GetPixel(1, 0), RGB(1, 2, 3));
}

TEST_F(DibFile, AKeyMaskTurnsTheKeyColourBlackAndEverythingElseWhite)
{
    WriteBytes(Path("true.bmp"), TrueColourBmp());
    CDibFile picture;
    EXPECT_EQ(picture.MakeKeyMask(RGB(1, 2, 3)), 0) << "nothing held";
    ASSERT_EQ(picture.Load(Path("true.bmp").c_str()), 1);
    ASSERT_EQ(picture.MakeKeyMask(RGB(1, 2, 3)), 1);
    EXPECT_EQ(picture.GetPixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(picture.GetPixel(2, 0), RGB(255, 255, 255)) << "black is not the key";
    EXPECT_EQ(picture.GetPixel(0, 1), RGB(255, 255, 255));

    // With a colour table the entries change.
    WriteBytes(Path("one.bmp"), OneBitBmp());
    ASSERT_EQ(picture.Load(Path("one.bmp").c_str()), 1);
    // White is the key here, so the white entry turns black and the black one white. The pixel
    // indices stay as they were, and the picture comes out inverted.
    ASSERT_EQ(picture.MakeKeyMask(RGB(255, 255, 255)), 1);
    EXPECT_EQ(picture.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(picture.GetPixel(1, 0), RGB(255, 255, 255));
}

TEST_F(DibFile, ASavedFileIsTheFileThatWasRead)
{
    // One picture has a colour table and one has none. The whole file is compared, so headers,
    // table and row padding must all survive the round trip.
    for (const auto& bytes : {OneBitBmp(), TrueColourBmp()}) {
        WriteBytes(Path("in.bmp"), bytes);
        CDibFile picture;
        ASSERT_EQ(picture.Load(Path("in.bmp").c_str()), 1);
        ASSERT_EQ(picture.Save(Path("out.bmp").c_str()), 1);
        EXPECT_EQ(ReadBytes(Path("out.bmp")), bytes);
    }
    CDibFile picture;
    // The file is still there from the last pass of the loop, the 24-bit picture.
    ASSERT_EQ(picture.Load(Path("in.bmp").c_str()), 1);
    EXPECT_EQ(picture.Save(Path("no/such/folder/out.bmp").c_str()), 0) << "a file that cannot be made";
    picture.Free();
    EXPECT_EQ(picture.Save(Path("empty.bmp").c_str()), 0) << "nothing held";
}

TEST_F(DibFile, FilesThatDoNotHoldWhatTheirHeadersSayAreRefused)
{
    const std::vector<BYTE> good = TrueColourBmp();
    // Copies the good file and changes a single byte, so each such case breaks one header field
    // only.
    const auto with = [&](std::size_t at, BYTE value) {
        std::vector<BYTE> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    // The good file is 78 bytes: 54 of headers and 24 of pixels. Byte 15 makes the info header 40
    // + 0x1000 = 4136 bytes long, width 200 needs 600 bytes a row, and byte 47 makes the colour
    // count 2 * 256 = 512. Cutting 5 bytes takes the last row's 3 padding bytes and 2 bytes of a
    // real pixel.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"no BM", with(1, 'X')},
        {"only the file header", std::vector<BYTE>(good.begin(), good.begin() + 14)},
        {"pixels cut short", std::vector<BYTE>(good.begin(), good.end() - 5)},
        {"2 bits a pixel", with(28, 2)},
        {"compressed", with(30, 1)},
        {"an info header longer than the file", with(15, 0x10)},
        {"a width beyond the pixels", with(18, 200)},
        {"a table of more than 256 colours", with(47, 2)},
    };
    for (const Case& c : cases) {
        WriteBytes(Path("bad.bmp"), c.bytes);
        CDibFile picture;
        WriteBytes(Path("good.bmp"), good);
        // A good picture is loaded first, so the checks after the refusal show that a failed Load
        // empties the object instead of keeping the old pixels.
        ASSERT_EQ(picture.Load(Path("good.bmp").c_str()), 1);
        EXPECT_EQ(picture.Load(Path("bad.bmp").c_str()), 0) << c.what;
        EXPECT_TRUE(picture.IsEmpty()) << c.what << ": the picture read before is gone";
        EXPECT_EQ(picture.GetPixel(0, 0), 0u) << c.what;
    }
    CDibFile missing;
    EXPECT_EQ(missing.Load(Path("missing.bmp").c_str()), 0);
}

}  // namespace
