/*
 * Checks where a window is put, first by arithmetic alone and then on a real screen. The table
 * test hands ComputeWindowPlacement the window, work area, cursor and caption height, so it needs
 * no display. The fixture's test moves an actual window and compares its position with the
 * reported work area. The placement mode outlives a single test, so tests that change it restore
 * the old one.
 */
#include "Helper.h"

#include "Screens.h"
#include "Wnd.h"

#include <gtest/gtest.h>

namespace {

constexpr RECT kWorkArea{0, 0, 1920, 1040};
constexpr int kCaption = 23;

TEST(PlacementTest, ComputesTheTopLeftCorner)
{
    const struct {
        const char* label;
        RECT window;
        RECT workArea;
        POINT cursor;
        // Bits add up: 1 centres on the cursor, 2, 4, 8 and 16 pick the top, bottom, left and
        // right edge, and 32 centres in the work area, so 10 means top left.
        int mode;
        // A value above 0 centres whatever the mode, 0 leaves the window alone and -1 lets the
        // mode decide.
        int where;
        // A window hanging over the right edge is pulled back: 400 wide and centred on x 1900 it
        // would start at 1700, so it moves to 1920 - 400 = 1520. At the top one caption height
        // stays free, and a left of 0 becomes 1.
        POINT expected;
    } cases[] = {
        {"positive where centres whatever the mode", {5, 5, 405, 305}, kWorkArea, {10, 10}, 10, 1, {760, 370}},
        {"flag 32 centres", {5, 5, 405, 305}, kWorkArea, {10, 10}, 32 | 1, -1, {760, 370}},
        {"centre on an offset work area", {0, 0, 400, 300}, {100, 50, 1000, 850}, {0, 0}, 32, -1, {350, 300}},
        {"mode 10: left, one caption below the top", {5, 5, 405, 305}, kWorkArea, {10, 10}, 10, -1, {1, 23}},
        {"mode 10 on an offset work area", {5, 5, 405, 305}, {100, 50, 1000, 850}, {0, 0}, 10, -1, {100, 73}},
        {"mode 10 on a monitor left of the primary", {5, 5, 405, 305}, {-1280, 0, 0, 1024}, {0, 0}, 10, -1,
         {-1280, 23}},
        {"centre on the cursor", {0, 0, 400, 300}, kWorkArea, {500, 400}, 1, -1, {300, 250}},
        {"cursor near the bottom-right corner", {0, 0, 400, 300}, kWorkArea, {1900, 1030}, 1, -1, {1520, 740}},
        {"cursor near the top-left corner", {0, 0, 400, 300}, kWorkArea, {10, 10}, 1, -1, {1, 23}},
        {"no flags start from the origin", {300, 300, 700, 600}, kWorkArea, {500, 500}, 0, -1, {1, 23}},
        {"bottom-right edges are not overhang", {0, 0, 400, 300}, kWorkArea, {0, 0}, 4 | 16, -1, {1520, 740}},
        {"bottom wins over top", {0, 0, 400, 300}, kWorkArea, {0, 0}, 2 | 4 | 8, -1, {1, 740}},
        {"right wins over left", {0, 0, 400, 300}, kWorkArea, {0, 0}, 2 | 8 | 16, -1, {1520, 23}},
        {"cursor, then the left edge", {0, 0, 400, 300}, {200, 0, 1920, 1040}, {900, 500}, 1 | 8, -1, {200, 350}},
        {"larger than the area keeps its top-left inside", {0, 0, 2000, 1200}, kWorkArea, {0, 0}, 32, 1, {1, 23}},
        {"where 0 leaves the window", {30, 40, 430, 340}, kWorkArea, {0, 0}, 32, 0, {30, 40}},
    };
    for (const auto& c : cases) {
        const POINT at = ComputeWindowPlacement(c.window, c.workArea, c.cursor, kCaption, c.mode, c.where);
        EXPECT_EQ(at.x, c.expected.x) << c.label;
        EXPECT_EQ(at.y, c.expected.y) << c.label;
    }
}

TEST(PlacementTest, SetterReturnsThePreviousMode)
{
    const int saved = SetPlacementMode(10);
    EXPECT_EQ(GetPlacementMode(), 10);
    EXPECT_EQ(SetPlacementMode(saved), 10);
    EXPECT_EQ(GetPlacementMode(), saved);
}

TEST(PlacementTest, NothingToPlaceWithoutAWindowOrAScreen)
{
    RECT area{};
    EXPECT_FALSE(PlaceWindowNearCursor(nullptr, -1));
    CWnd probe;
    // The checks below hold where no window can be created, so a run with a screen is skipped
    // instead of failing.
    if (probe.CreateTopLevel("probe", RECT{0, 0, 10, 10})) GTEST_SKIP() << "a graphical application is running";
    EXPECT_FALSE(PlaceWindowNearCursor(&probe, -1));
    EXPECT_FALSE(GetWorkAreaFromPoint(POINT{0, 0}, &area));
    EXPECT_FALSE(GetWorkAreaOfWindow(&probe, &area));
    EXPECT_EQ(AfxGetCaptionHeight(), 0);
}

class ScreenPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        ASSERT_TRUE(m_window.CreateTopLevel("placement", RECT{10, 20, 410, 320}));
        m_savedMode = GetPlacementMode();
    }
    // Runs even when an ASSERT ends the test early, so later tests find the mode restored.
    void TearDown() override { SetPlacementMode(m_savedMode); }

    CWnd m_window;
    int m_savedMode = 0;
};

TEST_F(ScreenPlacementTest, PlacesARealWindow)
{
    RECT area{};
    ASSERT_TRUE(GetWorkAreaOfWindow(&m_window, &area));
    RECT nearPoint{};
    // The point lies inside the window created at 10, 20, so both lookups must find the same work
    // area.
    ASSERT_TRUE(GetWorkAreaFromPoint(POINT{15, 25}, &nearPoint));
    EXPECT_EQ(CRect(nearPoint), CRect(area));
    // On a smaller work area the window would be pushed back to the edges, and the positions
    // expected below would not hold.
    ASSERT_GT(area.right - area.left, 400);
    ASSERT_GT(area.bottom - area.top, 300 + AfxGetCaptionHeight());

    const int previous = SetPlacementMode(10);
    EXPECT_TRUE(PlaceWindowNearCursor(&m_window, -1));
    SetPlacementMode(previous);
    RECT placed{};
    ASSERT_TRUE(m_window.GetWindowRect(&placed));
    EXPECT_EQ(placed.left, area.left == 0 ? 1 : area.left);
    EXPECT_EQ(placed.top, area.top + AfxGetCaptionHeight());
    EXPECT_EQ(placed.right - placed.left, 400) << "moved without resizing";
    EXPECT_EQ(placed.bottom - placed.top, 300);

    EXPECT_TRUE(PlaceWindowNearCursor(&m_window, 1));
    ASSERT_TRUE(m_window.GetWindowRect(&placed));
    EXPECT_EQ(placed.left, area.left + (area.right - area.left - 400) / 2);
    EXPECT_EQ(placed.top, area.top + (area.bottom - area.top - 300) / 2);

    const RECT before = placed;
    // With 0 the call reports FALSE and must not move the window.
    EXPECT_FALSE(PlaceWindowNearCursor(&m_window, 0));
    ASSERT_TRUE(m_window.GetWindowRect(&placed));
    EXPECT_EQ(CRect(placed), CRect(before));
}

}  // namespace
