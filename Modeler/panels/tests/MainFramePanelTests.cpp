// The main frame's panels: the navigation pad's repeating buttons, the query dialogs' keys and mouse,
// the progress panel's bar, cancelling and polling, and the kit's progress callbacks.
#include "shell/DlgMainFramePanel.h"
#include "panels/DlgProgress.h"
#include "shell/DlgQueryPanels.h"
#include "shell/DlgSelFolder.h"
#include "FolderDialog.h"
#include "panels/KernelProgress.h"
#include "PanelFixture.h"
#include "Resources.h"
#include "WinApp.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

namespace {

// Drives the main frame's small windows as a user would and checks the commands, results and
// pixels that come out. CountingWindow stands in for the frame or owner and records what reaches
// it. For a modal dialog the answer is queued with responder.Then before DoModalWith, because that
// call returns only after the dialog has ended. The progress tests follow one shared pointer,
// g_pDlgProgress, through panels opened directly and panels opened by the kernel callbacks, on the
// window's thread and on workers.
const AfxStringTableRegistration s_strings("KORVEN", {{65101, "確認\n確認します"}, {65102, "この面でよろしいですか？"}});

// A top-level window that counts the commands and private messages it receives.
class CountingWindow : public CWnd {
public:
    std::map<UINT, int> commands;
    std::vector<UINT> posted;

    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        ++commands[LOWORD(wParam)];
        return TRUE;
    }
    LRESULT OnPosted(WPARAM wParam, LPARAM)
    {
        posted.push_back(UINT(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingWindow, CWnd)
    ON_MESSAGE(0x1401, OnPosted)
END_MESSAGE_MAP()

void PumpFor(int milliseconds)
{
    // The steady clock keeps the wait right when the system time is changed. The short sleep
    // leaves the processor free between two pumps, so timers fire at nearly their real rate.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        AfxPumpMessage();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

POINT CentreOf(CWnd& dialog, int id)
{
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    // The driver's mouse takes the dialog's client coordinates, while GetWindowRect answers in
    // screen coordinates.
    dialog.ScreenToClient(&rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST_F(PanelTest, PadButtonsRepeatTheirViewCommandWhileHeld)
{
    CountingWindow frame;
    ASSERT_TRUE(frame.CreateTopLevel("frame", CRect(0, 0, 300, 200)));
    CDlgMainFramePanel::s_bVisible = 1;
    CDlgMainFramePanel pad;
    ASSERT_TRUE(pad.Create(&frame));
    EXPECT_TRUE(pad.IsWindowVisible());
    CDialogDriver driver(pad);
    // Held for one second, button 4205 must send its command 9 to 12 times; the range allows for
    // timer jitter. Button 4211 sends its command exactly once however long it is held.
    for (auto [button, command, low, high] : {std::tuple{4205, 35006u, 9, 12}, std::tuple{4211, 35013u, 1, 1}}) {
        driver.Mouse(WM_LBUTTONDOWN, CentreOf(pad, button));
        PumpFor(1000);
        driver.Mouse(WM_LBUTTONUP, CentreOf(pad, button));
        EXPECT_GE(frame.commands[command], low) << button;
        EXPECT_LE(frame.commands[command], high) << button;
    }
    // Closing the pad hides it, and the placement saved afterwards must record it as not visible.
    pad.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_FALSE(pad.IsWindowVisible());
    pad.SavePlacement();
    EXPECT_EQ(CDlgMainFramePanel::s_bVisible, 0);
}

TEST_F(PanelTest, QueryDialogsAnswerKeysAndButtons)
{
    struct Case {
        CQueryPanel* panel;
        UINT key;
        int result;
    };
    // The panels are global objects used again from case to case, so this also shows that a
    // finished run leaves nothing that disturbs the next one. The same key N gives IDNO on one
    // panel and 5363 on the other.
    const Case cases[] = {{&g_dlgMainFrameKeys, 'Y', IDOK},           {&g_dlgMainFrameKeys, 'N', IDNO},
                          {&g_dlgMainFramePanel2, 'N', 5363},         {&g_dlgMainFramePanel2, VK_ESCAPE, IDCANCEL},
                          {&g_dlgMainFrameKeys, VK_ESCAPE, IDCANCEL}};
    for (const Case& c : cases) {
        responder.Then(c.panel->GetRunId(), [&](CDialogDriver& d) {
            EXPECT_TRUE(c.panel->IsRunning());
            d.Key('A');   // other keys do nothing
            d.Key(c.key);
        });
        EXPECT_EQ(c.panel->DoModalWith(65101, 65102), c.result) << c.key;
        EXPECT_FALSE(c.panel->IsRunning());
    }
    responder.Then(1017, [](CDialogDriver& d) {
        // The caption is the part of string 65101 before its line break.
        EXPECT_EQ(d.Caption(), "確認");
        EXPECT_EQ(d.Text(5120), "この面でよろしいですか？");
        d.Click(IDNO);
    });
    EXPECT_EQ(g_dlgMainFrameKeys.DoModalWith(65101, 65102), IDNO);
}

TEST_F(PanelTest, QueryDialogsAnswerAPressAndReleaseInsideOnly)
{
    responder.Then(1046, [](CDialogDriver& d) {
        // The dialog must survive this release. If it ended here, the right button below would
        // never be tried.
        d.Mouse(WM_LBUTTONUP, POINT{2, 2});   // a release without a press before it
        EXPECT_TRUE(d.Dialog().m_hWnd != nullptr);
        d.Mouse(WM_RBUTTONDOWN, POINT{2, 2});
        d.Mouse(WM_RBUTTONUP, POINT{2, 2});
    });
    // The right button's press and release give 5363, the same answer as the key N on this panel.
    EXPECT_EQ(g_dlgMainFramePanel2.DoModalWith(0, 0), 5363);
    // The main frame forwards the view's clicks with no parameters.
    responder.Then(1017, [](CDialogDriver& d) {
        // Without parameters the point is (0, 0), which must still count as inside the dialog.
        d.Dialog().PostMessage(WM_LBUTTONDOWN);
        d.Dialog().PostMessage(WM_LBUTTONUP);
        d.Pump();
    });
    EXPECT_EQ(g_dlgMainFrameKeys.DoModalWith(0, 0), IDOK);
}

// The bar's filled part on the middle row of the bar static, in pixels.
int BluePixels(CDlgProgress& panel)
{
    CRect bar;
    panel.m_staticBar.GetWindowRect(&bar);
    panel.ScreenToClient(&bar);
    int width = 0;
    int height = 0;
    const std::vector<COLORREF> pixels = AfxGrabWindowPixels(panel.m_hWnd, &width, &height);
    const int y = (bar.top + bar.bottom) / 2;
    int blue = 0;
    // Only pure blue counts, so frame and background pixels on the row are left out.
    for (int x = bar.left; x < bar.right; ++x) blue += pixels[std::size_t(y * width + x)] == RGB(0, 0, 255);
    return blue;
}

TEST_F(PanelTest, ProgressBarFillsItsRangesShareOfTheStatic)
{
    CountingWindow owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 400, 300)));
    CDlgProgress panel;
    ASSERT_EQ(panel.Show(&owner), 1);
    EXPECT_FALSE(owner.IsWindowEnabled());
    CRect client;
    panel.m_staticBar.GetClientRect(&client);
    // The static's frame covers a pixel at each end.
    panel.SetProgress(1.5);
    // A value above 1 is held at the full bar, so 1.5 fills it; the tolerance of 2 is for the
    // frame.
    EXPECT_NEAR(BluePixels(panel), client.Width(), 2);
    // Progress is scaled to the range: 1.0 with a range end of 0.9 fills nine tenths of the bar,
    // and a static 200 pixels wide would show about 180.
    panel.m_dRangeEnd = 0.9;
    panel.SetProgress(1.0);
    EXPECT_NEAR(BluePixels(panel), 0.9 * client.Width(), 2);
    panel.SetProgress(-1);
    // A negative value counts as 0, without a tolerance this time.
    EXPECT_EQ(BluePixels(panel), 0);
    panel.Close();
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(PanelTest, EscapeKeepsTheProgressPanelAndPollingHoldsOtherMessagesBack)
{
    CountingWindow owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 400, 300)));
    CDlgProgress panel;
    ASSERT_EQ(panel.Show(&owner), 1);
    owner.PostMessage(0x1401, 7);   // a command posted while the operation runs
    // Escape must only mark the operation as cancelled. The window has to stay, since the running
    // operation still uses the panel until Close.
    CDialogDriver(panel).Key(VK_ESCAPE);
    EXPECT_TRUE(panel.m_hWnd != nullptr);
    EXPECT_EQ(panel.IsCancelled(), 1);
    // The poll has handled the panel's key but not the owner's message, so no command can start in
    // the middle of the operation.
    EXPECT_TRUE(owner.posted.empty());
    panel.Close();
    PumpFor(20);
    // The message was held back, not lost: it arrives once, after the panel has closed.
    EXPECT_EQ(owner.posted, std::vector<UINT>{7});
}

TEST_F(PanelTest, KernelProgressMakesNoSecondPanel)
{
    CountingWindow owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 400, 300)));
    InstallKernelProgressCallbacks(&owner);
    {
        CDlgProgress own;
        ASSERT_EQ(own.Show(&owner), 1);
        OnKernelProgressStart(10, 1);
        // A start while a panel is open keeps that panel as the current one.
        EXPECT_EQ(g_pDlgProgress, &own);
        OnKernelProgressStep(5);
        // Step 5 of 10 would be 0.5, but the steps do not move a panel that the callbacks did not
        // open.
        EXPECT_DOUBLE_EQ(own.m_dFraction, 0.0);
        OnKernelProgressEnd();
    }
    EXPECT_EQ(g_pDlgProgress, nullptr);
    OnKernelProgressStart(10, 2);
    ASSERT_NE(g_pDlgProgress, nullptr);
    // The second argument is the amount already done: 2 of 10 gives 0.2 before any step.
    EXPECT_DOUBLE_EQ(g_pDlgProgress->m_dFraction, 0.2);
    OnKernelProgressEnd();
    EXPECT_EQ(g_pDlgProgress, nullptr);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

// A kit operation that ends before the delay never disables the owner (whose enabling repaints the whole window);
// a long one shows its panel from the first step after the delay; only the window's thread touches the panel.
TEST_F(PanelTest, KernelProgressPanelShowsOnlyForALongOperation)
{
    CountingWindow owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 400, 300)));
    InstallKernelProgressCallbacks(&owner);
    OnKernelProgressStart(100, 0);
    OnKernelProgressStep(50);
    ASSERT_NE(g_pDlgProgress, nullptr);
    // The panel object exists from the start, but its window is not created yet, so callers must
    // test m_hWnd and not only the pointer.
    EXPECT_EQ(g_pDlgProgress->m_hWnd, nullptr);
    EXPECT_TRUE(owner.IsWindowEnabled());
    OnKernelProgressEnd();
    EXPECT_EQ(g_pDlgProgress, nullptr);

    OnKernelProgressStart(100, 0);
    // 450 ms is meant to outlast the delay, so the next step on the window's thread is due to show
    // the panel.
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    // join makes the worker's step finish first, so the missing window below is due to the thread
    // and not to timing.
    std::thread([] { OnKernelProgressStep(30); }).join();
    ASSERT_NE(g_pDlgProgress, nullptr);
    EXPECT_EQ(g_pDlgProgress->m_hWnd, nullptr);
    OnKernelProgressStep(60);
    // The first step on the window's thread creates the window and disables the owner; 60 of 100
    // gives the 0.6.
    EXPECT_NE(g_pDlgProgress->m_hWnd, nullptr);
    EXPECT_DOUBLE_EQ(g_pDlgProgress->m_dFraction, 0.6);
    EXPECT_FALSE(owner.IsWindowEnabled());
    // A worker's step or end leaves the shown panel to the window's thread.
    std::thread([] {
        OnKernelProgressStep(90);
        OnKernelProgressEnd();
    }).join();
    ASSERT_NE(g_pDlgProgress, nullptr);
    // The worker's 90 was dropped and its end ignored; otherwise the fraction would be 0.9 or the
    // pointer null.
    EXPECT_DOUBLE_EQ(g_pDlgProgress->m_dFraction, 0.6);
    OnKernelProgressEnd();
    EXPECT_EQ(g_pDlgProgress, nullptr);
    EXPECT_TRUE(owner.IsWindowEnabled());

    // An operation started on a worker has no panel at all.
    std::thread([] { OnKernelProgressStart(100, 0); }).join();
    EXPECT_EQ(g_pDlgProgress, nullptr);
}

TEST_F(PanelTest, FolderBrowserStartsAtTheGivenFolderOrTheBaseFolder)
{
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("kiravel-panels-" + std::to_string(::getpid()));
    fs::create_directories(base / "Data");
    // The user folder is a global setting, so it is put back at the end for the tests that follow.
    const CString savedBase = g_cSystemSettings.m_strUserFolder;
    g_cSystemSettings.m_strUserFolder = base.string() + "/";
    struct Case {
        CString start;
        fs::path selected;
    };
    // An existing start folder is selected as it is; an empty one falls back to the user folder.
    for (const Case& c : {Case{(base / "Data").string(), base / "Data"}, Case{"", base}}) {
        CDlgSelFolder browser("フォルダを選択してください");
        CString path = c.start;
        responder.Then(IDD_BROWSE_FOLDER, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_FOLDER_PATH), c.selected.string());
            d.Click(IDOK);
        });
        ASSERT_EQ(browser.DoModalWith(path), IDOK);
        // The path is both input and output. It comes back with a closing slash, which the
        // dialog's own text does not show.
        EXPECT_EQ(path, c.selected.string() + "/");
    }
    g_cSystemSettings.m_strUserFolder = savedBase;
    fs::remove_all(base);
}

}  // namespace
