#include "shell/SizingTabToolBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CSizingTabToolBar, CSizingTabBar)

CSizingTabToolBar::CSizingTabToolBar()
{
    m_szMin = m_szMax = m_szHorz = m_szVert = m_szFloat = CSize(106, 106);
}

int CSizingTabToolBar::AddToolBar(const char* lpszLabel, CWnd* pWnd)
{
    if (!pWnd) return -1;
    const int index = AppendTab(pWnd, lpszLabel, -1);
    for (int each = 0; each < GetTabCount(); ++each) PositionWindow(GetTab(each)->pWnd);
    return index;
}

void CSizingTabToolBar::PositionWindow(CWnd* pWnd)
{
    if (!pWnd || !pWnd->m_hWnd || !m_wndTab.m_hWnd) return;
    CRect tab;
    m_wndTab.GetWindowRect(&tab);
    ScreenToClient(&tab);
    CRect rect = tab;
    // Left, top, right, bottom offsets by where the bar is.
    struct Offsets {
        int left, top, right, bottom;
        bool byRows;
    };
    Offsets offsets{0, 0, 0, 0, false};
    const UINT dockBar = GetDockBarID();
    if (IsFloating()) offsets = {3, 3, -6, -6, true};
    else if (dockBar == AFX_IDW_DOCKBAR_TOP) offsets = {-14, 2, -21, -6, true};
    else if (dockBar == AFX_IDW_DOCKBAR_BOTTOM) offsets = {-14, -2, -21, -10, true};
    rect.left += offsets.left;
    rect.top += offsets.top;
    rect.right += offsets.right;
    rect.bottom += offsets.bottom;
    if (offsets.byRows) rect.bottom -= CTabCtrl::kRowHeight * m_wndTab.GetRowCount();
    // The toolbars have no gripper here: nothing of them is pushed out past the tab control's left.
    rect.left = std::max(rect.left, tab.left);
    // The toolbar lies in the tab control.
    rect.OffsetRect(-tab.left, -tab.top);
    pWnd->MoveWindow(rect);
    pWnd->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
