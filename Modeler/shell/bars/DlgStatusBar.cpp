/*
 * Draws and runs a status bar with panes for the command name, the prompt and the coordinates and,
 * in mode 1, a button that sends a command to the main window. The text setters store into
 * m_strText and repaint their pane, while SetMode and OnSize recompute m_rcPane, which both
 * painting and mouse hit tests read. The idle handler keeps the button's enabled state and a
 * prompt about a rendered picture in step with the application. With a mode outside 1 to 3 only
 * the background is painted.
 */
#include "shell/DlgStatusBar.h"

#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Gdi.h"
#include "Lib/GLViewport.h"
#include "ResourceIds.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"
#include "WindowDC.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CDlgStatusBar, CDialogBar)

BEGIN_MESSAGE_MAP(CDlgStatusBar, CDialogBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

// What the update handler of the button's command says.
class ButtonCmdUI : public CCmdUI {
public:
    // Keeps the handler's answer for the caller to read, because the button is drawn by the bar
    // and has no window of its own to enable.
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
    BOOL enabled = TRUE;
};
// Text inside the one-line prompt stays this far from the pane's sides.
constexpr int kPromptInset = 8;

// The precision fills the ".*" of the format: "X=%.*f" with 2 and 1.5 gives "X=1.50".
CString Formatted(const char* format, int precision, double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, precision, value);
    return text;
}

// Draws the text on one line, vertically centred in the rectangle, at its left edge or centred.
void DrawLine(CDC& dc, const CString& text, const CRect& rect, bool centred)
{
    const CSize extent = dc.GetTextExtent(text);
    // A text of 60 in a rectangle of 100 starts 20 pixels in. A wider text gets a negative offset
    // and sticks out on both sides, where DrawPane's clip region cuts it.
    const int x = centred ? int(rect.left) + (int(rect.Width()) - int(extent.cx)) / 2 : int(rect.left);
    const int y = int(rect.top) + (int(rect.Height()) - int(extent.cy)) / 2;
    dc.TextOut(x, y, text);
}

// A one-pixel ring: top and left in one colour, bottom and right in the other.
void DrawRing(CDC& dc, const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left strips stop one pixel short, so the top right and bottom left corners take
    // the bottomRight colour.
    dc.FillSolidRect(int(rect.left), int(rect.top), int(rect.Width()) - 1, 1, topLeft);
    dc.FillSolidRect(int(rect.left), int(rect.top), 1, int(rect.Height()) - 1, topLeft);
    dc.FillSolidRect(int(rect.left), int(rect.bottom) - 1, int(rect.Width()), 1, bottomRight);
    dc.FillSolidRect(int(rect.right) - 1, int(rect.top), 1, int(rect.Height()), bottomRight);
}

}  // namespace

CDlgStatusBar::CDlgStatusBar()
{
    m_strText[kPrompt] = "コマンド\nを選択してください。";
    m_strText[kButton] = "切数計算";
}

// The prompt takes the width the other panes leave. For a width of 1000, mode 1 gives the prompt
// 132 to 668, the coordinates 670 to 910 and the button 912 to 992; the other modes give the
// prompt 132 to 750 and the coordinates 752 to 992. In mode 1 a width of 464 or less leaves the
// prompt no room.
void CDlgStatusBar::LayoutPanes(int mode, int width, int height, CRect panes[4])
{
    const int top = 2, bottom = height - 2;
    panes[kName] = CRect(2, top, 130, bottom);
    if (mode == 1) {
        panes[kPrompt] = CRect(132, top, width - 332, bottom);
        panes[kCoordinates] = CRect(width - 330, top, width - 90, bottom);
        panes[kButton] = CRect(width - 88, top, width - 8, bottom);
    } else {
        panes[kPrompt] = CRect(132, top, width - 250, bottom);
        panes[kCoordinates] = CRect(width - 248, top, width - 8, bottom);
        // The empty rectangle replaces the one an earlier mode 1 may have left.
        panes[kButton] = CRect();
    }
}

int CDlgStatusBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialogBar::OnCreate(lpCreateStruct) == -1) return -1;
    Layout();
    return 0;
}

void CDlgStatusBar::Layout()
{
    if (m_nMode < 1 || m_nMode > 3) return;
    CRect client;
    GetClientRect(&client);
    LayoutPanes(m_nMode, int(client.Width()), int(client.Height()), m_rcPane);
}

void CDlgStatusBar::SetMode(int mode)
{
    m_nMode = mode;
    Layout();
}

void CDlgStatusBar::SetCommandName(const char* text)
{
    CString name = text ? text : "";
    // Leading line feeds are dropped, as this pane shows a single line: "\n\nMove" becomes "Move",
    // and a text of line feeds alone becomes empty.
    const std::size_t start = name.find_first_not_of('\n');
    m_strText[kName] = start == CString::npos ? CString() : CString(name.substr(start));
    RepaintPane(kName);
}

void CDlgStatusBar::SetPrompt(const char* text)
{
    m_strText[kPrompt] = text ? text : "";
    RepaintPane(kPrompt);
}

void CDlgStatusBar::SetCoordinates(double x, double y, double z)
{
    // ToDisplayUnit converts the parameters in place; they are copies, so the caller's values stay
    // as they were. Z is shown in mode 1 only.
    if (m_nMode >= 1 && m_nMode <= 3) {
        g_cSystemSettings.ToDisplayUnit(x);
        g_cSystemSettings.ToDisplayUnit(y);
        g_cSystemSettings.ToDisplayUnit(z);
        CString text = Formatted("X=%.*f", m_nPrecision, x) + "  " + Formatted("Y=%.*f", m_nPrecision, y);
        if (m_nMode == 1) text += "  " + Formatted("Z=%.*f", m_nPrecision, z);
        m_strText[kCoordinates] = text + "  [" + g_cSystemSettings.m_strUnitName + "]";
    }
    RepaintPane(kCoordinates);
}

void CDlgStatusBar::RepaintPane(Pane pane)
{
    // Before the window exists the text is just stored, and the first paint shows it. Afterwards
    // UpdateWindow paints at once instead of waiting for the message loop, so a prompt appears
    // even while a command keeps the program busy.
    if (!m_hWnd) return;
    InvalidateRect(&m_rcPane[pane]);
    UpdateWindow();
}

void CDlgStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CDialogBar::OnSize(nType, cx, cy);
    Layout();
    // The panes are placed from the right edge, so a new width moves them and the whole bar has to
    // be redrawn.
    Invalidate();
}

void CDlgStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    if (m_nMode < 1 || m_nMode > 3) return;
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    for (Pane pane : {kName, kPrompt, kCoordinates}) DrawPane(dc, pane);
    if (m_nMode == 1) DrawButton(dc);
}

void CDlgStatusBar::DrawPane(CDC& dc, Pane pane) const
{
    // A pane the window is too narrow for is left out, never drawn turned inside out.
    const CRect& rect = m_rcPane[pane];
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
    DrawRing(dc, rect, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRgn clip;
    // The clip region lies one pixel inside the pane, so long text cannot paint over the ring.
    clip.CreateRectRgn(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    dc.SelectClipRgn(&clip);
    if (pane == kPrompt) DrawPrompt(dc);
    else DrawLine(dc, m_strText[pane], rect, true);
    // Without this reset the next pane would be clipped to this one and not appear.
    dc.SelectClipRgn(nullptr);
}

void CDlgStatusBar::DrawPrompt(CDC& dc) const
{
    const CRect& rect = m_rcPane[kPrompt];
    const CString& text = m_strText[kPrompt];
    const std::size_t lineBreak = text.find('\n');
    // Only mode 1 splits the prompt, and only at the first line feed; a pane 41 high gives halves
    // of 20 and 21.
    if (m_nMode == 1 && lineBreak != CString::npos) {
        CRect upper = rect, lower = rect;
        upper.bottom = rect.top + rect.Height() / 2;
        lower.top = upper.bottom;
        DrawLine(dc, text.substr(0, lineBreak), upper, false);
        DrawLine(dc, text.substr(lineBreak + 1), lower, false);
        return;
    }
    CRect inset = rect;
    inset.DeflateRect(kPromptInset, 0);
    DrawLine(dc, text, inset, false);
}

void CDlgStatusBar::DrawButton(CDC& dc) const
{
    CRect rect = m_rcPane[kButton];
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
    DrawRing(dc, rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    rect.DeflateRect(1, 1);
    CRect caption = rect;
    if (m_bPressed) {
        dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT);
        caption.OffsetRect(4, 4);
    } else {
        DrawRing(dc, rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        rect.DeflateRect(1, 1);
        DrawRing(dc, rect, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
    // The disabled colour wins over the hover colour.
    if (!m_bButtonEnabled) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    else dc.SetTextColor(m_bHover ? RGB(255, 0, 0) : GetSysColor(COLOR_BTNTEXT));
    DrawLine(dc, m_strText[kButton], caption, true);
}

namespace {

// No command runs and the active 3D view shows a rendered picture.
bool RenderedPictureShown()
{
    const CModelerAppServices* app = GetModelerAppServices();
    const CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    return view && view->GetViewport() && view->GetViewport()->IsImageMode() && CCommandManager::GetCurrentId() == 0;
}

}  // namespace

// Acts only on a change, which m_bPictureNote remembers; the idle handler calls this again and
// again and would otherwise keep replacing the current prompt.
void CDlgStatusBar::UpdatePictureNote()
{
    const BOOL shown = m_nMode == 1 && RenderedPictureShown();
    if (shown == m_bPictureNote) return;
    m_bPictureNote = shown;
    // A command started meanwhile has put up its own prompt.
    if (shown || CCommandManager::GetCurrentId() == 0)
        CCommandManager::ShowPrompt(shown ? IDS_PROMPT_RENDERED_PICTURE : IDS_PROMPT_READY);
}

LRESULT CDlgStatusBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // This comes before the mode test below so that leaving mode 1 also withdraws the picture
    // prompt.
    UpdatePictureNote();
    CWinApp* app = AfxGetApp();
    CWnd* target = app ? app->m_pMainWnd : nullptr;
    if (m_nMode != 1 || !target) return 0;
    ButtonCmdUI state;
    state.m_nID = ID_STONE_VOLUME;
    // FALSE keeps DoUpdate from disabling a command without a handler; state.enabled then stays
    // TRUE.
    state.DoUpdate(target, FALSE);
    if (state.enabled == m_bButtonEnabled) return 0;
    m_bButtonEnabled = state.enabled;
    // Dropping the press here means that a button disabled while held down sends nothing on
    // release.
    m_bHover = m_bPressed = FALSE;
    RepaintPane(kButton);
    return 0;
}

void CDlgStatusBar::OnMouseMove(UINT, CPoint point)
{
    const BOOL over = m_nMode == 1 && m_bButtonEnabled && m_rcPane[kButton].PtInRect(point);
    if (over != m_bHover) {
        m_bHover = over;
        RepaintPane(kButton);
    }
    // Windows ends the tracking once it has sent WM_MOUSELEAVE, so each move asks for it anew;
    // without it the hover colour would stay after the pointer left the bar.
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = m_hWnd;
    TrackMouseEvent(&track);
}

void CDlgStatusBar::OnMouseLeave()
{
    const BOOL was = m_bHover || m_bPressed;
    // Leaving the bar also cancels a press, so letting go outside and coming back sends no
    // command.
    m_bHover = m_bPressed = FALSE;
    if (was) RepaintPane(kButton);
}

void CDlgStatusBar::OnLButtonDown(UINT, CPoint point)
{
    Default();
    if (m_nMode != 1 || !m_bButtonEnabled || !m_rcPane[kButton].PtInRect(point)) return;
    m_bPressed = TRUE;
    RepaintPane(kButton);
}

void CDlgStatusBar::OnLButtonUp(UINT, CPoint)
{
    Default();
    if (m_nMode != 1 || !m_bPressed) return;
    // The button is released and repainted first, because SendMessage returns only when the
    // command has been handled and the button would look pressed until then.
    m_bPressed = FALSE;
    RepaintPane(kButton);
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd) app->m_pMainWnd->SendMessage(WM_COMMAND, ID_STONE_VOLUME);
}
