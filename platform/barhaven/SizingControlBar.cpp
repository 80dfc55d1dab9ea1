/*
 * Keeps a docking bar's size per docking state and fits its child window to it. The layout asks
 * CalcFixedLayout for the stored size, and a change of the window comes back through
 * OnWindowPosChanged, which records the new size for the current state. RecalcClient then applies
 * the limits and moves the child.
 */
#include "SizingControlBar.h"

#include "FrameWnd.h"
#include "WindowWidget.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CSizingControlBar, CControlBar)

BEGIN_MESSAGE_MAP(CSizingControlBar, CControlBar)
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

CSizingControlBar::CSizingControlBar()
    : m_szMin(33, 32), m_szMax(0, 0), m_szHorz(200, 200), m_szVert(200, 200), m_szFloat(200, 200)
{
}

BOOL CSizingControlBar::Create(const char* lpszWindowName, CWnd* pParentWnd, CSize sizeDefault, BOOL, UINT nID,
                               DWORD dwStyle)
{
    m_szHorz = m_szVert = m_szFloat = sizeDefault;
    m_sizeDefault = sizeDefault;
    return CreateBar(pParentWnd, dwStyle, nID, lpszWindowName);
}

BOOL CSizingControlBar::Create(CWnd* pParentWnd, CSize sizeHorz, CSize sizeVert, CSize sizeFloat, UINT nID,
                               DWORD dwStyle)
{
    // The inner Create overwrites all three sizes with sizeFloat, so the old ones are kept here to
    // be put back when it fails.
    const CSize horz = m_szHorz, vert = m_szVert, floating = m_szFloat;
    if (!Create(nullptr, pParentWnd, sizeFloat, TRUE, nID, dwStyle)) {
        m_szHorz = horz;
        m_szVert = vert;
        m_szFloat = floating;
        return FALSE;
    }
    m_szHorz = sizeHorz;
    m_szVert = sizeVert;
    m_szFloat = sizeFloat;
    return TRUE;
}

CSize CSizingControlBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // The style says where the bar goes: docking a floating bar clears it first, so it docks at its docked size.
    if (GetBarStyle() & CBRS_FLOATING) return m_szFloat;
    return bHorz ? m_szHorz : m_szVert;
}

void CSizingControlBar::CalcClientRect(CRect&) const {}

void CSizingControlBar::RecalcClient()
{
    if (!m_hWnd) return;
    QWidget* bar = AfxWidgetOf(m_hWnd);
    const bool floating = IsFloating() != FALSE;
    const bool horizontal = (GetBarStyle() & CBRS_ORIENT_HORZ) != 0;
    bar->setMinimumSize(std::max<int>(m_szMin.cx, 0), std::max<int>(m_szMin.cy, 0));
    int maxWidth = QWIDGETSIZE_MAX, maxHeight = QWIDGETSIZE_MAX;
    // A largest size below the smallest gives way to it: with m_szMin.cy 32 and m_szMax.cy 20 the
    // height limit is 32.
    if ((floating || horizontal) && m_szMax.cy > 0) maxHeight = std::max<int>(m_szMax.cy, m_szMin.cy);
    if (!floating && !horizontal && m_szMax.cx > 0) maxWidth = std::max<int>(m_szMax.cx, m_szMin.cx);
    bar->setMaximumSize(maxWidth, maxHeight);
    if (m_pClientChild && m_pClientChild->m_hWnd) {
        CRect client(0, 0, bar->width(), bar->height());
        CalcClientRect(client);
        m_pClientChild->MoveWindow(client);
    }
}

void CSizingControlBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CControlBar::OnWindowPosChanged(lpwndpos);
    // The user's resizing is the size of the state the bar is in: its window's, caption included.
    CRect window;
    GetWindowRect(&window);
    const CSize size = window.Size();
    // An empty window rectangle is not a size the user chose and must not replace a stored one. A
    // bar that is neither floating nor in a dock bar (id 0) records nothing either.
    if (size.cx > 0 && size.cy > 0) {
        if (IsFloating()) m_szFloat = size;
        else if (GetDockBarID() == AFX_IDW_DOCKBAR_TOP || GetDockBarID() == AFX_IDW_DOCKBAR_BOTTOM) m_szHorz = size;
        else if (GetDockBarID()) m_szVert = size;
    }
    RecalcClient();
}
