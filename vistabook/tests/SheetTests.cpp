// What the sheets list and where: display kinds, preview bitmaps, picture fitting and the cells.
#include "DisplayKinds.h"
#include "FileAttributes.h"
#include "PictureFit.h"
#include "SettingsFile.h"
#include "SheetLayout.h"
#include "VistabookFixture.h"

namespace {

class SheetTests : public VistabookFixture {};

TEST_F(SheetTests, FilesShownByKindPreviewAndAttributes)
{
    const std::filesystem::path folder = Root() / "p";
    std::filesystem::create_directories(folder);
    // A.WJB is the preview of A.WJL and d.wjb that of d.qdw, so neither is listed, while B.WJB has
    // no drawing and is. p.csv bears the folder's name, as a project's own record does.
    for (const char* name : {"A.WJL", "A.WJB", "B.WJB", "memo.txt", "Photo.PNG", "p.csv", "d.qdw", "d.wjb", "h.png"})
        WriteFile(folder / name, "x");
    SetFileAttributes((folder / "h.png").c_str(), FILE_ATTRIBUTE_HIDDEN);
    AppState().CurrentProjectFolder = "p";

    struct Case {
        const char* mask;
        unsigned bits;
        std::vector<std::string> shown;
    };
    // Each mask bit switches one kind, lowest bit first. 127 clears the eighth bit, the one for
    // all other files, which drops MEMO.TXT and B.WJB; 5 is bits 0 and 2, .wjl and .png. The pick
    // bits narrow the result further, even when the mask allows everything.
    const Case cases[] = {
        {"255", 0, {"A.WJL", "B.WJB", "D.QDW", "MEMO.TXT", "PHOTO.PNG"}},
        {"127", 0, {"A.WJL", "D.QDW", "PHOTO.PNG"}},
        {"5", 0, {"A.WJL", "PHOTO.PNG"}},
        {"255", kPickPng | kPickWjl, {"A.WJL", "PHOTO.PNG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        WriteIniValue("Vistabook", "DispExValue", c.mask);
        const DisplayKinds kinds = LoadDisplayKinds(true);
        std::vector<std::string> shown;
        // The names are given in the order in which the expected lists hold them, because the
        // vectors are compared element by element.
        for (const char* name : {"A.WJL", "A.WJB", "B.WJB", "d.qdw", "d.wjb", "h.png", "memo.txt", "p.csv", "Photo.PNG"}) {
            CString upper = name;
            // The call changes the name it is given to upper case, so it must come before the
            // push: "d.qdw" is listed as "D.QDW".
            if (IsFileShown(c.bits, (folder.string() + "/").c_str(), upper, kinds)) shown.push_back(upper);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(DisplayKindTests, EntriesPastTheMaskAreNeverShown)
{
    CString list;
    // Forty entries with separators only between them; one at the end could count as a further
    // entry.
    for (int i = 0; i < 40; ++i) list += ".e" + std::to_string(i) + (i < 39 ? "/" : "");
    // The mask has all 32 bits set, so entry 31 is the last with a bit of its own. Entries 32 to
    // 39 stay in the list but count as switched off.
    const DisplayKinds kinds = ParseDisplayKinds(list, "4294967295", true);
    ASSERT_EQ(kinds.shown.size(), 40u);
    EXPECT_TRUE(kinds.shown[31]);
    EXPECT_FALSE(kinds.shown[32]);
    EXPECT_FALSE(MatchDisplayKind("x.e35", kinds));
    EXPECT_TRUE(MatchDisplayKind("X.E31", kinds));
}

TEST(PictureFitTests, FittedSizes)
{
    struct Case {
        int boxHeight, boxWidth, pictureHeight, pictureWidth, height, width;
    };
    // The smaller of the two ratios scales both sides: 128/400 is 0.32, and 300 times 0.32 gives
    // 96. Small pictures are enlarged too, 50 by 100 to 100 by 200. Height comes before width
    // throughout.
    const Case cases[] = {
        {100, 100, 100, 400, 25, 100}, {100, 100, 400, 100, 100, 25}, {100, 200, 50, 100, 100, 200},
        {128, 128, 300, 400, 96, 128},
    };
    for (const Case& c : cases) {
        int height = 0, width = 0;
        FitSize(c.boxHeight, c.boxWidth, c.pictureHeight, c.pictureWidth, height, width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(width, c.width);
    }
    // Halves round to the even neighbour: 37.5 becomes 38, 36.5 becomes 36.
    EXPECT_EQ(Nearest((100 - 25) / 2.0), 38);
    EXPECT_EQ(Nearest(36.5), 36);
}

TEST_F(SheetTests, PreviewPathsAndBitmapSizes)
{
    const std::filesystem::path folder = Root();
    WriteFile(folder / "a.wjl", "x");
    WriteFile(folder / "a.WJB", "BM");
    WriteFile(folder / "b.QDW", "x");
    const std::string base = folder.string() + "/";
    // The bitmap is found although its extension is in upper case and the drawing's is not.
    EXPECT_EQ(GetPreviewPath((base + "a.wjl").c_str(), true), base + "a.WJB");
    // b.QDW has no bitmap on disk. With true the drawing's own path comes back, with false the
    // path its bitmap would have.
    EXPECT_EQ(GetPreviewPath((base + "b.QDW").c_str(), true), base + "b.QDW");
    EXPECT_EQ(GetPreviewPath((base + "b.QDW").c_str(), false), base + "b.WJB");
    EXPECT_EQ(GetPreviewPath((base + "c.png").c_str(), true), base + "c.png");

    // A BMP starts with a 14-byte file header and a 40-byte info header. Width is at offset 18 and
    // height at 22, low byte first, so one byte each is enough for 44 and 3.
    std::string header(54, '\0');
    header[0] = 'B', header[1] = 'M', header[18] = 44, header[22] = 3;
    WriteFile(folder / "s.bmp", header);
    header[0] = 'X';
    WriteFile(folder / "n.bmp", header);
    // Starting at -1 shows that the sizes are really written, also when a file with a wrong
    // signature or a missing file gives 0.
    int width = -1, height = -1;
    GetBitmapSize((base + "s.bmp").c_str(), width, height);
    EXPECT_EQ(width, 44);
    EXPECT_EQ(height, 3);
    GetBitmapSize((base + "n.bmp").c_str(), width, height);
    EXPECT_EQ(width, 0);
    GetBitmapSize((base + "missing.bmp").c_str(), width, height);
    EXPECT_EQ(height, 0);
}

TEST(SheetLayoutTests, CellsRowsAndScrolling)
{
    // Cells are 1970 apart, so two need 3890 of the 4335 and a third would need 5860: it wraps to
    // the next row, 2520 further down.
    SheetArrangement two = ArrangeCells(3, 1920, 1920, 4335, 1695, 0);
    EXPECT_EQ(two.cells[1].left, 1970);
    EXPECT_EQ(two.cells[1].top, 0);
    EXPECT_EQ(two.cells[2].left, 0);
    EXPECT_EQ(two.cells[2].top, 2520);

    // A width of 1000 cannot hold even one cell of 1920, so the first cell wraps as well and the
    // top row stays empty.
    SheetArrangement narrow = ArrangeCells(2, 1920, 1920, 1000, 1695, 0);
    EXPECT_EQ(narrow.cells[0].top, 2520);
    EXPECT_EQ(narrow.cells[1].top, 5040);

    // Five rows, two of them fit: the last two rows are shown at the maximum.
    SheetArrangement five = ArrangeCells(5, 1920, 1920, 2000, 5040, 0);
    // One column gives five rows of 2520. A height of 5040 holds two, which leaves 5 - 2 = 3
    // scroll steps.
    EXPECT_EQ(five.scrollMax, 3);
    EXPECT_TRUE(five.scrollVisible);
    SheetArrangement scrolled = ArrangeCells(5, 1920, 1920, 2000, 5040, 3);
    EXPECT_FALSE(scrolled.cells[2].visible);
    EXPECT_TRUE(scrolled.cells[4].visible);

    EXPECT_EQ(ArrangeCells(0, 1920, 1920, 4335, 1695, 0).sheetHeight, 0);
}

}  // namespace
