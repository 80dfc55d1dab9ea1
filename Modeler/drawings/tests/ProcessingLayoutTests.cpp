// The arithmetic of the processing sheets: where the cells of a sheet lie, where a part's views land at which
// scale, and the pictures of the sheet layouts.
#include "Gdi.h"
#include "drawings/LayoutIconListCtrl.h"
#include "PartLayouts.h"
#include "stone/PartsList.h"
#include "drawings/ProcessingDrawing.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;

class SheetSettings : public ::testing::Test {
protected:
    void SetUp() override { m_saved = std::make_unique<CStoneSettings>(std::move(static_cast<CStoneSettings&>(g_cPartsList))); }
    void TearDown() override { static_cast<CStoneSettings&>(g_cPartsList) = std::move(*m_saved); }
    std::unique_ptr<CStoneSettings> m_saved;
};

TEST_F(SheetSettings, CellsLeaveTheBandsOfTitleAndPageNumber)
{
    struct Case {
        int pagePos;
        double top, bottom;
    };
    g_cPartsList.bPageAdd = 1;
    g_cPartsList.dPageSize = 6;
    for (const Case c : {Case {1, 9.0, 6.6}, Case {3, 9.0, 6.0}}) {
        SCOPED_TRACE(c.pagePos);
        g_cPartsList.nPagePos = c.pagePos;
        const SheetCells plan = PlanSheetCells(420, 297, 4, 1);
        EXPECT_NEAR(plan.topBand, c.top, kTol);
        EXPECT_NEAR(plan.bottomBand, c.bottom, kTol);
        ASSERT_EQ(plan.cells.size(), 4u);
        EXPECT_NEAR(plan.cells[0].left, 11.5, kTol);
        EXPECT_NEAR(plan.cells[3].right, 408.5, kTol);
        EXPECT_NEAR(plan.cells[3].bottom, 11.5 + c.bottom, kTol);
        EXPECT_NEAR(plan.cells[0].top, 297 - 11.5 - c.top, kTol);
        // Row by row from the upper left, the area divided evenly.
        EXPECT_NEAR(plan.cells[1].left, plan.cells[0].right, kTol);
        EXPECT_NEAR(plan.cells[2].top, plan.cells[0].bottom, kTol);
    }
}

TEST_F(SheetSettings, GridsFollowPartsPerSheetAndOrientation)
{
    struct Case {
        int parts, dir, rows, columns;
    };
    for (const Case c : {Case {1, 0, 1, 1}, Case {2, 0, 2, 1}, Case {2, 1, 1, 2}, Case {3, 1, 1, 3}, Case {4, 0, 2, 2},
                         Case {6, 0, 3, 2}, Case {6, 1, 2, 3}, Case {9, 1, 3, 3}, Case {5, 1, 1, 1}, Case {12, 0, 1, 1}}) {
        int rows = 0, columns = 0;
        SheetGridOf(c.parts, c.dir, rows, columns);
        EXPECT_EQ(rows, c.rows) << c.parts << " " << c.dir;
        EXPECT_EQ(columns, c.columns) << c.parts << " " << c.dir;
    }
}

TEST(ProcessingLayout, ThreeViewsInEqualQuadrants)
{
    const PartViewArea area {50, 350, 20, 220};   // 300 x 200, quadrants 150 x 100
    const PartViewExtent front {37605, 100, 60}, plan {37604, 100, 50}, right {37609, 50, 60}, iso {37610, 120, 80};
    const PartViewLayout layout = LayoutThreeViews(front, plan, right, iso, area, 4, 0);
    ASSERT_TRUE(layout.Fits());
    // Limited by the isometric view's height with the gap 5 g: (100 - 20) / 80.
    EXPECT_NEAR(layout.s0, 1.0, kTol);
    const double s = layout.s;
    ASSERT_EQ(layout.views.size(), 4u);
    EXPECT_EQ(layout.views[0].view, 37610);
    const PartViewPlace& f = layout.views[3];
    EXPECT_EQ(f.view, 37605);
    // The front is centred in the 140 x 90 box whose left edge is 10 right of the area's.
    EXPECT_NEAR(f.x0, 60 + (140 - s * 100) / 2, kTol);
    EXPECT_NEAR(f.y0, 20 + (90 - s * 60) / 2, kTol);
    // Plan above the front with the same left edge; right side beside it on the same bottom.
    EXPECT_NEAR(layout.views[1].x0, f.x0, kTol);
    EXPECT_NEAR(layout.views[2].y0, f.y0, kTol);
    // The isometric view centred in the upper-right quadrant.
    EXPECT_NEAR(layout.views[0].x0 + s * 120 / 2, 50 + 225, kTol);
    EXPECT_NEAR(layout.views[0].y0 + s * 80 / 2, 20 + 150, kTol);
}

TEST(ProcessingLayout, CustomCellsEqualOrSizedToTheirViews)
{
    const PartViewArea area {0, 300, 0, 200};
    std::array<PartViewExtent, 9> cells;
    for (auto& c : cells) c = {37612, 0, 0};
    cells[4] = {37604, 100, 50};
    // A single plan view has the whole area; 10 mm stay free on the tighter side; moved 4.6 right and down.
    PartViewLayout layout = LayoutCustomViews(cells, area, 4, 0);
    ASSERT_TRUE(layout.Fits());
    EXPECT_NEAR(layout.s0, 2.9, kTol);
    ASSERT_EQ(layout.views.size(), 1u);
    const double s = layout.s;
    EXPECT_NEAR(layout.views[0].x0, (300 - s * 100) / 2 + 4.6, 1e-9);
    EXPECT_NEAR(layout.views[0].y0, (200 - s * 50) / 2 - 4.6, 1e-9);

    // Sized to the views: widths 100 and 50 in 300 with g 3 give cells 197 and 103 wide.
    cells[4] = {37612, 0, 0};
    cells[0] = {37605, 100, 40};
    cells[1] = {37609, 50, 40};
    layout = LayoutCustomViews(cells, area, 3, 1);
    ASSERT_TRUE(layout.Fits());
    ASSERT_EQ(layout.views.size(), 2u);
    const double t = 0.23 * 15;
    EXPECT_NEAR(layout.views[0].x0, (197 - layout.s * 100) / 2 + t, 1e-9);
    EXPECT_NEAR(layout.views[1].x0, 197 + (103 - layout.s * 50) / 2 - t, 1e-9);

    // No view at all: nothing placed, the part's layer at 1/1.
    for (auto& c : cells) c = {37613, 0, 0};
    layout = LayoutCustomViews(cells, area, 4, 0);
    EXPECT_TRUE(layout.views.empty());
    EXPECT_EQ(layout.numerator, 1);
    EXPECT_EQ(layout.denominator, 1);
}

TEST(ProcessingLayout, ViewsThatDoNotFitAreNotPlaced)
{
    // The gaps shrink with a small area, so only an area without room (its top below its bottom) gives no scale.
    const PartViewArea tiny {0, 4, 10, 0};
    const PartViewExtent iso {37610, 100, 100};
    EXPECT_FALSE(LayoutIsometricView(iso, tiny, 4).Fits());
    EXPECT_FALSE(LayoutThreeViews({37605, 1, 1}, {37604, 1, 1}, {37609, 1, 1}, iso, tiny, 4, 0).Fits());
    // With room the isometric view is centred.
    const PartViewLayout fits = LayoutIsometricView(iso, {10, 110, 0, 200}, 2);
    ASSERT_TRUE(fits.Fits());
    EXPECT_NEAR(fits.views[0].x0 + fits.s * 50, 60, kTol);
    EXPECT_NEAR(fits.views[0].y0 + fits.s * 50, 100, kTol);
}

TEST(ProcessingLayout, IsometricFrameTextCarriesTheTurnedAngles)
{
    EXPECT_EQ(IsometricFrameText(-45, 35.26439),
              CString("#F{FID[1]} #m{2} $F2h $deffrm2 $selfrm $pop #m{2} #a{45.000000000000} #m{0} $rotfrm2"
                      "#m{0} #a{54.735610} #m{0} $rotfrm2;"));
}

TEST(LayoutPicture, ShowsTheSheetDividedIntoItsCells)
{
    struct Case {
        int index;
        int width, height;             // of the sheet in the 20 x 20 square
        std::vector<POINT> lines;      // points on a dividing line
    };
    // 4 on an upright sheet (13): two by two; 3 on a lying sheet: three side by side; 1: no division.
    for (const Case& c : {Case {13, 12, 18, {{10, 10}, {10, 4}, {5, 10}}}, Case {3, 18, 12, {{7, 10}, {13, 10}}},
                          Case {1, 18, 12, {}}}) {
        SCOPED_TRACE(c.index);
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(20, 20));
        dc.FillSolidRect(0, 0, 20, 20, RGB(200, 200, 200));
        CLayoutIconListCtrl::DrawLayoutPicture(dc, RECT {0, 0, 20, 20}, c.index);
        const int x0 = (20 - c.width) / 2, y0 = (20 - c.height) / 2;
        // The sheet's outline in black, its inside white but for the dividing lines.
        EXPECT_EQ(dc.GetPixel(x0, 10), RGB(0, 0, 0));
        EXPECT_EQ(dc.GetPixel(10, y0), RGB(0, 0, 0));
        EXPECT_EQ(dc.GetPixel(x0 - 1, 10), RGB(200, 200, 200));
        for (const POINT& p : c.lines) EXPECT_EQ(dc.GetPixel(p.x, p.y), RGB(0, 0, 0)) << p.x << "," << p.y;
        EXPECT_EQ(dc.GetPixel(x0 + 2, y0 + 2), RGB(255, 255, 255));
    }
}

}  // namespace
