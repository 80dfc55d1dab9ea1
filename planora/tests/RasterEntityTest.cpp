// Raster images: pixels of every depth, paper coordinates, sub-images, outlines, drawing unturned
// and turned, tiles, bitmaps and palettes.
#include "ColorMatrix.h"
#include "DPoints.h"
#include "EntityFixtures.h"
#include "ListData.h"
#include "PlanoraMath.h"
#include "RasterFixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace planora;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// An 8-bit image of 4 x 2 pixels: red, green, blue, grey over grey, blue, green, red.
CColorMatrix FourByTwo()
{
    // Every column holds two different colours and the bottom row is the top one reversed, so a
    // mirrored or upside-down reading changes every pixel.
    return MakeRaster(8, {kRed, kGreen, kBlue, kGrey}, {{0, 1, 2, 3}, {3, 2, 1, 0}});
}

}  // namespace

// The images are one row high, so y = 1 is already outside. No case uses black, so a result of 0
// cannot be mistaken for a real pixel.
TEST(RasterPixels, EveryDepthGivesItsColoursAndZeroOutsideOrPastTheColourCount)
{
    struct Case {
        CColorMatrix image;
        std::vector<COLORREF> top;   // the top row, left to right
    };
    // The 1-bit row has nine pixels, so its last one, which is set, lies in a second byte. The
    // 24-bit values are 0x00RRGGBB while a COLORREF keeps red in its low byte: 0xFF0000 must come
    // back as kRed, 0x0000FF.
    Case cases[] = {
        {MakeRaster(1, {kRed, kBlue}, {{0, 1, 1, 0, 1, 0, 0, 0, 1}}), {kRed, kBlue, kBlue, kRed, kBlue, kRed, kRed, kRed, kBlue}},
        {MakeRaster(4, {kRed, kGreen, kBlue}, {{0, 1, 2}}), {kRed, kGreen, kBlue}},
        {MakeRaster(8, {kRed, kGreen}, {{1, 0, 1}}), {kGreen, kRed, kGreen}},
        {MakeRaster(24, {}, {{0xFF0000, 0x00FF00, 0x0000FF}}), {kRed, kGreen, kBlue}},
    };
    for (Case& c : cases) {
        const int depth = c.image.GetBitsPixel();
        for (int x = 0; x < int(c.top.size()); ++x) EXPECT_EQ(c.image.GetPixelX(x, 0), c.top[std::size_t(x)]) << depth << " " << x;
        EXPECT_EQ(c.image.GetPixelX(-1, 0), 0u) << depth;
        EXPECT_EQ(c.image.GetPixelX(int(c.top.size()), 0), 0u) << depth;
        EXPECT_EQ(c.image.GetPixelX(0, 1), 0u) << depth;
        EXPECT_EQ(c.image.SetPixelX(0, 0, kWhite), 0) << depth;
    }
    // An index past the colour table.
    CColorMatrix short_ = MakeRaster(8, {kRed}, {{0, 5}});
    // The pixel lies inside the image, but its value 5 points past a table of one colour.
    EXPECT_EQ(short_.GetPixelX(1, 0), 0u);
    CColorMatrix empty;
    EXPECT_EQ(empty.GetPixelX(0, 0), 0u);
    EXPECT_FALSE(empty.IsEnableMatrix());
    CListData pieces;
    EXPECT_EQ(empty.Entity(pieces), 0);
}

TEST(RasterPlacement, PaperCoordinatesOutlinesAndScale)
{
    CColorMatrix image = FourByTwo();
    EXPECT_EQ(image.GetRatio(), 1);
    // World y runs up and paper y down, and points outside go to the nearest pixel: (-50, -50) to
    // the bottom left one, (0, 1), and (50, 50) to the top right one, (3, 0).
    EXPECT_EQ(image.WorldToPaper(CDPoint(-50, -50)), CPoint(0, 1));
    EXPECT_EQ(image.WorldToPaper(CDPoint(50, 50)), CPoint(3, 0));
    // The way back gives the pixel's upper left corner: row 0 of an image two units high begins at
    // world y = 2.
    EXPECT_EQ(image.PaperToWorld(CPoint(1, 0)), CDPoint(1, 2));
    image.Scale() = 200;
    EXPECT_EQ(image.GetWorldH(), 8);
    EXPECT_EQ(image.GetPixelsH(), 4);
    image.Angle() = CDAngle(kHalfPi);
    CDPoints outline;
    // Five points: the corners and the first one again. The second is the far end of the bottom
    // side, 8 units from the origin at scale 200, which the quarter turn takes from (8, 0) to (0,
    // 8).
    image.GetRound(outline);
    ASSERT_EQ(outline.GetSize(), 5);
    EXPECT_NEAR(outline[1].x, 0, 1e-12);   // straight above the origin, the image's world width
    EXPECT_NEAR(outline[1].y, 8, 1e-12);
    EXPECT_EQ(outline[4], outline[0]);
    image += CDAngle(kHalfPi);
    EXPECT_NEAR(image.Angle().value, kPi, 1e-12);
    image *= 2;
    EXPECT_EQ(image.Scale(), 400);
}

TEST(RasterPlacement, SubImagesKeepDepthColoursAndPlace)
{
    CColorMatrix image = FourByTwo();
    image.Origin() = CDPoint(10, 20);
    // Copy takes inclusive corners, so left = right is one column, for which it returns null.
    EXPECT_EQ(image.Copy(CRect(1, 0, 1, 1)), nullptr);   // one column
    const std::unique_ptr<CColorMatrix> whole(image.Copy(CRect(0, 0, 3, 1)));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetSize(), image.GetSize());
    // This means columns 1 to 3 and rows 0 to 1. Pixel (2, 1) of the part is (3, 1) of the source,
    // index 0, which is red.
    const std::unique_ptr<CColorMatrix> part(image.Copy(CRect(3, 1, 1, 0)));   // corners in any order
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetPixelsH(), 3);
    EXPECT_EQ(part->GetPixelsV(), 2);
    EXPECT_EQ(part->GetBitsPixel(), 8);
    EXPECT_EQ(part->GetPixelX(0, 0), kGreen);
    EXPECT_EQ(part->GetPixelX(2, 1), kRed);
    // The origin is the lower left corner: one column is cut off at the left, so x goes from 10 to
    // 11, and the bottom row is kept, so y stays 20.
    EXPECT_EQ(part->Origin(), CDPoint(11, 20));
    // The rectangle is cut to columns 1 to 2 and rows 0 to 1. The source is a temporary, gone
    // after this statement, so the copy must hold its own pixels.
    const std::unique_ptr<CColorMatrix> clamped(MakeRaster(1, {kRed, kBlue}, {{1, 0, 1}, {0, 1, 1}}).Copy(CRect(1, -5, 9, 9)));
    ASSERT_NE(clamped, nullptr);
    EXPECT_EQ(clamped->GetPixelX(0, 0), kRed);
    EXPECT_EQ(clamped->GetPixelX(1, 1), kBlue);
}

TEST(RasterDrawing, AnUnturnedImageIsOneStretchAndTheStretchModeComesBack)
{
    DrawingCanvas canvas(100, 100);
    CColorMatrix image = FourByTwo();
    image.DPMM() = 10;                  // a pixel 10 world units (10 device pixels) wide
    image.Scale() = 100;
    image.Origin() = CDPoint(20, 30);
    // A mode set before the draw lets the check after it tell whether the draw put it back.
    canvas.dc.SetStretchBltMode(HALFTONE);
    EXPECT_EQ(image.Draw(canvas.dc, canvas.options), 1);
    EXPECT_EQ(canvas.Count(CDrawCall::stretchDIBits), 1u);
    EXPECT_EQ(canvas.dc.GetStretchBltMode(), HALFTONE);
    // Pixel (x, y) covers world x from 20 + 10x, y from 30 + 10 (1 - y) upwards.
    const COLORREF expected[2][4] = {{kRed, kGreen, kBlue, kGrey}, {kGrey, kBlue, kGreen, kRed}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.Pixel(25 + 10 * x, 35 + 10 * (1 - y)), expected[y][x]) << x << "," << y;
    EXPECT_EQ(canvas.Pixel(65, 35), kWhite);
}

TEST(RasterDrawing, ATurnedImageTurnsAboutItsOrigin)
{
    DrawingCanvas canvas(100, 100);
    CColorMatrix image = FourByTwo();
    image.DPMM() = 10;
    image.Scale() = 100;
    image.Origin() = CDPoint(50, 20);
    image.Angle() = CDAngle(kHalfPi);
    EXPECT_EQ(image.Draw(canvas.dc, canvas.options), 1);
    // Turned a quarter counter-clockwise: the bottom row runs up from the origin, the top row
    // stands to its left.
    const COLORREF bottom[4] = {kGrey, kBlue, kGreen, kRed}, top[4] = {kRed, kGreen, kBlue, kGrey};
    // The image now covers x 30 to 50 and y 20 to 60, so x = 45 samples the bottom row and x = 35
    // the top row.
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(canvas.Pixel(45, 25 + 10 * x), bottom[x]) << x;
        EXPECT_EQ(canvas.Pixel(35, 25 + 10 * x), top[x]) << x;
    }
    EXPECT_EQ(canvas.Pixel(55, 25), kWhite);
    EXPECT_EQ(canvas.dc.GetGraphicsMode(), GM_COMPATIBLE);
}

TEST(RasterDrawing, NoImageOrAnImageOutsideTheViewDrawsNothing)
{
    DrawingCanvas canvas(100, 100);
    CColorMatrix empty;
    EXPECT_EQ(empty.OnlyDraw2(canvas.dc, canvas.options, 0, 0, 0, CPoint(), CDRect()), 0);
    CColorMatrix far = FourByTwo();
    far.Origin() = CDPoint(500, 500);
    const CDRect view = canvas.options.m_ScreenEnv.m_rcView;
    EXPECT_EQ(far.Draw(canvas.dc, canvas.options), 0);
    EXPECT_EQ(canvas.options.m_ScreenEnv.m_rcView, view);
    // One log covers both attempts, the empty matrix and the distant image.
    EXPECT_TRUE(canvas.dc.GetCallLog().empty());
}

TEST(RasterDrawing, ModeOneStretchesPartOfTheImageIntoAWorldRectangle)
{
    DrawingCanvas canvas(100, 100);
    CColorMatrix image = FourByTwo();
    // The source is given in pixels, 2 wide and 1 high from the lower left corner, the target in
    // world units.
    EXPECT_EQ(image.OnlyDraw2(canvas.dc, canvas.options, 1, 2, 1, CPoint(0, 0), CDRect(0, 0, 40, 20)), 1);
    // The lower-left 2 x 1 pixels: grey and blue, each 20 wide.
    EXPECT_EQ(canvas.Pixel(10, 10), kGrey);
    EXPECT_EQ(canvas.Pixel(30, 10), kBlue);
    EXPECT_EQ(image.GetPixelsH(), 4);
    EXPECT_EQ(image.GetPixelsV(), 2);
}

TEST(RasterDrawing, TilesRepeatTheImage)
{
    DrawingCanvas canvas(20, 20);
    CColorMatrix image = MakeRaster(8, {kRed, kBlue}, {{0, 1}});
    // The tile is 2 x 1 device pixels: even columns are red, odd ones blue, and row 5 is reached
    // only by repeating downwards too.
    EXPECT_EQ(image.ShowScreenTile(canvas.dc, CRect(0, 0, 10, 10)), 1);
    EXPECT_EQ(canvas.dc.GetPixel(2, 5), kRed);
    EXPECT_EQ(canvas.dc.GetPixel(3, 5), kBlue);
    EXPECT_EQ(canvas.dc.GetPixel(15, 5), kWhite);
}

TEST(RasterPalettes, OnlyImagesOf256ColoursMapToPalettes)
{
    std::vector<COLORREF> colours(256, kGrey);
    // The palette lacks this colour. The closer of its two entries is red at index 1, so the
    // pixel's index goes from 7 to 1.
    colours[7] = RGB(250, 10, 10);
    CColorMatrix image = MakeRaster(8, colours, {{7, 0}});
    CPalette palette;
    const PALETTEENTRY entries[2] = {{0, 0, 0, 0}, {255, 0, 0, 0}};
    palette.CreatePalette(0x300, entries, 2);
    EXPECT_EQ(image.MapColorsToPalette(&palette), 1);
    EXPECT_EQ(image.GetPixelX(0, 0), kRed);   // index 1 now, whose entry became the palette's red
    const std::unique_ptr<CPalette> own(image.CreatePalette());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetEntryCount(), 256u);

    CColorMatrix fewer = MakeRaster(8, std::vector<COLORREF>(200, kGrey), {{0}});
    // Having 8 bits a pixel is not enough: a table of 200 colours is refused by both calls.
    EXPECT_EQ(fewer.MapColorsToPalette(&palette), 0);
    EXPECT_EQ(fewer.CreatePalette(), nullptr);
    EXPECT_EQ(image.MapColorsToPalette(nullptr), 0);
}

TEST(RasterBitmaps, ARawBitmapCarriesTheImageAndNoImageMakesNone)
{
    const CColorMatrix image = FourByTwo();
    HBITMAP bitmap = image.CreateRawBitmap(nullptr);
    int width = 0, height = 0;
    const BYTE* bits = nullptr;
    ASSERT_TRUE(AfxGetDibBitmap(bitmap, &width, &height, &bits));
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 2);
    // The bottom row first: grey, blue, green, red as blue-green-red bytes.
    const std::vector<BYTE> bottom(bits, bits + 12);
    // The palette is already applied, at three bytes a pixel. Four pixels make 12 bytes, a
    // multiple of four, so the row needs no padding.
    EXPECT_EQ(bottom, (std::vector<BYTE>{128, 128, 128, 255, 0, 0, 0, 255, 0, 0, 0, 255}));
    DeleteObject(bitmap);
    EXPECT_EQ(CColorMatrix().CreateRawBitmap(nullptr), nullptr);
}
