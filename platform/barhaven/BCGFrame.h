// The toolbar library's frame: CBCGMDIFrameWnd, an MDI frame whose dock bars are the library's
// (CBCGToolDockBar), the library's registered messages and its customisation profile.
//
// The frame hears from the library through three registered messages (numbers kept in these
// variables from the library's start): BCGM_TOOLBARMENU when the user asks for a toolbar's context
// menu (wParam the toolbar's window, lParam the point on the screen), BCGM_CUSTOMIZEHELP when help is
// asked for on a customisation page (wParam the page number) and BCGM_RESETTOOLBAR when a toolbar
// goes back to its default buttons (wParam its id).
//
// The customisation profile is a file of the user's choice holding the library's options in the
// section "Parameters" (the keys of CBCGToolBar::SaveParameters), so that they move with the file;
// a file that cannot be read as a profile is ignored.
#pragma once

#include "ControlBar.h"
#include "FrameWnd.h"

extern UINT BCGM_TOOLBARMENU;
extern UINT BCGM_CUSTOMIZEHELP;
extern UINT BCGM_RESETTOOLBAR;

class CBCGToolDockBar : public CDockBar {
    DECLARE_DYNAMIC(CBCGToolDockBar)
public:
    using CDockBar::CDockBar;
    // Docks the bar on this dock bar at the rectangle (screen coordinates; null: a new last row).
    void DockControlBarEx(CControlBar* pBar, const RECT* lpRect);
};

class CBCGMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CBCGMDIFrameWnd)

protected:
    CDockBar* CreateDockBar(UINT nDockBarID) override;
};

BOOL LoadCustomizeProfile(const char* lpszPath);
BOOL SaveCustomizeProfile(const char* lpszPath);
