// The text glyph layout: where the character cells go, cell boxes and stroke-font glyphs, when a system font
// draws instead and the font it makes, and a text drawn with a Japanese face inking only its cells.
#include "CDR2D_TextGlyphLayout.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Text.h"
#include "2D/Dr2dHost.h"
#include "EntityTesting.h"
#include "Gdi.h"
#include "Lib/KvFile.h"

#include "testing/StrokeFontBytes.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

using namespace entitytest;

namespace {

constexpr double kPi = std::numbers::pi;

struct TestText : CDR2D_Text {
    // Puts the text at the origin. With the default sizes a Latin letter takes half the width plus
    // the spacing, 4 / 2 + 1 = 3, before the next one starts.
    TestText(const CString& text, const CString& face, double height = 5, double width = 4, double spacing = 1,
             double angle = 0, int vertical = 0)
    {
        const Geo2dPoint at = P(0, 0);
        Set(text, height, width, spacing, angle, vertical, 0, 0, &at, face);
    }
};

// The first point of each glyph built.
std::vector<Geo2dPoint> GlyphStarts()
{
    // Reads the shared layout object, so it describes the text of the latest BuildGlyphs call and
    // must run before the next one. Each glyph needs at least one point.
    std::vector<Geo2dPoint> starts;
    const CPolylineArray& glyphs = g_cTextGlyphLayout.GetGlyphs();
    for (int i = 0; i < glyphs.GetSize(); ++i) {
        const CCoord first = glyphs[i].GetPoint(0);
        starts.push_back(P(first.x, first.y));
    }
    return starts;
}

// These run before any test of this program loads the stroke font.
TEST(CDR2D_TextGlyphLayout, WithoutTheStrokeFontEveryCellIsABox)
{
    // The stroke font sits in a global that stays loaded for later tests, so in another order this
    // test stops here instead of comparing strokes with boxes.
    ASSERT_FALSE(g_kvFile.IsLoaded());
    const TestText horizontal("AB", CDR2D_Text::kStrokeFontFace);
    g_cTextGlyphLayout.BuildGlyphs(&horizontal, CDR2D_DisplayPoint(0, 0));
    const CPolylineArray& boxes = g_cTextGlyphLayout.GetGlyphs();
    ASSERT_EQ(boxes.GetSize(), 2);
    EXPECT_EQ(boxes[0].GetCount(), 5);
    const std::vector<Geo2dPoint> starts = GlyphStarts();
    ExpectPoint(starts[0], 0, 0, "A at no cells and no spacing");
    ExpectPoint(starts[1], 3, 0, "B half a width and one spacing along");
    // Point 2 lies diagonally opposite the start. The box has the full width of 4 although B
    // begins at 3, so the boxes of neighbouring half-width letters overlap.
    const CCoord corner = boxes[0].GetPoint(2);
    ExpectPoint(P(corner.x, corner.y), 4, 5, "a box of the width and height");
    double advance, line, extra, gap;
    // The metrics come from the last build, as the call names no text. The advance is that of a
    // full-width cell, 4 + 1 = 5, not the 3 that a Latin letter moves.
    g_cTextGlyphLayout.GetCellMetrics(&advance, &line, &extra, &gap);
    EXPECT_DOUBLE_EQ(advance, 5.0);
    EXPECT_DOUBLE_EQ(line, 5.0);
    EXPECT_DOUBLE_EQ(extra, 1.0);
    EXPECT_DOUBLE_EQ(gap, 0.0);
}

TEST(CDR2D_TextGlyphLayout, VerticalCellsFollowOneHeightEach)
{
    ASSERT_FALSE(g_kvFile.IsLoaded());
    const TestText vertical("AB", CDR2D_Text::kStrokeFontFace, 5, 4, 1, 0, 1);
    g_cTextGlyphLayout.BuildGlyphs(&vertical, CDR2D_DisplayPoint(0, 0));
    const std::vector<Geo2dPoint> starts = GlyphStarts();
    ASSERT_EQ(starts.size(), 2u);
    ExpectPoint(starts[0], 5, 0, "one cell along the baseline");
    // Along a vertical line each cell takes the full height, for Latin letters too: A starts at 1
    // × 5 and B at 2 × 5 + 1 = 11.
    ExpectPoint(starts[1], 11, 0, "two cells and a spacing");
    // The edge of length 4 now runs up from (5, 0) to (5, 4), where in a horizontal text it lies
    // along the baseline.
    const CCoord turned = g_cTextGlyphLayout.GetGlyphs()[0].GetPoint(1);
    ExpectPoint(P(turned.x, turned.y), 5, 4, "the box turned a quarter");
}

// Loads a small font with a single letter into the global g_kvFile for each test. Nothing unloads
// it afterwards, so tests that need the font absent have to run before these.
class StrokeFontLayout : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        strokefont::FontBytes font(37, 6);
        // 'A': a vertical stroke the height of the cell at the glyph's origin.
        font.AddGlyph('A', {strokefont::Word(0, 6, true), strokefont::Word(0, 37, false, true)});
        const std::string path = Path("test.jvf");
        WriteFile(path, Bytes(font.bytes.begin(), font.bytes.end()));
        // A fatal failure in SetUp keeps the test body from running with no font loaded.
        ASSERT_EQ(g_kvFile.VfInit(path.c_str()), 1);
    }
};

TEST_F(StrokeFontLayout, CharactersBecomeTheirStrokes)
{
    const TestText text("AA", CDR2D_Text::kStrokeFontFace);
    g_cTextGlyphLayout.BuildGlyphs(&text, CDR2D_DisplayPoint(10, 20));
    const CPolylineArray& glyphs = g_cTextGlyphLayout.GetGlyphs();
    ASSERT_EQ(glyphs.GetSize(), 2);
    // The second A starts half a width and one spacing after the origin, 10 + 2 + 1 = 13, and its
    // single stroke gives a polyline of two points instead of a box's five.
    const CPolyline& second = glyphs[1];
    ASSERT_EQ(second.GetCount(), 2);
    ExpectPoint(P(second.GetPoint(0).x, second.GetPoint(0).y), 13, 20, "at its cell");
    ExpectPoint(P(second.GetPoint(1).x, second.GetPoint(1).y), 13, 25, "the character's height");
}

TEST_F(StrokeFontLayout, SimplifiedDisplayDrawsBoxes)
{
    struct Simple : Dr2dHost {
        int IsSimpleTextDisplay() const override { return 1; }
    } simple;
    // The host is global and this one is a local object, so the previous host must be put back
    // before the test returns. For that reason the checks in between are EXPECT; a failing ASSERT
    // would leave early and keep a dangling pointer installed.
    Dr2dHost* pPrevious = Dr2dHost::Install(&simple);
    // At 50 pixels this face would normally be drawn with the system font, so a result of 0 can
    // only come from the simplified display.
    const TestText text("A", "ＭＳ ゴシック", 50);
    g_cTextGlyphLayout.BuildGlyphs(&text, CDR2D_DisplayPoint(0, 0));
    EXPECT_EQ(g_cTextGlyphLayout.GetGlyphs()[0].GetCount(), 5);
    CDC dc;
    dc.CreateMemoryDC(10, 10);
    CDR2D_DisplayList list;
    EXPECT_EQ(g_cTextGlyphLayout.DrawWithFont(&dc, &list, &text, 0), 0);
    Dr2dHost::Install(pPrevious);
}

// A picture keeps the font of its small texts down to 2 pixels, where the view draws cell boxes.
TEST(CDR2D_TextGlyphLayout, FontFromFivePixelsTwoInAPictureAndNeverForTheStrokeFont)
{
    CDC dc;
    dc.CreateMemoryDC(20, 20);
    CDR2D_DisplayList list;   // one pixel a unit
    // Both limits include their own value: on the view 5.0 gets the font and 4.9 does not, and in
    // a picture 2.0 does and 1.9 does not. The stroke font faces give 0 at 50 pixels too, so size
    // is not what rules them out.
    const struct {
        const char* what;
        double height;
        const char* face;
        int picture;
        int drawn;
    } cases[] = {
        {"4.9 pixels", 4.9, "ＭＳ ゴシック", 0, 0},
        {"5 pixels", 5.0, "ＭＳ ゴシック", 0, 1},
        {"the stroke font", 50, CDR2D_Text::kStrokeFontFace, 0, 0},
        {"the stroke font, vertical", 50, "@Queloフォント", 0, 0},
        {"4.9 pixels in a picture", 4.9, "ＭＳ ゴシック", 1, 1},
        {"2 pixels in a picture", 2.0, "ＭＳ ゴシック", 1, 1},
        {"1.9 pixels in a picture", 1.9, "ＭＳ ゴシック", 1, 0},
        {"the stroke font in a picture", 50, CDR2D_Text::kStrokeFontFace, 1, 0},
    };
    for (const auto& c : cases) {
        const TestText text("A", c.face, c.height);
        // The list is shared by all cases, so the flag is set every time, to 0 as well as to 1.
        list.SetDrawingPicture(c.picture);
        EXPECT_EQ(g_cTextGlyphLayout.DrawWithFont(&dc, &list, &text, 0), c.drawn) << c.what;
    }
}

TEST(CDR2D_TextGlyphLayout, FontOfTheText)
{
    const TestText turned("A", "ＭＳ 明朝", 5, 4, 1, kPi / 2);
    // Escapement counts tenths of a degree, so the text's quarter turn is 900 on the screen. The
    // printer reverses the sign, and a turned printout takes off another 900.
    const struct {
        const char* what;
        BOOL printing, quarterTurn;
        LONG escapement;
    } cases[] = {
        {"screen", FALSE, FALSE, 900},
        {"printer", TRUE, FALSE, -900},
        {"printout turned a quarter", TRUE, TRUE, -1800},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDR2D_TextGlyphLayout::FontFor(turned, 10, c.printing, c.quarterTurn).lfEscapement, c.escapement)
            << c.what;
    // At 10 pixels a unit the height is 5 × 10 = 50. The width of a font is that of an average
    // letter, half a full cell: 4 × 10 / 2 = 20.
    const LOGFONT font = CDR2D_TextGlyphLayout::FontFor(turned, 10, FALSE, FALSE);
    EXPECT_EQ(font.lfHeight, 50);
    EXPECT_EQ(font.lfWidth, 20);
    EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_STREQ(font.lfFaceName, "ＭＳ 明朝");
    // For vertical text the two sizes change places: the height comes from the width, 4 × 10 = 40,
    // and the width from half the height, 5 × 10 / 2 = 25. The @ selects the face whose characters
    // are turned for vertical writing.
    const LOGFONT vertical = CDR2D_TextGlyphLayout::FontFor(TestText("A", "ＭＳ 明朝", 5, 4, 1, 0, 1), 10, FALSE, FALSE);
    EXPECT_EQ(vertical.lfHeight, 40) << "the width across a vertical line";
    EXPECT_EQ(vertical.lfWidth, 25);
    EXPECT_STREQ(vertical.lfFaceName, "@ＭＳ 明朝");
}

TEST(CDR2D_TextGlyphLayout, JapaneseFaceInksOnlyItsCells)
{
    CDC dc;
    dc.CreateMemoryDC(100, 100);
    CDR2D_DisplayList list;
    Geo2dMatrix matrix;   // ten pixels a unit, y up, the origin at (10, 90)
    // A point maps to (10x + 10, 90 - 10y), so the top of a character 5 high is at pixel row 40
    // and the baseline at 90.
    matrix.m[0] = 10;
    matrix.m[5] = -10;
    matrix.m[12] = 10;
    matrix.m[13] = 90;
    list.SetScreenMatrix(matrix);
    const TestText text("AB", "ＭＳ ゴシック");
    ASSERT_EQ(g_cTextGlyphLayout.DrawWithFont(&dc, &list, &text, RGB(0, 0, 0)), 1);
    // Cells: A from x 0 to 2, B from 3 to 5, both 5 high: pixels 10-30 and 40-60 across, 40-90 down.
    int inked[2] = {0, 0};
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Anything but pure white counts as ink, so the grey edge pixels of smoothed letters
            // must stay inside the cells too.
            if (dc.GetPixel(x, y) == RGB(255, 255, 255)) continue;
            const bool inRows = y >= 40 && y < 90;
            const int cell = inRows && x >= 10 && x < 30 ? 0 : inRows && x >= 40 && x < 60 ? 1 : -1;
            // Fatal, because a cell of -1 would index outside the array on the next line.
            ASSERT_NE(cell, -1) << "ink at " << x << ", " << y;
            ++inked[cell];
        }
    }
    // A cell has 20 × 50 = 1000 pixels, so 30 is a low bar that shows a letter was drawn without
    // depending on its shape.
    EXPECT_GT(inked[0], 30) << "A";
    EXPECT_GT(inked[1], 30) << "B";
}

}  // namespace
