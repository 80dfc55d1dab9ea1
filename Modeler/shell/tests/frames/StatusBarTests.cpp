// The status bar: its panes' layout by width and mode, the prompt on one or two lines, the
// coordinates in the display unit, and the button that sends 37325 to the main window. Pictures are
// read back from the bar's client image.
#include "AppFixture.h"
#include "shell/DlgStatusBar.h"
#include "Gdi.h"
#include "FrameWnd.h"
#include "ResourceIds.h"
#include "WindowDC.h"

#include <algorithm>

namespace {

// The main window while a test looks at the commands the bar sends.
class CommandRecorder : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(UINT(LOWORD(wParam)));
        return TRUE;
    }
};

// A main window whose update handler of the button's command enables it or not.
class UpdatingWindow : public CommandRecorder {
public:
    BOOL enable = TRUE;
    void OnUpdateVolume(CCmdUI* ui) { ui->Enable(enable); }
    void OnVolume() { commands.push_back(37325); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(UpdatingWindow, CommandRecorder)
    ON_COMMAND(37325, OnVolume)
    ON_UPDATE_COMMAND_UI(37325, OnUpdateVolume)
END_MESSAGE_MAP()

// A status bar along the bottom of a frame of its own.
class StatusBarTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_frame = new CFrameWnd;
        ASSERT_TRUE(m_frame->CreateEx(0, nullptr, "bar", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 200), nullptr, 0));
        ASSERT_TRUE(m_bar->Create(m_frame, IDD_STATUS_BAR, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 9));
        m_frame->ShowWindow(SW_SHOW);
        Resize(900);
    }
    void TearDown() override
    {
        m_bar->DestroyWindow();
        m_frame->DestroyWindow();
        AppFixture::TearDown();
    }
    // The frame takes the width that gives the bar the width.
    void Resize(int width)
    {
        int frameWidth = width;
        for (int attempt = 0; attempt < 2; ++attempt) {
            m_frame->MoveWindow(0, 0, frameWidth, 200);
            for (int i = 0; i < 5; ++i) AfxPumpMessage();
            CRect rect;
            m_bar->GetClientRect(&rect);
            m_width = int(rect.Width());
            m_height = int(rect.Height());
            frameWidth += width - m_width;
        }
    }
    // The window stands for the main window, to which the button sends its command.
    void MakeMainWindow(CWnd& window)
    {
        ASSERT_TRUE(window.CreateTopLevel("main", CRect(0, 0, 10, 10)));
        m_app->m_pMainWnd = &window;
    }
    // A point on the button, the given pixels in from its left edge.
    LPARAM OnButton(int inset = 10) const
    {
        const CRect button = m_bar->GetPaneRect(CDlgStatusBar::kButton);
        return MAKELPARAM(button.left + inset, button.top + 5);
    }
    // The rows of the pane that hold ink darker than the button face, as (first, last).
    std::pair<int, int> InkRows(const CRect& pane)
    {
        m_bar->Invalidate();
        m_bar->UpdateWindow();
        CClientDC dc(m_bar);
        int first = -1, last = -1;
        for (int y = int(pane.top) + 1; y < int(pane.bottom) - 1; ++y)
            for (int x = int(pane.left) + 1; x < int(pane.right) - 1; ++x)
                if (GetRValue(dc.GetPixel(x, y)) < 128) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return {first, last};
    }

    CFrameWnd* m_frame = nullptr;
    CDlgStatusBar m_barObject;
    CDlgStatusBar* const m_bar = &m_barObject;
    int m_width = 0;
    int m_height = 0;
};

TEST(StatusBarLayout, PanesFollowTheWidthAndTheMode)
{
    struct Case {
        int mode;
        int width;
        CRect name, prompt, coordinates, button;
    };
    const Case cases[] = {
        {1, 900, {2, 2, 130, 18}, {132, 2, 568, 18}, {570, 2, 810, 18}, {812, 2, 892, 18}},
        {1, 400, {2, 2, 130, 18}, {132, 2, 68, 18}, {70, 2, 310, 18}, {312, 2, 392, 18}},
        {2, 900, {2, 2, 130, 18}, {132, 2, 650, 18}, {652, 2, 892, 18}, {}},
        {3, 400, {2, 2, 130, 18}, {132, 2, 150, 18}, {152, 2, 392, 18}, {}},
    };
    for (const Case& c : cases) {
        CRect panes[4];
        CDlgStatusBar::LayoutPanes(c.mode, c.width, 20, panes);
        EXPECT_EQ(panes[CDlgStatusBar::kName], c.name) << c.mode << " " << c.width;
        EXPECT_EQ(panes[CDlgStatusBar::kPrompt], c.prompt) << c.mode << " " << c.width;
        EXPECT_EQ(panes[CDlgStatusBar::kCoordinates], c.coordinates) << c.mode << " " << c.width;
        EXPECT_EQ(panes[CDlgStatusBar::kButton], c.button) << c.mode << " " << c.width;
    }
}

TEST_F(StatusBarTest, APromptPaneNarrowerThanNothingStaysEmpty)
{
    Resize(400);
    ASSERT_EQ(m_width, 400);
    EXPECT_EQ(m_bar->GetPaneRect(CDlgStatusBar::kPrompt).left, 132);
    EXPECT_EQ(m_bar->GetPaneRect(CDlgStatusBar::kPrompt).right, 68);
    // The picture is the same with and without a prompt.
    const auto picture = [&] {
        m_bar->Invalidate();
        m_bar->UpdateWindow();
        CClientDC dc(m_bar);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    };
    m_bar->SetPrompt("");
    const std::vector<COLORREF> empty = picture();
    m_bar->SetPrompt("長いプロンプトです");
    EXPECT_TRUE(picture() == empty);
}

TEST_F(StatusBarTest, APromptWithALineBreakTakesTwoLinesInThreeDModeAndOneInTwoD)
{
    Resize(900);
    m_bar->SetPrompt("一行");
    const auto [singleTop, singleBottom] = InkRows(m_bar->GetPaneRect(CDlgStatusBar::kPrompt));
    ASSERT_GE(singleTop, 0);
    m_bar->SetPrompt("一行\n二行");
    const auto [twoTop, twoBottom] = InkRows(m_bar->GetPaneRect(CDlgStatusBar::kPrompt));
    EXPECT_GT(twoBottom - twoTop, singleBottom - singleTop + 3);

    m_bar->SetMode(2);
    const auto [oneTop, oneBottom] = InkRows(m_bar->GetPaneRect(CDlgStatusBar::kPrompt));
    EXPECT_LE(oneBottom - oneTop, singleBottom - singleTop + 1);
    m_bar->SetMode(1);
}

TEST_F(StatusBarTest, CoordinatesShowInTheDisplayUnitWithThePrecision)
{
    g_cSystemSettings.SetUnit(2);
    m_bar->SetPrecision(2);
    m_bar->SetCoordinates(10, 25, 0);
    EXPECT_EQ(m_bar->GetPaneText(CDlgStatusBar::kCoordinates), "X=1.00  Y=2.50  Z=0.00  [センチ]");
    m_bar->SetMode(2);
    m_bar->SetPrecision(1);
    m_bar->SetCoordinates(10, 25, 0);
    EXPECT_EQ(m_bar->GetPaneText(CDlgStatusBar::kCoordinates), "X=1.0  Y=2.5  [センチ]");
    // Any other mode keeps the text.
    m_bar->SetMode(5);
    m_bar->SetCoordinates(99, 99, 99);
    EXPECT_EQ(m_bar->GetPaneText(CDlgStatusBar::kCoordinates), "X=1.0  Y=2.5  [センチ]");
    m_bar->SetMode(1);
    g_cSystemSettings.SetUnit(1);
}

TEST_F(StatusBarTest, TheButtonSendsItsCommandWhenReleasedAfterAPressOnIt)
{
    Resize(900);
    CommandRecorder recorder;
    MakeMainWindow(recorder);
    const LPARAM on = OnButton();
    const LPARAM off = OnButton(-200);
    struct Case {
        const char* what;
        LPARAM press;
        LPARAM release;
        bool leave;
        std::vector<UINT> sent;
    };
    const Case cases[] = {
        {"press and release on it", on, on, false, {37325}},
        {"press on it, release off it", on, off, false, {37325}},
        {"press off it", off, on, false, {}},
        {"press on it, the mouse leaves the bar", on, off, true, {}},
    };
    for (const Case& c : cases) {
        recorder.commands.clear();
        m_bar->SendMessage(WM_MOUSEMOVE, 0, c.press);
        m_bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, c.press);
        m_bar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, off);
        if (c.leave) m_bar->SendMessage(WM_MOUSELEAVE);
        m_bar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, c.release);
        m_bar->SendMessage(WM_LBUTTONUP, 0, c.release);
        EXPECT_EQ(recorder.commands, c.sent) << c.what;
    }
    // In the 2D layout there is no button.
    m_bar->SetMode(2);
    recorder.commands.clear();
    m_bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, on);
    m_bar->SendMessage(WM_LBUTTONUP, 0, on);
    EXPECT_TRUE(recorder.commands.empty());
    m_bar->SetMode(1);
    m_app->m_pMainWnd = nullptr;
}

TEST_F(StatusBarTest, TheCaptionTurnsRedWhileTheMouseIsOverTheButton)
{
    Resize(900);
    const CRect button = m_bar->GetPaneRect(CDlgStatusBar::kButton);
    const auto redInk = [&] {
        m_bar->Invalidate();
        m_bar->UpdateWindow();
        CClientDC dc(m_bar);
        for (int y = int(button.top); y < int(button.bottom); ++y)
            for (int x = int(button.left); x < int(button.right); ++x) {
                const COLORREF pixel = dc.GetPixel(x, y);
                if (GetRValue(pixel) > 200 && GetGValue(pixel) < 80) return true;
            }
        return false;
    };
    EXPECT_FALSE(redInk());
    m_bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(button.left + 5, button.top + 5));
    EXPECT_TRUE(redInk());
    m_bar->SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(redInk());
}

TEST_F(StatusBarTest, TheButtonFollowsTheUpdateHandlerOfItsCommand)
{
    Resize(900);
    UpdatingWindow window;
    MakeMainWindow(window);
    const LPARAM on = OnButton();
    const CRect button = m_bar->GetPaneRect(CDlgStatusBar::kButton);
    const auto captionInk = [&] {
        m_bar->Invalidate();
        m_bar->UpdateWindow();
        CClientDC dc(m_bar);
        int ink = 0;
        for (int y = int(button.top) + 3; y < int(button.bottom) - 3; ++y)
            for (int x = int(button.left) + 3; x < int(button.right) - 3; ++x)
                ink += dc.GetPixel(x, y) == GetSysColor(COLOR_BTNTEXT) ? 1 : 0;
        return ink;
    };
    const struct {
        BOOL enable;
        std::vector<UINT> sent;
        bool inked;   // the caption in the text colour, not greyed
    } cases[] = {{FALSE, {}, false}, {TRUE, {37325}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enable);
        window.enable = c.enable;
        m_bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        EXPECT_EQ(captionInk() > 0, c.inked);
        window.commands.clear();
        m_bar->SendMessage(WM_MOUSEMOVE, 0, on);
        m_bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, on);
        m_bar->SendMessage(WM_LBUTTONUP, 0, on);
        EXPECT_EQ(window.commands, c.sent);
    }
    m_app->m_pMainWnd = nullptr;
}

}  // namespace
