/*
 * Runs a small floating pad of eleven buttons that send view commands to the parent window.
 * OnInitDialog sets the buttons up from kButtons, and their messages come back through
 * OnRepeatButton. Closing the pad only hides it, and SavePlacement carries its state over to the
 * next pad through static members.
 */
#include "shell/DlgMainFramePanel.h"

#include "DataExchange.h"
#include "FrameWnd.h"
#include "ResourceIds.h"
#include "View.h"

BEGIN_MESSAGE_MAP(CDlgMainFramePanel, CDialog)
    ON_MESSAGE(WM_REPEAT_BUTTON, OnRepeatButton)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

namespace {

struct PadButton {
    int id;
    int x;
    int y;
    UINT bitmap;
    UINT command;
};
// Entry i belongs to m_buttons[i], so the table and that array must have matching lengths.
// Positions are in pixels within the dialog.
constexpr PadButton kButtons[] = {
    {4201, 30, 4, 10554, 35015},  {4202, 30, 29, 10555, 35016}, {4203, 4, 17, 10556, 35017},
    {4204, 56, 17, 10557, 35018}, {4205, 30, 79, 10550, 35006}, {4206, 30, 104, 10551, 35007},
    {4207, 4, 91, 10552, 35008},  {4208, 56, 91, 10553, 35009}, {4209, 4, 54, 10558, 35004},
    {4210, 56, 54, 10559, 35005}, {4211, 30, 54, 10561, 35013},
};
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;

}  // namespace

int CDlgMainFramePanel::s_bVisible = 0;
POINT CDlgMainFramePanel::s_ptPosition = {0, 0};

BOOL CDlgMainFramePanel::Create(CWnd* pParentWnd)
{
    return CDialog::Create(IDD_MAINFRAME_PANEL, pParentWnd);
}

void CDlgMainFramePanel::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (std::size_t i = 0; i < std::size(kButtons); ++i) DDX_Control(pDX, kButtons[i].id, m_buttons[i]);
}

BOOL CDlgMainFramePanel::OnInitDialog()
{
    // Must come first: the base call runs DoDataExchange, which attaches the controls that the
    // loop below moves and loads.
    CDialog::OnInitDialog();
    m_bVisible = s_bVisible;
    SetWindowPos(nullptr, s_ptPosition.x, s_ptPosition.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        CRepeatButton& button = m_buttons[i];
        button.MoveWindow(kButtons[i].x, kButtons[i].y, kButtonWidth, kButtonHeight);
        button.LoadBitmap(kButtons[i].bitmap);
        button.m_nMessage = WM_REPEAT_BUTTON;
        button.m_nCommandId = kButtons[i].command;
        // This button gets its own, long interval; the other ten keep the one CRepeatButton starts
        // with.
        if (kButtons[i].id == 4211) button.m_nInterval = 10000;
    }
    ShowWindow(m_bVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
    return TRUE;
}

void CDlgMainFramePanel::ShowPad(BOOL show)
{
    m_bVisible = show ? 1 : 0;
    ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// Needs the window to exist still. If its rectangle cannot be read, the earlier position stays.
void CDlgMainFramePanel::SavePlacement()
{
    s_bVisible = m_bVisible;
    CRect window;
    if (GetWindowRect(&window)) s_ptPosition = window.TopLeft();
}

// Sends the parent a command like one from a menu: button 4201 arrives as 35015. A message with
// lParam 0 is swallowed.
LRESULT CDlgMainFramePanel::OnRepeatButton(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0)
        if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, MAKEWPARAM(int(wParam), 0), 0);
    return 0;
}

// Hands keys and the mouse wheel to the active view, so they work there while the pad has the
// focus. TRUE ends the handling, so the pad's own controls never see them; without a view the
// dialog treats them normally.
BOOL CDlgMainFramePanel::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_MOUSEWHEEL: break;
    default: return CDialog::PreTranslateMessage(pMsg);
    }
    auto* frame = dynamic_cast<CFrameWnd*>(GetParent());
    CFrameWnd* active = frame ? frame->GetActiveFrame() : nullptr;
    CView* view = active ? active->GetActiveView() : nullptr;
    if (!view) return CDialog::PreTranslateMessage(pMsg);
    view->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
    return TRUE;
}

void CDlgMainFramePanel::OnSysCommand(UINT nID, LPARAM lParam)
{
    // Windows uses the low four bits of the id itself, so they are masked off before comparing.
    if ((nID & 0xFFF0) == SC_CLOSE) {
        ShowPad(FALSE);
        return;
    }
    CDialog::OnSysCommand(nID, lParam);
}
