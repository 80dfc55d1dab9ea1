/*
 * Builds a tabbed workspace bar whose panes are created from runtime classes and laid out above
 * the tab row. AddView creates a pane, places it and passes it to the base's AppendTab; RemoveView
 * first moves the choice to a neighbour, then drops the tab and its record. Tab control items and
 * records share the same indexes, so both must be changed in step. Each change of place reaches
 * OnPlaceChanged, which stores a docked position or, for one particular view class, drops the
 * frame's active view.
 */
#include "widgets/tabbars/SizingTabCtrlBar.h"

#include "FrameWnd.h"
#include "Gdi.h"
#include "Cp932.h"
#include "Registry.h"
#include "View.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CSizingTabCtrlBar, CSizingTabBar)

BEGIN_MESSAGE_MAP(CSizingTabCtrlBar, CSizingTabBar)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

constexpr const char* kSection = "WorkSpace";
constexpr const char* kShelfbookView = "CShelfbookView";

}  // namespace

CSizingTabCtrlBar::CSizingTabCtrlBar()
{
    m_images.Create(16, 15, ILC_MASK | ILC_COLOR24, 4, 4);
}

int CSizingTabCtrlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The tab control exists only after the base handler succeeds, so the image list can be
    // attached only then.
    if (CSizingTabBar::OnCreate(lpCreateStruct) == -1) return -1;
    m_wndTab.SetImageList(&m_images);
    return 0;
}

int CSizingTabCtrlBar::AddView(const char* lpszLabel, CRuntimeClass* pViewClass, CCreateContext* pContext,
                               UINT nBitmapID, COLORREF crMask)
{
    CObject* object = pViewClass ? pViewClass->CreateObject() : nullptr;
    // The cast gives null both for no object and for an object that is no window; deleting the
    // null object in the first case does nothing.
    auto* pane = dynamic_cast<CWnd*>(object);
    if (!pane) {
        delete object;
        return -1;
    }
    CCreateContext empty;
    if (!pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 100), this,
                      UINT(kTabControlId + GetTabCount()), pContext ? pContext : &empty)) {
        if (!pane->m_hWnd) delete pane;
        return -1;
    }
    PositionWindow(pane);
    // Stays -1, meaning no image, when no bitmap id is given or the bitmap does not load.
    int image = -1;
    if (nBitmapID) {
        CBitmap bitmap;
        if (bitmap.LoadBitmap(nBitmapID)) image = m_images.Add(&bitmap, crMask);
    }
    const int index = AppendTab(pane, lpszLabel, image);
    // A new tab row shortens every pane.
    for (int each = 0; each < GetTabCount(); ++each) PositionWindow(GetTab(each)->pWnd);
    return index;
}

void CSizingTabCtrlBar::CalcClientRect(CRect& rect) const
{
    if (IsFloating()) rect.DeflateRect(2, 2);
}

void CSizingTabCtrlBar::PositionWindow(CWnd* pWnd)
{
    // Does nothing until both the bar and the pane have windows.
    if (!pWnd || !pWnd->m_hWnd || !m_hWnd) return;
    CRect rect;
    GetClientRect(&rect);
    CalcClientRect(rect);
    rect.DeflateRect(3, 3);
    // The height taken off follows the number of rows, so a tab that wraps into a new row changes
    // the place of all panes. For a docked client area of 200 by 300 with one row of 21 pixels,
    // the pane spans 3 to 197 across and 3 to 276 down; with two rows it ends at 255.
    rect.bottom -= CTabCtrl::kRowHeight * m_wndTab.GetRowCount();
    pWnd->MoveWindow(rect);
    // The tab control is a sibling covering the same area, so the pane is raised above it; the
    // flags make the zero position and size ignored.
    pWnd->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CSizingTabCtrlBar::OnPlaceChanged()
{
    // A floating bar lies in a window of its own, which has no active view.
    if (IsFloating()) return;
    CFrameWnd* frame = GetParentFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (!view) return;
    // The view is recognised by its runtime class name, so renaming that class would change which
    // branch runs.
    if (std::strcmp(view->GetRuntimeClass()->m_lpszClassName, kShelfbookView) != 0) {
        SaveWorkspacePlacement();
        return;
    }
    if (std::strcmp(frame->GetRuntimeClass()->m_lpszClassName, "CMainFrame") == 0) frame->SetActiveView(nullptr);
}

// Stores all four screen edges for a floating bar, but only the dock side and one extent for a
// docked one. A bar 240 wide docked at the left writes sizeX 240 and leaves an earlier sizeY, and
// earlier floating edges, as they were.
void CSizingTabCtrlBar::SaveWorkspacePlacement()
{
    if (!GetParentFrame()) return;
    CRegistry registry;
    const BOOL floating = IsFloating();
    registry.WriteInt(kSection, "bFloat", floating ? 1 : 0);
    CRect window;
    GetWindowRect(&window);
    if (floating) {
        registry.WriteInt(kSection, "Top", int(window.top));
        registry.WriteInt(kSection, "Bottom", int(window.bottom));
        registry.WriteInt(kSection, "Left", int(window.left));
        registry.WriteInt(kSection, "Right", int(window.right));
        return;
    }
    UINT dockBar = GetDockBarID();
    // An id outside the four standard dock bars is stored as the left one, and the width is then
    // the extent saved.
    if (dockBar < AFX_IDW_DOCKBAR_TOP || dockBar > AFX_IDW_DOCKBAR_BOTTOM) dockBar = AFX_IDW_DOCKBAR_LEFT;
    registry.WriteInt(kSection, "nDoc", int(dockBar));
    if (dockBar == AFX_IDW_DOCKBAR_LEFT || dockBar == AFX_IDW_DOCKBAR_RIGHT)
        registry.WriteInt(kSection, "sizeX", int(window.Width()));
    else
        registry.WriteInt(kSection, "sizeY", int(window.Height()));
}

BOOL CSizingTabCtrlBar::RemoveView(int index)
{
    if (index < 0) index = m_wndTab.GetCurSel();
    if (index < 0 || index >= GetTabCount()) return FALSE;
    if (index == m_wndTab.GetCurSel()) {
        // With three tabs, removing current tab 2 chooses 1, and removing current tab 0 chooses 1.
        // With a single tab the neighbour would be 1, which is out of range, so nothing is
        // removed.
        const int neighbour = index == 0 ? 1 : index - 1;
        if (neighbour >= GetTabCount()) return FALSE;
        // Must run before the record goes, because ChooseTab hides the previous window through
        // that record.
        ChooseTab(neighbour);
    }
    m_wndTab.DeleteItem(index);
    RemoveViewEntry(index);
    // Tabs after the removed one move down by one. After removing tab 0 in favour of tab 1, the
    // active index goes from 1 to 0 and still names the same window.
    if (index < m_nActiveTab) --m_nActiveTab;
    m_wndTab.SetCurSel(m_nActiveTab);
    return TRUE;
}

void CSizingTabCtrlBar::RemoveViewEntry(int index)
{
    if (index < 0 || index >= GetTabCount()) return;
    // Frees the record alone; the tab control and the active index are left to the caller, as
    // RemoveView does.
    delete m_items[std::size_t(index)];
    m_items.erase(m_items.begin() + index);
}

CView* CSizingTabCtrlBar::GetActiveView() const
{
    // Null when there is no active window or when it is not a view.
    return dynamic_cast<CView*>(m_pActiveWnd);
}

CWnd* CSizingTabCtrlBar::GetView(int index) const
{
    const tagTabBarItem* item = GetTab(index);
    return item ? item->pWnd : nullptr;
}

// The search ends at the first matching label, so with duplicate labels the later tabs are not
// reached. A null title is compared as an empty one.
CView* CSizingTabCtrlBar::FindView(const char* title) const
{
    for (const tagTabBarItem* item : m_items)
        if (Cp932CompareNoCase(item->label, title ? title : "") == 0) return dynamic_cast<CView*>(item->pWnd);
    return nullptr;
}
