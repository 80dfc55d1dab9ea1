// The display list's view: the requested area fitted to the window, pixels and drawing points both ways, resizes,
// the history of views, fitting to the contents and the interruptible drawing walk.
#include "2D/CDR2D_DisplayList.h"

#include "2D/CDR2D_Balloon.h"

#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Line.h"
#include "EntityTesting.h"
#include "Gdi.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace entitytest;

namespace {

CDR2D_DisplayPoint World(const CDR2D_DisplayList& list, int x, int y)
{
    CDR2D_DisplayPoint point;
    list.ScreenToWorld(x, y, &point);
    return point;
}

// The tolerance of 1e-9 is far below a pixel, so it allows for rounding in the matrices only.
void ExpectWorld(const CDR2D_DisplayList& list, int x, int y, double wx, double wy, const char* what)
{
    const CDR2D_DisplayPoint point = World(list, x, y);
    EXPECT_NEAR(point.GetX(), wx, 1e-9) << what;
    EXPECT_NEAR(point.GetY(), wy, 1e-9) << what;
}

TEST(DisplayListView, ANewListShowsTheWindowAtZoomOne)
{
    CDR2D_DisplayList list;
    list.SetViewportSize(800, 600);
    EXPECT_DOUBLE_EQ(list.GetZoom(), 1.0);
    ExpectWorld(list, 0, 600, 0, 0, "lower-left corner at the origin");
    ExpectWorld(list, 800, 0, 800, 600, "upper-right corner");
    ExpectWorld(list, 0, 0, 0, 600, "pixel (0, 0) is the upper-left corner");
    ExpectWorld(list, 0, 10, 0, 590, "moving down lowers y");
}

// Width allows a zoom of 800 / 297 = 2.69 and height 600 / 210 = 2.86. The smaller one is used so
// that the whole area fits, and the height then grows to 600 × 297 / 800 = 222.75 around the same
// centre.
TEST(DisplayListView, TheRequestedAreaGrowsToTheWindowsShape)
{
    CDR2D_DisplayList list;
    list.SetViewportSize(800, 600);
    list.SetVisibleSize(297, 210);
    list.SetCenter(148.5, 105);
    list.UpdateTransform();
    double width = 0, height = 0, cx = 0, cy = 0;
    list.GetVisibleSize(&width, &height);
    list.GetCenter(&cx, &cy);
    EXPECT_DOUBLE_EQ(width, 297.0);
    EXPECT_DOUBLE_EQ(height, 222.75);
    EXPECT_DOUBLE_EQ(cx, 148.5);
    EXPECT_DOUBLE_EQ(cy, 105.0);
    EXPECT_DOUBLE_EQ(list.GetZoom(), 800.0 / 297.0);
    const POINT centre = list.WorldToScreen(CDR2D_DisplayPoint(148.5, 105));
    EXPECT_EQ(centre.x, 400);
    EXPECT_EQ(centre.y, 300);
    const RECT& visible = list.GetVisibleRect();
    // The view runs from x 0 to 297, and the whole-unit rectangle reaches one unit further on both
    // sides.
    EXPECT_EQ(visible.left, -1);
    EXPECT_EQ(visible.right, 298);
}

TEST(DisplayListView, AViewAskedForBeforeTheWindowHasASizeIsBuiltOnTheFirstSize)
{
    CDR2D_DisplayList list;
    list.SetVisibleSize(297, 210);
    list.SetCenter(148.5, 105);
    list.UpdateTransform();   // no window size yet: nothing to divide by
    EXPECT_DOUBLE_EQ(list.GetZoom(), 1.0) << "the matrices wait";
    list.SetViewportSize(800, 600);
    EXPECT_DOUBLE_EQ(list.GetZoom(), 800.0 / 297.0);
    const POINT centre = list.WorldToScreen(CDR2D_DisplayPoint(148.5, 105));
    EXPECT_EQ(centre.x, 400);
    EXPECT_EQ(centre.y, 300);
}

TEST(DisplayListView, AResizeKeepsTheZoomAndTheLowerLeftPoint)
{
    CDR2D_DisplayList list;
    list.SetViewportSize(800, 600);
    list.SetVisibleSize(400, 300);
    list.SetCenter(1000, 2000);
    list.UpdateTransform();
    // Pixel rows count downwards, so row 600, the window's height, is the bottom edge. With a zoom
    // of 2 around (1000, 2000) this is the point (800, 1850).
    const CDR2D_DisplayPoint lowerLeft = World(list, 0, 600);
    const double zoom = list.GetZoom();
    // The first size grows the width and shrinks the height, the second does the reverse. Both act
    // on the same list, so an error left by the first resize would show in the second as well.
    for (const auto& [w, h] : {std::pair {1024, 300}, std::pair {200, 900}}) {
        list.SetViewportSize(w, h);
        EXPECT_DOUBLE_EQ(list.GetZoom(), zoom) << w << "x" << h;
        ExpectWorld(list, 0, h, lowerLeft.GetX(), lowerLeft.GetY(), "the lower-left pixel");
    }
}

TEST(DisplayListView, PreviousViewsComeBackLastFirst)
{
    CDR2D_DisplayList list;
    list.SetViewportSize(100, 100);
    EXPECT_EQ(list.PopView(), 0) << "an empty history";
    const double widths[] = {100, 50, 25};
    for (double width : widths) {
        list.SetVisibleSize(width, width, 1);   // pushes the view before
        list.UpdateTransform();
    }
    // Pushed: 100 (the first window), 100, 50.
    double width = 0, height = 0;
    // The view of width 25 is the current one and was not pushed, so the first step back leads to
    // 50.
    ASSERT_EQ(list.PopView(), 1);
    list.GetVisibleSize(&width, &height);
    EXPECT_DOUBLE_EQ(width, 50.0);
    // 100 pixels over 50 units give 2. No UpdateTransform is called between PopView and this
    // check.
    EXPECT_DOUBLE_EQ(list.GetZoom(), 2.0) << "the matrices come back with the view";
    ASSERT_EQ(list.PopView(), 1);
    list.GetVisibleSize(&width, &height);
    EXPECT_DOUBLE_EQ(width, 100.0);
    // One entry, the first window's view, is still there at this point, so the 0 below comes from
    // the clearing and not from a history already used up.
    list.ClearViewHistory();
    EXPECT_EQ(list.PopView(), 0);
}

TEST(DisplayListView, ZoomDividesOnlySizesThatStayAboveTheTolerance)
{
    CDR2D_DisplayList list;
    // The two sizes are judged separately. 10 / 4 = 2.5 is taken, while 2e-6 / 4 = 5e-7 is too
    // small, so the height stays as it was.
    list.SetVisibleSize(10, 2e-6);
    list.ZoomBy(4, 1);
    double width = 0, height = 0;
    list.GetVisibleSize(&width, &height);
    EXPECT_DOUBLE_EQ(width, 2.5);
    EXPECT_DOUBLE_EQ(height, 2e-6);
    // The second argument of ZoomBy asks for the old view to be kept, and that happens although
    // only one of the sizes changed.
    EXPECT_EQ(list.GetViewHistoryCount(), 1);
}

TEST(DisplayListView, FitToContentsLeavesOutGuideLayers)
{
    Store store;
    CDR2D_DisplayList list;
    EXPECT_EQ(list.FitToContents(), 0) << "nothing to fit";
    CDR2D_Line guide(store.pGuide);
    // The guide line is far larger than the other line. If it counted, the fitted view would be
    // about 1000 units wide.
    const Geo2dPoint g1 = P(-500, -500), g2 = P(500, 500);
    guide.Set(&g1, &g2, 0, 1);
    guide.AddToDisplayList(&list);
    EXPECT_EQ(list.FitToContents(), 0) << "only a guide line";
    CDR2D_Line line(store.pLayer0);
    const Geo2dPoint a = P(10, 20), b = P(50, 40);
    line.Set(&a, &b, 0, 1);
    line.AddToDisplayList(&list);
    ASSERT_EQ(list.FitToContents(), 1);
    double width = 0, height = 0, cx = 0, cy = 0;
    list.GetVisibleSize(&width, &height);
    list.GetCenter(&cx, &cy);
    // The fit uses the primitive's whole-unit rectangle and not the exact box. Its far edges lie
    // one unit beyond the contents: y from 20 to 40 gives a height of 21.
    const RECT& rect = *line.GetDisplayPrim()->GetRect();
    EXPECT_DOUBLE_EQ(width, double(rect.right - rect.left));
    EXPECT_DOUBLE_EQ(height, double(rect.bottom - rect.top));
    EXPECT_DOUBLE_EQ(cx, (rect.left + rect.right) / 2.0);
    // The two calls that found nothing to fit left no entry behind; only the successful one did.
    EXPECT_EQ(list.GetViewHistoryCount(), 1);
}

TEST(DisplayListView, PendingInputStopsTheDrawingWalk)
{
    Store store;
    store.pLayer0->SetColor(RGB(0, 0, 255));
    CDC dc;
    dc.CreateMemoryDC(40, 40);
    CDR2D_DisplayList list;
    list.SetViewportSize(40, 40);
    CDR2D_Line first(store.pLayer0);
    CDR2D_Line second(store.pLayer0);
    const Geo2dPoint a1 = P(0, 10), a2 = P(40, 10), b1 = P(0, 30), b2 = P(40, 30);
    first.Set(&a1, &a2, 0, 1);
    second.Set(&b1, &b2, 0, 1);
    first.AddToDisplayList(&list);
    second.AddToDisplayList(&list);
    int asked = 0;
    // The counter makes the first question answer false and the second true, so exactly one
    // primitive gets through.
    list.SetPendingInputCheck([&asked] { return ++asked > 1; });   // input arrives after the first primitive
    list.Draw(&dc, 1.0);
    // The picture is 40 high with y upwards, so y 10 is row 30 and y 30 is row 10.
    EXPECT_EQ(dc.GetPixel(20, 30), RGB(0, 0, 255)) << "the first line (y 10) was drawn";
    EXPECT_EQ(dc.GetPixel(20, 10), RGB(255, 255, 255)) << "the walk stopped before the second";
    // An interrupted walk must also clear its drawing state, not just one that reaches the end.
    EXPECT_EQ(list.IsDrawingAll(), 0);
}

// The walk selects a pen only when the next primitive's differs: each line still shows in its own colour and
// width, and the device has its pen and background mode back afterwards.
TEST(DisplayListView, AWalkDrawsEachLineInItsOwnPenAndGivesTheDeviceItsPenBack)
{
    constexpr COLORREF kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0), kRed = RGB(255, 0, 0);
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    Store store;
    store.pLayer0->SetColor(kBlue);
    CDC dc;
    dc.CreateMemoryDC(40, 40);
    CPen before;
    ASSERT_TRUE(before.CreatePen(PS_SOLID, 1, kRed));
    dc.SelectObject(&before);
    CDR2D_DisplayList list;
    list.SetViewportSize(40, 40);
    // The order matters: blue, green, blue makes the walk go back to an earlier colour, and the
    // last line differs from the one before in width alone. A pen compared by colour only would
    // draw it too thin.
    const struct {
        CDR2D_Layer* pLayer;
        double y;
        int penWidth;
        COLORREF seen;
    } lines[] = {
        {store.pLayer0, 5, 1, kBlue},
        {store.pLayer3, 15, 1, kGreen},
        {store.pLayer0, 25, 1, kBlue},
        {store.pLayer0, 33, 3, kBlue},   // the same colour, wider
    };
    std::vector<std::unique_ptr<CDR2D_Line>> drawn;
    for (const auto& l : lines) {
        auto line = std::make_unique<CDR2D_Line>(l.pLayer);
        const Geo2dPoint a = P(0, l.y), b = P(40, l.y);
        line->Set(&a, &b, 0, l.penWidth);
        line->AddToDisplayList(&list);
        drawn.push_back(std::move(line));
    }
    list.Draw(&dc, 1.0);
    for (const auto& l : lines) {
        // The line at y 33 lies on row 7 and is three pixels wide, so row 6 is coloured too. For
        // the thin lines the row above must stay white.
        const int row = 40 - int(l.y);
        EXPECT_EQ(dc.GetPixel(20, row), l.seen) << "the line at y " << l.y;
        EXPECT_EQ(dc.GetPixel(20, row - 1), l.penWidth > 1 ? l.seen : kWhite) << "above the line at y " << l.y;
    }
    // OPAQUE is the background mode a new device context starts with.
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    // Row 38 is clear of the four lines, whose rows are 35, 25, 15 and 7. What appears there can
    // only come from the pen now selected.
    dc.MoveTo(0, 38);
    dc.LineTo(40, 38);
    EXPECT_EQ(dc.GetPixel(20, 38), kRed) << "the pen selected before the walk";
}

TEST(DisplayListView, AWholeDrawingShowsTheBalloonsParts)
{
    Store store;
    store.pLayer0->SetColor(RGB(0, 0, 255));
    CDC dc;
    dc.CreateMemoryDC(60, 60);
    CDR2D_DisplayList list;
    list.SetViewportSize(60, 60);
    CDR2D_Balloon balloon(store.pLayer0);
    ASSERT_TRUE(balloon.Build(P(5, 5), P(35, 35), 10.0, "", 0, 0));
    // Only the balloon itself is put on the list by this test; its parts have to show through it.
    balloon.AddToDisplayList(&list);
    list.Draw(&dc, 1.0);
    int frame = 0;
    // Counts blue pixels in a band around x 45, that is 35 + 10, so the check does not depend on
    // the exact column the frame falls on.
    for (int x = 40; x <= 50; ++x) frame += dc.GetPixel(x, 60 - 35) == RGB(0, 0, 255);
    EXPECT_GT(frame, 0) << "the frame's right side at x 45";
    EXPECT_EQ(dc.GetPixel(35, 60 - 35), RGB(255, 255, 255)) << "the frame's inside stays clear";
    // The parts are deleted while the list and the store still exist.
    balloon.DeleteChildren();
}

}  // namespace
