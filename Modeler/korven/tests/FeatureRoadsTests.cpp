// The features as a user raises them in the running program: the boss chosen from its menu item, the stone and
// the circle above it clicked in the view, the boss panel answered, the boss standing on the stone.
#include "CommandIds.h"
#include "DialogResponder.h"
#include "Lib/GLViewport.h"
#include "StoneRoad.h"

namespace {

using FeatureRoad = StoneRoad;

TEST_F(FeatureRoad, ABossChosenFromTheMenuRaisesTheClickedCircleOntoTheClickedStone)
{
    const int body = AddStone(0, 200, 200, 30);
    ASSERT_GT(body, 0);
    ASSERT_TRUE(m_document->ExecuteCommand(
        "#t{XY[[0,0]]} #r{50} #m{0} $circX1 $pop $E2S2 #v{Coord[0,0,100]} $mvshl $pop;", 1, 0));
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    const Picture before = Grab(m_view);

    EXPECT_EQ(UpdateOf(m_frame, ID_FEATURE_BOSS).enabled, 1);
    m_frame->PostMessage(WM_COMMAND, ID_FEATURE_BOSS, 0);
    Pump();
    ASSERT_EQ(CCommandManager::GetCurrentId(), ID_FEATURE_BOSS);
    CDialogResponder responder;
    responder.Then(1089, [](CDialogDriver& d) {
        d.Click(5407);   // no draft
        d.Click(5416);   // along the Z axis
        if (d.Check(5419) != 1) d.Click(5419);   // downwards
        if (d.Check(5420) != 0) d.Click(5420);   // of the work plane
        d.Click(4401);
        d.Click(4403);
        d.Click(IDOK);
    });
    ClickOn(CCoord(100, 0, 15));   // the stone's right side
    ClickOn(CCoord(0, -50, 100));  // the circle's front
    Pump();
    EXPECT_EQ(responder.Pending(), 0) << "the panel ran";
    double volume[4] = {};
    raBVolume(body, 5, nullptr, volume);
    EXPECT_NEAR(volume[0] / (1.2e6 + 549778.714378) - 1, 0, 1e-6);
    EXPECT_EQ(ShellCount(body), 2) << "the stone and the boss; the circle is gone";
    EXPECT_EQ(CCommandManager::GetCurrentId(), ID_FEATURE_BOSS) << "ready for the next boss";

    // The boss's foot, a circle on the stone's top (drawn by the segments of its tessellation), shows in the view
    // where there was none.
    ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
    const Picture after = Grab(m_view);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    const CPoint foot = m_view->GetViewport()->ModelToScreen(CCoord(0, -50, 30));
    int changed = 0;
    for (int y = foot.y - 8; y <= foot.y + 8; ++y)
        for (int x = foot.x - 8; x <= foot.x + 8; ++x)
            if (x >= 0 && y >= 0 && x < after.width && y < after.height && after.At(x, y) != before.At(x, y)) ++changed;
    EXPECT_GT(changed, 0) << "at " << foot.x << "," << foot.y;
}

}  // namespace
