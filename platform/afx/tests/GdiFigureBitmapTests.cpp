// Arcs, polygons, pixels, brush fills, DIBs stretched and turned, pattern brushes.
#include "Gdi.h"
#include "testing/DibBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Turns a stretch of one pixel row into text, '#' where the colour matches exactly, so that a
// failure shows the pattern. Both ends count: 0 to 7 gives eight characters.
std::string Row(const CDC& dc, int y, int first, int last, COLORREF colour)
{
    std::string row;
    for (int x = first; x <= last; ++x) row += dc.GetPixel(x, y) == colour ? '#' : '.';
    return row;
}

// A packed DIB: header, colour table, rows bottom first.
struct Dib {
    // Owns the whole block. The pointers from Info and Bits lead into it, so they hold only while
    // this vector lives and isn't resized.
    std::vector<BYTE> bytes;
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(bytes.data()); }
    const BYTE* Bits() const
    {
        // The pixels follow the header and the colour table, whose entries take four bytes each;
        // two entries, for example, put them 8 bytes after the header.
        return bytes.data() + sizeof(BITMAPINFOHEADER) + 4 * DibColorCount(Info()->bmiHeader);
    }
};

// The rows are given from the top of the picture down, although the packed DIB stores them bottom
// first. Values are palette indexes, or 0xRRGGBB numbers at depth 24.
Dib MakeDib(int depth, const std::vector<COLORREF>& palette, const std::vector<std::vector<unsigned>>& rows)
{
    return Dib{PackedDib(depth, palette, rows)};
}

}  // namespace

TEST(GdiFigures, ArcRunsCounterClockwiseFromTheStartRayToTheEndRay)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(41, 41));
    // The circle of radius 20 about (20, 20); from the ray to the right up to the ray upwards.
    EXPECT_TRUE(dc.Arc(0, 0, 41, 41, 40, 20, 20, 0));
    // This pixel is 14 right of and 14 above the centre, at a distance of about 19.8, so it lies
    // on the circle. The next two mirror it, so only the sweep can leave them white.
    EXPECT_EQ(dc.GetPixel(34, 6), kBlack);    // on the upper right quarter
    EXPECT_EQ(dc.GetPixel(6, 6), kWhite);     // upper left: not swept
    EXPECT_EQ(dc.GetPixel(34, 34), kWhite);   // lower right: not swept
}

TEST(GdiFigures, ArcWithOneRayForBothEndsIsTheWholeEllipse)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(41, 41));
    dc.EnableCallLog(TRUE);
    // Only the direction of a ray counts, not its length: (40, 20) and (30, 20) both lie straight
    // to the right of the centre (20, 20).
    EXPECT_TRUE(dc.Arc(0, 0, 41, 41, 40, 20, 30, 20));
    for (const POINT& p : std::vector<POINT>{{20, 0}, {0, 20}, {20, 40}, {40, 20}}) EXPECT_EQ(dc.GetPixel(p.x, p.y), kBlack);
    // The whole ellipse must still be logged as one arc call, with the four coordinate pairs that
    // were passed in.
    ASSERT_EQ(dc.GetCallLog().size(), 1u);
    EXPECT_EQ(dc.GetCallLog()[0].kind, CDrawCall::arc);
    EXPECT_EQ(dc.GetCallLog()[0].points.size(), 4u);
}

TEST(GdiFigures, PolygonFillsByTheFillMode)
{
    // A five-pointed star drawn in one stroke: its centre is covered twice.
    const POINT star[] = {{20, 2}, {31, 38}, {2, 15}, {38, 15}, {9, 38}};
    CBrush red;
    red.CreateSolidBrush(kRed);
    // ALTERNATE fills where the number of crossings is odd, so the centre, covered twice, stays
    // white. WINDING fills wherever the outline's turns don't cancel, and here both go the same
    // way round.
    for (const auto& [mode, centre] : {std::pair{ALTERNATE, kWhite}, std::pair{WINDING, kRed}}) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(41, 41));
        dc.SelectObject(&red);
        // The setter returns the mode it replaces. The context is new in each pass, so both passes
        // start from ALTERNATE.
        EXPECT_EQ(dc.SetPolyFillMode(mode), ALTERNATE);
        EXPECT_TRUE(dc.Polygon(star, 5));
        EXPECT_EQ(dc.GetPixel(20, 22), centre) << mode;
        // The tip is covered only once, so both modes fill it.
        EXPECT_EQ(dc.GetPixel(20, 8), kRed);   // a point of the star
    }
    CDC dc;
    // An unknown mode is refused with 0, which is neither of the two modes.
    EXPECT_EQ(dc.SetPolyFillMode(7), 0);
}

TEST(GdiFigures, SetPixelVIgnoresTheMixButKeepsToTheClipRegion)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(8, 8));
    // Mixing red into white by exclusive or would give cyan, so reading back plain red shows that
    // the mix was not applied.
    dc.SetROP2(R2_XORPEN);
    EXPECT_TRUE(dc.SetPixelV(2, 2, kRed));
    EXPECT_EQ(dc.GetPixel(2, 2), kRed);
    // The right and bottom edges are outside the rectangle: pixels 0 to 3 may be set, while (5, 5)
    // lies in the image but is clipped.
    dc.IntersectClipRect(0, 0, 4, 4);
    EXPECT_FALSE(dc.SetPixelV(5, 5, kRed));
    EXPECT_EQ(dc.GetPixel(5, 5), kWhite);
    EXPECT_FALSE(dc.SetPixelV(-1, 0, kRed));
}

TEST(GdiBitmaps, DibsOfEveryDepthShowTheirColours)
{
    const std::vector<COLORREF> palette = {kRed, kGreen, kBlue, kBlack};
    // The indexed and the 24-bit forms at depths 4, 8 and 24 describe one picture. Depth 1 has
    // room for two colours only, so it gets a picture of its own.
    const std::vector<Dib> dibs = {
        MakeDib(1, {kRed, kGreen}, {{0, 1, 1, 0}, {1, 0, 0, 1}}),
        MakeDib(4, palette, {{0, 1, 2, 3}, {3, 2, 1, 0}}),
        MakeDib(8, palette, {{0, 1, 2, 3}, {3, 2, 1, 0}}),
        MakeDib(24, {}, {{0xFF0000, 0x00FF00, 0x0000FF, 0}, {0, 0x0000FF, 0x00FF00, 0xFF0000}}),
    };
    const std::vector<std::vector<COLORREF>> expected = {
        {kRed, kGreen, kGreen, kRed, kGreen, kRed, kRed, kGreen},
        {kRed, kGreen, kBlue, kBlack, kBlack, kBlue, kGreen, kRed},
        {kRed, kGreen, kBlue, kBlack, kBlack, kBlue, kGreen, kRed},
        {kRed, kGreen, kBlue, kBlack, kBlack, kBlue, kGreen, kRed},
    };
    for (std::size_t i = 0; i < dibs.size(); ++i) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(8, 4));
        // The result is the number of rows, 2, not a plain success flag.
        EXPECT_EQ(dc.StretchDIBits(0, 0, 4, 2, 0, 0, 4, 2, dibs[i].Bits(), dibs[i].Info(), DIB_RGB_COLORS, SRCCOPY), 2);
        // k runs through the picture row by row from the top: k = 5 reads pixel (1, 1), the second
        // of the lower row.
        for (int k = 0; k < 8; ++k) EXPECT_EQ(dc.GetPixel(k % 4, k / 4), expected[i][std::size_t(k)]) << i << " " << k;
    }
}

TEST(GdiBitmaps, StretchingByTenRepeatsEachPixelAndTheSourceRowsCountFromTheBottom)
{
    const Dib dib = MakeDib(8, {kRed, kGreen, kBlue, kBlack}, {{0, 1}, {2, 3}});
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(30, 30));
    dc.SetStretchBltMode(COLORONCOLOR);
    dc.StretchDIBits(0, 0, 20, 20, 0, 0, 2, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    // Each source pixel covers ten by ten, so (15, 5) falls in the second column of the top row.
    // (19, 19) is the last pixel painted and (20, 20) the first left alone.
    EXPECT_EQ(dc.GetPixel(5, 5), kRed);
    EXPECT_EQ(dc.GetPixel(15, 5), kGreen);
    EXPECT_EQ(dc.GetPixel(5, 15), kBlue);
    EXPECT_EQ(dc.GetPixel(19, 19), kBlack);
    EXPECT_EQ(dc.GetPixel(20, 20), kWhite);
    // Source row 0 from the bottom is the picture's bottom row.
    dc.StretchDIBits(20, 0, 10, 10, 0, 0, 1, 1, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    // The bottom row is {2, 3} and its first index is blue. Counting from the top would have given
    // red.
    EXPECT_EQ(dc.GetPixel(25, 5), kBlue);
}

TEST(GdiBitmaps, ShrinkingKeepsBlackOrWhiteByTheStretchMode)
{
    // One black pixel among white ones, shrunk four to one.
    const Dib dib = MakeDib(8, {kWhite, kBlack}, {{0, 0, 0, 1}});
    // BLACKONWHITE combines the merged pixels by AND, so one black among four wins; WHITEONBLACK
    // uses OR, so one white is enough.
    const std::vector<std::pair<int, COLORREF>> cases = {
        {BLACKONWHITE, kBlack},
        {WHITEONBLACK, kWhite},
    };
    for (const auto& [mode, colour] : cases) {
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(4, 4));
        // A red ground makes sure that the colour read back comes from the stretch, as a new image
        // is already white.
        dc.FillSolidRect(0, 0, 4, 4, kRed);
        EXPECT_EQ(dc.GetStretchBltMode(), COLORONCOLOR);
        dc.SetStretchBltMode(mode);
        dc.StretchDIBits(0, 0, 1, 1, 0, 0, 4, 1, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
        EXPECT_EQ(dc.GetPixel(0, 0), colour) << mode;
    }
}

TEST(GdiBitmaps, UndrawableDibsAndOtherOperationsAreRefused)
{
    Dib dib = MakeDib(8, {kRed}, {{0}});
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(4, 4));
    // SRCCOPY is the only raster operation accepted here; with another the call returns 0 and
    // draws nothing. A destination of no width is refused in the same way.
    EXPECT_EQ(dc.StretchDIBits(0, 0, 1, 1, 0, 0, 1, 1, dib.Bits(), dib.Info(), DIB_RGB_COLORS, 0x00EE0086), 0);
    EXPECT_EQ(dc.StretchDIBits(0, 0, 0, 1, 0, 0, 1, 1, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
    // Only the depth in the header changes, so it alone causes the refusal.
    reinterpret_cast<BITMAPINFOHEADER*>(dib.bytes.data())->biBitCount = 16;
    EXPECT_EQ(dc.StretchDIBits(0, 0, 1, 1, 0, 0, 1, 1, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
    // The DIB's one pixel is red, so a white pixel shows that none of the three calls drew.
    EXPECT_EQ(dc.GetPixel(0, 0), kWhite);
}

TEST(GdiBitmaps, ADibBitmapHoldsTheDibAsTwentyFourBitRowsFromTheBottom)
{
    const Dib dib = MakeDib(4, {kRed, kGreen, kBlue}, {{0, 1, 2}, {2, 2, 0}});
    HBITMAP bitmap = CreateDIBitmap(nullptr, &dib.Info()->bmiHeader, CBM_INIT, dib.Bits(), dib.Info(), DIB_RGB_COLORS);
    ASSERT_NE(bitmap, nullptr);
    int width = 0, height = 0;
    const BYTE* bits = nullptr;
    // The pixels belong to the bitmap, so they are copied into a vector before DeleteObject ends
    // their life.
    ASSERT_TRUE(AfxGetDibBitmap(bitmap, &width, &height, &bits));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    // Rows of 9 bytes padded to 12, blue-green-red, the picture's bottom row first.
    const std::vector<BYTE> rows(bits, bits + 24);
    // The lower row {2, 2, 0} is blue, blue, red, stored as 255 0 0, 255 0 0, 0 0 255 and three
    // bytes of padding. The upper row red, green, blue follows.
    const std::vector<BYTE> expected = {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0,
                                        0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(GdiBitmaps, ADibBitmapWithoutPixelsIsBlackAndBadAsksMakeNone)
{
    const Dib dib = MakeDib(8, {kRed}, {{0, 0}});
    // Without CBM_INIT only the size is taken from the header, so the bits and the colour
    // information may be null.
    HBITMAP blank = CreateDIBitmap(nullptr, &dib.Info()->bmiHeader, 0, nullptr, nullptr, DIB_RGB_COLORS);
    const BYTE* bits = nullptr;
    ASSERT_TRUE(AfxGetDibBitmap(blank, nullptr, nullptr, &bits));
    // Two pixels at three bytes each make six bytes. The source header says 8 bits, but the bitmap
    // is kept at 24. Width and height weren't wanted, and null is accepted for them.
    EXPECT_EQ(std::vector<BYTE>(bits, bits + 6), std::vector<BYTE>(6, 0));
    DeleteObject(blank);

    // The faulty headers are copies, so dib stays valid and each call below has just one thing
    // wrong with it: no header, no width, the colour use or the depth.
    BITMAPINFOHEADER empty = dib.Info()->bmiHeader;
    empty.biWidth = 0;
    Dib sixteen = dib;
    reinterpret_cast<BITMAPINFOHEADER*>(sixteen.bytes.data())->biBitCount = 16;
    const UINT paletteIndexes = 1;
    EXPECT_EQ(CreateDIBitmap(nullptr, nullptr, CBM_INIT, dib.Bits(), dib.Info(), DIB_RGB_COLORS), nullptr);
    EXPECT_EQ(CreateDIBitmap(nullptr, &empty, 0, nullptr, nullptr, DIB_RGB_COLORS), nullptr);
    EXPECT_EQ(CreateDIBitmap(nullptr, &dib.Info()->bmiHeader, CBM_INIT, dib.Bits(), dib.Info(), paletteIndexes), nullptr);
    EXPECT_EQ(CreateDIBitmap(nullptr, &sixteen.Info()->bmiHeader, CBM_INIT, sixteen.Bits(), sixteen.Info(),
                             DIB_RGB_COLORS),
              nullptr);
}

TEST(GdiTransform, AWorldTransformTurnsBitmapsAndNeedsTheAdvancedMode)
{
    const Dib dib = MakeDib(8, {kRed, kGreen}, {{0, 1}});   // red left of green
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(40, 40));
    const XFORM quarter = {0, -1, 1, 0, 0, 40};   // (x, y) -> (y, 40 - x): a quarter turn on the screen
    EXPECT_FALSE(dc.SetWorldTransform(&quarter));
    EXPECT_EQ(dc.SetGraphicsMode(GM_ADVANCED), GM_COMPATIBLE);
    EXPECT_TRUE(dc.SetWorldTransform(&quarter));
    // The mode can't go back while a transform applies, so the transform has to be reset to the
    // identity first, as is done further down.
    EXPECT_EQ(dc.SetGraphicsMode(GM_COMPATIBLE), 0);   // not with a transform in place
    dc.StretchDIBits(0, 0, 20, 10, 0, 0, 2, 1, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    // The row from x 0 to 20 stands as a column from y 40 up to 20.
    EXPECT_EQ(dc.GetPixel(5, 35), kRed);
    // Source x 15 lands at y 40 - 15 = 25, in the green half. The pixel (5, 5) would need x 35,
    // beyond the width of 20.
    EXPECT_EQ(dc.GetPixel(5, 25), kGreen);
    EXPECT_EQ(dc.GetPixel(5, 5), kWhite);
    // The identity needs no matrix, so null is accepted with this mode.
    EXPECT_TRUE(dc.ModifyWorldTransform(nullptr, MWT_IDENTITY));
    EXPECT_EQ(dc.SetGraphicsMode(GM_COMPATIBLE), GM_ADVANCED);
    XFORM identity;
    dc.GetWorldTransform(&identity);
    EXPECT_EQ(identity.eM11, 1);
    EXPECT_EQ(identity.eDy, 0);
}

TEST(GdiTransform, LeftMultiplyingAppliesTheNewTransformFirst)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(40, 40));
    dc.SetGraphicsMode(GM_ADVANCED);
    const XFORM move = {1, 0, 0, 1, 10, 0}, twice = {2, 0, 0, 2, 0, 0};
    dc.SetWorldTransform(&move);
    // A point x becomes 2x and then 2x + 10, so the offset stays 10.
    dc.ModifyWorldTransform(&twice, MWT_LEFTMULTIPLY);   // scale, then move
    XFORM left;
    dc.GetWorldTransform(&left);
    EXPECT_EQ(left.eDx, 10);
    // Setting replaces the product of the first half, so the second starts from the plain move
    // again.
    dc.SetWorldTransform(&move);
    // Now x becomes x + 10 and then 2x + 20, so the offset is doubled as well.
    dc.ModifyWorldTransform(&twice, MWT_RIGHTMULTIPLY);   // move, then scale
    XFORM right;
    dc.GetWorldTransform(&right);
    EXPECT_EQ(right.eDx, 20);
}

TEST(GdiBitmaps, APatternBrushRepeatsTheDibFromTheDeviceOrigin)
{
    const Dib dib = MakeDib(8, {kRed, kBlue}, {{0, 1}, {1, 0}});
    CBrush brush;
    // The brush takes a single pointer, so header, colour table and rows must lie in one block, as
    // they do in bytes.
    ASSERT_TRUE(brush.CreateDIBPatternBrushPt(dib.bytes.data(), DIB_RGB_COLORS));
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(8, 4));
    // Starting at x 1 shows where the pattern is anchored: column 1 is blue, the second pixel of
    // the pattern. Anchored at the rectangle it would be red. Column 7 is outside and stays white.
    const RECT rect = {1, 0, 7, 4};
    dc.FillRect(&rect, &brush);
    EXPECT_EQ(Row(dc, 0, 0, 7, kRed), "..#.#.#.");
    EXPECT_EQ(Row(dc, 0, 0, 7, kBlue), ".#.#.#..");
    EXPECT_EQ(Row(dc, 1, 0, 7, kRed), ".#.#.#..");
    EXPECT_EQ(Row(dc, 0, 0, 7, kWhite), "#......#");
    CBrush refused;
    EXPECT_FALSE(refused.CreateDIBPatternBrushPt(dib.bytes.data(), 1));
}

TEST(GdiRegions, AnExclusiveOrOfPolygonsPaintsWhatAnOddNumberOfThemHold)
{
    const POINT outer[] = {{2, 2}, {30, 2}, {30, 30}, {2, 30}};
    const POINT inner[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    CRgn a, b, ring;
    ASSERT_TRUE(a.CreatePolygonRgn(outer, 4, ALTERNATE));
    ASSERT_TRUE(b.CreatePolygonRgn(inner, 4, WINDING));
    // ring holds no region before this call, which creates one. A square with a hole isn't a
    // single rectangle, hence COMPLEXREGION.
    EXPECT_EQ(ring.CombineRgn(&a, &b, RGN_XOR), COMPLEXREGION);
    CBrush red;
    red.CreateSolidBrush(kRed);
    CDC dc;
    ASSERT_TRUE(dc.CreateMemoryDC(32, 32));
    dc.SelectObject(&red);
    EXPECT_TRUE(dc.PaintRgn(&ring));
    EXPECT_EQ(dc.GetPixel(5, 15), kRed);
    // This point is inside both squares, an even number, so it stays unpainted; (5, 15) is in the
    // outer one alone.
    EXPECT_EQ(dc.GetPixel(15, 15), kWhite);
    EXPECT_EQ(dc.GetPixel(31, 31), kWhite);
    EXPECT_EQ(dc.SelectClipRgn(&ring), RGN_ERROR);   // only rectangles clip
}

TEST(GdiRegions, RegionsRefuseShortPolygonsUnknownModesAndOtherCombinations)
{
    const POINT two[] = {{0, 0}, {5, 5}};
    const POINT three[] = {{0, 0}, {5, 0}, {0, 5}};
    CRgn region, other, result;
    // Two points enclose no area. A refused call leaves the object empty, so it can still take the
    // valid triangle below.
    EXPECT_FALSE(region.CreatePolygonRgn(two, 2, ALTERNATE));
    EXPECT_FALSE(region.CreatePolygonRgn(three, 3, 7));
    ASSERT_TRUE(region.CreatePolygonRgn(three, 3, ALTERNATE));
    // The object already holds a region, and a second one is refused rather than replacing the
    // first.
    EXPECT_FALSE(region.CreatePolygonRgn(three, 3, ALTERNATE));
    ASSERT_TRUE(other.CreateRectRgn(0, 0, 4, 4));
    EXPECT_EQ(result.CombineRgn(&region, &other, RGN_AND), RGN_ERROR);
    // RGN_COPY reads only the first region, so the second may be null. The copy of a rectangle is
    // simple, and result is still usable after the refused combination.
    EXPECT_EQ(result.CombineRgn(&other, nullptr, RGN_COPY), SIMPLEREGION);
    CDC dc;
    // The region is valid; the refusal comes from the context, for which CreateMemoryDC was not
    // called.
    EXPECT_FALSE(dc.PaintRgn(&region));   // no image
}
