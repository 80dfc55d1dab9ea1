/*
 * Installs a Qt menu bar in the frame's main window and stores or restores just its visibility.
 * Create must succeed before LoadState or SaveState can work, since both need the window.
 */
#include "BCGMenuBar.h"

#include "BCGToolBar.h"
#include "BarSite.h"
#include "FrameWnd.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <QMainWindow>
#include <QMenuBar>

IMPLEMENT_DYNAMIC(CBCGMenuBar, CControlBar)

BOOL CBCGMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    QMainWindow* window = AfxFrameWindow(dynamic_cast<CFrameWnd*>(pParentWnd));
    // menuWidget is asked because QMainWindow::menuBar would create an empty bar when there is
    // none.
    if (!window || window->menuWidget()) return FALSE;
    return CreateBar(pParentWnd, dwStyle, nID);
}

HWND CBCGMenuBar::CreatePlatformWindow(const CREATESTRUCT&)
{
    QMainWindow* window = AfxFrameWindow(m_pDockSite);
    if (!window) return nullptr;
    auto* bar = new AfxWindowWidget<QMenuBar>(window);
    bar->translatesInput = false;
    // The frame fills this bar with its menus from now on.
    window->setMenuBar(bar);
    return AfxHandleOf(bar);
}

BOOL CBCGMenuBar::LoadState(const char* lpszProfileName, int, UINT uiID)
{
    CWinApp* app = AfxGetApp();
    if (!app || !m_hWnd) return FALSE;
    const UINT id = uiID == UINT(-1) ? UINT(GetDlgCtrlID()) : uiID;
    const CString visible = app->GetProfileString(CBCGToolBar::StateSection(lpszProfileName, id).c_str(), "Visible");
    // Other text, such as an empty value, leaves the visibility alone and reports FALSE.
    if (visible != "0" && visible != "1") return FALSE;
    ShowWindow(visible == "1" ? SW_SHOW : SW_HIDE);
    return TRUE;
}

BOOL CBCGMenuBar::SaveState(const char* lpszProfileName, int, UINT uiID)
{
    CWinApp* app = AfxGetApp();
    if (!app || !m_hWnd) return FALSE;
    const UINT id = uiID == UINT(-1) ? UINT(GetDlgCtrlID()) : uiID;
    // isHidden reports the bar's own setting, so a bar that is unseen merely because its frame is
    // not shown is still stored as 1.
    return app->WriteProfileInt(CBCGToolBar::StateSection(lpszProfileName, id).c_str(), "Visible",
                                AfxWidgetOf(m_hWnd)->isHidden() ? 0 : 1);
}
