// The main frame's command input panels: the viewpoint controller it makes and toggles, and the query
// panels that take the mouse messages of its cursor requests while they wait for a pick.
#include "AppFixture.h"
#include "DialogResponder.h"
#include "shell/DlgQueryPanels.h"
#include "shell/MainFrame.h"
#include "ResourceIds.h"
#include "View.h"

namespace {

constexpr UINT kToggleViewpointPanel = 39103;

// In screen coordinates, so two positions can be compared whatever the parent window does.
CPoint TopLeft(CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.TopLeft();
}

// The start-up picture would take the first press; a key sends it away.
void SendTheStartUpPictureAway()
{
    MSG key{};
    key.message = WM_KEYDOWN;
    CSplashWnd::PreTranslateAppMessage(&key);
}

TEST_F(AppFixture, TheFrameMakesTheViewpointControllerAndItsCommandTogglesIt)
{
    // This flag is static and outlives an application object. It is cleared before Start so that
    // the pad begins hidden and the first command has to show it.
    CDlgMainFramePanel::s_bVisible = 0;
    ASSERT_TRUE(Start());
    CMainFrame* frame = g_pMainFrame;
    ASSERT_NE(frame, nullptr);
    CDlgMainFramePanel& pad = frame->m_wndViewpointPanel;
    ASSERT_NE(pad.m_hWnd, nullptr);
    EXPECT_FALSE(pad.IsWindowVisible());
    EXPECT_EQ(frame->m_bViewpointPanelVisible, 0);

    frame->SendMessage(WM_COMMAND, kToggleViewpointPanel);
    EXPECT_TRUE(pad.IsWindowVisible());
    EXPECT_EQ(frame->m_bViewpointPanelVisible, 1);

    // Closed with its close box and shown again by the command, it stands where it stood.
    pad.SetWindowPos(nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Taken after the move: SWP_NOSIZE makes the two zeros above harmless, so just the position
    // changes.
    const CPoint before = TopLeft(pad);
    // The close box bypasses the toggle command. The command that follows must show the pad, not
    // hide it, so the hiding done here has to count for the toggle.
    pad.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_FALSE(pad.IsWindowVisible());
    frame->SendMessage(WM_COMMAND, kToggleViewpointPanel);
    EXPECT_TRUE(pad.IsWindowVisible());
    EXPECT_EQ(TopLeft(pad), before);

    frame->SendMessage(WM_COMMAND, kToggleViewpointPanel);
    EXPECT_FALSE(pad.IsWindowVisible());
    EXPECT_EQ(frame->m_bViewpointPanelVisible, 0);
}

TEST_F(AppFixture, AQueryWaitingForAPickTakesTheClicksBehindTheFramesCursorRequests)
{
    ASSERT_TRUE(Start());
    SendTheStartUpPictureAway();
    CMainFrame* frame = g_pMainFrame;
    ASSERT_NE(frame, nullptr);
    // Sets a cursor through the application and returns the handle then in force, which gives the
    // cases below a real handle to compare with.
    const auto cursorOfKind = [&](int kind) {
        m_app->SetCursorKind(kind);
        return GetCursor();
    };
    const HCURSOR candidateCursor = cursorOfKind(5);
    const HCURSOR confirmationCursor = cursorOfKind(6);
    // With equal handles the cursor checks below could not tell the two panels apart.
    ASSERT_NE(candidateCursor, confirmationCursor);

    struct Case {
        CQueryPanel* panel;
        UINT runId;
        UINT press;
        HCURSOR cursor;
        INT_PTR result;
    };
    // A left press confirms on both panels. A right press ends the first with IDNO and the second
    // with its own code, 5363.
    const Case cases[] = {
        {&g_dlgMainFrameKeys, IDD_MAINFRAME_KEYS, WM_LBUTTONDOWN, candidateCursor, IDOK},
        {&g_dlgMainFrameKeys, IDD_MAINFRAME_KEYS, WM_RBUTTONDOWN, candidateCursor, IDNO},
        {&g_dlgMainFramePanel2, IDD_MAINFRAME_PANEL2, WM_LBUTTONDOWN, confirmationCursor, IDOK},
        {&g_dlgMainFramePanel2, IDD_MAINFRAME_PANEL2, WM_RBUTTONDOWN, confirmationCursor, 5363},
    };
    for (const Case& c : cases) {
        CDialogResponder responder;
        // The action is registered before DoModalWith because that call does not return until the
        // query has been answered.
        responder.Then(c.runId, [&](CDialogDriver& driver) {
            // Another cursor is put up first, so the one found after the request must come from
            // the request itself.
            m_app->SetCursorKind(2);
            // The release message is the press plus one: WM_LBUTTONDOWN 0x0201 and WM_LBUTTONUP
            // 0x0202, and likewise 0x0204 and 0x0205 for the right button.
            for (UINT message : {c.press, c.press + 1}) {
                // The low word of the parameter is the hit test and the high word is the mouse
                // message that caused the request. TRUE tells that the frame has handled it.
                EXPECT_TRUE(frame->SendMessage(WM_SETCURSOR, WPARAM(frame->m_hWnd), MAKELPARAM(HTCLIENT, message)));
                EXPECT_EQ(GetCursor(), c.cursor);
                driver.Pump();
                // Packs the two flags into one number: 1 is left alone, 2 is right alone, and 3
                // would mean that both are down. It is checked after the press, before the release
                // follows.
                if (message == c.press) EXPECT_EQ(c.panel->m_bLButtonDown + 2 * c.panel->m_bRButtonDown,
                                                  c.press == WM_LBUTTONDOWN ? 1 : 2);
            }
        });
        EXPECT_EQ(c.panel->DoModalWith(0, 0), c.result) << c.runId << " " << c.press;
    }
    // No query runs: the request takes the framework's way and no message waits for a panel.
    EXPECT_FALSE(frame->SendMessage(WM_SETCURSOR, WPARAM(frame->m_hWnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
}

TEST_F(AppFixture, ARealClickInTheViewAnswersARunningQuery)
{
    ASSERT_TRUE(Start());
    SendTheStartUpPictureAway();
    CMainFrame* frame = g_pMainFrame;
    ASSERT_NE(frame, nullptr);
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    CView* view = child->GetActiveView();
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    // Relative to the view's client area, as the rectangle comes from GetClientRect.
    const POINT middle{client.Width() / 2, client.Height() / 2};

    struct Case {
        CQueryPanel* panel;
        UINT runId;
        UINT press;
        INT_PTR result;
    };
    const Case cases[] = {
        {&g_dlgMainFrameKeys, IDD_MAINFRAME_KEYS, WM_LBUTTONDOWN, IDOK},
        {&g_dlgMainFrameKeys, IDD_MAINFRAME_KEYS, WM_RBUTTONDOWN, IDNO},
        {&g_dlgMainFramePanel2, IDD_MAINFRAME_PANEL2, WM_LBUTTONDOWN, IDOK},
    };
    for (const Case& c : cases) {
        CDialogResponder responder;
        responder.Then(c.runId, [&](CDialogDriver& driver) {
            // The modal query disables the frame, so the view inside it gets no ordinary mouse
            // input. The click still has to end the query.
            EXPECT_FALSE(frame->IsWindowEnabled());
            driver.MouseOn(*view, c.press, middle);
            driver.MouseOn(*view, c.press + 1, middle);
            driver.Pump();
        });
        EXPECT_EQ(c.panel->DoModalWith(0, 0), c.result) << c.runId << " " << c.press;
        // The frame must be usable again before the next case starts its own query.
        EXPECT_TRUE(frame->IsWindowEnabled());
    }
}

}  // namespace
