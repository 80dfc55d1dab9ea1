/*
 * Registers the toolbar library's messages and, through CreateDockBar, gives the MDI frame dock
 * bars of the library's own class.
 */
#include "BCGFrame.h"

#include "BCGToolBar.h"
#include "IniFile.h"

UINT BCGM_TOOLBARMENU = RegisterWindowMessage("BCGM_TOOLBARMENU");
UINT BCGM_CUSTOMIZEHELP = RegisterWindowMessage("BCGM_CUSTOMIZEHELP");
UINT BCGM_RESETTOOLBAR = RegisterWindowMessage("BCGM_RESETTOOLBAR");

IMPLEMENT_DYNAMIC(CBCGToolDockBar, CDockBar)
IMPLEMENT_DYNCREATE(CBCGMDIFrameWnd, CMDIFrameWnd)

void CBCGToolDockBar::DockControlBarEx(CControlBar* pBar, const RECT* lpRect)
{
    // Does nothing without a dock site; otherwise the frame docks the bar, told which side by
    // m_nID.
    if (m_pDockSite) m_pDockSite->DockControlBar(pBar, m_nID, lpRect);
}

CDockBar* CBCGMDIFrameWnd::CreateDockBar(UINT nDockBarID)
{
    return new CBCGToolDockBar(this, nDockBarID);
}
