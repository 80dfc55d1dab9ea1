// The edit road as a user takes it in the running program: a block typed into its panel and seen from above, moved
// by the move command of the shape-editing toolbar with its base and target clicked on the work plane, saved and
// opened again, then copied twice by the repeated copy; with what the view's picture and the kernel show. And a
// block moved on a work plane stood up on its front face, its preview at the cursor and the click putting it there.
#include "BoxPreviewCheck.h"
#include "CommandIds.h"
#include "commands/DragCommand.h"
#include "framework/ElementRef.h"
#include "Lib/FrameTransform.h"
#include "ResourceIds.h"
#include "StoneRoad.h"

#include <cmath>

namespace {

constexpr UINT kShapeEditBar = 39202;
constexpr UINT kEditModeBar = 39207;
constexpr UINT kViewChangeBar = 39210;
constexpr UINT kMovePanel = 1025;
constexpr UINT kFrameDefine = 36108;
constexpr int kFrameOnFace = 5210;
constexpr int kFrameReverse = 5219;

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

    std::array<double, 6> BoxOfBody(int body) const
    {
        std::array<double, 6> box{};
        EXPECT_TRUE(m_document->QueryModelGeometry(CId(kKindBody, rbMCurrent(), body, 0, 0), box.data(), 1));
        return box;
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

// The move on a work plane stood up on the block's front face: the preview follows the cursor's point on the plane
// and the click puts the block where the preview showed it.
TEST_F(EditRoad, OnAWorkPlaneUprightOnTheFrontFaceTheClickPutsTheBlockWhereThePreviewShowedIt)
{
    const std::array<double, 6> box = {-40, -5, 0, 60, 45, 30};
    TypeBlockIntoPanel({10, 20, 0}, {100, 50, 30}, [](CDialogDriver& d) { d.Click(IDOK); });
    ASSERT_EQ(LiveBodies().size(), 1u);
    const int body = LiveBodies()[0];
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    ZoomOutUntilSeen({{-40, -5, 0}, {200, -5, 60}, {380, -5, 180}});

    // The work plane defined on the face the click meets first, the front one.
    CDialogResponder responder;
    responder.Then(IDD_FRAME_SELECT, [](CDialogDriver& d) {
        d.Click(kFrameOnFace);
        if (d.Check(kFrameReverse)) d.Click(kFrameReverse);
        d.Click(IDOK);
    });
    responder.Then(IDD_MAINFRAME_KEYS, [](CDialogDriver& d) { d.End(IDOK); });
    Command(kFrameDefine);
    ClickOn({10, -5, 15});
    EXPECT_EQ(responder.Pending(), 0);
    const CFrameTransform frame = CFrameTransform::OfKitInput();
    const CCoord normal(frame.frameToWorld[8], frame.frameToWorld[9], frame.frameToWorld[10]);
    ASSERT_NEAR(std::fabs(normal.y), 1, 1e-9) << "the plane stands upright on the front face";
    ASSERT_NEAR(frame.frameToWorld[13], -5, 1e-6);
    PressKey(VK_ESCAPE);

    ClickToolbarButton(kEditModeBar, ID_PICK_BODY);
    ClickToolbarButton(kShapeEditBar, ID_EDIT_MOVE);
    ASSERT_EQ(CCommandManager::GetCurrentId(), int(ID_EDIT_MOVE));
    PickWithoutTurn({10, -5, 15});
    auto* move = dynamic_cast<CDragCommand*>(CCommandManager::GetCommand(CCommandManager::GetCurrentMode()));
    ASSERT_NE(move, nullptr);
    ASSERT_EQ(move->GetStep(), 2) << "the base point is asked for";

    // The cursor moved to a pixel; the model point on the plane under it, as the view takes it.
    const auto moveTo = [&](const CCoord& near) {
        const CPoint at = m_view->GetViewport()->ModelToScreen(near);
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        return std::pair{at, frame.TransformPoint(m_view->GetCursorPoint())};
    };
    const auto click = [&](const CPoint& at) {
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        Pump();
    };
    const auto [basePixel, base] = moveTo({200, -5, 60});
    EXPECT_NEAR(base.y, -5, 1e-6) << "the cursor's point lies on the plane";
    click(basePixel);
    ASSERT_EQ(move->GetStep(), 3) << "the target point is asked for";
    const auto [targetPixel, target] = moveTo({320, -5, 150});
    EXPECT_NEAR(target.y, -5, 1e-6);
    const CCoord moved = target.Minus(base);
    ASSERT_GT(moved.z, 50) << "the move goes up the plane";

    const Picture shown = Grab(m_view);
    move->DrawFeedback(m_view, 0);
    const Picture plain = Grab(m_view);
    move->DrawFeedback(m_view, 1);
    ExpectBoxEdgesDrawn(m_view->GetViewport(), plain.pixels, shown.pixels, shown.width, shown.height, box, moved,
                        {0.1, 0.5, 0.9}, "the preview at the cursor");

    click(targetPixel);
    EXPECT_EQ(move->GetStep(), 0) << "the move is done";
    const std::array<double, 6> after = BoxOfBody(body);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(after[i], box[i] + (i % 3 == 0 ? moved.x : i % 3 == 1 ? moved.y : moved.z), 1e-6) << i;
}

}  // namespace
