// The picture of a drawing's sheet: small texts drawn with their font rather than as cell boxes, and a drawing
// file drawn afresh into a box with its sheet's proportions.
#include "2D/DrawingPicture.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/DrawingFile.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

using namespace entitytest;

namespace {

// Whether the packed picture's pixel, counted from the top, is darker than mid grey.
bool Dark(const std::vector<BYTE>& picture, int x, int y)
{
    const int width = PackedPictureWidth(picture), height = PackedPictureHeight(picture);
    const BYTE* p = picture.data() + kPackedPictureHeader + (std::size_t(height - 1 - y) * width + x) * 3;
    return p[0] + p[1] + p[2] < 3 * 128;
}

// An A4 sheet at 1:1 with a line along its lower edge and "900", 4 high, at (100, 100).
struct SheetWithText : Store {
    SheetWithText()
    {
        kernel.SetScale(1, 1);
        kernel.SetPaperWidth(297);
        kernel.SetPaperHeight(210);
        auto* line = new CDR2D_Line(pLayer0);
        const Geo2dPoint from = P(10, 10), to = P(287, 10);
        line->Set(&from, &to, 0, 1);
        line->AddToKernel(&kernel, 1);
        auto* text = new CDR2D_Text(pLayer0);
        const Geo2dPoint at = P(100, 100);
        text->Set("900", 4, 4, 0, 0, 0, 0, 0, &at, "ＭＳ 明朝");
        text->AddToKernel(&kernel, 1);
    }
};

// At one pixel a unit the text is 4 pixels high, below the view's 5: a cell box a character would ink its
// whole box, as the preview bitmaps showed it.
TEST(DrawingPicture, SmallTextsKeepTheirFontNotABlock)
{
    SheetWithText sheet;
    CDR2D_DisplayList list;
    list.AddEntities(sheet.kernel.GetEntities());
    const std::vector<BYTE> picture = RenderDrawingPicture(list, sheet.kernel, 297, 210, FALSE);
    ASSERT_EQ(PackedPictureWidth(picture), 297);
    EXPECT_FALSE(list.IsDrawingPicture()) << "the view draws as before afterwards";
    // The text's cells: x 100 to 108 (three half cells and a half), y 100 to 104 up, rows 106 to 110 down.
    int dark = 0, cells = 0;
    for (int y = 106; y <= 110; ++y)
        for (int x = 100; x <= 108; ++x, ++cells) dark += Dark(picture, x, y) ? 1 : 0;
    EXPECT_LT(dark, cells / 2);
    EXPECT_GT(dark, 0) << "the text draws";
    EXPECT_TRUE(Dark(picture, 150, 200)) << "the line";
}

class DrawingFilePicture : public TempFolderTest {};

TEST_F(DrawingFilePicture, TheSheetFitsTheBoxUnturned)
{
    const struct {
        const char* what;
        double paperWidth, paperHeight;
        int boxWidth, boxHeight;
        int width, height;
    } cases[] = {
        {"landscape into a square", 297, 210, 600, 600, 600, 424},
        {"portrait into a square, not turned", 210, 297, 600, 600, 424, 600},
        {"landscape into a tall box", 297, 210, 300, 900, 300, 212},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SheetWithText sheet;
        sheet.kernel.SetPaperWidth(c.paperWidth);
        sheet.kernel.SetPaperHeight(c.paperHeight);
        const std::string path = Path("sheet.qdw");
        CString error;
        ASSERT_EQ(WriteQdwFile(path.c_str(), sheet.kernel, QdwFileForm::compound, {}, error), QdwWriteResult::written);
        const std::vector<BYTE> picture = RenderDrawingFilePicture(path.c_str(), c.boxWidth, c.boxHeight, error);
        EXPECT_EQ(PackedPictureWidth(picture), c.width);
        EXPECT_EQ(PackedPictureHeight(picture), c.height);
        EXPECT_EQ(picture.size(), std::size_t(kPackedPictureHeader + c.width * c.height * 3));
    }
}

TEST_F(DrawingFilePicture, NothingForAFileThatIsNoDrawingOrAnEmptyBox)
{
    SheetWithText sheet;
    const std::string drawing = Path("sheet.qdw"), other = Path("other.qdw");
    CString error;
    ASSERT_EQ(WriteQdwFile(drawing.c_str(), sheet.kernel, QdwFileForm::plain, {}, error), QdwWriteResult::written);
    const std::string damaged = "QDW.VANTREL damaged";
    WriteFile(other, Bytes(damaged.begin(), damaged.end()));
    const struct {
        const char* what;
        std::string path;
        int width, height;
    } cases[] = {
        {"a missing file", Path("missing.qdw"), 100, 100},
        {"a damaged file", other, 100, 100},
        {"an empty box", drawing, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        error.clear();
        EXPECT_TRUE(RenderDrawingFilePicture(c.path.c_str(), c.width, c.height, error).empty());
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

}  // namespace
