/*
 * Frames a render scroll view as an MDI child with a docked bar holding a zoom box and tool
 * buttons. The bar passes its commands up to its parent, so a zoom choice reaches the frame's
 * message map, which turns the selected item's data into a factor for the active view. SyncZoomBox
 * works the other way, making the box follow a given zoom. Closing is refused while a render
 * output is open, and otherwise first restores the source view's frame.
 */
#include "LwRender/perspective/ChildFrameRenderScroll.h"

#include "AfxString.h"
#include "shell/ModelerView.h"
#include "LwRender/RenderOutput.h"
#include "LwRender/perspective/RenderScrollView.h"
#include "Resources.h"
#include "WinMessages.h"

IMPLEMENT_DYNCREATE(CChildFrameRenderScroll, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrameRenderScroll, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_CONTEXTMENU()
    ON_CBN_SELCHANGE(6205, OnZoomChange)
END_MESSAGE_MAP()

namespace {

constexpr UINT kZoomBarId = 1528;
constexpr UINT kZoomBoxId = 6205;
constexpr int kZoomBoxWidth = 100;
constexpr int kToolButtonHeight = 24;

// The data is the zoom factor times 10000, so 1250 stands for 0.125. A value of 0 means the format
// is already the finished text.
struct ZoomEntry {
    const char* format;
    int value;
    DWORD data;
};

const ZoomEntry kZoomEntries[] = {
    {"フィット", 0, 2560000}, {"%d 倍", 4, 40000}, {"%d 倍", 3, 30000}, {"%d 倍", 2, 20000}, {"等倍", 0, 10000},
    {"1/%d", 2, 5000},        {"1/%d", 4, 2500},   {"1/%d", 8, 1250},   {"1/%d", 16, 625},
};

}  // namespace

BOOL CRenderZoomBar::CreateZoomBar(CWnd* frame)
{
    if (!Create(frame, kZoomBarId, WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_GRIPPER, kZoomBarId)) return FALSE;
    // The rectangle's height includes the dropped list, so 208 is not the bottom of the closed
    // box.
    if (!AfxCreateControl(m_zoom, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST,
                          RECT{8, 8, 8 + kZoomBoxWidth, 208}, this, kZoomBoxId))
        return FALSE;
    for (const ZoomEntry& entry : kZoomEntries) {
        const int index = m_zoom.AddString(entry.value ? FormatString(entry.format, entry.value).c_str() : entry.format);
        m_zoom.SetItemData(index, entry.data);
    }
    m_zoom.SetCurSel(0);
    m_zoom.EnableWindow(TRUE);
    // The tool buttons below the box, named by their strings.
    int top = 40;
    for (UINT id = kFirstToolButton; id < kFirstToolButton + kToolButtons; ++id, top += kToolButtonHeight + 4) {
        CString name;
        AfxLoadString(id, name);
        // Only the part of the string before the line break becomes the button text.
        if (const int end = name.Find('\n'); end >= 0) name = name.Left(end);
        CButton& button = m_tools[id - kFirstToolButton];
        if (!AfxCreateControl(button, "BUTTON", name.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                              RECT{8, top, 8 + kZoomBoxWidth, top + kToolButtonHeight}, this, id))
            return FALSE;
    }
    return TRUE;
}

BOOL CRenderZoomBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The result is TRUE whatever the parent answers, so the base class sees a command only when
    // the bar has no parent.
    if (CWnd* frame = GetParent()) return BOOL(frame->SendMessage(WM_COMMAND, wParam, lParam) || TRUE);
    return CDialogBar::OnCommand(wParam, lParam);
}

int CChildFrameRenderScroll::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (CWnd* parent = GetParent()) {
        RECT client{};
        parent->GetClientRect(&client);
        MoveWindow(client, TRUE);
    }
    if (!m_zoomBar.CreateZoomBar(this)) return -1;
    // Both the bar and the frame must allow docking before DockControlBar is called.
    m_zoomBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_zoomBar);
    return 0;
}

void CChildFrameRenderScroll::SyncZoomBox(double zoom)
{
    // A zoom of 3.0 gives 30000 and selects index 2; without a match the selection stays.
    // SetCurSel sends no CBN_SELCHANGE, so this does not call back into OnZoomChange.
    const DWORD wanted = DWORD(int(zoom) * 10000);
    CComboBox& box = m_zoomBar.m_zoom;
    if (!box.m_hWnd) return;
    for (int index = 0; index <= 5 && index < box.GetCount(); ++index)
        if (box.GetItemData(index) == wanted) {
            box.SetCurSel(index);
            box.Invalidate(TRUE);
            return;
        }
}

void CChildFrameRenderScroll::OnZoomChange()
{
    CComboBox& box = m_zoomBar.m_zoom;
    const int index = box.GetCurSel();
    auto* view = dynamic_cast<CRenderScrollView*>(GetActiveView());
    if (index < 0 || !view) return;
    view->SetZoom(double(box.GetItemData(index)) * 0.0001);
}

void CChildFrameRenderScroll::OnClose()
{
    if (IsRenderOutputOpen()) return;
    if (m_pSourceView && m_pSourceView->m_hWnd) {
        CWnd* parent = m_pSourceView->GetParent();
        CWnd* frame = parent ? parent->GetParent() : nullptr;
        // The view's grandparent is tried first, then its parent frame. SendMessage returns only
        // after the command was handled, so that happens before this window closes.
        if (auto* sourceFrame = dynamic_cast<CFrameWnd*>(frame)) {
            sourceFrame->ShowWindow(SW_RESTORE);
            sourceFrame->SendMessage(WM_COMMAND, 35030, 0);
        } else if (auto* sourceFrame2 = m_pSourceView->GetParentFrame()) {
            sourceFrame2->ShowWindow(SW_RESTORE);
            sourceFrame2->SendMessage(WM_COMMAND, 35030, 0);
        }
    }
    CMDIChildWnd::OnClose();
}
