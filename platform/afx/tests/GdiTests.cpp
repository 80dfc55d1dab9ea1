#include "Gdi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// '#' where row y of the DC from x = first to last has colour, '.' elsewhere.
std::string Row(const CDC& dc, int y, int first, int last, COLORREF colour)
{
    std::string row;
    for (int x = first; x <= last; ++x) row += dc.GetPixel(x, y) == colour ? '#' : '.';
    return row;
}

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
    dc.FillSolidRect(CRect(1, 1, 3, 2), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(dc.GetPixel(1, 1), COLORREF(0x563412));   // red in the low byte
    EXPECT_EQ(Row(dc, 1, 0, 4, RGB(0x12, 0x34, 0x56)), ".##..");
    EXPECT_EQ(Row(dc, 2, 0, 4, kWhite), "#####");
    dc.FillSolidRect(5, 0, 2, 4, kBlue);
    EXPECT_EQ(Row(dc, 3, 0, 7, kBlue), ".....##.");
}

TEST(Gdi, PixelsOutsideTheImageAreInvalid)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(8, 4));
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
    const Case cases[] = {{1, 1, TRUE}, {0, 4, FALSE}, {4, 0, FALSE}, {-2, 4, FALSE}};
    for (const Case& c : cases) {
        CDC dc;
        EXPECT_EQ(dc.CreateMemoryDC(c.width, c.height), c.created) << c.width << "x" << c.height;
    }
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(4, 4));
    EXPECT_FALSE(dc.CreateMemoryDC(4, 4));
}

TEST(Gdi, DrawingWithoutAnImageFails)
{
    CDC dc;
    dc.MoveTo(0, 0);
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
    const Case cases[] = {
        {PS_SOLID, 0, TRUE}, {PS_DASH, 1, TRUE}, {PS_DOT, 0, TRUE},     {PS_DASHDOT, 0, TRUE},
        {PS_DASHDOTDOT, 0, TRUE}, {PS_NULL, 0, TRUE}, {PS_SOLID, 5, TRUE}, {6, 0, FALSE},
        {-1, 0, FALSE},      {PS_SOLID, -1, FALSE},
    };
    for (const Case& c : cases) {
        CPen pen;
        EXPECT_EQ(pen.CreatePen(c.style, c.width, kRed), c.created) << c.style << " " << c.width;
        EXPECT_EQ(pen.IsCreated(), c.created);
    }
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 0, kRed));
    EXPECT_FALSE(pen.CreatePen(PS_SOLID, 0, kBlue));
    CBrush brush;
    EXPECT_FALSE(brush.IsCreated());
    ASSERT_TRUE(brush.CreateSolidBrush(kRed));
    EXPECT_FALSE(brush.CreateSolidBrush(kBlue));
}

TEST(Gdi, LineToDrawsInThePenColourUpToButNotIncludingTheEnd)
{
    const COLORREF colours[] = {kRed, kBlue, RGB(0x10, 0x80, 0xF0), kBlack};
    for (COLORREF colour : colours) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, 0, colour));
        dc.SelectObject(&pen);
        dc.MoveTo(2, 5);
        ASSERT_TRUE(dc.LineTo(10, 5));
        EXPECT_EQ(Row(dc, 5, 0, 12, colour), "..########...") << std::hex << colour;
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
        dc.LineTo(40, 3);
        EXPECT_EQ(Row(dc, 3, 0, 35, kRed), c.row) << "style " << c.style;
        EXPECT_EQ(Row(dc, 2, 0, 35, kRed), std::string(36, '.')) << "style " << c.style;
    }
}

TEST(Gdi, WidePensAreSolidAndCentredOnTheLine)
{
    const int styles[] = {PS_SOLID, PS_DASH, PS_DOT};
    for (int style : styles) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(48, 16));
        CPen pen;
        ASSERT_TRUE(pen.CreatePen(style, 3, kBlue));
        dc.SelectObject(&pen);
        dc.MoveTo(4, 8);
        dc.LineTo(40, 8);
        EXPECT_EQ(Column(dc, 20, 5, 11, kBlue), "..###..") << "style " << style;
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
    ASSERT_TRUE(dc.Rectangle(2, 3, 9, 8));
    struct Case {
        int y;
        COLORREF colour;
        const char* row;   // pixels 0 to 10
    };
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
    ASSERT_TRUE(dc.Rectangle(9, 8, 2, 3));   // corners in either order
    EXPECT_EQ(Row(dc, 3, 0, 10, kBlue), "..######...");
    EXPECT_EQ(Column(dc, 2, 2, 9, kBlue), ".####...");
    EXPECT_EQ(Row(dc, 3, 0, 10, kRed), "...........");
}

TEST(Gdi, ANewDCDrawsWithTheStockBlackPenAndWhiteBrush)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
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
    EXPECT_EQ(dc.SelectObject(&blank), nullptr);
    EXPECT_EQ(dc.SelectObject(&blankBrush), nullptr);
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
    EXPECT_EQ(Row(dc, 5, 0, 12, kRed), "..#########..");
    EXPECT_EQ(Column(dc, 10, 4, 10, kRed), ".####..");
    EXPECT_EQ(dc.MoveTo(0, 0), CPoint(1, 1));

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
    ASSERT_TRUE(dc.Ellipse(2, 2, 13, 13));
    EXPECT_EQ(dc.GetPixel(7, 7), kBlue);                 // centre filled
    EXPECT_EQ(dc.GetPixel(7, 2), kRed);                  // top of the outline
    EXPECT_EQ(dc.GetPixel(2, 7), kRed);                  // left
    EXPECT_EQ(Row(dc, 13, 0, 15, kWhite), std::string(16, '#'));   // bottom edge stays outside
    EXPECT_EQ(dc.GetPixel(2, 2), kWhite);                // corners of the box stay empty
}

TEST(Gdi, PolyPolylineDrawsEachPolylineOnItsOwn)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(10, 4));
    const POINT points[] = {{0, 1}, {3, 1}, {5, 1}, {9, 1}, {0, 3}, {4, 3}};
    const DWORD counts[] = {2, 2, 2};
    EXPECT_TRUE(dc.PolyPolyline(points, counts, 3));
    // Not joined from (3, 1) to (5, 1); each polyline leaves out its last point.
    EXPECT_EQ(Row(dc, 1, 0, 9, kBlack), "###..####.");
    EXPECT_EQ(Row(dc, 3, 0, 9, kBlack), "####......");
    const DWORD withASinglePoint[] = {2, 1};
    EXPECT_FALSE(dc.PolyPolyline(points, withASinglePoint, 2));
}

TEST(Gdi, CallLogHoldsTheDrawingCallsWithTheirPoints)
{
    CDC dc;
    dc.MoveTo(1, 1);   // before the log is on
    dc.EnableCallLog(TRUE);
    dc.MoveTo(2, 3);
    dc.LineTo(4, 5);
    const POINT points[] = {{0, 0}, {1, 0}, {1, 1}, {2, 2}, {3, 3}};
    dc.Polyline(points, 2);
    const DWORD counts[] = {3, 2};
    dc.PolyPolyline(points, counts, 2);
    dc.Ellipse(0, 0, 8, 6);
    dc.Rectangle(1, 2, 3, 4);

    const std::vector<CDrawCall>& log = dc.GetCallLog();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0].kind, CDrawCall::moveTo);
    EXPECT_EQ(log[0].points, std::vector<CPoint>{CPoint(2, 3)});
    EXPECT_EQ(log[1].kind, CDrawCall::lineTo);
    EXPECT_EQ(log[1].points, std::vector<CPoint>{CPoint(4, 5)});
    EXPECT_EQ(log[2].kind, CDrawCall::polyline);
    EXPECT_EQ(log[2].points, (std::vector<CPoint>{CPoint(0, 0), CPoint(1, 0)}));
    EXPECT_EQ(log[3].kind, CDrawCall::polyPolyline);
    EXPECT_EQ(log[3].points.size(), 5u);
    EXPECT_EQ(log[3].counts, (std::vector<int>{3, 2}));
    EXPECT_EQ(log[4].kind, CDrawCall::ellipse);
    EXPECT_EQ(log[4].points, (std::vector<CPoint>{CPoint(0, 0), CPoint(8, 6)}));
    EXPECT_EQ(log[5].kind, CDrawCall::rectangle);

    dc.EnableCallLog(FALSE);
    dc.LineTo(0, 0);
    EXPECT_TRUE(dc.GetCallLog().empty());
}
