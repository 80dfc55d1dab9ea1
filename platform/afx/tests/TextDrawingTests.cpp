// Fonts and text in the device context: sizes through the face map, extents, metrics, drawing
// with clipping and per-byte distances, and vertical writing.
#include "Gdi.h"
#include "testing/PixelInk.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The drawing tests put text on a white image and gather the pixels of exactly one colour as ink,
// so that two ways of drawing can be compared pixel by pixel. The measuring tests compare extents
// and metrics with figures worked out from the font's height and width.
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Ink is matched by this exact colour, so comparisons need text without antialiasing: blended edge
// pixels would not be counted.
constexpr COLORREF kInk = RGB(64, 0, 0);
constexpr const char* kMincho = "ＭＳ 明朝";

// A negative height asks for the em and a positive one for the cell; a width of 0 leaves the
// proportions to the face. The escapement is in tenths of a degree, counter-clockwise, and the
// orientation is kept equal to it. Antialiasing is off unless a test asks for it.
LOGFONT Logical(const char* face, int height, int width, int escapement = 0, BYTE quality = NONANTIALIASED_QUALITY)
{
    // Zeroing first leaves underline and strike-out off and also ends the face name: strncpy below
    // writes at most LF_FACESIZE - 1 bytes, so the last byte stays zero even for a long name.
    LOGFONT font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = escapement;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = quality;
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

// A white memory DC drawing transparent text in kInk with one font.
struct TextCanvas {
    CDC dc;
    CFont font;

    TextCanvas(const LOGFONT& logFont, int width = 160, int height = 160)
    {
        EXPECT_TRUE(dc.CreateMemoryDC(width, height));
        EXPECT_TRUE(font.CreateFontIndirect(&logFont));
        dc.SelectObject(&font);
        dc.SetTextColor(kInk);
        dc.SetBkMode(TRANSPARENT);
    }
};

Ink TextInk(const CDC& dc, int width, int height) { return InkOf(dc, width, height, kInk); }

// The ink of one text drawn at (x, y) on its own canvas.
Ink DrawnInk(const LOGFONT& logFont, int x, int y, const char* text, const int* dx = nullptr)
{
    TextCanvas canvas(logFont);
    EXPECT_TRUE(canvas.dc.ExtTextOut(x, y, 0, nullptr, text, dx));
    // The canvas is 160 pixels each way, and ink beyond that is lost, so callers pick positions
    // that leave room for the whole text.
    return TextInk(canvas.dc, 160, 160);
}

}  // namespace

TEST(TextDrawing, ExtentsFollowTheFaceMapAndTheSizeRules)
{
    struct Case {
        const char* face;
        int height, width;
        const char* text;
        LONG cx, cy;
    };
    // A single-byte character advances by the average width and a full-width one by twice that: at
    // width 24 "ABC" gives 3 * 24 = 72 and two kanji 2 * 48 = 96; at width 30 one kanji gives 60.
    const Case cases[] = {
        {kMincho, -48, -24, "ABC", 72, 48},          // negative height: the em
        {kMincho, -48, -24, "漢字", 96, 48},
        {kMincho, -48, -30, "漢", 60, 48},           // width against the average, half the em
        {kMincho, -48, 0, "漢A", 72, 48},            // no width: the face's proportions
        {kMincho, 24, -12, "AB", 24, 24},            // positive height: the cell
        {"ＭＳ ゴシック", -48, -24, "AB漢", 96, 48},
        {"@ＭＳ 明朝", -48, -24, "AB漢", 96, 48},
        {kMincho, 0, 0, "A", 8, 16},                 // no height: the default
        {kMincho, -48, -24, "", 0, 48},
        {kMincho, -48, -24, "😀", 24, 48},          // no CP932 form: measured as "?"
        {kMincho, INT_MIN, INT_MIN, "A", 512, 1024}, // sizes bounded, no overflow
        {kMincho, INT_MAX, 0, "A", 512, 1024},
        {"No Such Face Anywhere", -48, 0, "A漢", 72, 48},   // substituted by a Japanese face
    };
    // The DC gets no image, as measuring needs only the selected font.
    for (const Case& c : cases) {
        CDC dc;
        CFont font;
        const LOGFONT logFont = Logical(c.face, c.height, c.width);
        ASSERT_TRUE(font.CreateFontIndirect(&logFont)) << c.face;
        dc.SelectObject(&font);
        const CSize extent = dc.GetTextExtent(c.text);
        EXPECT_EQ(extent.cx, c.cx) << c.face << " " << c.height << "/" << c.width << " " << c.text;
        EXPECT_EQ(extent.cy, c.cy) << c.face << " " << c.height << "/" << c.width << " " << c.text;
    }
}

TEST(TextDrawing, TheEscapementTurnsTheLineButNotItsExtent)
{
    // -900 and 2700 name the same direction. The extent is taken along and across the line, so
    // "A漢" stays 24 + 48 = 72 by 48 in every direction.
    for (int escapement : {0, -900, 2700, 900}) {
        CDC dc;
        CFont font;
        const LOGFONT logFont = Logical("@ＭＳ 明朝", -48, -24, escapement);
        ASSERT_TRUE(font.CreateFontIndirect(&logFont));
        dc.SelectObject(&font);
        EXPECT_EQ(dc.GetTextExtent("A漢"), CSize(72, 48)) << escapement;
    }
}

TEST(TextDrawing, MetricsOfTheMappedFaces)
{
    struct Case {
        int height, width;
        LONG cellHeight, ascent, descent, internalLeading, averageWidth;
    };
    // Ascent and descent add up to the cell, 42 + 6 = 48 and 21 + 3 = 24. With no internal leading
    // the em fills the cell, and a width of 30 in place of 24 changes the average width alone.
    const Case cases[] = {{-48, -24, 48, 42, 6, 0, 24}, {24, -12, 24, 21, 3, 0, 12}, {-48, -30, 48, 42, 6, 0, 30}};
    for (const Case& c : cases) {
        CDC dc;
        CFont font;
        const LOGFONT logFont = Logical(kMincho, c.height, c.width);
        ASSERT_TRUE(font.CreateFontIndirect(&logFont));
        dc.SelectObject(&font);
        TEXTMETRIC metrics{};
        ASSERT_TRUE(dc.GetTextMetrics(&metrics));
        EXPECT_EQ(metrics.tmHeight, c.cellHeight) << c.height;
        EXPECT_EQ(metrics.tmAscent, c.ascent) << c.height;
        EXPECT_EQ(metrics.tmDescent, c.descent) << c.height;
        EXPECT_EQ(metrics.tmInternalLeading, c.internalLeading) << c.height;
        EXPECT_EQ(metrics.tmAveCharWidth, c.averageWidth) << c.height;
        EXPECT_EQ(metrics.tmPitchAndFamily & TMPF_TRUETYPE, TMPF_TRUETYPE);
    }
}

TEST(TextDrawing, FontsKeepTheirRecordAndAreMadeOnce)
{
    LOGFONT logFont = Logical(kMincho, -48, -24, -900);
    CFont font;
    LOGFONT copy{};
    // Before creation there is no record to copy, which the 0 says; afterwards the call returns
    // the size of the record.
    EXPECT_EQ(font.GetLogFont(&copy), 0);
    EXPECT_FALSE(font.CreateFontIndirect(nullptr));
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    // A font object is created once. The second call is refused, and the record read below is
    // still the first one.
    EXPECT_FALSE(font.CreateFontIndirect(&logFont));
    ASSERT_EQ(font.GetLogFont(&copy), int(sizeof(LOGFONT)));
    // The whole record is compared, so it must come back as it was given, with the face name asked
    // for and not the one it was mapped to.
    EXPECT_EQ(std::memcmp(&copy, &logFont, sizeof logFont), 0);
}

TEST(TextDrawing, FaceNamesAreReadWithinTheirThirtyTwoBytes)
{
    // A face name that fills all 32 bytes without a terminator, and one whose last character is cut
    // by the 32 bytes, still make fonts that draw.
    LOGFONT full = Logical(kMincho, -24, 0);
    // No zero byte is left in the name, so whoever reads it must stop at LF_FACESIZE.
    std::memset(full.lfFaceName, 'M', LF_FACESIZE);
    LOGFONT cut = Logical(kMincho, -24, 0);
    // The character takes three bytes in UTF-8, so ten copies fill bytes 0 to 29. The first two
    // bytes of another one then go to 30 and 31, which leaves a broken sequence and no terminator.
    for (int i = 0; i + 3 <= LF_FACESIZE; i += 3) std::memcpy(cut.lfFaceName + i, "字", 3);
    std::memcpy(cut.lfFaceName + 30, "\xe5\xad", 2);
    for (const LOGFONT& logFont : {full, cut}) {
        TextCanvas canvas(logFont);
        EXPECT_EQ(canvas.dc.GetTextExtent("漢"), CSize(24, 24));
        canvas.dc.TextOut(10, 10, "漢");
        EXPECT_FALSE(TextInk(canvas.dc, 160, 160).empty());
    }
}

TEST(TextDrawing, WithoutAntialiasingTextHasOnlyItsColour)
{
    struct Case {
        BYTE quality;
        bool blended;
    };
    // The default quality is the counter-check: it must show blended pixels in the same area,
    // which proves that the loop looks where the edges are.
    for (const Case c : {Case{NONANTIALIASED_QUALITY, false}, Case{DEFAULT_QUALITY, true}}) {
        TextCanvas canvas(Logical(kMincho, -48, -24, 0, c.quality));
        canvas.dc.TextOut(4, 4, "漢A");
        bool blended = false;
        bool inked = false;
        // The text is 72 x 48 from (4, 4) and ends at (76, 52), so 100 x 60 pixels hold all of it.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) {
                const COLORREF pixel = canvas.dc.GetPixel(x, y);
                inked = inked || pixel == kInk;
                blended = blended || (pixel != kInk && pixel != kWhite);
            }
        EXPECT_TRUE(inked) << int(c.quality);
        EXPECT_EQ(blended, c.blended) << int(c.quality);
    }
}

TEST(TextDrawing, TheTextHangsFromItsReferencePointInItsCell)
{
    const LOGFONT logFont = Logical(kMincho, -48, -24);
    const Ink ink = DrawnInk(logFont, 20, 30, "漢g");
    // The cell is 48 + 24 = 72 wide and 48 high. The g reaches below the baseline, so the lower
    // limit is put to the test too.
    const RECT box = BoundsOf(ink);
    EXPECT_GE(box.left, 20);
    EXPECT_GE(box.top, 30);
    EXPECT_LE(box.right, 20 + 72);
    EXPECT_LE(box.bottom, 30 + 48);
    // Another reference point may only shift the ink: the same shapes must appear 5 to the right
    // and 3 down.
    EXPECT_EQ(DrawnInk(logFont, 25, 33, "漢g"), Moved(ink, 5, 3));
}

TEST(TextDrawing, OpaqueTextFillsItsCellWithTheBackground)
{
    TextCanvas canvas(Logical(kMincho, -48, -24));
    canvas.dc.SetBkMode(OPAQUE);
    canvas.dc.SetBkColor(RGB(0, 0, 255));
    ASSERT_TRUE(canvas.dc.TextOut(10, 20, "AB"));
    const Ink background = InkOf(canvas.dc, 160, 160, RGB(0, 0, 255));
    const Ink ink = TextInk(canvas.dc, 160, 160);
    // Two letters of 24 make a cell of 48 x 48 from (10, 20) to (58, 68). Each pixel in it has
    // either the background or the text colour, so the two counts add up to the whole area;
    // blended pixels would break the sum.
    EXPECT_EQ(background.size() + ink.size(), std::size_t(48 * 48));
    EXPECT_EQ(BoundsOf(background).left, 10);
    EXPECT_EQ(BoundsOf(background).top, 20);
    EXPECT_EQ(BoundsOf(background).right, 58);
    EXPECT_EQ(BoundsOf(background).bottom, 68);
}

TEST(TextDrawing, EachCharacterSitsAtTheOriginOfItsFirstByte)
{
    const LOGFONT logFont = Logical(kMincho, -48, -24);
    struct Case {
        const char* text;
        std::vector<int> dx;
        const char* second;   // the last character, drawn alone
        int secondAt;
    };
    // Distances are counted for each CP932 byte, not for each character or UTF-8 byte. The kanji
    // in "漢A" takes two entries, so the A starts at 10 + 30 = 40. The entry of the last character
    // moves nothing after it.
    const Case cases[] = {
        {"AB", {40, 0}, "B", 40},
        {"漢A", {10, 30, 0}, "A", 40},     // both bytes of the double-byte character count
        {"号A", {0, 76, 0}, "A", 76},      // 8D 86 41: the trail byte is no lead byte of "A"
        {"A漢", {52, 0, 0}, "漢", 52},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        // Both lengths are in UTF-8 bytes, so the cut falls between characters even when the last
        // one is a kanji of three bytes.
        const std::string first = text.substr(0, text.size() - std::strlen(c.second));
        Ink expected = DrawnInk(logFont, 0, 10, first.c_str());
        const Ink second = DrawnInk(logFont, c.secondAt, 10, c.second);
        // The characters drawn apart, each at its expected origin, together make up what the
        // single call with distances has to show.
        expected.insert(second.begin(), second.end());
        EXPECT_EQ(DrawnInk(logFont, 0, 10, c.text, c.dx.data()), expected) << c.text;
    }
}

TEST(TextDrawing, CharactersWithoutACp932FormDrawAsQuestionMarks)
{
    const LOGFONT logFont = Logical(kMincho, -48, -24);
    // The B must fall on the same place in both drawings, so the replaced character must also
    // advance by one single-byte width.
    EXPECT_EQ(DrawnInk(logFont, 5, 5, "A😀B"), DrawnInk(logFont, 5, 5, "A?B"));
}

TEST(TextDrawing, ClippingLimitsTextToTheRectanglesGiven)
{
    const LOGFONT logFont = Logical(kMincho, -48, -24);
    // Three characters of 48 from x 10 end at 154, so the image's edge does not cut this reference
    // drawing.
    const Ink whole = DrawnInk(logFont, 10, 10, "漢字漢");
    const RECT limit = {30, 20, 90, 50};
    // Keeps the ink within a rectangle whose right and bottom edges lie outside it, as in GDI.
    auto inside = [](const Ink& ink, const RECT& r) {
        Ink kept;
        for (auto [x, y] : ink)
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) kept.insert({x, y});
        return kept;
    };
    {
        TextCanvas canvas(logFont);
        canvas.dc.ExtTextOut(10, 10, ETO_CLIPPED, &limit, "漢字漢", nullptr);
        EXPECT_EQ(TextInk(canvas.dc, 160, 160), inside(whole, limit)) << "clipped option";
    }
    {
        TextCanvas canvas(logFont);
        CRgn region;
        ASSERT_TRUE(region.CreateRectRgnIndirect(&limit));
        EXPECT_EQ(canvas.dc.SelectClipRgn(&region), SIMPLEREGION);
        canvas.dc.TextOut(10, 10, "漢字漢");
        EXPECT_EQ(TextInk(canvas.dc, 160, 160), inside(whole, limit)) << "clip region";
        const RECT narrower = {0, 0, 60, 160};
        // The new limit is cut with the region already selected: x 30 to 90 with 0 to 60 leaves 30
        // to 60, and y stays 20 to 50.
        EXPECT_EQ(canvas.dc.IntersectClipRect(narrower), SIMPLEREGION);
        // Earlier text is still on this canvas, so each further drawing gets a colour of its own
        // by which its ink is told apart.
        canvas.dc.SetTextColor(RGB(0, 128, 0));
        canvas.dc.TextOut(10, 10, "漢字漢");
        EXPECT_EQ(InkOf(canvas.dc, 160, 160, RGB(0, 128, 0)), inside(whole, RECT{30, 20, 60, 50}))
            << "narrowed region";
        EXPECT_EQ(canvas.dc.SelectClipRgn(nullptr), NULLREGION);
        canvas.dc.SetTextColor(RGB(0, 0, 128));
        canvas.dc.TextOut(10, 10, "漢字漢");
        EXPECT_EQ(InkOf(canvas.dc, 160, 160, RGB(0, 0, 128)), whole) << "region removed";
    }
    {
        // Text past the image's edge is cut there; it never wraps.
        TextCanvas canvas(logFont, 60, 120);
        // Eight characters need 384 pixels, far more than the 50 left of the 60 pixel width. A
        // bottom within 58 shows that no second row was begun, and a right edge past 50 that the
        // text was drawn up to about the edge.
        EXPECT_TRUE(canvas.dc.TextOut(10, 10, "漢字漢字漢字漢字"));
        const RECT drawn = BoundsOf(TextInk(canvas.dc, 60, 120));
        EXPECT_LE(drawn.bottom, 10 + 48);
        EXPECT_GT(drawn.right, 50);
    }
}

TEST(TextDrawing, OpaqueOptionFillsTheRectangle)
{
    TextCanvas canvas(Logical(kMincho, -24, 0));
    canvas.dc.SetBkColor(RGB(0, 0, 255));
    const RECT rect = {5, 6, 25, 16};
    // The text is empty, its reference point lies away from the rectangle, and the canvas is in
    // transparent mode, so the fill must come from the option and the rectangle alone: 20 x 10 =
    // 200 pixels.
    ASSERT_TRUE(canvas.dc.ExtTextOut(100, 100, ETO_OPAQUE, &rect, "", nullptr));
    const RECT filled = BoundsOf(InkOf(canvas.dc, 160, 160, RGB(0, 0, 255)));
    EXPECT_EQ(filled.left, 5);
    EXPECT_EQ(filled.top, 6);
    EXPECT_EQ(filled.right, 25);
    EXPECT_EQ(filled.bottom, 16);
    EXPECT_EQ(InkOf(canvas.dc, 160, 160, RGB(0, 0, 255)).size(), std::size_t(200));
}

TEST(TextDrawing, TextRunsDownwardsHangingLeftOfItsReferencePoint)
{
    // Turned by a quarter clockwise, the cell's top faces right. The 48 of its height therefore
    // lie left of the reference point, x 52 to 100, and the 72 of its length run down from y 10 to
    // 82.
    const Ink down = DrawnInk(Logical(kMincho, -48, -24, -900), 100, 10, "漢A");
    EXPECT_EQ(DrawnInk(Logical(kMincho, -48, -24, 2700), 100, 10, "漢A"), down);
    const RECT box = BoundsOf(down);
    EXPECT_GE(box.left, 100 - 48);
    EXPECT_LE(box.right, 100);
    EXPECT_GE(box.top, 10);
    EXPECT_LE(box.bottom, 10 + 72);
}

TEST(TextDrawing, AVerticalFaceKeepsFullWidthCharactersUpright)
{
    const LOGFONT horizontal = Logical(kMincho, -48, -24);
    const LOGFONT vertical = Logical("@ＭＳ 明朝", -48, -24, -900);
    // The same direction without the vertical face, to show that the @ face and not the escapement
    // keeps the kanji upright.
    const LOGFONT turned = Logical(kMincho, -48, -24, -900);
    // Text drawn at (100, 10) runs down the column x 52 to 100.
    const Ink upright = DrawnInk(vertical, 100, 10, "国");
    EXPECT_EQ(upright, DrawnInk(horizontal, 52, 10, "国")) << "a kanji stands as it does in a row";
    // A cell turned about the origin comes to lie at x -48 to 0, so moving it by (100, 10) puts it
    // into the column the vertical text uses.
    EXPECT_EQ(DrawnInk(turned, 100, 10, "国"), Moved(TurnedClockwise(DrawnInk(horizontal, 0, 0, "国")), 100, 10))
        << "without the vertical face the kanji turns with the line";
    EXPECT_EQ(DrawnInk(vertical, 100, 10, "A"), Moved(TurnedClockwise(DrawnInk(horizontal, 0, 0, "A")), 100, 10))
        << "a single-byte letter lies turned";

    // Bracket and dash are checked by their proportions alone: in a row the bracket is taller than
    // wide and the dash wider than tall, and in a column it must be the other way round.
    const RECT bracket = BoundsOf(DrawnInk(vertical, 100, 10, "「"));
    EXPECT_GT(bracket.right - bracket.left, bracket.bottom - bracket.top) << "the bracket turns";
    const RECT dash = BoundsOf(DrawnInk(vertical, 100, 10, "ー"));
    EXPECT_GT(dash.bottom - dash.top, dash.right - dash.left) << "the long vowel turns";
    const RECT stop = BoundsOf(DrawnInk(vertical, 100, 10, "。"));
    // The column spans x 52 to 100, so its right half starts at 76, and the upper half of the
    // first cell ends at y 34. In a row the same mark begins in the left half, as the last check
    // shows.
    EXPECT_GE(stop.left, 52 + 24) << "the full stop sits in the upper right quarter";
    EXPECT_LE(stop.bottom, 10 + 24);
    const RECT plainStop = BoundsOf(DrawnInk(horizontal, 52, 10, "。"));
    EXPECT_LT(plainStop.left, 52 + 24);
}

// A text set w wide and h high is drawn in rows with the font (-h, -w) and in columns with the
// vertical face at (-2w, -h / 2): the upright kanji shows the same width and height both ways, and
// stays inside its column.
TEST(TextDrawing, AVerticalFaceShowsTheWidthAndHeightSetForARow)
{
    const struct {
        int width, height;
    } cases[] = {{30, 48}, {20, 80}, {24, 48}, {16, 60}};
    for (const auto& c : cases) {
        const RECT row = BoundsOf(DrawnInk(Logical(kMincho, -c.height, -c.width), 10, 10, "国"));
        // For 30 x 48 the row font is (-48, -30), whose kanji is 60 wide and 48 high. The column
        // font becomes (-60, -24): 60 across the column and 2 * 24 = 48 along it, so the upright
        // kanji has the same size.
        const LOGFONT vertical = Logical("@ＭＳ 明朝", -2 * c.width, -c.height / 2, -900);
        const RECT column = BoundsOf(DrawnInk(vertical, 150, 10, "国"));
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        // The two drawings reach their size through different scalings, so the edges may differ by
        // a pixel.
        EXPECT_NEAR(column.right - column.left, row.right - row.left, 1) << size << ": the width";
        EXPECT_NEAR(column.bottom - column.top, row.bottom - row.top, 1) << size << ": the height";
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(8, 8));
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&vertical));
        dc.SelectObject(&font);
        TEXTMETRIC metrics;
        ASSERT_TRUE(dc.GetTextMetrics(&metrics));
        // The font's cell height lies across a column, so the column reaches tmHeight to the left
        // of the reference point.
        EXPECT_GE(column.left, 150 - metrics.tmHeight) << size << ": inside the column";
        EXPECT_LE(column.top, 10 + 2 * c.width) << size;
    }
}

// Underline and strike-out of blank characters leave only their strokes: along the whole line, where
// IPA Mincho's tables put them (2048 units an em and a cell, ascent 1802; the post table's underline
// top 246 below the baseline, on the cell's bottom edge, 104 thick, raised to end inside the cell;
// the OS/2 strike-out top 858 above it, 94 thick), in a row and in a column alike, and turned with
// the line.
TEST(TextDrawing, UnderlineAndStrikeOutRunAlongTheLineAtTheFacesPositions)
{
    // Turns the face's units into pixels at 48 an em: 1802 gives 42, 104 gives 2, 246 gives 6, 858
    // gives 20 and 94 gives 2.
    const auto pixels = [](int units) { return int(std::lround(units * 48 / 2048.0)); };
    const int ascent = pixels(1802);
    const int underlineThickness = pixels(104);
    // Placed 6 below the baseline at 42 the stroke would start at 48, outside the cell. The
    // smaller offset, 48 - 42 - 2 = 4, puts it on the last two rows, 46 and 47.
    const int underline = ascent + std::min(pixels(246), 48 - ascent - underlineThickness);
    const int strikeOut = ascent - pixels(858), strikeOutThickness = pixels(94);
    const auto band = [](LONG left, LONG top, LONG right, LONG bottom) { return Filled(RECT{left, top, right, bottom}); };
    struct Case {
        const char* what;
        const char* face;
        int escapement;
        bool underline;
        const char* text;
        Ink stroke;
    };
    // Rows start at (10, 10); columns hang left of (100, 10) and run down.
    const Case cases[] = {
        {"underlined row", kMincho, 0, true, "    ", band(10, 10 + underline, 10 + 96, 10 + underline + underlineThickness)},
        {"struck-out row", kMincho, 0, false, "    ", band(10, 10 + strikeOut, 10 + 96, 10 + strikeOut + strikeOutThickness)},
        {"underlined column", "@ＭＳ 明朝", -900, true, "　　",
         band(100 - underline - underlineThickness, 10, 100 - underline, 10 + 96)},
        {"struck-out column", "@ＭＳ 明朝", -900, false, "　　",
         band(100 - strikeOut - strikeOutThickness, 10, 100 - strikeOut, 10 + 96)},
    };
    for (const Case& c : cases) {
        LOGFONT logFont = Logical(c.face, -48, -24, c.escapement);
        (c.underline ? logFont.lfUnderline : logFont.lfStrikeOut) = 1;
        // Four spaces of 24 or two full-width ones of 48 both make a line of 96. In a column the
        // distances from the cell's top count leftwards from 100, so the underline covers x 52 to
        // 54.
        const int x = c.escapement == 0 ? 10 : 100;
        EXPECT_EQ(DrawnInk(logFont, x, 10, c.text), c.stroke) << c.what;
    }

    LOGFONT turned = Logical(kMincho, -48, -24, 300);
    turned.lfUnderline = 1;
    const std::size_t area = DrawnInk(turned, 10, 100, "    ").size();
    // A slanted stroke has no exact set of pixels to compare with, so only its area is checked: 96
    // x 2 = 192, give or take 40 for the stepped edges.
    EXPECT_NEAR(double(area), 96.0 * underlineThickness, 40.0) << "a line turned by 30 degrees";
    LOGFONT plain = Logical(kMincho, -48, -24);
    EXPECT_TRUE(DrawnInk(plain, 10, 10, "    ").empty()) << "nothing without either";
}

TEST(TextDrawing, AVerticalLineAdvancesByTheDistancesGiven)
{
    const LOGFONT vertical = Logical("@ＭＳ 明朝", -48, -24, -900);
    // The two characters take four CP932 bytes. The first entry puts the second character 60 down
    // the line, where it would follow at 48 without distances.
    const int dx[] = {60, 0, 0, 0};
    Ink expected = DrawnInk(vertical, 100, 0, "一");
    const Ink second = DrawnInk(vertical, 100, 60, "二");
    expected.insert(second.begin(), second.end());
    EXPECT_EQ(DrawnInk(vertical, 100, 0, "一二", dx), expected);
}

TEST(TextDrawing, ADCWithoutAnImageOrFontDrawsNothing)
{
    CDC dc;
    // With no image selected, output reports failure, while measuring below still works.
    EXPECT_FALSE(dc.TextOut(0, 0, "A"));
    EXPECT_EQ(dc.GetTextExtent("AB").cy, 16) << "the stock system font measures";
    TEXTMETRIC metrics{};
    EXPECT_TRUE(dc.GetTextMetrics(&metrics));
    EXPECT_FALSE(dc.GetTextMetrics(nullptr));
}

TEST(TextDrawing, AlignmentPlacesTheCellAroundItsReferencePoint)
{
    const LOGFONT logFont = Logical(kMincho, -40, -20);
    TextCanvas measure(logFont);
    const CSize extent = measure.dc.GetTextExtent("AB");
    TEXTMETRIC metrics;
    ASSERT_TRUE(measure.dc.GetTextMetrics(&metrics));
    const Ink topLeft = DrawnInk(logFont, 60, 60, "AB");
    // The shifts are against the same text drawn top left. "AB" is 40 x 40 here, so bottom moves
    // it up by 40, right moves it left by 40 and centre by 20; the baseline case moves it up by
    // the ascent.
    const struct {
        const char* what;
        UINT align;
        int escapement;
        int dx, dy;
    } cases[] = {
        {"bottom", TA_BOTTOM, 0, 0, -int(extent.cy)},
        {"baseline", TA_BASELINE, 0, 0, -int(metrics.tmAscent)},
        {"right", TA_RIGHT, 0, -int(extent.cx), 0},
        {"centre", TA_CENTER, 0, -int(extent.cx) / 2, 0},
        {"bottom right", TA_BOTTOM | TA_RIGHT, 0, -int(extent.cx), -int(extent.cy)},
    };
    for (const auto& c : cases) {
        // A new canvas for each alignment, as ink left from the case before would spoil the
        // comparison.
        TextCanvas canvas(logFont);
        canvas.dc.SetTextAlign(c.align);
        ASSERT_TRUE(canvas.dc.TextOut(60, 60, "AB"));
        EXPECT_EQ(TextInk(canvas.dc, 160, 160), Moved(topLeft, c.dx, c.dy)) << c.what;
    }
    // Along a line that runs downwards, the right end lies below.
    const LOGFONT down = Logical(kMincho, -40, -20, -900);
    const Ink downTopLeft = DrawnInk(down, 100, 80, "AB");
    TextCanvas canvas(down);
    // The call returns the alignment in force before it, here the default of a new DC.
    EXPECT_EQ(canvas.dc.SetTextAlign(TA_RIGHT), TA_LEFT | TA_TOP);
    ASSERT_TRUE(canvas.dc.TextOut(100, 80, "AB"));
    // The text ends at y 80 in place of starting there, so the shift of 40 goes up the column and
    // x stays the same.
    EXPECT_EQ(TextInk(canvas.dc, 160, 160), Moved(downTopLeft, 0, -int(extent.cx)));
    EXPECT_EQ(canvas.dc.GetTextAlign(), TA_RIGHT);
}


TEST(TextDrawing, PolyTextOutOutputsEachTextAndTheLogHoldsThem)
{
    const LOGFONT logFont = Logical(kMincho, -24, -12);
    TextCanvas batched(logFont), single(logFont);
    // Must come before the output, since the log checked below has to hold both calls.
    batched.dc.EnableCallLog(TRUE);
    const char* second = "漢";
    // The count is in bytes: the kanji takes three in UTF-8, so it comes from strlen and is not 1.
    POLYTEXT texts[2] = {{10, 10, 1, "A", 0, {}, nullptr}, {40, 20, UINT(std::strlen(second)), second, 0, {}, nullptr}};
    EXPECT_TRUE(batched.dc.PolyTextOut(texts, 2));
    single.dc.TextOut(10, 10, "A");
    single.dc.TextOut(40, 20, "漢");
    EXPECT_EQ(TextInk(batched.dc, 160, 160), TextInk(single.dc, 160, 160));
    const std::vector<CDrawCall>& log = batched.dc.GetCallLog();
    // Each text has an entry of its own in the order given, with its own point, and is logged as a
    // plain text output.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].kind, CDrawCall::textOut);
    EXPECT_EQ(log[1].points[0], CPoint(40, 20));
    EXPECT_EQ(log[1].text, "漢");
}

TEST(TextDrawing, DrawTextMeasuresItsLinesWithoutDrawing)
{
    TextCanvas canvas(Logical(kMincho, -48, -24));
    RECT measured = {10, 20, 10, 20};
    // With DT_CALCRECT the rectangle is resized from its top left corner: 10 + 48 = 58 and 20 + 48
    // = 68. The returned value is the height of the text.
    EXPECT_EQ(canvas.dc.DrawText("AB", &measured, DT_CALCRECT | DT_SINGLELINE | DT_CENTER), 48);
    EXPECT_EQ(measured.right, 58);
    EXPECT_EQ(measured.bottom, 68);
    RECT lines = {0, 0, 0, 0};
    // Two lines of 48 make 96, and the longer one, three letters of 24, sets the width of 72.
    EXPECT_EQ(canvas.dc.DrawText("A\nBCD", &lines, DT_CALCRECT), 96);
    EXPECT_EQ(lines.right, 72);
    // Must stay ahead of the DT_LEFT call, which draws on the same canvas.
    EXPECT_TRUE(TextInk(canvas.dc, 160, 160).empty());
    RECT box = {20, 30, 148, 100};
    canvas.dc.DrawText("AB", &box, DT_LEFT);
    EXPECT_EQ(TextInk(canvas.dc, 160, 160), DrawnInk(Logical(kMincho, -48, -24), 20, 30, "AB"));
    EXPECT_EQ(canvas.dc.DrawText("AB", nullptr, DT_CALCRECT), 0);
}

TEST(TextDrawing, AMemoryDCAnswersAsADisplayUntilItEmulatesAPrinter)
{
    CDC dc;
    // The 96 is the image's height in pixels; that the resolution below is 96 as well has nothing
    // to do with it.
    ASSERT_TRUE(dc.CreateMemoryDC(192, 96));
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_TRUE(dc.GetDeviceCaps(TEXTCAPS) & TC_CR_ANY);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 192);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    // 192 pixels at 96 an inch are 50.8 millimetres, reported without the fraction.
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 50);   // two inches
    dc.EmulatePrinter(TC_CR_90);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(dc.GetDeviceCaps(TEXTCAPS), int(TC_CR_90));
}

// A map mode's logical units size the font and place the text; its upward y axis turns the escapement the
// other way, so that a text drawn in hundredths of a millimetre looks as the same text drawn in pixels.
TEST(TextDrawing, AMapModeSizesAndPlacesTheTextInItsUnits)
{
    struct Case {
        int pixelEscapement;
        int mappedEscapement;
    };
    for (const Case& c : {Case{0, 0}, Case{900, -900}, Case{-450, 450}}) {
        // At 254 dots an inch a hundredth of a millimetre is a tenth of a pixel.
        const auto drawn = [&](int mapMode, int height, int x, int y, int escapement) {
            CDC dc;
            EXPECT_TRUE(dc.CreatePrinterDC(160, 160, 254));
            const LOGFONT logFont = Logical(kMincho, height, 0, escapement);
            CFont font;
            EXPECT_TRUE(font.CreateFontIndirect(&logFont));
            dc.SelectObject(&font);
            dc.SetTextColor(kInk);
            dc.SetBkMode(TRANSPARENT);
            dc.SetMapMode(mapMode);
            EXPECT_TRUE(dc.TextOut(x, y, "漢A"));
            // Back to pixels before the ink is read, as the reading goes over the image pixel by
            // pixel.
            dc.SetMapMode(MM_TEXT);
            return TextInk(dc, 160, 160);
        };
        const Ink inPixels = drawn(MM_TEXT, -32, 80, 80, c.pixelEscapement);
        // Two empty drawings would compare as equal, so the reference must hold ink first.
        ASSERT_GT(inPixels.size(), 50u) << c.pixelEscapement;
        // Ten units make a pixel, so -32 becomes -320 and 80 becomes 800. The y is negative
        // because this mode's axis points up while the image lies below the origin.
        EXPECT_EQ(drawn(MM_HIMETRIC, -320, 800, -800, c.mappedEscapement), inPixels) << c.pixelEscapement;
    }
}

// The faces' own hinting flattens the underscore's bar to no height at some sizes; smoothed text keeps it
// as text without smoothing does.
TEST(TextDrawing, AnUnderscoreShowsAtEverySize)
{
    for (const char* face : {"ＭＳ ゴシック", kMincho})
        for (int height : {10, 11, 12, 13, 14, 16, 17, 18, 20, 24})
            for (const BYTE quality : {BYTE(NONANTIALIASED_QUALITY), BYTE(DEFAULT_QUALITY)}) {
                // Names the face, height and quality in a failure, which the bare count of pixels
                // would not tell.
                SCOPED_TRACE(std::string(face) + " " + std::to_string(height) + " quality " + std::to_string(quality));
                TextCanvas canvas(Logical(face, height, 0, 0, quality), 40, 40);
                canvas.dc.TextOut(4, 4, "_");
                // Counts each pixel that is not white, where other tests look for kInk: a thin
                // smoothed bar may consist of blended pixels alone.
                int inked = 0;
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 40; ++x) inked += canvas.dc.GetPixel(x, y) != kWhite;
                EXPECT_GT(inked, 0);
            }
}
