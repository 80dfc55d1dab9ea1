// Texts: byte rules, measuring and the layout box, and drawing through TrueType fonts, the stroke
// font and character cells, with the control codes and vertical writing.
#include "EntityFixtures.h"
#include "ListData.h"
#include "PlanoraMath.h"
#include "TextBytes.h"
#include "TextData.h"

#include "testing/StrokeFontBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace planora;
namespace fs = std::filesystem;

namespace {

// A text of characters 8 wide and 16 high (device pixels on the canvas) with its base point 0 on
// (100, 100).
CTextData Text(const CString& string, double degrees = 0)
{
    // The base point is set last because SetBasePoint lays out the box from the size and angle at
    // that moment; a later change would not move it.
    CTextData text(string);
    text.Width() = 8;
    text.Height() = 16;
    text.FaceName() = "ＭＳ 明朝";
    text.Angle() = CDAngle(degrees * kDegToRad);
    text.SetBasePoint(0, CDPoint(100, 100));
    return text;
}

// The points and texts of the text output calls.
std::vector<std::pair<CPoint, CString>> Outputs(const DrawingCanvas& canvas)
{
    std::vector<std::pair<CPoint, CString>> outputs;
    for (const CDrawCall& call : canvas.Calls(CDrawCall::textOut)) outputs.emplace_back(call.points[0], call.text);
    return outputs;
}

}  // namespace

TEST(TextBytes, LeadAndTrailBytesAndCountsOnTheCp932Form)
{
    // Lead bytes lie in 0x81 to 0x9F and 0xE0 to 0xFC; the values between are single-byte
    // characters. Trail bytes run from 0x40 to 0xFC without 0x7F.
    EXPECT_TRUE(IsLeadByte(0x81));
    EXPECT_TRUE(IsLeadByte(0x9F));
    EXPECT_FALSE(IsLeadByte(0xA0));
    EXPECT_TRUE(IsLeadByte(0xE0));
    EXPECT_TRUE(IsLeadByte(0xFC));
    EXPECT_FALSE(IsLeadByte(0xFD));
    EXPECT_TRUE(IsTrailByte(0x40));
    EXPECT_FALSE(IsTrailByte(0x7F));
    EXPECT_TRUE(IsTrailByte(0x80));
    EXPECT_FALSE(IsTrailByte(0xFD));
    EXPECT_EQ(IsAsciiString("AB c"), 1);
    EXPECT_EQ(IsAsciiString("A\x82\xa0"), 0);
    // The literal is split because "B" is a hex digit and would otherwise become part of the
    // escape before it. The two bytes in the middle count as one character.
    EXPECT_EQ(CountChars("A\x82\xa0" "B"), 3);
    EXPECT_EQ(CountChars("A\x82" "\x10" "B"), 1);   // stops at a lead byte without its trail byte
    EXPECT_EQ(CountChars(nullptr), 0);
}

TEST(TextLayout, CountsMeasureTheWidestLineAndHalfSizeRunsCountHalf)
{
    struct Case {
        const char* string;
        double full, half;
        int lines;
    };
    // Full-width and half-width characters are counted apart, and an empty text still has one
    // line. Between \x1e and \x10 characters count half, so "AB" adds 1 and "C" another 1. Of the
    // stacked runs only the longer counts: "-12" gives 1.5, and "X" makes 2.5. A carriage return
    // neither breaks the line nor counts.
    const Case cases[] = {
        {"A\nBCD", 0, 3, 2},
        {"", 0, 0, 1},
        {"漢字A", 2, 1, 1},
        {"\x1e" "AB\x10" "C", 0, 2, 1},
        {"\x0c\x1e+1\x0b\x1f-12\x10\x05X", 0, 2.5, 1},   // behind the longer of the stacked runs
        {"AB\rC", 0, 3, 1},
    };
    for (const Case& c : cases) {
        double full, half;
        int lines;
        CTextData(c.string).GetCount(full, half, lines);
        EXPECT_EQ(full, c.full) << c.string;
        EXPECT_EQ(half, c.half) << c.string;
        EXPECT_EQ(lines, c.lines) << c.string;
    }
}

TEST(TextLayout, TheBoxLiesOnThePointByItsBasePosition)
{
    CTextData text("AB");
    text.SetBasePoint(6, CDPoint(0, 0));
    // Base points are numbered from the bottom left: 0 and 2 are the bottom corners, 6 and 8 the
    // top ones. Two characters of 80 make a box 160 wide and 160 high, so with point 6 on the
    // origin, point 0 lies 160 below.
    EXPECT_EQ(text.cBasePoints(0), CDPoint(0, -160));
    EXPECT_EQ(text.cBasePoints(8), CDPoint(160, 0));
    EXPECT_EQ(text.cPutPoint(), CDPoint(0, 0));

    CTextData pitched("ABC");
    pitched.PitchH() = 1.5;
    pitched.SetBasePoint(0, CDPoint(0, 0));
    // Two steps of 80 x 1.5 and one plain width: 120 + 120 + 80 = 320.
    EXPECT_EQ(pitched.cBasePoints(2), CDPoint(320, 0));   // no gap after the last character

    CTextData turned("AB");
    turned.Angle() = CDAngle(kHalfPi);
    turned.SetBasePoint(0, CDPoint(10, 10));
    EXPECT_NEAR(turned.cBasePoints(2).x, 10, 1e-9);
    // After a quarter turn the width of 160 runs upwards, from 10 to 170.
    EXPECT_NEAR(turned.cBasePoints(2).y, 170, 1e-9);

    CTextData vertical("AB");
    // This flag switches to vertical writing, where the number given to SetBasePoint does not
    // choose the corner.
    vertical.bFile() = 1;
    vertical.SetBasePoint(8, CDPoint(5, 5));
    EXPECT_EQ(vertical.cBasePoints(0), CDPoint(5, 5));   // base point 0 lands on the point
}

TEST(TextLayout, NumbersRatiosAndEmptyTexts)
{
    CTextData text("AB");
    text.SetBasePoint(0, CDPoint(0, 0));
    text = 3.0;
    EXPECT_EQ(text.cString(), "3");
    text = 2.5;
    EXPECT_EQ(text.cString(), "2");   // printf rounds half to even
    // Assigning a number replaces the string only, so the box still has the width of "AB".
    EXPECT_EQ(text.cBasePoints(2), CDPoint(160, 0));   // not laid out again
    // The 0 reports that nothing changed. The next call does change the ratio and lays the text
    // out again, and the box shrinks to 80, the width of the single "2".
    EXPECT_EQ(text.SetPerStrRatio(0.5, 0.1), 0);
    EXPECT_EQ(text.SetPerStrRatio(0.6, 0.1), 1);
    EXPECT_EQ(text.cBasePoints(2), CDPoint(80, 0));
    EXPECT_DOUBLE_EQ(text.GetPerStrOffset(), 0.7);

    CTextData empty;
    CDRect box;
    CListData pieces;
    DrawingCanvas canvas;
    EXPECT_EQ(empty.GetMinMaxRect(box), 0);
    EXPECT_EQ(empty.Entity(pieces), 0);
    EXPECT_EQ(empty.Draw(canvas.dc, canvas.options), 0);
}

TEST(TextDrawing, CharactersGoOutWithTheirCellsBottomRightOnThePoint)
{
    DrawingCanvas canvas(400, 400);
    CTextData text = Text("A漢");
    EXPECT_EQ(text.Draw(canvas.dc, canvas.options), 1);
    const auto outputs = Outputs(canvas);
    ASSERT_EQ(outputs.size(), 2u);
    // The output point is the right edge of each cell: 100 + 8 = 108 for the half-width character,
    // then 108 + 16 = 124 for the full-width one.
    EXPECT_EQ(outputs[0], std::pair(canvas.Screen(108, 100), CString("A")));
    EXPECT_EQ(outputs[1], std::pair(canvas.Screen(124, 100), CString("漢")));
    // The pixels that are not white are counted, to show that glyphs really reached the bitmap and
    // not just the call log.
    EXPECT_GT(400 * 400 - canvas.Ink(RGB(255, 255, 255)), 40);
    EXPECT_EQ(canvas.dc.GetTextAlign(), TA_LEFT | TA_TOP);   // given back
}

TEST(TextDrawing, ACharacterAfterStackedRunsStandsBehindTheLongerOne)
{
    DrawingCanvas canvas(400, 400);
    CTextData text = Text("\x0c\x1e+1\x0b\x1f-12\x10\x05X");
    text.Draw(canvas.dc, canvas.options);
    const auto outputs = Outputs(canvas);
    ASSERT_EQ(outputs.size(), 6u);
    // Stacked characters are half as wide, 4 units, so the first ends at 104; 0.6 x 16 = 9.6 is
    // the rise.
    EXPECT_EQ(outputs[0].first, canvas.Screen(104, 109.6));   // raised by 0.6 of a line
    EXPECT_EQ(outputs[2].first, canvas.Screen(104, 100));     // back at the remembered place
    // The longer run, "-12", ends at 100 + 3 x 4 = 112, and the 8 units of "X" bring its right
    // edge to 120.
    EXPECT_EQ(outputs[5], std::pair(canvas.Screen(120, 100), CString("X")));
}

TEST(TextDrawing, VerticalWritingPlacesSegmentsAndColumnsAsTheFirst)
{
    struct Case {
        const char* string;
        double dx, dy;   // of the last character from the first, in world units
    };
    const Case cases[] = {
        {"A\x0c" "B", 0, -16},   // a later segment one character below
        {"A\nC", -8, 0},         // the next column one line to the left
        {"漢\nC", -16, 0},       // two after a full-width character
    };
    for (const Case& c : cases) {
        DrawingCanvas canvas(400, 400);
        CTextData text = Text(c.string);
        text.bFile() = 1;
        text.SetBasePoint(0, CDPoint(200, 200));
        text.Draw(canvas.dc, canvas.options);
        const auto outputs = Outputs(canvas);
        ASSERT_EQ(outputs.size(), 2u) << c.string;
        // Only the distance from the first character is compared, so the place where the column
        // itself starts does not matter. The sign of y is turned because device y runs down.
        EXPECT_EQ(outputs[1].first.x - outputs[0].first.x, RoundToInt(c.dx)) << c.string;
        EXPECT_EQ(outputs[1].first.y - outputs[0].first.y, RoundToInt(-c.dy)) << c.string;
    }
}

TEST(TextDrawing, BatchedCharactersGoOutTogether)
{
    DrawingCanvas canvas(400, 400);
    canvas.options.m_ScreenEnv.m_nTextBatch = 1;
    CTextData text = Text("ABCD");
    text.Draw(canvas.dc, canvas.options);
    EXPECT_EQ(Outputs(canvas).size(), 4u);
    // The log still holds one output per character when batching is on, so the bitmap is checked
    // as well to see that the glyphs were really painted.
    EXPECT_GT(400 * 400 - canvas.Ink(RGB(255, 255, 255)), 40);   // the glyphs' pixels
}

TEST(TextDrawing, CharactersTooSmallToReadDrawTheirCells)
{
    // Both ways must show the same cells: three separate polylines without batching, or one call
    // that carries all three. Each cell has five points because its first corner is repeated to
    // close it.
    for (int batched : {0, 1}) {
        DrawingCanvas canvas(400, 400);
        canvas.options.m_ScreenEnv.m_nSegmentBatch = batched;
        CTextData text("A漢B");
        text.Width() = 2;
        text.Height() = 3;
        text.SetBasePoint(0, CDPoint(100, 100));
        EXPECT_NE(text.Draw(canvas.dc, canvas.options), 0);
        EXPECT_TRUE(Outputs(canvas).empty());
        if (batched) {
            const auto calls = canvas.Calls(CDrawCall::polyPolyline);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].counts, (std::vector<int>{5, 5, 5}));
            continue;
        }
        const auto cells = canvas.Calls(CDrawCall::polyline);
        // "A" ends at 102 and the full-width character, 4 units wide, at 106, which gives the
        // corners expected below.
        ASSERT_EQ(cells.size(), 3u);
        // The full-width character's cell: from its point back 4 and up 3.
        EXPECT_EQ(cells[1].points, (std::vector<CPoint>{canvas.Screen(106, 100), canvas.Screen(102, 100),
                                                         canvas.Screen(102, 103), canvas.Screen(106, 103),
                                                         canvas.Screen(106, 100)}));
    }
}

class StrokeText : public ::testing::Test {
protected:
    StrokeText() : m_path(fs::path(testing::TempDir()) / "stroke-text.jvf")
    {
        strokefont::FontBytes font;
        // The glyph is a single stroke of three points, so an "A" drawn with this font shows up as
        // exactly one polyline.
        font.AddGlyph('A', {strokefont::Word(0, 6, true), strokefont::Word(15, 37), strokefont::Word(30, 6, false, true)});
        std::ofstream(m_path, std::ios::binary) << font.AsString();
    }
    ~StrokeText() override { fs::remove(m_path); }

    // Draws "A" at the angle on a display or a printer that turns text only by quarters.
    DrawingCanvas* Drawn(double degrees, bool printer, const char* face = "ＭＳ 明朝")
    {
        // A new canvas for each call starts the counts at zero. The fixture keeps it, so the
        // returned pointer is valid only until the next call.
        m_canvas = std::make_unique<DrawingCanvas>(400, 400);
        // The stroke font has to be loaded into the options before the text is drawn with them.
        m_canvas->options.m_kvFile.VfInit(m_path.string());
        if (printer) m_canvas->dc.EmulatePrinter(TC_CR_90);
        CTextData text = Text("A", degrees);
        text.FaceName() = face;
        // The face was changed after Text laid out the box, so the base point is set again, now in
        // the middle of the canvas where turned text still fits.
        text.SetBasePoint(0, CDPoint(200, 200));
        text.Draw(m_canvas->dc, m_canvas->options);
        return m_canvas.get();
    }

    fs::path m_path;
    std::unique_ptr<DrawingCanvas> m_canvas;
};

TEST_F(StrokeText, TurnedTextTakesTheStrokeFontWhereTheDeviceCannotTurnIt)
{
    struct Case {
        double degrees;
        bool printer;
        const char* face;
        bool stroke;
    };
    // The printer can turn text by quarters only, so 45 degrees needs the stroke font there but
    // not on the display, and 90 degrees needs it on neither. The last face takes the stroke font
    // even when upright on a display, so the choice depends on the face name as well as on the
    // angle.
    const Case cases[] = {
        {45, true, "ＭＳ 明朝", true},
        {45, false, "ＭＳ 明朝", false},
        {90, true, "ＭＳ 明朝", false},
        {0, false, "Queloフォント", true},
    };
    for (const Case& c : cases) {
        const DrawingCanvas* canvas = Drawn(c.degrees, c.printer, c.face);
        EXPECT_EQ(canvas->Count(CDrawCall::textOut), c.stroke ? 0u : 1u) << c.degrees << " " << c.face;
        EXPECT_EQ(canvas->Count(CDrawCall::polyline), c.stroke ? 1u : 0u) << c.degrees << " " << c.face;
    }
}
