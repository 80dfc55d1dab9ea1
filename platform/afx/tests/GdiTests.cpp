/*
 * Draws into small in-memory images through CDC and reads the pixels back to pin down what the
 * classes of Gdi.h do. A typical test gives a DC an image, selects pens and brushes, draws, and
 * compares strings of '#' and '.' built by Row and Column; others look at return values, stored
 * state or the call log. The DC carries the selected objects, the current position, the modes and
 * the clip region, so selecting and setting modes must come before the drawing they affect. Each
 * test builds its own DCs, so the tests do not depend on the order they run in.
 */
#include "Gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// White is also what a new memory image holds, so a white pixel may simply be untouched. Tests
// that have to see a white fill paint the image red first.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// '#' where row y of the DC from x = first to last has colour, '.' elsewhere.
std::string Row(const CDC& dc, int y, int first, int last, COLORREF colour)
{
    // Both ends are included, so the string has last - first + 1 characters: 0 to 4 gives five. A
    // '.' means any other colour, which includes CLR_INVALID from a pixel outside the image.
    std::string row;
    for (int x = first; x <= last; ++x) row += dc.GetPixel(x, y) == colour ? '#' : '.';
    return row;
}

// The same reading down a column: character i stands for y = first + i, so "..###.." read from 5
// means hits at y 7, 8 and 9.
std::string Column(const CDC& dc, int x, int first, int last, COLORREF colour)
{
    std::string column;
    for (int y = first; y <= last; ++y) column += dc.GetPixel(x, y) == colour ? '#' : '.';
    return column;
}

}  // namespace

TEST(Gdi, MemoryDCStartsWhiteAndReadsPixelsAsRgbWords)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(8, 4));
    EXPECT_EQ(dc.GetPixel(0, 0), kWhite);
    EXPECT_EQ(dc.GetPixel(7, 3), kWhite);
    // Right and bottom are not part of a rectangle, so this one covers x 1 and 2 in row 1 alone.
    // Three different channel values make a swap of red and blue show up.
    dc.FillSolidRect(CRect(1, 1, 3, 2), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(dc.GetPixel(1, 1), COLORREF(0x563412));   // red in the low byte
    EXPECT_EQ(Row(dc, 1, 0, 4, RGB(0x12, 0x34, 0x56)), ".##..");
    EXPECT_EQ(Row(dc, 2, 0, 4, kWhite), "#####");
    // This overload takes a position and a size, not two corners: x 5, width 2 fills columns 5 and
    // 6 through all four rows.
    dc.FillSolidRect(5, 0, 2, 4, kBlue);
    EXPECT_EQ(Row(dc, 3, 0, 7, kBlue), ".....##.");
}

TEST(Gdi, PixelsOutsideTheImageAreInvalid)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(8, 4));
    // One point just past each side. With a size of 8 by 4 the readable pixels are x 0 to 7 and y
    // 0 to 3, so x 8 and y 4 are already outside.
    const POINT outside[] = {{-1, 0}, {0, -1}, {8, 0}, {0, 4}};
    for (const POINT& p : outside) EXPECT_EQ(dc.GetPixel(p.x, p.y), CLR_INVALID) << p.x << "," << p.y;
    CDC empty;
    EXPECT_EQ(empty.GetPixel(0, 0), CLR_INVALID);
}

TEST(Gdi, MemoryDCNeedsASizeAndIsMadeOnce)
{
    struct Case {
        int width, height;
        BOOL created;
    };
    // Both sides must be at least 1; one zero or negative side is enough for the creation to fail.
    const Case cases[] = {{1, 1, TRUE}, {0, 4, FALSE}, {4, 0, FALSE}, {-2, 4, FALSE}};
    for (const Case& c : cases) {
        CDC dc;
        EXPECT_EQ(dc.CreateMemoryDC(c.width, c.height), c.created) << c.width << "x" << c.height;
    }
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(4, 4));
    // A DC that already has an image refuses another, even one of the same size.
    EXPECT_FALSE(dc.CreateMemoryDC(4, 4));
}

TEST(Gdi, DrawingWithoutAnImageFails)
{
    CDC dc;
    dc.MoveTo(0, 0);
    // The line fails for lack of an image but still moves the current position to its end. The
    // failing Rectangle leaves the position alone, which is why MoveTo, returning the position it
    // replaces, hands back (3, 0) below.
    EXPECT_FALSE(dc.LineTo(3, 0));
    EXPECT_FALSE(dc.Rectangle(0, 0, 3, 3));
    EXPECT_EQ(dc.MoveTo(1, 1), CPoint(3, 0));   // the position moved all the same
}

TEST(Gdi, CreatePenTakesTheSixStylesAndNoNegativeWidth)
{
    struct Case {
        int style, width;
        BOOL created;
    };
    // The styles run from PS_SOLID, 0, to PS_NULL, 5, so -1 and 6 test both sides of the range.
    // Width 0 is valid.
    const Case cases[] = {
        {PS_SOLID, 0, TRUE}, {PS_DASH, 1, TRUE}, {PS_DOT, 0, TRUE},     {PS_DASHDOT, 0, TRUE},
        {PS_DASHDOTDOT, 0, TRUE}, {PS_NULL, 0, TRUE}, {PS_SOLID, 5, TRUE}, {6, 0, FALSE},
        {-1, 0, FALSE},      {PS_SOLID, -1, FALSE},
    };
    for (const Case& c : cases) {
        CPen pen;
        EXPECT_EQ(pen.CreatePen(c.style, c.width, kRed), c.created) << c.style << " " << c.width;
        // A refused creation leaves the pen uncreated.
        EXPECT_EQ(pen.IsCreated(), c.created);
    }
    CPen pen;
    // Creation works once per object: a pen or brush that already holds one refuses the second
    // call.
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 0, kRed));
    EXPECT_FALSE(pen.CreatePen(PS_SOLID, 0, kBlue));
    CBrush brush;
    EXPECT_FALSE(brush.IsCreated());
    ASSERT_TRUE(brush.CreateSolidBrush(kRed));
    EXPECT_FALSE(brush.CreateSolidBrush(kBlue));
}

TEST(Gdi, LineToDrawsInThePenColourUpToButNotIncludingTheEnd)
{
    // The third colour has three different channels, so a mix-up of their order could not pass as
    // it might with black.
    const COLORREF colours[] = {kRed, kBlue, RGB(0x10, 0x80, 0xF0), kBlack};
    for (COLORREF colour : colours) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, 0, colour));
        dc.SelectObject(&pen);
        dc.MoveTo(2, 5);
        // Paints x 2 to 9, eight pixels; (10, 5) is left out but becomes the current position.
        ASSERT_TRUE(dc.LineTo(10, 5));
        EXPECT_EQ(Row(dc, 5, 0, 12, colour), "..########...") << std::hex << colour;
        // Starts at (10, 5), the pixel the first line left out, and paints y 5 to 8. Joined lines
        // therefore leave no gap at the corner.
        ASSERT_TRUE(dc.LineTo(10, 9));   // continues from the last end
        EXPECT_EQ(Column(dc, 10, 4, 10, colour), ".####..") << std::hex << colour;
    }
}

TEST(Gdi, ThinPensLayTheStylePatterns)
{
    struct Case {
        int style, width;
        const char* row;   // pixels 0 to 35 of a line from 0 to 40
    };
    // The patterns in pixels on and off: dash 18-6, dot 3-3, dash-dot 9-6-3-6, dash-dot-dot
    // 9-3-3-3-3-3. Apart from the dot they repeat after 24 pixels, so 36 columns show one and a
    // half rounds. Widths 0 and 1 lay the same dashes.
    const Case cases[] = {
        {PS_SOLID, 0, "####################################"},
        {PS_DASH, 0, "##################......############"},
        {PS_DASH, 1, "##################......############"},
        {PS_DOT, 0, "###...###...###...###...###...###..."},
        {PS_DASHDOT, 0, "#########......###......#########..."},
        {PS_DASHDOTDOT, 0, "#########...###...###...#########..."},
        {PS_NULL, 0, "...................................."},
    };
    for (const Case& c : cases) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(48, 8));
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(c.style, c.width, kRed));
        dc.SelectObject(&pen);
        dc.MoveTo(0, 3);
        // The line runs on past column 35, so its end cannot be taken for a gap in the pattern.
        // The result is not asserted, as the table includes the null pen.
        dc.LineTo(40, 3);
        EXPECT_EQ(Row(dc, 3, 0, 35, kRed), c.row) << "style " << c.style;
        // A thin pen is one pixel high, so the row above has to stay free of its colour.
        EXPECT_EQ(Row(dc, 2, 0, 35, kRed), std::string(36, '.')) << "style " << c.style;
    }
}

TEST(Gdi, WidePensAreSolidAndCentredOnTheLine)
{
    // At width 3 the dashed and dotted styles must come out as unbroken as the solid one.
    const int styles[] = {PS_SOLID, PS_DASH, PS_DOT};
    for (int style : styles) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(48, 16));
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(style, 3, kBlue));
        dc.SelectObject(&pen);
        dc.MoveTo(4, 8);
        dc.LineTo(40, 8);
        // Width 3 around y 8 covers y 7, 8 and 9, one pixel on each side of the line.
        EXPECT_EQ(Column(dc, 20, 5, 11, kBlue), "..###..") << "style " << style;
        // Reads x 6 to 38 of a line from 4 to 40, keeping clear of the ends; how a wide line ends
        // is left open here.
        EXPECT_EQ(Row(dc, 8, 6, 38, kBlue), std::string(33, '#')) << "style " << style;
    }
}

TEST(Gdi, RectangleOutlinesWithThePenInsideTheRightAndBottomAndFillsWithTheBrush)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 0, kRed));
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(kBlue));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    // The right and bottom edges are excluded, so the outline lies on x 2 and 8 and y 3 and 7, and
    // the brush fills x 3 to 7, y 4 to 6.
    ASSERT_TRUE(dc.Rectangle(2, 3, 9, 8));
    struct Case {
        int y;
        COLORREF colour;
        const char* row;   // pixels 0 to 10
    };
    // Row 4 is read once in each colour to show that outline and fill meet without a gap or
    // overlap. Rows 2 and 8 must be white right across, so nothing spills above or below.
    const Case cases[] = {
        {2, kWhite, "###########"}, {3, kRed, "..#######.."}, {4, kRed, "..#.....#.."},
        {4, kBlue, "...#####..."},  {6, kBlue, "...#####..."}, {7, kRed, "..#######.."},
        {8, kWhite, "###########"},
    };
    for (const Case& c : cases) EXPECT_EQ(Row(dc, c.y, 0, 10, c.colour), c.row) << "row " << c.y;
}

TEST(Gdi, RectangleWithoutAPenFillsOnePixelShortOfTheRightAndBottom)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_NULL, 0, kRed));
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(kBlue));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    // The corners are put in order first, giving (2, 3) to (9, 8). With the null pen the fill
    // takes in the left and top edges but stops before where the right and bottom outline would
    // be: x 2 to 7, y 3 to 6.
    ASSERT_TRUE(dc.Rectangle(9, 8, 2, 3));   // corners in either order
    EXPECT_EQ(Row(dc, 3, 0, 10, kBlue), "..######...");
    EXPECT_EQ(Column(dc, 2, 2, 9, kBlue), ".####...");
    EXPECT_EQ(Row(dc, 3, 0, 10, kRed), "...........");
}

TEST(Gdi, ANewDCDrawsWithTheStockBlackPenAndWhiteBrush)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    // On a new white image the white fill of the stock brush could not be told from no fill at
    // all.
    dc.FillSolidRect(0, 0, 16, 16, kRed);
    ASSERT_TRUE(dc.Rectangle(2, 2, 8, 8));
    EXPECT_EQ(Row(dc, 2, 0, 9, kBlack), "..######..");
    EXPECT_EQ(Row(dc, 4, 0, 9, kWhite), "...####...");
}

TEST(Gdi, SelectObjectReturnsTheObjectSelectedBefore)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    dc.FillSolidRect(0, 0, 16, 16, kRed);
    CPen first, second;
    ASSERT_TRUE(first.CreatePen(PS_SOLID, 0, kBlue));
    ASSERT_TRUE(second.CreatePen(PS_SOLID, 0, kRed));
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(kBlue));

    // Selecting returns the object that was selected before, here the stock pen, so a caller can
    // keep the pointer and select it again when done.
    CPen* stockPen = dc.SelectObject(&first);
    ASSERT_NE(stockPen, nullptr);
    EXPECT_NE(stockPen, &first);
    EXPECT_EQ(dc.SelectObject(&second), &first);
    EXPECT_EQ(dc.SelectObject(stockPen), &second);
    CBrush* stockBrush = dc.SelectObject(&brush);
    ASSERT_NE(stockBrush, nullptr);
    EXPECT_EQ(dc.SelectObject(stockBrush), &brush);

    // The stock objects selected back draw as a new DC does.
    ASSERT_TRUE(dc.Rectangle(2, 2, 8, 8));
    EXPECT_EQ(Row(dc, 2, 0, 9, kBlack), "..######..");
    EXPECT_EQ(Row(dc, 4, 0, 9, kWhite), "...####...");

    // Another DC starts with the same stock objects.
    CDC other;
    // The pointers are equal across DCs, so stock objects are shared, not made per DC. This DC has
    // no image, which selecting does not need.
    EXPECT_EQ(other.SelectObject(&first), stockPen);
    EXPECT_EQ(other.SelectObject(&brush), stockBrush);
}

TEST(Gdi, ObjectsNotCreatedAreNotSelected)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    CPen red, blank;
    ASSERT_TRUE(red.CreatePen(PS_SOLID, 0, kRed));
    CBrush blankBrush;
    dc.SelectObject(&red);
    // An uncreated or null pen is refused with nullptr and the red pen stays selected, as the line
    // below and the last check show. Callers that restore a saved pointer can thus tell a refusal
    // from a success.
    EXPECT_EQ(dc.SelectObject(&blank), nullptr);
    EXPECT_EQ(dc.SelectObject(&blankBrush), nullptr);
    // The cast picks the pen overload; a bare nullptr would fit more than one.
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
    dc.MoveTo(0, 0);
    dc.LineTo(4, 0);
    EXPECT_EQ(Row(dc, 0, 0, 4, kRed), "####.");
    EXPECT_EQ(dc.SelectObject(&red), &red);
}

TEST(Gdi, ADeletedSelectedPenStillDrawsAsSelected)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    {
        // The pen is destroyed at the end of this block while still selected. Drawing afterwards
        // must not go through the CPen object, so the DC has to hold what it needs to draw by
        // itself.
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, 0, kBlue));
        dc.SelectObject(&pen);
    }
    dc.MoveTo(0, 1);
    dc.LineTo(4, 1);
    EXPECT_EQ(Row(dc, 1, 0, 4, kBlue), "####.");
}

TEST(Gdi, PolylineJoinsThePointsLeavesOutTheLastAndKeepsThePosition)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 0, kRed));
    dc.SelectObject(&pen);
    dc.MoveTo(1, 1);
    const POINT points[] = {{2, 5}, {10, 5}, {10, 9}};
    ASSERT_TRUE(dc.Polyline(points, 3));
    // The first segment paints x 2 to 9 and the second begins at x 10, which makes nine pixels.
    // The last point, (10, 9), stays unpainted.
    EXPECT_EQ(Row(dc, 5, 0, 12, kRed), "..#########..");
    EXPECT_EQ(Column(dc, 10, 4, 10, kRed), ".####..");
    // Polyline neither starts from the current position nor moves it, unlike LineTo.
    EXPECT_EQ(dc.MoveTo(0, 0), CPoint(1, 1));

    // Fewer than two points make no line: the call fails and paints nothing.
    const POINT single[] = {{3, 3}};
    EXPECT_FALSE(dc.Polyline(single, 1));
    EXPECT_FALSE(dc.Polyline(points, 0));
    EXPECT_EQ(dc.GetPixel(3, 3), kWhite);
}

TEST(Gdi, EllipseOutlinesWithThePenAndFillsWithTheBrushInsideItsRectangle)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 0, kRed));
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(kBlue));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    // The box covers pixels 2 to 12 on both axes, so its middle is 7 and the outline touches the
    // box at (7, 2) and (2, 7).
    ASSERT_TRUE(dc.Ellipse(2, 2, 13, 13));
    EXPECT_EQ(dc.GetPixel(7, 7), kBlue);                 // centre filled
    EXPECT_EQ(dc.GetPixel(7, 2), kRed);                  // top of the outline
    EXPECT_EQ(dc.GetPixel(2, 7), kRed);                  // left
    EXPECT_EQ(Row(dc, 13, 0, 15, kWhite), std::string(16, '#'));   // bottom edge stays outside
    EXPECT_EQ(dc.GetPixel(2, 2), kWhite);                // corners of the box stay empty
}

namespace {

// Collects the image row by row, pixel (x, y) at index y * width + x, so that two states of it can
// be compared as a whole.
std::vector<COLORREF> Pixels(const CDC& dc, int width, int height)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

}  // namespace

TEST(Gdi, XorPenMixesThePenIntoTheImageAndTwiceRestoresIt)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 192));
    dc.FillSolidRect(4, 0, 4, 16, RGB(0x12, 0x34, 0x56));
    const std::vector<COLORREF> before = Pixels(dc, 16, 16);
    // SetROP2 returns the mode it replaces. An unknown mode gives 0 and leaves the current one in
    // place, so GetROP2 still answers R2_XORPEN.
    EXPECT_EQ(dc.SetROP2(R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(dc.SetROP2(99), 0);
    EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
    // XOR with white flips each bit of the pixel, and the hollow brush keeps the inside out of it,
    // so the outline alone changes.
    dc.SelectStockObject(WHITE_PEN);
    dc.SelectStockObject(HOLLOW_BRUSH);
    ASSERT_TRUE(dc.Rectangle(2, 2, 12, 12));
    // The ground here is (255, 255, 192): 255 ^ 255 = 0 and 192 ^ 255 = 63.
    EXPECT_EQ(dc.GetPixel(2, 6), RGB(0, 0, 63));
    // This point lies on the second ground colour: 0x12 ^ 0xFF = 0xED, 0x34 gives 0xCB and 0x56
    // gives 0xA9.
    EXPECT_EQ(dc.GetPixel(5, 2), RGB(0xED, 0xCB, 0xA9));
    EXPECT_EQ(dc.GetPixel(9, 6), RGB(255, 255, 192)) << "the hollow brush leaves the inside";
    // The same outline again undoes the first, since 63 ^ 255 = 192. This is what lets a rubber
    // band be removed without saving the pixels under it.
    ASSERT_TRUE(dc.Rectangle(2, 2, 12, 12));
    EXPECT_EQ(Pixels(dc, 16, 16), before);
}

TEST(Gdi, StockObjectsSelectAndHandBackTheObjectOfTheirKind)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    dc.FillSolidRect(0, 0, 16, 16, kRed);
    // The call returns the previous object of the same kind, pen for pen and brush for brush,
    // through the common base class. Both must be kept separately to be put back.
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    ASSERT_NE(oldPen, nullptr);
    CGdiObject* oldBrush = dc.SelectStockObject(BLACK_BRUSH);
    ASSERT_NE(oldBrush, nullptr);
    ASSERT_NE(dc.SelectStockObject(DEFAULT_GUI_FONT), nullptr);
    // An index without a stock object gives nullptr.
    EXPECT_EQ(dc.SelectStockObject(9), nullptr);
    EXPECT_EQ(dc.SelectStockObject(-1), nullptr);
    dc.Rectangle(2, 2, 6, 6);
    EXPECT_EQ(Row(dc, 2, 0, 7, kBlack), "..###...") << "no outline, black fill";
    // The pointer is of the base type, so the kind has to be found from the object itself for the
    // pen and the brush each to land in their own place.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.Rectangle(8, 8, 12, 12);
    EXPECT_EQ(Row(dc, 9, 7, 12, kWhite), "..##..") << "the stock black pen and white brush are back";
    EXPECT_EQ(dc.GetPixel(8, 9), kBlack);

    const struct {
        int index;
        COLORREF fill;
    } brushes[] = {{WHITE_BRUSH, kWhite}, {LTGRAY_BRUSH, RGB(192, 192, 192)}, {GRAY_BRUSH, RGB(128, 128, 128)},
                   {DKGRAY_BRUSH, RGB(64, 64, 64)}, {BLACK_BRUSH, kBlack}};
    for (const auto& brush : brushes) {
        dc.SelectStockObject(brush.index);
        // The outline takes x and y 0 and 4, so the pixel read at (2, 2) belongs to the fill.
        dc.Rectangle(0, 0, 5, 5);
        EXPECT_EQ(dc.GetPixel(2, 2), brush.fill) << brush.index;
    }
}

TEST(Gdi, PensAndBrushesFromRecords)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    // LOGPEN keeps its width in a POINT, of which x alone counts; the 99 in y must have no effect.
    // Width 3 then covers y 7 to 9 below.
    const LOGPEN logPen = {PS_SOLID, {3, 99}, kBlue};
    CPen pen;
    ASSERT_TRUE(pen.CreatePenIndirect(&logPen));
    EXPECT_FALSE(CPen().CreatePenIndirect(nullptr));
    dc.SelectObject(&pen);
    dc.MoveTo(2, 8);
    dc.LineTo(14, 8);
    EXPECT_EQ(Column(dc, 8, 5, 11, kBlue), "..###..") << "the width is the x of the point";

    // Solid and null brushes are the styles accepted here; 2 and 3 are refused. The hatch value 3
    // in the record does not get in the way of either accepted style.
    const struct {
        UINT style;
        BOOL created;
    } styles[] = {{BS_SOLID, TRUE}, {BS_NULL, TRUE}, {2, FALSE}, {3, FALSE}};
    for (const auto& style : styles) {
        const LOGBRUSH logBrush = {style.style, kRed, 3};
        CBrush brush;
        EXPECT_EQ(brush.CreateBrushIndirect(&logBrush), style.created) << style.style;
    }
}

TEST(Gdi, TheClipRegionLimitsShapesAndFills)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    CRgn region;
    // Put in order, the corners give x and y 4 to 9. As with pens, a second creation on the same
    // region fails.
    ASSERT_TRUE(region.CreateRectRgn(10, 10, 4, 4));   // corners in either order
    EXPECT_FALSE(region.CreateRectRgn(0, 0, 1, 1));
    CRgn blank;
    // An uncreated region is an error, whereas a null pointer, used further down, takes the
    // clipping away.
    EXPECT_EQ(dc.SelectClipRgn(&blank), RGN_ERROR);
    ASSERT_EQ(dc.SelectClipRgn(&region), SIMPLEREGION);
    // The fill asks for the whole image, but just the pixels 4 to 9 on each axis may change.
    dc.FillSolidRect(0, 0, 16, 16, kRed);
    EXPECT_EQ(Row(dc, 6, 0, 11, kRed), "....######..");
    EXPECT_EQ(Column(dc, 6, 0, 11, kRed), "....######..");
    dc.SelectClipRgn(nullptr);
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 2, 16), SIMPLEREGION);
    // Each call narrows the clip left by the one before: x 0 to 1 and x 8 to 15 have nothing in
    // common, so the result is NULLREGION. An empty clip blocks drawing and must not be taken for
    // no clip.
    EXPECT_EQ(dc.IntersectClipRect(8, 0, 16, 16), NULLREGION);
    dc.MoveTo(0, 1);
    dc.LineTo(16, 1);
    EXPECT_EQ(Row(dc, 1, 0, 15, kBlack), std::string(16, '.')) << "an empty region draws nothing";
}

TEST(Gdi, DrawEdgeLaysRaisedAndSunkenRings)
{
    constexpr COLORREF highlight = RGB(255, 255, 255), light = RGB(227, 227, 227);
    constexpr COLORREF shadow = RGB(160, 160, 160), dark = RGB(105, 105, 105);
    struct Case {
        UINT edge;
        COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    };
    // A raised edge is light at the top left and dark at the bottom right in both rings; a sunken
    // one turns this round, with the four colours also changing rings.
    const Case cases[] = {{EDGE_RAISED, light, dark, highlight, shadow}, {EDGE_SUNKEN, shadow, highlight, dark, light}};
    for (const Case& c : cases) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
        dc.FillSolidRect(0, 0, 16, 16, kRed);
        // The outer ring lies on x 2 and 11 and y 3 and 12, the inner ring one pixel further in,
        // on x 3 and 10.
        RECT rect = {2, 3, 12, 13};
        ASSERT_TRUE(dc.DrawEdge(&rect, c.edge, BF_RECT));
        EXPECT_EQ(dc.GetPixel(2, 8), c.outerTopLeft) << c.edge;
        EXPECT_EQ(dc.GetPixel(7, 3), c.outerTopLeft) << c.edge;
        EXPECT_EQ(dc.GetPixel(11, 8), c.outerBottomRight) << c.edge;
        EXPECT_EQ(dc.GetPixel(7, 12), c.outerBottomRight) << c.edge;
        EXPECT_EQ(dc.GetPixel(11, 3), c.outerBottomRight) << "the right line takes the top-right corner";
        EXPECT_EQ(dc.GetPixel(3, 8), c.innerTopLeft) << c.edge;
        EXPECT_EQ(dc.GetPixel(10, 8), c.innerBottomRight) << c.edge;
        EXPECT_EQ(dc.GetPixel(7, 8), kRed) << "the inside stays";
        EXPECT_EQ(dc.GetPixel(12, 8), kRed) << "nothing outside";
    }
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    RECT rect = {2, 2, 10, 10};
    // With no edge style or no side asked for there is nothing to draw, and the call says so by
    // failing.
    EXPECT_FALSE(dc.DrawEdge(&rect, 0, BF_RECT));
    EXPECT_FALSE(dc.DrawEdge(&rect, EDGE_RAISED, 0));
    ASSERT_TRUE(dc.DrawEdge(&rect, BDR_SUNKENOUTER, BF_TOP));
    // The top line covers x 2 to 8 and leaves x 9, the corner that belongs to the right line, even
    // though that side was not asked for.
    EXPECT_EQ(Row(dc, 2, 0, 11, shadow), "..#######...");
    EXPECT_EQ(Column(dc, 2, 3, 9, kWhite), "#######");
}

TEST(Gdi, FocusRectangleInvertsEveryOtherBorderPixelAndTwiceRemovesItself)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    dc.FillSolidRect(0, 0, 16, 16, RGB(0, 0, 255));
    const std::vector<COLORREF> before = Pixels(dc, 16, 16);
    const RECT rect = {2, 2, 12, 9};
    dc.DrawFocusRect(&rect);
    // Inverted blue is (255, 255, 0). The inverted border pixels are those where x + y is even: x
    // 2, 4, 6, 8 and 10 in row 2, and y 3, 5 and 7 in column 11. Right and bottom are excluded, so
    // the border lies on x 11 and y 8.
    EXPECT_EQ(Row(dc, 2, 0, 13, RGB(255, 255, 0)), "..#.#.#.#.#...");
    EXPECT_EQ(Column(dc, 11, 0, 10, RGB(255, 255, 0)), "...#.#.#...");
    EXPECT_EQ(dc.GetPixel(6, 5), RGB(0, 0, 255));
    // Inverting the same pixels again brings the image back, which holds only if both calls pick
    // the same ones.
    dc.DrawFocusRect(&rect);
    EXPECT_EQ(Pixels(dc, 16, 16), before);
}

TEST(Gdi, AHandleLeadsBackToItsDCAndItsState)
{
    CDC dc;
    // A DC has its handle from the start, before it gets an image, and the handle leads to the
    // very same object.
    EXPECT_EQ(CDC::FromHandle(dc.GetSafeHdc()), &dc);
    EXPECT_EQ(CDC::FromHandle(nullptr), nullptr);
    CDC other;
    EXPECT_NE(other.GetSafeHdc(), dc.GetSafeHdc());
    // A change made through the handle must reach this DC itself and no other one.
    CDC::FromHandle(dc.GetSafeHdc())->SetTextColor(kRed);
    EXPECT_EQ(dc.GetTextColor(), kRed);
    EXPECT_EQ(other.GetTextColor(), kBlack);
}

TEST(Gdi, TextStateStartsAsGdiDoesAndKeepsOnlyKnownModes)
{
    CDC dc;
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetBkColor(), kWhite);
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    // An unknown mode returns 0 and leaves TRANSPARENT in place.
    EXPECT_EQ(dc.SetBkMode(3), 0);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc.SetBkColor(kBlue), kWhite);
    EXPECT_EQ(dc.SetTextColor(kBlue), kBlack);
}
TEST(Gdi, PolyPolylineDrawsEachPolylineOnItsOwn)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(10, 4));
    const POINT points[] = {{0, 1}, {3, 1}, {5, 1}, {9, 1}, {0, 3}, {4, 3}};
    // The counts cut the one array of points into consecutive runs, here three lines of two points
    // each.
    const DWORD counts[] = {2, 2, 2};
    EXPECT_TRUE(dc.PolyPolyline(points, counts, 3));
    // Not joined from (3, 1) to (5, 1); each polyline leaves out its last point.
    EXPECT_EQ(Row(dc, 1, 0, 9, kBlack), "###..####.");
    EXPECT_EQ(Row(dc, 3, 0, 9, kBlack), "####......");
    // One run shorter than two points makes the call fail, although the first run would be valid.
    const DWORD withASinglePoint[] = {2, 1};
    EXPECT_FALSE(dc.PolyPolyline(points, withASinglePoint, 2));
}

TEST(Gdi, CallLogHoldsTheDrawingCallsWithTheirPoints)
{
    // This DC has no image, so the calls are logged whether or not they could draw anything.
    CDC dc;
    dc.MoveTo(1, 1);   // before the log is on
    dc.EnableCallLog(TRUE);
    dc.MoveTo(2, 3);
    dc.LineTo(4, 5);
    const POINT points[] = {{0, 0}, {1, 0}, {1, 1}, {2, 2}, {3, 3}};
    // Takes the first two of the five points, and the log entry must hold just those.
    dc.Polyline(points, 2);
    const DWORD counts[] = {3, 2};
    dc.PolyPolyline(points, counts, 2);
    dc.Ellipse(0, 0, 8, 6);
    dc.Rectangle(1, 2, 3, 4);

    // This is a reference into the DC, so it is read before the log is switched off, which empties
    // it.
    const std::vector<CDrawCall>& log = dc.GetCallLog();
    // Six calls follow the switching on; the MoveTo before it does not count.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0].kind, CDrawCall::moveTo);
    EXPECT_EQ(log[0].points, std::vector<CPoint>{CPoint(2, 3)});
    EXPECT_EQ(log[1].kind, CDrawCall::lineTo);
    EXPECT_EQ(log[1].points, std::vector<CPoint>{CPoint(4, 5)});
    EXPECT_EQ(log[2].kind, CDrawCall::polyline);
    EXPECT_EQ(log[2].points, (std::vector<CPoint>{CPoint(0, 0), CPoint(1, 0)}));
    EXPECT_EQ(log[3].kind, CDrawCall::polyPolyline);
    // The points of both runs stand in one list; counts is what tells where the second run starts.
    EXPECT_EQ(log[3].points.size(), 5u);
    EXPECT_EQ(log[3].counts, (std::vector<int>{3, 2}));
    EXPECT_EQ(log[4].kind, CDrawCall::ellipse);
    EXPECT_EQ(log[4].points, (std::vector<CPoint>{CPoint(0, 0), CPoint(8, 6)}));
    EXPECT_EQ(log[5].kind, CDrawCall::rectangle);

    dc.EnableCallLog(FALSE);
    dc.LineTo(0, 0);
    EXPECT_TRUE(dc.GetCallLog().empty());
}

// A square drawn round twice (a second, inner square inside the first, both the same way round): the
// alternate fill leaves the inner one open, the winding fill closes it.
static const POINT kTwoSquares[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}, {5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}};

TEST(Gdi, PolygonRegionsTestRectanglesAndPointsByTheirFillMode)
{
    // The path runs round the outer square, then round the inner one, and the link between (0, 0)
    // and (5, 5) is walked once each way, so it encloses nothing. From (10, 10) a ray outwards
    // crosses two edges: an even number, so outside for ALTERNATE, but the turns add up to two,
    // not zero, so inside for WINDING.
    CRgn alternate;
    ASSERT_TRUE(alternate.CreatePolygonRgn(kTwoSquares, 10, ALTERNATE));
    CRgn winding;
    ASSERT_TRUE(winding.CreatePolygonRgn(kTwoSquares, 10, WINDING));
    // Any overlap is enough, the rectangle need not lie inside: {3, 8, 8, 9} reaches the ring with
    // x 3 and 4 alone. An empty rectangle overlaps nothing, even with its corner in the ring.
    const struct {
        const char* what;
        RECT rect;
        BOOL alternate, winding;
    } cases[] = {
        {"in the ring", {1, 1, 3, 3}, TRUE, TRUE},
        {"in the inner square", {8, 8, 12, 12}, FALSE, TRUE},
        {"across the inner edge", {3, 8, 8, 9}, TRUE, TRUE},
        {"outside", {30, 30, 40, 40}, FALSE, FALSE},
        {"around it all", {-5, -5, 30, 30}, TRUE, TRUE},
        {"empty", {2, 2, 2, 2}, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(alternate.RectInRegion(&c.rect), c.alternate) << c.what;
        EXPECT_EQ(winding.RectInRegion(&c.rect), c.winding) << c.what;
    }
    EXPECT_FALSE(alternate.PtInRegion(10, 10));
    EXPECT_TRUE(winding.PtInRegion(10, 10));
    CRgn tooSmall;
    // Two points enclose no area, so at least three are needed.
    EXPECT_FALSE(tooSmall.CreatePolygonRgn(kTwoSquares, 2, ALTERNATE));
    CDC dc;
    dc.CreateMemoryDC(4, 4);
    EXPECT_EQ(dc.SelectClipRgn(&alternate), RGN_ERROR) << "only rectangles clip";
}

TEST(Gdi, PolygonFillsByTheFillMode)
{
    for (const int mode : {ALTERNATE, WINDING}) {
        // A new DC for each mode, so SetPolyFillMode has the starting mode ALTERNATE to return
        // both times.
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(30, 30));
        CBrush brush;
        brush.CreateSolidBrush(kRed);
        dc.SelectObject(&brush);
        EXPECT_EQ(dc.SetPolyFillMode(mode), ALTERNATE) << "the mode a DC starts with";
        ASSERT_TRUE(dc.Polygon(kTwoSquares, 10));
        EXPECT_EQ(dc.GetPixel(2, 10), kRed);
        EXPECT_EQ(dc.GetPixel(10, 10), mode == WINDING ? kRed : kWhite) << mode;
        EXPECT_EQ(dc.GetPixel(25, 25), kWhite);
    }
}

TEST(Gdi, BitmapsHoldTheirPixelsAndTakeTheDrawingOfADC)
{
    CBitmap bitmap;
    // A zero width and a depth of 24 bits are both refused, and the bitmap can still be created
    // afterwards.
    EXPECT_FALSE(bitmap.CreateBitmap(0, 2, 1, 32, nullptr));
    EXPECT_FALSE(bitmap.CreateBitmap(2, 2, 1, 24, nullptr));
    // Four bytes a pixel. The 99 in the fourth byte is not kept: it reads back as 0.
    const BYTE bits[] = {10, 20, 30, 99, 40, 50, 60, 99};
    ASSERT_TRUE(bitmap.CreateBitmap(2, 1, 1, 32, bits));
    BYTE read[8] = {};
    EXPECT_EQ(bitmap.GetBitmapBits(8, read), 8u);
    EXPECT_EQ(std::vector<BYTE>(read, read + 8), (std::vector<BYTE> {10, 20, 30, 0, 40, 50, 60, 0}))
        << "blue, green, red, and an unused byte 0";

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    // No bitmap was selected before, so nullptr here is no refusal; pens and brushes differ in
    // starting with stock objects.
    EXPECT_EQ(dc.SelectObject(&bitmap), nullptr);
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(60, 50, 40));
    dc.FillSolidRect(0, 0, 1, 1, kBlue);
    // A null bitmap hands back the selected one, where a null pen is refused with nullptr. A
    // caller must not treat the overloads alike.
    EXPECT_EQ(dc.SelectObject(static_cast<CBitmap*>(nullptr)), &bitmap);
    bitmap.GetBitmapBits(8, read);
    EXPECT_EQ(std::vector<BYTE>(read, read + 4), (std::vector<BYTE> {255, 0, 0, 0})) << "drawn into the bitmap";
}

TEST(Gdi, BlitsMixAndStretchByTheirModes)
{
    // A source of one black and three white columns.
    CBitmap stripes;
    BYTE bits[4 * 2 * 4];
    for (int i = 0; i < 8; ++i) {
        // i % 4 is the column, so pixels 0 and 4, the first of each row, are black.
        const BYTE value = i % 4 == 0 ? 0 : 255;
        for (int c = 0; c < 3; ++c) bits[i * 4 + c] = value;
        bits[i * 4 + 3] = 0;
    }
    ASSERT_TRUE(stripes.CreateBitmap(4, 2, 1, 32, bits));
    CDC source;
    source.CreateCompatibleDC(nullptr);
    source.SelectObject(&stripes);

    const struct {
        const char* what;
        int mode;
        COLORREF shrunk;
    } cases[] = {
        {"black on white keeps the dark column", BLACKONWHITE, kBlack},
        {"white on black keeps the light ones", WHITEONBLACK, kWhite},
    };
    for (const auto& c : cases) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(4, 4));
        EXPECT_EQ(dc.SetStretchBltMode(c.mode), COLORONCOLOR);
        // Eight source pixels shrink to one. BLACKONWHITE combines them with AND, where one 0
        // makes the result 0; WHITEONBLACK uses OR, where one 255 makes it 255.
        ASSERT_TRUE(dc.StretchBlt(0, 0, 1, 1, &source, 0, 0, 4, 2, SRCCOPY));
        EXPECT_EQ(dc.GetPixel(0, 0), c.shrunk) << c.what;
    }

    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(4, 2));
    dc.FillSolidRect(0, 0, 4, 2, kRed);
    // Red AND black is 0, red AND white stays (255, 0, 0). The next blit works on this result, so
    // the order of the two matters.
    ASSERT_TRUE(dc.BitBlt(0, 0, 4, 2, &source, 0, 0, SRCAND));
    EXPECT_EQ(dc.GetPixel(0, 0), kBlack) << "red and black";
    EXPECT_EQ(dc.GetPixel(1, 0), kRed) << "red and white";
    ASSERT_TRUE(dc.BitBlt(0, 0, 4, 2, &source, 0, 0, SRCPAINT));
    EXPECT_EQ(dc.GetPixel(1, 0), kWhite) << "red or white";
    EXPECT_FALSE(dc.BitBlt(0, 0, 4, 2, &source, 0, 0, 0x00660046)) << "other operations are refused";
}


namespace {

// Map modes turn tenths and hundredths of a millimetre into pixels at the DC's dots per inch, y up
// from the top edge; clip rectangles are logical too.
TEST(GdiMapMode, MetricUnitsReachTheirPixels)
{
    struct Case {
        const char* what;
        int mode;
        int dotsPerInch;
        int lineY;      // logical
        int lineX1;     // logical end of the line from x 0
        int pixelY;     // where it lands
        int lastPixelX;
    };
    // An inch is 25.4 mm, so 254 dots an inch are 10 pixels a millimetre and 127 are 5. In the
    // last case -40 tenths are 4 mm down, 4 * 5 = pixel row 20, and 60 tenths end at 6 * 5 = 30.
    const Case cases[] = {
        {"tenths at 254 dots an inch: a unit a pixel", MM_LOMETRIC, 254, -20, 30, 20, 30},
        {"hundredths at 254 dots an inch: ten units a pixel", MM_HIMETRIC, 254, -200, 300, 20, 30},
        {"tenths at 127 dots an inch: two units a pixel", MM_LOMETRIC, 127, -40, 60, 20, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDC dc;
        ASSERT_TRUE(dc.CreatePrinterDC(64, 64, c.dotsPerInch));
        EXPECT_EQ(dc.SetMapMode(c.mode), MM_TEXT);
        EXPECT_EQ(dc.GetMapMode(), c.mode);
        // y grows upwards from the top edge in the metric modes, so a point on the image has a
        // negative y.
        dc.MoveTo(0, c.lineY);
        dc.LineTo(c.lineX1, c.lineY);
        // GetPixel takes pixels, not logical units, whatever the map mode: the row is 20 here
        // while the line was drawn at a negative y. The checks stay three pixels off the line and
        // its end, leaving room for rounding.
        EXPECT_EQ(dc.GetPixel(c.lastPixelX / 2, c.pixelY), kBlack);
        EXPECT_EQ(dc.GetPixel(c.lastPixelX / 2, c.pixelY + 3), kWhite);
        EXPECT_EQ(dc.GetPixel(c.lastPixelX + 3, c.pixelY), kWhite);
    }
}

TEST(GdiMapMode, ClipRectanglesAreLogicalAndUnknownModesAreRefused)
{
    CDC dc;
    ASSERT_TRUE(dc.CreatePrinterDC(64, 64, 254));
    EXPECT_EQ(dc.SetMapMode(7), 0);
    dc.SetMapMode(MM_LOMETRIC);
    dc.IntersectClipRect(0, 0, 10, -40);   // the pixels x 0..9, y 0..39
    dc.MoveTo(0, -20);
    // The line aims for x 40, but the clip stops it after pixel 9.
    dc.LineTo(40, -20);
    EXPECT_EQ(Row(dc, 20, 0, 14, kBlack), "##########.....");
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_LOMETRIC);
}

}  // namespace
