// Drawing display primitives: pen styles and widths by line-type mode, hand-laid dashes across corners, colours
// by state, entities that left the drawing, guide lines across the view and circles below a pixel.
#include "2D/CDR2D_DisplayPrim.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Line.h"
#include "EntityTesting.h"
#include "Gdi.h"

#include <gtest/gtest.h>

using namespace entitytest;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A 40 × 40 picture at one pixel a drawing unit, the origin in the lower-left corner.
struct Picture {
    Picture()
    {
        dc.CreateMemoryDC(40, 40);
        list.SetViewportSize(40, 40);
    }
    // Turns a drawing point into its pixel: y 10 is row 30. Valid points have y from 1 to 40,
    // since y 0 would be row 40, just outside the picture.
    COLORREF At(double x, double y) { return dc.GetPixel(int(x), 40 - int(y)); }
    CDC dc;
    CDR2D_DisplayList list;
};

TEST(DisplayPrimDraw, LinePatternsByMode)
{
    Dr2dDisplayStyle style;
    // The expected lengths are pattern values times the unit: in mode 1 a unit of 0.5 gives 4 and
    // 2, so the fixed dash is 8 and 4. In mode 2 a unit of 10 gives 14 and 6, and lengths under
    // the minimum are raised to 1 or, if none reaches it, the line turns solid.
    const struct {
        const char* what;
        int mode;
        int penType;
        double unit, minimum;
        int code, count;
        double first, second;
    } cases[] = {
        {"solid in every mode", 2, 0, 1, 0, PS_SOLID, 1, 1.0, 0},
        {"a type beyond 7", 1, 9, 1, 0, PS_SOLID, 1, 1.0, 0},
        {"mode 0: the device's dash-dot", 0, 3, 1, 0, PS_DASHDOT, 1, 1.0, 0},
        {"mode 1: fixed dashes times the unit", 1, 1, 0.5, 0, CDR2D_DisplayPrim::kHandDashes, 2, 4.0, 2.0},
        {"mode 2: the settings list of the short dash", 2, 1, 10, 0.1, CDR2D_DisplayPrim::kHandDashes, 2, 14.0, 6.0},
        {"mode 2: a dash below the minimum is 1", 2, 2, 1, 1.0, CDR2D_DisplayPrim::kHandDashes, 2, 1.0, 1.4},
        {"mode 2: all below the minimum draw solid", 2, 2, 0.1, 1.0, PS_SOLID, 1, 1.0, 0},
    };
    for (const auto& c : cases) {
        style.lineTypeMode = c.mode;
        // A solid line reports one entry of 1.0, so the second entry is compared only for real
        // dash patterns.
        double dashes[6] = {};
        int count = 0;
        EXPECT_EQ(CDR2D_DisplayPrim::GetLinePattern(style, c.penType, dashes, &count, c.unit, c.minimum), c.code) << c.what;
        EXPECT_EQ(count, c.count) << c.what;
        EXPECT_DOUBLE_EQ(dashes[0], c.first) << c.what;
        if (c.count > 1) {
            EXPECT_DOUBLE_EQ(dashes[1], c.second) << c.what;
        }
    }
}

TEST(DisplayPrimDraw, PenWidthsByMode)
{
    Dr2dDisplayStyle style;
    style.lineTypeMode = 1;
    // In mode 1 the pen number is the width in pixels itself, whatever the scale. In mode 2 it
    // selects a width in millimetres, multiplied by the last argument: 0.5 × 100 = 50.
    EXPECT_EQ(CDR2D_DisplayPrim::GetPenWidth(style, 3, 100), 3);
    style.lineTypeMode = 2;
    EXPECT_EQ(CDR2D_DisplayPrim::GetPenWidth(style, 3, 100), 50);   // middle, 0.5 mm
    EXPECT_EQ(CDR2D_DisplayPrim::GetPenWidth(style, 9, 100), 10);   // counts as thin
}

TEST(DisplayPrimDraw, DashesKeepTheirPhaseAtTheCorners)
{
    Picture picture;
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, kBlue));
    picture.dc.SelectObject(&pen);
    // A square of sides 16 with the pattern 4 drawn, 4 skipped: each side starts with a drawn dash.
    const std::vector<CDR2D_DisplayPoint> square = {{4, 4}, {20, 4}, {20, 20}, {4, 20}, {4, 4}};
    // Only the first two entries are used, as the count passed below is 2. One period is 8, so a
    // side of 16 holds exactly two and the pattern begins anew at each corner.
    const double dashes[6] = {4, 4};
    CDR2D_DisplayPrim::DrawPolyline(&picture.dc, square, CDR2D_DisplayPrim::kHandDashes, dashes, 2, &picture.list);
    // Each sample lies in the middle of a dash or gap, 2 units from its ends, so a pixel of
    // rounding does not matter. On the left side, drawn downwards from (4, 20), y 18 is 2 units
    // along and drawn, y 14 is 6 along and skipped.
    const struct {
        double x, y;
        COLORREF seen;
    } samples[] = {
        {6, 4, kBlue},  {10, 4, kWhite}, {14, 4, kBlue},  {18, 4, kWhite},    // bottom
        {20, 6, kBlue}, {20, 10, kWhite}, {20, 14, kBlue}, {20, 18, kWhite},  // right
        {18, 20, kBlue}, {14, 20, kWhite},                                    // top
        {4, 18, kBlue}, {4, 14, kWhite},                                      // left
    };
    for (const auto& s : samples) EXPECT_EQ(picture.At(s.x, s.y), s.seen) << s.x << "," << s.y;
}

TEST(DisplayPrimDraw, ColoursByStateAndLife)
{
    Store store;
    store.pLayer0->SetColor(kBlue);
    const Dr2dDisplayStyle style;
    const struct {
        const char* what;
        int state;
        bool live;
        COLORREF seen;
        bool listed;
    } cases[] = {
        {"normal", 0, true, kBlue, true},
        {"selected", 1, true, style.select, true},
        {"left the drawing: wiped and taken off the list", 0, false, style.back, false},
    };
    for (const auto& c : cases) {
        Picture picture;
        // Green is neither the line's colour nor one of those expected, so a line that was not
        // drawn at all cannot pass for one wiped with the background colour.
        picture.dc.FillSolidRect(0, 0, 40, 40, RGB(0, 255, 0));
        CDR2D_Line line(store.pLayer0);
        const Geo2dPoint a = P(2, 10), b = P(30, 10);
        line.Set(&a, &b, 0, 1);
        line.AddToDisplayList(&picture.list);
        // The line dies after it has joined the list. The primitive is therefore still listed when
        // it is drawn, and it is the drawing that wipes it and takes it off.
        if (!c.live) line.SetLive(0);
        line.GetDisplayPrim()->DrawWithState(&picture.dc, &picture.list, c.state, 1.0);
        EXPECT_EQ(picture.At(15, 10), c.seen) << c.what;
        EXPECT_EQ(picture.list.HasPrim(line.GetDisplayPrim()) != 0, c.listed) << c.what;
    }
}

TEST(DisplayPrimDraw, GuideLinesCrossTheWholeView)
{
    Store store;
    store.pGuide->SetColor(kBlue);
    Picture picture;
    CDR2D_Line guide(store.pGuide);
    // The two points are only 4 units apart. The pixels checked, x 1 and 38, lie well outside
    // them, so they are coloured only if the line is extended to the view's edges.
    const Geo2dPoint a = P(18, 5), b = P(22, 5);
    guide.Set(&a, &b, 0, 1);
    guide.SetCurveAttribute(0);
    guide.AddToDisplayList(&picture.list);
    guide.Draw(&picture.dc, &picture.list, 0, 1.0);
    EXPECT_EQ(picture.At(1, 5), kBlue);
    EXPECT_EQ(picture.At(38, 5), kBlue);
}

TEST(DisplayPrimDraw, ACircleBelowAPixelIsOnePixel)
{
    Store store;
    store.pLayer0->SetColor(kBlue);
    Picture picture;
    CDR2D_Arc circle(store.pLayer0);
    // The radius is 0.3, so the box runs from 10.2 to 10.8 and a plain circle could vanish.
    const Geo2dPoint centre = P(10.5, 10.5), start = P(10.8, 10.5);   // its box within one pixel
    circle.Set(&centre, &start, &start, 0, 1);
    circle.AddToDisplayList(&picture.list);
    circle.Draw(&picture.dc, &picture.list, 0, 1.0);
    // The whole picture is counted rather than one pixel checked, so a stray mark elsewhere would
    // be noticed. Two pixels are tolerated.
    int blue = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) blue += picture.dc.GetPixel(x, y) == kBlue;
    EXPECT_GE(blue, 1);
    EXPECT_LE(blue, 2);
}

}  // namespace
