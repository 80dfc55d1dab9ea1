/*
 * Keeps one record per tab and makes sure a single window among them shows, has the focus and
 * receives routed commands. A click in the tab control arrives as a notification and ends in
 * ChooseTab, which derived classes also call directly. The window list, the active window and the
 * active index must change together. Derived classes supply the placement and may hook the choice
 * of a window and changes of place.
 */
#include "widgets/tabbars/SizingTabBar.h"

#include "Cp932.h"
#include "Gdi.h"

IMPLEMENT_DYNAMIC(CSizingTabBar, CSizingControlBar)

BEGIN_MESSAGE_MAP(CSizingTabBar, CSizingControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_WINDOWPOSCHANGED()
    ON_NOTIFY(TCN_SELCHANGE, CSizingTabBar::kTabControlId, OnTabChanged)
END_MESSAGE_MAP()

CSizingTabBar::~CSizingTabBar()
{
    // After OnDestroy the list is empty, so this frees records only when that handler has not run.
    // The windows themselves are not deleted.
    for (tagTabBarItem* item : m_items) delete item;
}

int CSizingTabBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base comes first because the tab control needs this bar's window as its parent;
    // returning -1 makes the creation of the bar fail.
    if (CSizingControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndTab.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM | TabStyle(), CRect(0, 0, 0, 0), this, kTabControlId))
        return -1;
    SetClientChild(&m_wndTab);
    return 0;
}

void CSizingTabBar::OnDestroy()
{
    for (tagTabBarItem* item : m_items) delete item;
    m_items.clear();
    m_pActiveWnd = nullptr;
    m_nActiveTab = 0;
    CSizingControlBar::OnDestroy();
}

const tagTabBarItem* CSizingTabBar::GetTab(int index) const
{
    // The negative test precedes the cast, which would otherwise turn -1 into a huge index.
    return index >= 0 && index < GetTabCount() ? m_items[std::size_t(index)] : nullptr;
}

int CSizingTabBar::AppendTab(CWnd* pWnd, const char* label, int image)
{
    auto* item = new tagTabBarItem;
    // From the second tab on, the window is used at once below, so it must be non-null and already
    // created.
    item->pWnd = pWnd;
    item->label = Cp932Truncate(label ? label : "", kLabelBytes);
    m_items.push_back(item);
    // The window that shows is the one that takes the commands: the first until another is chosen.
    if (m_items.size() == 1) m_pActiveWnd = pWnd;
    if (m_items.size() > 1) {
        pWnd->EnableWindow(FALSE);
        pWnd->ShowWindow(SW_HIDE);
    }
    // The record is already in the list, so count - 1 is the new tab's index: the third tab goes
    // in at 2.
    return m_wndTab.InsertItem(GetTabCount() - 1, item->label.c_str(), image);
}

void CSizingTabBar::ChooseTab(int index)
{
    // This also absorbs the -1 of a tab control without a selection.
    if (index < 0 || index == m_nActiveTab || index >= GetTabCount()) return;
    if (const tagTabBarItem* previous = GetTab(m_nActiveTab)) {
        previous->pWnd->EnableWindow(FALSE);
        previous->pWnd->ShowWindow(SW_HIDE);
    }
    CWnd* chosen = m_items[std::size_t(index)]->pWnd;
    chosen->EnableWindow(TRUE);
    chosen->ShowWindow(SW_SHOW);
    chosen->SetFocus();
    m_pActiveWnd = chosen;
    OnWindowChosen(chosen);
    // Set before SetCurSel, so a selection notice coming back for this index would return at the
    // first test.
    m_nActiveTab = index;
    m_wndTab.SetCurSel(index);
    // Sent last, when the window shows and the bar's state already names it as active.
    chosen->SendMessage(kChosenMessage);
}

void CSizingTabBar::OnTabChanged(NMHDR*, LRESULT* pResult)
{
    ChooseTab(m_wndTab.GetCurSel());
    *pResult = 0;
}

BOOL CSizingTabBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CSizingControlBar::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // The pointer is null until the first tab is added, and the command then counts as not
    // handled.
    return m_pActiveWnd && m_pActiveWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CSizingTabBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CSizingControlBar::OnWindowPosChanged(lpwndpos);
    // Hidden windows are moved too, so that a tab chosen later already has the right size.
    for (tagTabBarItem* item : m_items) PositionWindow(item->pWnd);
    OnPlaceChanged();
}
