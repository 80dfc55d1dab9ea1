// Text frames: lines and chips, rectangles and hit tests, layout with the Japanese faces, and the
// pictures the frame draws.
#include "TextFrame.h"
#include "testing/PixelInk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// This and the next two are the colours a new frame starts with. LayOut doesn't set them, so the
// drawing tests depend on these defaults. They differ from each other and from white, which lets
// text, edge and shadow be told apart by pixel colour.
constexpr COLORREF kText = RGB(64, 0, 0);
constexpr COLORREF kEdge = RGB(0, 0, 64);
constexpr COLORREF kShadow = RGB(0, 0, 0);
constexpr int kCanvas = 240;

// The chips are listed in the order of the lines, so the result can be compared with the text
// split by hand.
std::vector<std::string> ChipTexts(const CTextFrame& frame)
{
    std::vector<std::string> texts;
    for (const auto& chip : frame.m_listChips) texts.push_back(chip->GetText());
    return texts;
}

struct FrameSpec {
    RECT rect = {10, 10, 226, 130};
    int height = -48;
    int width = -24;
    const char* face = "ＭＳ 明朝";
    tagTextSetup layout = {0, 0, 0};
    const char* text = "";
    int edge = 0;
    int shadow = 0;
    BYTE underline = 0;
    BYTE strikeOut = 0;
};

// A frame set up as the callers do, laid out on the DC. (A copy of a frame has no distances until
// it is laid out again, so frames are set up in place.)
void LayOut(CTextFrame& frame, const FrameSpec& spec, CDC& dc)
{
    frame.SetFrameRect(spec.rect);
    tagFontSetup font;
    // Reading the record first keeps the fields that are not set here, such as the colours, weight
    // and character set, at the frame's own values when it is written back.
    frame.GetFontData(&font);
    font.lf.lfHeight = spec.height;
    font.lf.lfWidth = spec.width;
    // Without smoothing, each pixel of a stroke has exactly the text colour. Blended pixels at the
    // edges would match none of the colours the tests search for.
    font.lf.lfQuality = NONANTIALIASED_QUALITY;
    std::memset(font.lf.lfFaceName, 0, sizeof font.lf.lfFaceName);
    std::strcpy(font.lf.lfFaceName, spec.face);
    font.lf.lfUnderline = spec.underline;
    font.lf.lfStrikeOut = spec.strikeOut;
    font.Edge = spec.edge;
    font.Shadow = spec.shadow;
    frame.SetFontData(&font);
    frame.SetTextData(&spec.layout);
    frame.SetText(spec.text);
    // The writing sets the escapement in the frame's font, so it follows SetFontData, which would
    // otherwise put back the angle read at the start.
    frame.SetTextWriting(spec.layout.Writing);
    // The chips are placed last, since their rectangles and distances depend on the frame, the
    // font, the layout and the text set above.
    frame.UpdateChipsRect(&dc);
}

// A white canvas with the frame's text drawn on it.
struct Drawn {
    CDC dc;
    CTextFrame frame;

    explicit Drawn(const FrameSpec& spec)
    {
        // The canvas is larger than the frame on all sides, so ink that leaves the frame is still
        // recorded and not lost at the edge of the bitmap.
        EXPECT_TRUE(dc.CreateMemoryDC(kCanvas, kCanvas));
        LayOut(frame, spec, dc);
        frame.DrawTextA(&dc, 0);
    }
    Ink Of(COLORREF colour) const { return InkOf(dc, kCanvas, kCanvas, colour); }
};

// The right and bottom edges are exclusive, as in a RECT. Empty ink counts as inside, which is why
// callers first assert that something was drawn.
bool AllInside(const Ink& ink, const RECT& rect)
{
    for (auto [x, y] : ink)
        if (x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom) return false;
    return true;
}

}  // namespace

// A line feed ends a line and opens no further one at the end of the text: "AB\n" is one chip and
// "\n" is one empty chip, while empty text has none. A carriage return is not removed and stays at
// the end of its chip.
TEST(TextFrame, TheTextSplitsIntoOneChipPerLine)
{
    struct Case {
        const char* text;
        std::vector<std::string> chips;
    };
    const Case cases[] = {
        {"", {}},
        {"AB", {"AB"}},
        {"AB\n", {"AB"}},
        {"A\n\nB", {"A", "", "B"}},
        {"\n", {""}},
        {"一行目\r\n二行目", {"一行目\r", "二行目"}},
    };
    for (const Case& c : cases) {
        CTextFrame frame;
        // The earlier text has three lines, so chips left over from it would show up in the
        // comparison.
        frame.SetText("old\nlines\nhere");
        frame.SetText(c.text);
        EXPECT_EQ(frame.GetText(), c.text);
        EXPECT_EQ(ChipTexts(frame), c.chips) << c.text;
    }
}

// A text of n bytes has n + 1 distances, the first being the offset at which the line starts;
// empty text has none. "漢A" is two bytes and one, which makes 4. The emoji comes out as a single
// byte, hence 2.
TEST(TextChip, DistancesAreOneMorePerByteAndCopiesStartAfresh)
{
    struct Case {
        const char* text;
        std::size_t distances;
    };
    const Case cases[] = {{"", 0}, {"A", 2}, {"漢A", 4}, {"😀", 2}};
    for (const Case& c : cases) {
        CTextChip chip;
        chip.SetText(c.text);
        EXPECT_EQ(chip.m_pnDx, std::vector<int>(c.distances, 0)) << c.text;
    }
    CDC dc;
    CTextChip chip;
    chip.SetText("AB");
    chip.SetChipRect(5, 6, 105, 30);
    // This fills the distances, so the zeros found in the copy below show that copying resets
    // them. The copy keeps its text and rectangle, and must be laid out again before its distances
    // mean anything.
    chip.UpdateHorzTextPos(&dc, 2);
    ASSERT_NE(chip.m_pnDx[0], 0);
    CTextChip copy(chip);
    EXPECT_EQ(copy.GetChipRect(), CRect(5, 6, 105, 30));
    EXPECT_EQ(copy.GetText(), "AB");
    EXPECT_EQ(copy.m_pnDx, std::vector<int>(3, 0));
    // The size is measured from the kept top left corner: 5 + 10 and 6 + 4 give the new right and
    // bottom.
    copy.SetChipSize(CSize(10, 4));
    EXPECT_EQ(copy.GetChipRect(), CRect(5, 6, 15, 10));
}

TEST(TextFrame, RectanglesKeepTheInnerOneInsideTheMargins)
{
    CTextFrame frame;
    frame.SetFrameRect(CRect(10, 20, 110, 80));
    EXPECT_EQ(frame.m_rcInner, CRect(18, 28, 102, 72));
    // The form with four numbers takes a position and a size, not two corners: the right edge is 5
    // + 50 and the bottom 6 + 40.
    frame.SetFrameRect(5, 6, 50, 40);
    EXPECT_EQ(frame.GetFrameRect(), CRect(5, 6, 55, 46));
    // Assigning the margins moves nothing by itself. The inner rectangle is worked out again at
    // the next change of position or size, here with 2 at the sides and 3 above and below.
    frame.m_nMarginX = 2;
    frame.m_nMarginY = 3;
    frame.SetFramePos(CPoint(100, 200));
    EXPECT_EQ(frame.GetFrameRect(), CRect(100, 200, 150, 240));
    EXPECT_EQ(frame.m_rcInner, CRect(102, 203, 148, 237));
    // Changing the size keeps the top left corner, just as changing the position kept the 50 by 40
    // size.
    frame.SetFrameSize(CSize(30, 10));
    EXPECT_EQ(frame.GetFrameRect(), CRect(100, 200, 130, 210));
    EXPECT_EQ(frame.GetFramePos(), CPoint(100, 200));
    EXPECT_EQ(frame.GetFrameSize(), CSize(30, 10));
    EXPECT_EQ(frame.m_rcInner, CRect(102, 203, 128, 207));
}

// The bands are 8 pixels wide, so in a frame of 100 they cover 0 to 7 and 92 to 99. Sides are 2
// left, 3 top, 4 right and 5 bottom; corners run clockwise from 6 at the top left to 9 at the
// bottom left and win over the sides. 1 is the inside and 0 outside, where the coordinate 100
// already belongs.
TEST(TextFrame, HitTestsFindTheBorderBands)
{
    CTextFrame frame;
    frame.SetFrameRect(CRect(0, 0, 100, 100));
    struct Case {
        int x, y, border;
        BOOL inside;
    };
    const Case cases[] = {
        {0, 0, 6, TRUE},   {7, 7, 6, TRUE},    {95, 2, 7, TRUE},  {99, 99, 8, TRUE}, {2, 95, 9, TRUE},
        {3, 50, 2, TRUE},  {95, 50, 4, TRUE},  {50, 2, 3, TRUE},  {50, 95, 5, TRUE}, {8, 8, 1, TRUE},
        {91, 91, 1, TRUE}, {92, 92, 8, TRUE},  {100, 50, 0, FALSE}, {50, 100, 0, FALSE}, {-1, 50, 0, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame.HitTestBorder(CPoint(c.x, c.y)), c.border) << c.x << "," << c.y;
        EXPECT_EQ(frame.HitTest(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST(TextFrame, NewFramesHaveTheDefaultsCallersRelyOn)
{
    CTextFrame frame;
    tagFontSetup font;
    frame.GetFontData(&font);
    EXPECT_EQ(font.lf.lfHeight, 24);
    EXPECT_EQ(font.lf.lfWidth, -12);
    EXPECT_EQ(font.lf.lfWeight, 400);
    EXPECT_EQ(font.lf.lfCharSet, 1);
    EXPECT_STREQ(font.lf.lfFaceName, "ＭＳ 明朝");
    EXPECT_EQ(font.Color, kText);
    EXPECT_EQ(font.EdgeColor, kEdge);
    EXPECT_EQ(font.ShadowColor, kShadow);
    EXPECT_EQ(font.Edge + font.Shadow + font.HorzWidth + font.HorzHeight, 0);
    EXPECT_EQ(frame.m_penFrame.lopnColor, RGB(32, 0, 0));
    EXPECT_EQ(frame.m_brushFrame.lbColor, RGB(255, 255, 192));
    EXPECT_EQ(frame.m_brushFrame.lbHatch, 3u);
    EXPECT_EQ(frame.m_nMarginX, 8);
    EXPECT_EQ(frame.m_nMarginY, 8);
    EXPECT_FALSE(frame.IsVisible() || frame.IsValidate() || frame.IsErase() || frame.m_bShadow);
    CDC dc;
    frame.SetText("AB");
    EXPECT_EQ(frame.GetTextSize(&dc), CSize(24 + 16, 24 + 16)) << "\"AB\" measures 24 by 24";
}

// The order of the steps matters. Writing 2 comes after 1 and leaves -900 in place, and -1 comes
// after 0 and leaves 0, so values other than these two change nothing. -900 is in tenths of a
// degree, a quarter turn clockwise.
TEST(TextFrame, WritingTurnsTheFontOnlyForZeroAndOne)
{
    CTextFrame frame;
    tagFontSetup font;
    const struct {
        int writing;
        LONG escapement;
    } steps[] = {{1, -900}, {2, -900}, {0, 0}, {-1, 0}};
    for (const auto& step : steps) {
        frame.SetTextWriting(step.writing);
        frame.GetFontData(&font);
        EXPECT_EQ(font.lf.lfEscapement, step.escapement) << step.writing;
        EXPECT_EQ(font.lf.lfOrientation, step.escapement) << step.writing;
    }
}

TEST(TextFrame, CopiesTakeEverythingAndOwnTheirChips)
{
    CDC dc;
    FrameSpec spec;
    spec.text = "一\n二";
    CTextFrame source;
    LayOut(source, spec, dc);
    source.SetData(7);
    source.Validate();
    source.m_bShadow = 1;
    CTextFrame target;
    // The target starts with more lines than the source, so the assignment has to drop its old
    // chips as well as take over the new ones.
    LayOut(target, FrameSpec{.text = "a\nb\nc"}, dc);
    target = source;
    EXPECT_EQ(ChipTexts(target), (std::vector<std::string>{"一", "二"}));
    // The chips must be separate objects. With shared ones, laying out one frame would move the
    // lines of the other.
    EXPECT_NE(target.m_listChips[0].get(), source.m_listChips[0].get());
    EXPECT_EQ(target.GetFrameRect(), source.GetFrameRect());
    EXPECT_EQ(target.m_rcInner, source.m_rcInner);
    EXPECT_EQ(target.GetData(), 7);
    EXPECT_TRUE(target.IsValidate());
    EXPECT_EQ(target.m_bShadow, 1);
    EXPECT_EQ(std::memcmp(&target.m_fontSetup, &source.m_fontSetup, sizeof(tagFontSetup)), 0);
    // Assigning a frame to itself must not clear the chips before they have been copied, or the
    // text would be gone.
    target = target;
    EXPECT_EQ(ChipTexts(target), (std::vector<std::string>{"一", "二"}));
    const CTextFrame copy(source);
    EXPECT_EQ(ChipTexts(copy), ChipTexts(source));
}

// "漢字かな" is the widest line with 4 * 48 = 192, and the margins make it 208. Two lines of 48 plus
// 16 give 112. Writing 1 exchanges the two, as its lines stand side by side. Empty text measures
// just the margins.
TEST(TextFrame, TextSizeIsTheWidestLineAndTheSumOfHeightsPlusMargins)
{
    CDC dc;
    struct Case {
        const char* text;
        int writing;
        CSize size;
    };
    const Case cases[] = {
        {"ABC\n漢字かな", 0, CSize(208, 112)},
        {"ABC\n漢字かな", 1, CSize(112, 208)},
        {"ABC\n漢字かな", 2, CSize(208, 112)},   // only writing 1 swaps
        {"", 0, CSize(16, 16)},
        {"A\n\nB", 0, CSize(24 + 16, 3 * 48 + 16)},   // the empty line counts as a space
    };
    for (const Case& c : cases) {
        FrameSpec spec;
        spec.text = c.text;
        spec.layout.Writing = c.writing;
        CTextFrame frame;
    LayOut(frame, spec, dc);
        EXPECT_EQ(frame.GetTextSize(&dc), c.size) << c.text << " writing " << c.writing;
    }
}

// Each chip spans the whole inner width and the alignment sits in its distances. "AB漢" leaves 200
// - 96 = 104 free: all of it goes before the line when right-aligned, half when centred. The later
// entries are advances, with 0 for the second byte of a full-width character.
TEST(TextFrame, RowsAndTheirDistancesFollowTheAlignments)
{
    CDC dc;
    struct Case {
        tagTextSetup layout;
        CRect chip;
        std::vector<int> dx;
    };
    // Inner rectangle (18, 18, 218, 122): 200 wide, 104 high; "AB漢" is 96 wide and 48 high.
    const Case cases[] = {
        {{0, 0, 0}, CRect(18, 18, 218, 66), {0, 24, 24, 48, 0}},
        {{1, 1, 0}, CRect(18, 46, 218, 94), {52, 24, 24, 48, 0}},
        {{2, 2, 0}, CRect(18, 74, 218, 122), {104, 24, 24, 48, 0}},
        {{3, 3, 0}, CRect(18, 46, 218, 94), {0, 76, 76, 76, 0}},
    };
    for (const Case& c : cases) {
        FrameSpec spec;
        spec.layout = c.layout;
        spec.text = "AB漢";
        CTextFrame frame;
    LayOut(frame, spec, dc);
        ASSERT_EQ(frame.m_listChips.size(), 1u);
        EXPECT_EQ(frame.m_listChips[0]->GetChipRect(), c.chip) << c.layout.HorzPosition;
        EXPECT_EQ(frame.m_listChips[0]->m_pnDx, c.dx) << c.layout.HorzPosition;
    }
}

// Columns are 48 wide and as high as the inner rectangle, the first one at its right edge. The
// start offsets now run downwards: one character leaves (104 - 48) / 2 = 28 above it, and two
// leave (104 - 96) / 2 = 4.
TEST(TextFrame, ColumnsRunRightToLeftWithTheirDistancesDownwards)
{
    CDC dc;
    FrameSpec spec;
    spec.face = "@ＭＳ 明朝";
    spec.layout = {2, 1, 1};
    spec.text = "一\n二三";
    CTextFrame frame;
    LayOut(frame, spec, dc);
    ASSERT_EQ(frame.m_listChips.size(), 2u);
    EXPECT_EQ(frame.m_listChips[0]->GetChipRect(), CRect(170, 18, 218, 122));
    EXPECT_EQ(frame.m_listChips[1]->GetChipRect(), CRect(122, 18, 170, 122));
    EXPECT_EQ(frame.m_listChips[0]->m_pnDx, (std::vector<int>{28, 48, 0}));
    EXPECT_EQ(frame.m_listChips[1]->m_pnDx, (std::vector<int>{4, 48, 0, 48, 0}));
}

TEST(TextFrame, EvenSpacingFindsTheLastCharacterByWalkingTheLine)
{
    // "号A" is 8D 86 41: its last two bytes also read as a lead and a trail byte.
    CDC dc;
    FrameSpec spec;
    // The inner width is 100, so "A", 24 wide, has to start at 76. It lies two bytes into the
    // line, which gives 38 for each byte. Looking at the last two bytes alone would take 86 41 for
    // one full-width character and put the last start one byte in.
    spec.rect = {0, 0, 116, 64};
    spec.layout = {3, 0, 0};
    spec.text = "号A";
    CTextFrame frame;
    LayOut(frame, spec, dc);
    EXPECT_EQ(frame.m_listChips[0]->m_pnDx, (std::vector<int>{0, 38, 38, 0})) << "\"A\" starts at 76";
}

// In rows the vertical position comes from the table and the horizontal extent from the frame.
// With the value 9 no vertical position is worked out, so top and bottom stay as they were
// although the frame has moved.
TEST(TextFrame, APositionOutsideTheTableKeepsTheChipsWhereTheyWere)
{
    CDC dc;
    FrameSpec spec;
    spec.text = "A\nB";
    spec.layout = {0, 1, 0};
    CTextFrame frame;
    LayOut(frame, spec, dc);
    // The rectangle is copied before the frame moves, because the chip's own one is rewritten by
    // the later layouts.
    const CRect first = frame.m_listChips[0]->GetChipRect();
    tagTextSetup other = {0, 9, 0};
    frame.SetTextData(&other);
    frame.SetFramePos(40, 50);
    frame.UpdateChipsRect(&dc);
    // The repeated call shows that a kept position is not shifted again by each layout.
    frame.UpdateChipsRect(&dc);
    const CRect kept = frame.m_listChips[0]->GetChipRect();
    EXPECT_EQ(kept.top, first.top);
    EXPECT_EQ(kept.bottom, first.bottom);
    EXPECT_EQ(kept.left, frame.m_rcInner.left) << "across the rows the chip follows the frame";

    spec.face = "@ＭＳ 明朝";
    spec.layout = {1, 0, 1};
    CTextFrame columns;
    LayOut(columns, spec, dc);
    const CRect column = columns.m_listChips[1]->GetChipRect();
    // For columns the roles are exchanged: a horizontal position of -3 keeps left where it was,
    // while top follows the frame to its new place.
    other = {-3, 0, 1};
    columns.SetTextData(&other);
    columns.SetFramePos(40, 50);
    columns.UpdateChipsRect(&dc);
    EXPECT_EQ(columns.m_listChips[1]->GetChipRect().left, column.left);
    EXPECT_EQ(columns.m_listChips[1]->GetChipRect().top, columns.m_rcInner.top);
}

// The frame keeps its top left corner and takes the 200 by 48 of its largest chip, with no margins
// added. Even spacing depends on the size of the frame, so there fitting leaves it unchanged.
TEST(TextFrame, FittingTakesTheLargestChipUnlessSpacingIsEven)
{
    CDC dc;
    FrameSpec spec;
    spec.text = "AB\n漢字かな";
    CTextFrame frame;
    LayOut(frame, spec, dc);
    frame.UpdateFrameRect();
    EXPECT_EQ(frame.GetFrameRect(), CRect(10, 10, 210, 58));
    spec.layout.HorzPosition = 3;
    CTextFrame even;
    LayOut(even, spec, dc);
    even.UpdateFrameRect();
    EXPECT_EQ(even.GetFrameRect(), CRect(10, 10, 226, 130));
}

TEST(TextFrame, TheTextIsDrawnInItsColourAndAlignedByItsDistances)
{
    FrameSpec left;
    left.text = "AB漢\n字";
    FrameSpec right = left;
    right.layout.HorzPosition = 2;
    const Drawn leftDrawn(left);
    const Drawn rightDrawn(right);
    const Ink leftInk = leftDrawn.Of(kText);
    ASSERT_FALSE(leftInk.empty());
    // White and text pixels together must fill the whole canvas, which rules out any third colour,
    // such as smoothed edges or a stray edge or shadow.
    EXPECT_EQ(leftDrawn.Of(kWhite).size() + leftInk.size(), std::size_t(kCanvas * kCanvas)) << "only the text colour";
    // Line 1 moves by L - E = 200 - 96, line 2 by 200 - 48.
    const Ink line1 = Moved(InkOf(leftDrawn.dc, kCanvas, 66, kText), 104, 0);
    // The first row ends at 18 + 48 = 66, so ink from there downwards belongs to the second line,
    // which has a free width of its own and moves by 152.
    Ink expected = line1;
    for (auto [x, y] : leftInk)
        if (y >= 66) expected.insert({x + 152, y});
    EXPECT_EQ(rightDrawn.Of(kText), expected);
}

TEST(TextFrame, EdgeAndShadowRingTheTextAndStayInside)
{
    FrameSpec spec;
    spec.text = "国A";
    spec.edge = 1;
    const Drawn edged(spec);
    const Ink text = edged.Of(kText);
    ASSERT_FALSE(text.empty());
    // Ringed includes the text itself, and the text is painted over the edge, so its own pixels
    // are taken out of the expected ring.
    EXPECT_EQ(edged.Of(kEdge), Without(Ringed(text), text)) << "the edge is the eight-neighbour ring";

    spec.shadow = 1;
    const Drawn both(spec);
    EXPECT_EQ(both.Of(kText), text);
    // With both effects on, the edge casts the shadow too. Whatever lies under the ringed text is
    // hidden by it and is therefore subtracted.
    EXPECT_EQ(both.Of(kShadow), Without(Moved(Ringed(text), 2, 2), Ringed(text)))
        << "the shadow is the ringed text moved by (2, 2)";

    spec.edge = 0;
    const Drawn shadowed(spec);
    EXPECT_EQ(shadowed.Of(kShadow), Without(Moved(text, 2, 2), text)) << "without edge, the text moved";

    // The inner rectangle is 54 by 44, but the text needs 192 by 144. Centred both ways, it runs
    // over all four sides, so each side of the clipping is put to the test.
    FrameSpec overflowing;
    overflowing.rect = {30, 30, 100, 90};
    overflowing.layout = {1, 1, 0};
    overflowing.text = "漢字漢字\n漢字漢字\n漢字";
    overflowing.edge = overflowing.shadow = 1;
    const Drawn clipped(overflowing);
    Ink inked;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x)
            if (clipped.dc.GetPixel(x, y) != kWhite) inked.insert({x, y});
    EXPECT_FALSE(inked.empty());
    EXPECT_TRUE(AllInside(inked, clipped.frame.m_rcInner)) << "nothing outside the inner rectangle";
}

TEST(TextFrame, VerticalFramesStandTheirCharactersInColumnsFromTheRight)
{
    FrameSpec spec;
    spec.face = "@ＭＳ 明朝";
    spec.layout = {2, 0, 1};
    spec.text = "一\n二";
    const Drawn drawn(spec);
    const CRect inner = drawn.frame.m_rcInner;
    Ink line1, line2;
    // The first line takes the 48 pixels at the right, and everything left of them goes to the
    // second. The checks below then hold each character to its own 48 by 48 cell at the top of its
    // column.
    for (auto point : drawn.Of(kText)) (point.first >= inner.right - 48 ? line1 : line2).insert(point);
    ASSERT_FALSE(line1.empty());
    ASSERT_FALSE(line2.empty());
    EXPECT_TRUE(AllInside(line1, CRect(inner.right - 48, inner.top, inner.right, inner.top + 48)));
    EXPECT_TRUE(AllInside(line2, CRect(inner.right - 96, inner.top, inner.right - 48, inner.top + 48)));
}

// Two blank full-width characters leave only the font's strokes, inside the line's strip and along
// it from where its distances start: IPA Mincho at 48 pixels an em and a cell has its baseline 42
// below the line's top edge, the underline's top 4 below it (raised from the post table's 6 to end
// in the cell), 2 thick, and the strike-out's top 20 above it, 2 thick.
TEST(TextFrame, UnderlineAndStrikeOutFollowTheLinesOfRowsAndColumns)
{
    struct Case {
        const char* what;
        bool vertical;
        BYTE underline, strikeOut;
        // Measured with the figures above, the underline starts at 42 + 4 = 46 and the strike-out
        // at 42 - 20 = 22.
        int depth;   // of the stroke's top below the line's top edge
    };
    const Case cases[] = {
        {"underlined row", false, 1, 0, 46},
        {"struck-out row", false, 0, 1, 22},
        {"underlined column", true, 1, 0, 46},
        {"struck-out column", true, 0, 1, 22},
    };
    for (const Case& c : cases) {
        FrameSpec spec;
        spec.text = "　　";
        spec.underline = c.underline;
        spec.strikeOut = c.strikeOut;
        if (c.vertical) {
            spec.face = "@ＭＳ 明朝";
            spec.layout = {0, 0, 1};
        }
        const Drawn drawn(spec);
        ASSERT_EQ(drawn.frame.m_listChips.size(), 1u) << c.what;
        const CTextChip& chip = *drawn.frame.m_listChips.front();
        const CRect strip = chip.GetChipRect();
        const int start = chip.m_pnDx[0];
        // In a column the line is turned a quarter clockwise, so its top edge is the right side of
        // the strip and the depth counts leftwards from there. The stroke then runs down for 96
        // pixels, the length of two full-width characters.
        const RECT stroke = c.vertical ? RECT {strip.right - c.depth - 2, strip.top + start, strip.right - c.depth,
                                               strip.top + start + 96}
                                       : RECT {strip.left + start, strip.top + c.depth, strip.left + start + 96,
                                               strip.top + c.depth + 2};
        EXPECT_EQ(drawn.Of(kText), Filled(stroke)) << c.what;
    }
}

// The two texts reach the same result differently: the first has no chips at all, while the second
// has two empty ones that are laid out and drawn without leaving ink.
TEST(TextFrame, EmptyTextAndEmptyLinesDrawNothing)
{
    FrameSpec spec;
    const Drawn empty(spec);
    EXPECT_TRUE(empty.Of(kText).empty());
    spec.text = "\n\n";
    const Drawn lines(spec);
    EXPECT_EQ(lines.frame.m_listChips.size(), 2u);
    EXPECT_TRUE(lines.Of(kText).empty());
}

TEST(TextFrame, TheFrameDrawsItsRectangleShadowAndRubber)
{
    for (int shadow : {0, 1}) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(140, 100));
        CTextFrame frame;
        frame.SetFrameRect(CRect(10, 10, 110, 60));
        frame.m_bShadow = shadow;
        frame.DrawFrame(dc.GetSafeHdc(), 0);
        EXPECT_EQ(dc.GetPixel(10, 10), RGB(32, 0, 0));
        // The rectangle excludes its right and bottom edges, so the outline's last pixel is (109,
        // 59). The shadow begins to show just past it, at (110, 60).
        EXPECT_EQ(dc.GetPixel(109, 59), RGB(32, 0, 0));
        EXPECT_EQ(dc.GetPixel(50, 30), RGB(255, 255, 192));
        EXPECT_EQ(dc.GetPixel(115, 65), shadow ? kShadow : kWhite) << shadow;
        EXPECT_EQ(dc.GetPixel(110, 60), shadow ? kShadow : kWhite) << shadow;

        // The picture is saved before the first rubber. XOR undoes itself, so a second drawing
        // must bring back each pixel; the two calls also use the HDC and the CDC form, which have
        // to draw the same outline.
        std::vector<COLORREF> before;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 140; ++x) before.push_back(dc.GetPixel(x, y));
        frame.DrawRubber(dc.GetSafeHdc());
        EXPECT_EQ(dc.GetPixel(10, 10), RGB(255 - 32, 255, 255)) << "XOR with white";
        EXPECT_EQ(dc.GetPixel(50, 30), RGB(255, 255, 192)) << "the inside stays";
        frame.DrawRubber(&dc);
        std::vector<COLORREF> after;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 140; ++x) after.push_back(dc.GetPixel(x, y));
        EXPECT_EQ(after, before);
    }
}

TEST(TextFrame, DrawingLeavesTheDCAsItWas)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(kCanvas, kCanvas));
    FrameSpec spec;
    spec.text = "漢字";
    spec.edge = spec.shadow = 1;
    CTextFrame frame;
    LayOut(frame, spec, dc);
    // The colour is set after the layout and differs from the frame's own, so it can still be
    // there at the end only if drawing puts it back.
    dc.SetTextColor(RGB(0, 128, 0));
    // This measures with the DC's own font. The frame's font has other sizes, so leaving it
    // selected would change the extent compared below.
    const CSize before = dc.GetTextExtent("AB");
    frame.DrawTextA(dc.GetSafeHdc(), 0);
    frame.DrawFrame(&dc, 0);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 128, 0));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextExtent("AB"), before) << "the DC's own font is back";
    // The corner lies outside the frame, which starts at (10, 10). A clip region left over from
    // the text would keep this fill from reaching it.
    dc.FillSolidRect(0, 0, 2, 2, RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(1, 2, 3)) << "no clip region is left";
    // A null DC has to be accepted by all three drawing methods. There is nothing to compare: the
    // test passes by getting through the calls.
    frame.DrawTextA(static_cast<HDC>(nullptr), 0);
    frame.DrawFrame(static_cast<HDC>(nullptr), 0);
    frame.DrawRubber(static_cast<HDC>(nullptr));
}
