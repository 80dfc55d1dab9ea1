// What the view shows a user while a stone is being made and once it is there: the block's rubber band
// following the mouse in the view's picture as the screen shows it, the band of an arc through three points, and
// the first stone inside the view without moving a camera that shows it already.
#include "CommandIds.h"
#include "Lib/DisplayList.h"
#include "StoneRoad.h"

#include <optional>

namespace {

class ViewRoad : public StoneRoad {
protected:
    // The mouse moved to the pixel; the model point under it.
    CCoord MoveMouseTo(const CPoint& at)
    {
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        return m_view->GetCursorPoint();
    }

    // The block command's first block centred on the origin, its sizes typed into the panel.
    void MakeFirstBlock(const char* x, const char* y, const char* z)
    {
        ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
        CDialogResponder responder;
        responder.Then(1051, [&](CDialogDriver& d) {
            const std::pair<int, const char*> typed[] = {{4101, "0"}, {4102, "0"}, {4103, "0"},
                                                         {4104, x},   {4105, y},   {4106, z}};
            for (const auto& [id, text] : typed) d.Type(id, text);
            d.Click(IDOK);
        });
        m_frame->PostMessage(WM_COMMAND, ID_CONTEXT_PARAMETERS, 0);
        Pump();
        EXPECT_EQ(responder.Runs(), std::vector<UINT>{1051});
    }

    // Whether a pixel of the colour lies within two pixels of where the model point shows.
    static bool ColourNear(const Picture& picture, CGLViewport* viewport, const CCoord& point, COLORREF colour)
    {
        const CPoint at = viewport->ModelToScreen(point);
        for (int y = at.y - 2; y <= at.y + 2; ++y)
            for (int x = at.x - 2; x <= at.x + 2; ++x)
                if (x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y) == colour)
                    return true;
        return false;
    }
};

// The middles of the edges of the block base centred on the origin with the corner (x, y).
std::array<CCoord, 4> EdgeMiddles(double x, double y)
{
    return {CCoord(x, 0, 0), CCoord(-x, 0, 0), CCoord(0, y, 0), CCoord(0, -y, 0)};
}

TEST_F(ViewRoad, TheBlocksRubberBandFollowsTheMouseInTheViewsPicture)
{
    CDisplayList* list = m_document->GetDisplayList();
    const COLORREF pen = list->Colour(DA_RUBBER_BAND).ToColorRef();
    CGLViewport* viewport = m_view->GetViewport();
    ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_SOLID_BOX);
    ClickOn(CCoord(0, 0, 0));
    EXPECT_EQ(m_frame->GetToolbarManager3D()->GetPromptId(), 20733u) << "the centre taken, the sizes asked for";

    const CPoint centre = viewport->ModelToScreen(CCoord(0, 0, 0));
    const CSize moves[] = {{70, -40}, {100, -25}};   // from the centre's pixel, right and up
    std::optional<CCoord> before;
    for (const CSize& move : moves) {
        SCOPED_TRACE(testing::Message() << "mouse moved by " << move.cx << "," << move.cy);
        const CCoord corner = MoveMouseTo(CPoint(centre.x + move.cx, centre.y + move.cy));
        const Picture shown = Grab(m_view);
        for (const CCoord& middle : EdgeMiddles(corner.x, corner.y))
            EXPECT_TRUE(ColourNear(shown, viewport, middle, pen)) << "an edge of the base through " << middle.x
                                                                  << "," << middle.y;
        if (before) {
            for (const CCoord& middle : EdgeMiddles(before->x, before->y))
                EXPECT_FALSE(ColourNear(shown, viewport, middle, pen)) << "the band before is gone at " << middle.x
                                                                       << "," << middle.y;
        }
        before = corner;
    }
}

// The centre of the circle through three points of the plane z = 0.
CCoord CircleCentre(const CCoord& a, const CCoord& b, const CCoord& c)
{
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const auto square = [](const CCoord& p) { return p.x * p.x + p.y * p.y; };
    return CCoord((square(a) * (b.y - c.y) + square(b) * (c.y - a.y) + square(c) * (a.y - b.y)) / d,
                  (square(a) * (c.x - b.x) + square(b) * (a.x - c.x) + square(c) * (b.x - a.x)) / d, 0);
}

// The band of an arc through three points is the arc the click will make: it passes the second point, not the
// rest of the circle, whichever way the three points turn.
TEST_F(ViewRoad, TheThreePointArcsBandPassesItsSecondPoint)
{
    const COLORREF pen = m_document->GetDisplayList()->Colour(DA_RUBBER_BAND).ToColorRef();
    CGLViewport* viewport = m_view->GetViewport();
    for (const double bulge : {300.0, -300.0}) {
        SCOPED_TRACE(testing::Message() << "second point at " << bulge);
        Command(ID_WIRE_ARC_THREE_POINTS);
        ASSERT_EQ(CCommandManager::GetCurrentId(), ID_WIRE_ARC_THREE_POINTS);
        ClickOn(CCoord(0, 0, 0));
        const CCoord first = m_view->GetCursorPoint();
        ClickOn(CCoord(500, bulge, 0));
        const CCoord second = m_view->GetCursorPoint();
        const CCoord third = MoveMouseTo(viewport->ModelToScreen(CCoord(1000, 0, 0)));
        const Picture shown = Grab(m_view);
        const CCoord centre = CircleCentre(first, second, third);
        EXPECT_TRUE(ColourNear(shown, viewport, second, pen)) << "the band passes the second point";
        const CCoord across(2 * centre.x - second.x, 2 * centre.y - second.y, 0);
        EXPECT_FALSE(ColourNear(shown, viewport, across, pen)) << "the rest of the circle is not drawn";
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
    }
}

TEST_F(ViewRoad, TheBlocksHeightFollowsTheMouseUpAndDownAndTheClickMakesTheBlockShown)
{
    CGLViewport* viewport = m_view->GetViewport();
    ClickToolbarButton(kPrimitivesBar, ID_SOLID_BOX);
    ClickOn(CCoord(0, 0, 0));
    ClickOn(CCoord(200, 100, 0));
    const CCoord corner = m_view->GetCursorPoint();
    ASSERT_EQ(m_frame->GetToolbarManager3D()->GetPromptId(), 20734u) << "the base taken, the height asked for";

    // Each move, the first and the later ones, reads the point under the mouse on the corner's upright line.
    CCoord under;
    for (const double height : {300.0, 600.0, 150.0, 450.0}) {
        SCOPED_TRACE(testing::Message() << "the mouse on the height " << height);
        under = MoveMouseTo(viewport->ModelToScreen(CCoord(corner.x, corner.y, height)));
        EXPECT_NEAR(under.x, corner.x, 1e-6);
        EXPECT_NEAR(under.y, corner.y, 1e-6);
        EXPECT_NEAR(under.z, height, 5.0);
    }
    ClickOn(under);
    EXPECT_NEAR(OnlyShellVolume(m_document->GetKernelModel()) / (4 * corner.x * corner.y * under.z) - 1.0, 0.0, 1e-3)
        << "the block of the height clicked";
}

TEST_F(ViewRoad, TheFirstBlockOfADocumentIsWhollyInTheView)
{
    // A first start reads sizes in sun (30.3 mm): the block is 24 m wide, the start-up view about 9 m.
    constexpr int kSun = 1;
    g_cSystemSettings.SetUnit(kSun);
    const double sun = g_cSystemSettings.m_dUnitFactor;
    MakeFirstBlock("800", "600", "150");
    ASSERT_NEAR(OnlyShellVolume(m_document->GetKernelModel()) / (800.0 * 600 * 150 * sun * sun * sun) - 1.0, 0.0, 1e-6);
    Grab(m_view);
    CRect client;
    m_view->GetClientRect(&client);
    for (const double x : {-400.0, 400.0})
        for (const double y : {-300.0, 300.0})
            for (const double z : {0.0, 150.0}) {
                const CPoint at = m_view->GetViewport()->ModelToScreen(CCoord(x * sun, y * sun, z * sun));
                EXPECT_TRUE(client.PtInRect(at)) << "the corner " << x << "," << y << "," << z << " shows at " << at.x
                                                 << "," << at.y;
            }
}

TEST_F(ViewRoad, AFirstBlockInsideTheViewKeepsTheUsersCamera)
{
    m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);   // the user zooms in first
    Grab(m_view);
    const CCamera before = m_view->GetCamera();
    MakeFirstBlock("100", "50", "30");
    ASSERT_NEAR(OnlyShellVolume(m_document->GetKernelModel()) / (100.0 * 50 * 30) - 1.0, 0.0, 1e-6);
    Grab(m_view);
    const CCamera after = m_view->GetCamera();
    EXPECT_EQ(after.viewSize, before.viewSize);
    EXPECT_EQ(after.zoom, before.zoom);
    EXPECT_EQ(after.GetTarget().Distance(before.GetTarget()), 0.0);
}

}  // namespace
