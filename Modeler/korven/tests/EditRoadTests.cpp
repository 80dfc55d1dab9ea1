// The edit road as a user takes it in the running program: a block typed into its panel and seen from above, moved
// by the move command of the shape-editing toolbar with its base and target clicked on the work plane, saved and
// opened again, then copied twice by the repeated copy; with what the view's picture and the kernel show.
#include "CommandIds.h"
#include "framework/ElementRef.h"
#include "StoneRoad.h"

namespace {

constexpr UINT kShapeEditBar = 39202;
constexpr UINT kEditModeBar = 39207;
constexpr UINT kViewChangeBar = 39210;
constexpr UINT kMovePanel = 1025;

class EditRoad : public StoneRoad {
protected:
    // The x extent of each live body, in order.
    std::vector<std::pair<double, double>> BodyExtents() const
    {
        std::vector<std::pair<double, double>> extents;
        for (int body : LiveBodies()) {
            double box[6] = {};
            EXPECT_TRUE(m_document->QueryModelGeometry(CId(kKindBody, rbMCurrent(), body, 0, 0), box, 1));
            extents.emplace_back(box[0], box[3]);
        }
        return extents;
    }

    // The element list ended and the move panel answered without a turn.
    void PickWithoutTurn(const CCoord& on)
    {
        CDialogResponder responder;
        responder.Then(kMovePanel, [](CDialogDriver& d) {
            if (d.Check(4301)) d.Click(4301);
            d.Click(IDOK);
        });
        ClickOn(on);
        PressEnter();
        EXPECT_EQ(responder.Pending(), 0) << "the panel was answered";
    }

    // A click on the work plane where the model point shows; the work-plane point the view takes there.
    CCoord ClickWorkPlane(const CCoord& near)
    {
        const CPoint at = m_view->GetViewport()->ModelToScreen(near);
        const CCoord point = m_view->GetViewport()->ScreenToWorkPlane(at.x, at.y);
        ClickOn(near);
        return point;
    }

    bool StoneAt(const Picture& picture, const CCoord& point, COLORREF background) const
    {
        const CPoint at = m_view->GetViewport()->ModelToScreen(point);
        return IsStoneGrey(picture.At(at.x, at.y), background);
    }
};

TEST_F(EditRoad, ABlockMovedByTwoClicksStaysThereWhenOpenedAgainAndIsCopiedTwice)
{
    TypeBlockIntoPanel({10, 20, 0}, {100, 50, 30}, [](CDialogDriver& d) { d.Click(IDOK); });
    ASSERT_EQ(LiveBodies().size(), 1u);
    ClickToolbarButton(kViewChangeBar, ID_VIEW_PLAN);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ClickToolbarButton(kDisplayBar, ID_VIEW_SHADED);
    ZoomOutUntilSeen({{-100, 100, 0}, {560, 100, 0}});
    const Picture before = Grab(m_view);
    const COLORREF background = before.At(3, before.height - 3);
    ASSERT_TRUE(StoneAt(before, {10, 20, 30}, background)) << "the block is seen from above";
    const CPoint there = m_view->GetViewport()->ModelToScreen({510, 20, 30});
    ASSERT_TRUE(there.x > 0 && there.x < before.width) << "the target is in the view";
    ASSERT_FALSE(StoneAt(before, {510, 20, 30}, background));

    ClickToolbarButton(kEditModeBar, ID_PICK_BODY);
    ClickToolbarButton(kShapeEditBar, ID_EDIT_MOVE);
    ASSERT_EQ(CCommandManager::GetCurrentId(), int(ID_EDIT_MOVE));
    PickWithoutTurn({10, 20, 30});
    // The base and the target 500 mm apart along X on the work plane, each to the pixel.
    const CCoord base = ClickWorkPlane({-100, 100, 0});
    const CCoord target = ClickWorkPlane(base.Plus(CCoord(500, 0, 0)));
    const double moved = target.x - base.x;
    ASSERT_NEAR(moved, 500, 5);
    const Picture after = Grab(m_view);
    EXPECT_TRUE(StoneAt(after, {10 + moved, 20, 30}, background)) << "the stone at its new place";
    EXPECT_FALSE(StoneAt(after, {10, 20, 30}, background)) << "the background where it stood";
    ASSERT_EQ(BodyExtents().size(), 1u);
    EXPECT_NEAR(BodyExtents()[0].first, -40 + moved, 1e-6);
    EXPECT_NEAR(BodyExtents()[0].second, 60 + moved, 1e-6);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();

    const std::string path = PathOf("moved.wjl");
    SaveAndReopen(path);
    if (HasFatalFailure()) return;
    ASSERT_EQ(BodyExtents().size(), 1u);
    EXPECT_NEAR(BodyExtents()[0].first, -40 + moved, 1e-6) << "it stays there in the opened document";
    EXPECT_NEAR(BodyExtents()[0].second, 60 + moved, 1e-6);

    ClickToolbarButton(kViewChangeBar, ID_VIEW_PLAN);
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ZoomOutUntilSeen({{400, 100, 0}, {400, 300, 0}, {560, 20, 0}});
    ClickToolbarButton(kEditModeBar, ID_PICK_BODY);
    ClickToolbarButton(kShapeEditBar, ID_EDIT_REPEATED_COPY);
    ASSERT_EQ(CCommandManager::GetCurrentId(), int(ID_EDIT_REPEATED_COPY));
    PickWithoutTurn({10 + moved, 20, 30});
    ClickOn({400, 100, 0});
    ClickOn({400, 200, 0});
    ClickOn({400, 300, 0});
    const std::vector<double> volumes = LiveBodyVolumes();
    ASSERT_EQ(volumes.size(), 3u) << "the stone and two copies";
    for (double volume : volumes) EXPECT_NEAR(volume, 150000, 1e-6);
}

}  // namespace
