/*
 * Checks how a screen environment converts between world units, device pixels and user
 * coordinates. The point, length and rectangle tests start from a 640x480 screen on which ten
 * world units make one pixel, while the angle test uses a default-built environment. Copying and
 * assignment are checked last, since they treat some members differently from others.
 */
#include "PlanoraMath.h"
#include "ScreenEnvironment.h"

#include <gtest/gtest.h>

using namespace planora;

namespace {

// The screen rectangle must be set before MakeupClipRegion runs, because the height of 480 and the
// 6400x4800 world view are derived from it.
CScreenEnvironment Screen640x480()
{
    CScreenEnvironment screen;
    screen.m_rcScreen = CRect(0, 0, 640, 480);
    screen.MakeupClipRegion();
    return screen;
}

}  // namespace

TEST(ScreenEnvironment, ClipRegionAndPointMapping)
{
    const CScreenEnvironment screen = Screen640x480();
    EXPECT_EQ(screen.m_iHeight, 480);
    EXPECT_TRUE(screen.m_rcView == CDRect(0, 0, 6400, 4800));
    EXPECT_LE(screen.m_rcView.top, screen.m_rcView.bottom);

    struct Case {
        CDPoint world;
        CPoint pixel;
    };
    // World y runs up and pixel y runs down, so y becomes 480 - y / 10: world (10, 10) gives pixel
    // (1, 479).
    const Case cases[] = {
        {CDPoint(10, 10), CPoint(1, 479)},
        {CDPoint(100, 0), CPoint(10, 480)},
        {CDPoint(0, 4800), CPoint(0, 0)},
        {CDPoint(15, 0), CPoint(2, 480)},   // 1.5 rounds away from zero
        {CDPoint(-15, 0), CPoint(-2, 480)},
    };
    for (const Case& c : cases) EXPECT_EQ(screen.WorldToScreen(c.world), c.pixel) << c.world.x << "," << c.world.y;
    EXPECT_TRUE(screen.ScreenToWorld(CPoint(0, 0)) == CDPoint(0, 4800));
    // The double forms do not round points, so 12.5 and 33.25 survive the round trip.
    EXPECT_TRUE(screen.DScreenToWorld(screen.WorldToDScreen(CDPoint(12.5, 33.25))) == CDPoint(12.5, 33.25));
}

TEST(ScreenEnvironment, LengthsUseTheHorizontalRatio)
{
    CScreenEnvironment screen = Screen640x480();
    // Lengths are rounded even in the double form: 25 / 10 = 2.5 becomes 3, and -2.5 becomes -3.
    EXPECT_DOUBLE_EQ(screen.WorldToDScreen(25.0), 3.0);
    EXPECT_EQ(screen.WorldToScreen(-25.0), -3);
    screen.Ratio() = CRatio(2, 1);
    // With the ratio 2:1 a pixel spans 20 world units, so 40 gives 2. The sheet length below
    // ignores the ratio: 1.5 x 10 = 15.
    EXPECT_EQ(screen.WorldToScreen(40.0), 2);
    EXPECT_DOUBLE_EQ(screen.ScreenToWorld(2), 40.0);
    EXPECT_DOUBLE_EQ(dSheetToWorld(1.5, screen), 15.0);
}

TEST(ScreenEnvironment, UserCoordinatesOfTheSecondKind)
{
    CScreenEnvironment screen = Screen640x480();
    screen.m_dUserScale = 2;
    screen.m_ptUserOrigin = CDOffset(10, 10);
    // The second kind subtracts the origin and then scales: (15 - 10) x 2 = 10 and (20 - 10) x 2 =
    // 20. The plain WorldToUser uses neither.
    EXPECT_TRUE(screen.WorldToUser2(CDPoint(15, 20)) == CDPoint(10, 20));
    EXPECT_TRUE(screen.UserToWorld2(CDPoint(10, 20)) == CDPoint(15, 20));
    EXPECT_TRUE(screen.WorldToUser(CDPoint(15, 20)) == CDPoint(15, 20));
    EXPECT_EQ(screen.UserToScreen2(40.0), 2);
    EXPECT_DOUBLE_EQ(screen.ScreenToUser2(2), 40.0);
    EXPECT_EQ(screen.UserToScreen2(CDPoint(10, 20)), screen.WorldToScreen(CDPoint(15, 20)));
}

TEST(ScreenEnvironment, AnglesAreCorrectedOnlyByTheScreenForms)
{
    const CScreenEnvironment screen;
    EXPECT_DOUBLE_EQ(screen.WorldToScreen(CDAngle(0.0) + 0.0).value, 0.0);
    CDAngle seven;
    seven.value = 7.0;
    EXPECT_DOUBLE_EQ(screen.WorldToScreen(seven).value, 7.0 - kTwoPi);
    EXPECT_DOUBLE_EQ(screen.WorldToUser(seven).value, 7.0);
}

TEST(ScreenEnvironment, RectanglesKeepTheirCornerOrder)
{
    const CScreenEnvironment screen = Screen640x480();
    // Left stays greater than right through both conversions; sorting the corners would lose the
    // direction in which the rectangle was given.
    const CRect r = screen.WorldToScreen(CDRect(100, 0, 0, 100));
    EXPECT_EQ(r, CRect(10, 480, 0, 470));
    const CDRect back = screen.ScreenToWorld(r);
    EXPECT_DOUBLE_EQ(back.left, 100);
    EXPECT_DOUBLE_EQ(back.right, 0);
}

TEST(ScreenEnvironment, RestoringASavedEnvironmentKeepsTheDrawingColours)
{
    CScreenEnvironment screen = Screen640x480();
    screen.m_Angle = CDAngle(1.0);
    screen.m_nDrawFlags = 8;
    const CScreenEnvironment saved = screen;
    EXPECT_EQ(saved.m_nDrawFlags, 8);
    EXPECT_DOUBLE_EQ(saved.m_Angle.value, 0.0);   // not copied
    screen.m_crPen = 0x0000FF;
    screen.m_crBrush = 0x00FF00;
    screen.m_dScale = 99;
    // Assignment brings the scale back to 10 but leaves the pen and brush colours set after the
    // copy was taken.
    screen = saved;
    EXPECT_DOUBLE_EQ(screen.m_dScale, 10);
    EXPECT_EQ(screen.m_crPen, 0x0000FFu);
    EXPECT_EQ(screen.m_crBrush, 0x00FF00u);
}
