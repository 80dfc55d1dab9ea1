/*
 * Runs the zoom-window and pan commands through g_cDr2dObj's command routing, feeds them clicks or
 * typed coordinates, and checks prompts, the display list's centre and zoom, and pixels grabbed
 * from the view's window. Screen positions come from the display list's own conversion, so an
 * expected point has to be computed after the view change it is meant to show. The fixture turns
 * the grid and scale displays off around each test and restores the shared settings afterwards.
 */
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "CommandIds.h"
#include "DraftingFixture.h"
#include "2D/PointArguments.h"
#include "Wnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

class ZoomCommandsTest : public DraftingFixture {
protected:
    void SetUp() override
    {
        DraftingFixture::SetUp();
        // The settings live in the global g_cDr2dObj, not in the fixture, so the copy is taken
        // before the two fields change and TearDown puts it back.
        m_display = g_cDr2dObj.m_display;
        g_cDr2dObj.m_display.gridDisp = 0;
        g_cDr2dObj.m_display.scaleDisp = 0;
    }
    void TearDown() override
    {
        g_cDr2dObj.m_display = m_display;
        DraftingFixture::TearDown();
    }

    CDR2D_DisplayList& List() { return m_view2d->GetDisplayList(); }
    POINT Screen(double x, double y) { return List().WorldToScreen(CDR2D_DisplayPoint(x, y)); }
    CDR2D_Line* AddLine(double x0, double y0, double x1, double y1)
    {
        auto* pLine = new CDR2D_Line(Kernel().GetCurrentLayer());
        const Geo2dPoint a {x0, y0, 0}, b {x1, y1, 0};
        pLine->Set(&a, &b, 0, 1);
        Kernel().AddEntity(pLine, 0);
        pLine->AddToDisplayList(&List());
        return pLine;
    }
    // Repaints and pumps messages before grabbing, so the answer reflects the current drawing and
    // not an earlier paint. Pixels are stored row by row: in a window 200 wide, point (3, 2) is
    // element 2 * 200 + 3 = 403. A point outside the window gives CLR_INVALID instead of reading
    // past the vector.
    COLORREF PixelAt(POINT at)
    {
        m_view2d->Invalidate();
        m_view2d->UpdateWindow();
        AfxPumpMessage();
        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view2d->m_hWnd, &width, &height);
        if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) return CLR_INVALID;
        return pixels[size_t(at.y) * size_t(width) + size_t(at.x)];
    }
    COLORREF LineColour() const { return m_doc->GetKernel().GetCurrentLayer()->GetColor(); }
    bool ViewIs(const CDR2D_DisplayPoint& centre, double zoom)
    {
        double cx = 0, cy = 0;
        List().GetCenter(&cx, &cy);
        return std::fabs(cx - centre.GetX()) < 1e-9 && std::fabs(cy - centre.GetY()) < 1e-9 &&
               std::fabs(List().GetZoom() - zoom) < 1e-12;
    }

    DisplaySettings m_display;
};

TEST_F(ZoomCommandsTest, TheWindowFillsTheViewAndTheLineBelowKeepsItsFirstPoint)
{
    AddLine(10, 35, 110, 35);
    CRect client;
    m_view2d->GetClientRect(&client);
    // Three pixels inside the left edge, on the row where y = 35 is drawn; the line starts at x =
    // 10, so this pixel is still free of it.
    const POINT nearLeftEdge {client.left + 3, Screen(0, 35).y};
    ASSERT_NE(PixelAt(nearLeftEdge), LineColour()) << "the line starts well inside the view";

    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_LINE));
    Type("5,5");
    ASSERT_EQ(Prompt(), 20605);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_ZOOM_WINDOW));
    EXPECT_EQ(Prompt(), 20839);
    Click(10, 10);
    EXPECT_EQ(Prompt(), 20840);
    // Both corners are taken as drawing points before the second click, because that click changes
    // the view through which pixels are converted.
    const CDR2D_DisplayPoint first = PixelPoint(10, 10), second = PixelPoint(110, 60);
    Click(110, 60);
    EXPECT_EQ(Prompt(), 20605) << "the line's second point waits again";

    // The rectangle fills the view in the direction it is longer in and sits in its middle.
    const POINT a = Screen(first.GetX(), first.GetY()), b = Screen(second.GetX(), second.GetY());
    // The larger ratio belongs to the direction that limits the zoom. The clicked rectangle is 100
    // by 50 pixels; in an 800 by 600 view it would grow eightfold to 800 by 400, giving ratios 1.0
    // and 0.67, so fill is 1.0.
    const double fill = std::max(std::abs(b.x - a.x) / double(client.Width()), std::abs(b.y - a.y) / double(client.Height()));
    EXPECT_NEAR(fill, 1.0, 2.0 / client.Height());
    EXPECT_NEAR((a.x + b.x) / 2.0, client.Width() / 2.0, 1.5);
    EXPECT_NEAR((a.y + b.y) / 2.0, client.Height() / 2.0, 1.5);
    EXPECT_EQ(PixelAt({client.left + 3, Screen(0, 35).y}), LineColour()) << "the line now reaches the view's edge";

    // The line's band follows the cursor at the new scale, from the first point it kept.
    const POINT to = Screen(60, 5);
    Current()->OnMouseMove(0, to.x, to.y);
    AfxPumpMessage();
    // Halfway along the band from (5, 5) to (60, 5): (5 + 60) / 2 = 32.5. The expected colour is
    // an exclusive or because the band is combined with the background rather than painted over
    // it.
    const POINT middle = Screen(32.5, 5);
    EXPECT_EQ(PixelAt(middle), g_cDr2dObj.m_display.back ^ g_cDr2dObj.m_display.rubber1);
    Type("60,5");
    const std::vector<CDR2D_Line*> lines = All<CDR2D_Line>();
    ASSERT_EQ(lines.size(), 2u);
    Geo2dPoint start;
    lines[1]->GetStartPoint(&start);
    EXPECT_NEAR(start.x, 5, 1e-9);
    EXPECT_NEAR(start.y, 5, 1e-9);
}

TEST_F(ZoomCommandsTest, TypedPointsPanTheDrawingByTheirDifference)
{
    // A vertical line through (50, 50), so a sideways pan moves it completely off its old pixels
    // and the old position must show background again.
    AddLine(50, -50, 50, 150);
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_PAN));
    EXPECT_EQ(Prompt(), 20607);
    const POINT before = Screen(50, 50);
    const double zoom = List().GetZoom();
    Type("0,0");
    EXPECT_EQ(Prompt(), 20764);
    Type("100,0");
    EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand()) << "the pan ends";
    const POINT after = Screen(50, 50);
    // A difference of 100 units moves the drawing by 100 * zoom pixels, 200 at a zoom of 2; the
    // tolerance of one pixel is for Screen's whole-number results.
    EXPECT_NEAR(after.x - before.x, 100 * zoom, 1.0);
    EXPECT_EQ(after.y, before.y);
    EXPECT_NEAR(List().GetZoom(), zoom, 1e-12);
    EXPECT_EQ(PixelAt(after), LineColour());
    EXPECT_EQ(PixelAt(before), g_cDr2dObj.m_display.back);
}

TEST_F(ZoomCommandsTest, ARepeatedPointIsAskedAgainAndAStepBackStartsOver)
{
    struct Case {
        const char* what;
        UINT id;
        int firstPrompt, secondPrompt;
    };
    const Case cases[] = {{"window", ID_2D_ZOOM_WINDOW, 20839, 20840}, {"pan", ID_2D_PAN, 20607, 20764}};
    for (const Case& c : cases) {
        ASSERT_TRUE(g_cDr2dObj.RouteCommand(c.id)) << c.what;
        Type("10,10");
        // The second point equals the first, so the command must neither finish nor drop the first
        // point.
        Type("10,10");
        EXPECT_EQ(Prompt(), c.secondPrompt) << c.what << ": the same point is asked again";
        Current()->StepBack();
        EXPECT_EQ(Prompt(), c.firstPrompt) << c.what << ": a step back starts over";
        Current()->StepBack();
        EXPECT_EQ(Prompt(), c.firstPrompt) << c.what << ": nothing before the first point";
        Type("20,20");
        // Differs from (20, 20) in both directions, so the zoom window has width and height as
        // well as the pan having a distance.
        Type("30,40");
        EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand()) << c.what << ": two points end it";
    }
}

TEST_F(ZoomCommandsTest, AWindowWithoutHeightLeavesTheViewAndEnds)
{
    double cx = 0, cy = 0;
    List().GetCenter(&cx, &cy);
    const double zoom = List().GetZoom();
    ASSERT_TRUE(g_cDr2dObj.RouteCommand(ID_2D_ZOOM_WINDOW));
    Type("20,20");
    // The corners differ, so this is not the repeated-point case: the window is 60 wide and 0
    // high, which ends the command but gives no usable scale.
    Type("80,20");
    EXPECT_EQ(Current(), g_cDr2dObj.GetIdleCommand());
    EXPECT_TRUE(ViewIs(CDR2D_DisplayPoint(cx, cy), zoom));
}

}  // namespace
