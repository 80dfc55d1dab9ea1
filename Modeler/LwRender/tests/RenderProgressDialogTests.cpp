// The render progress dialog: its bar follows the render, its button asks for an abort.
#include "BridgeFixture.h"

#include "LwRender/RenderProgressDialog.h"

namespace {

using RenderProgressDialog = BridgeTest;

// Runs a real 4 by 4 render with the dialog's bar attached, then presses the button by its
// command.
TEST_F(RenderProgressDialog, TheBarFollowsTheRowsAndTheButtonAbortsTheNextPoll)
{
    CRenderProgressDialog dialog(nullptr);
    ASSERT_TRUE(dialog.Show());
    EXPECT_TRUE(dialog.IsWindowVisible());
    RECT client {};
    dialog.GetClientRect(&client);
    RECT button {};
    dialog.GetAbortButton()->GetWindowRect(&button);
    // GetWindowRect answers in screen coordinates, and the centring check needs the dialog's own.
    dialog.ScreenToClient(&button);
    EXPECT_EQ(button.right - button.left, 182);
    EXPECT_EQ(button.bottom - button.top, 28);
    // Centred by whole-number division: a client width of 401 would give (401 - 182) / 2 = 109.
    EXPECT_EQ(button.left, (client.right - client.left - 182) / 2);

    MakeBallScene(1.0f, 1.0f, 1.0f);
    const LtView view = LiViewCreate();
    LookAtBall(view, 4, 4);
    // Passing the bar here ties it to this output; it goes from 0 to 100 by the time the output is
    // closed.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, window.GetSafeHwnd(), 4, 4, nullptr, FALSE,
                               dialog.GetProgressBar()),
              1);
    EXPECT_EQ(dialog.GetProgressBar()->GetPos(), 0);
    LiExecute(LI_STYLE_DIRECT);
    CloseRenderOutput();
    EXPECT_EQ(dialog.GetProgressBar()->GetPos(), 100);

    // The button's command: the next poll answers an abort, once.
    dialog.SendMessage(WM_COMMAND, 4201, 0);
    const auto poll = reinterpret_cast<LtInterruptCallback>(RenderOutputCallback(LI_CALLBACK_INTERRUPT));
    // The first poll uses up the request, so one press does not abort a later render.
    EXPECT_EQ(poll(), LI_ABORT);
    EXPECT_NE(poll(), LI_ABORT);
    dialog.DestroyWindow();
}

}  // namespace
