// CBCGMenuBar: the frame's menu bar as a bar of the toolbar library. It shows the frame's menu
// (the frame's own, or its active document window's) at the top of the frame, and keeps whether it
// is shown in the section "<section>Toolbar-<id>" of the application's profile (key "Visible").
#pragma once

#include "ControlBar.h"

class CBCGMenuBar : public CControlBar {
    DECLARE_DYNAMIC(CBCGMenuBar)
public:
    // Makes the menu bar of the frame while the frame is made, before it shows its menu; FALSE when
    // the frame has no window or has a menu bar already.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    BOOL LoadState(const char* lpszProfileName, int nIndex = -1, UINT uiID = UINT(-1));
    BOOL SaveState(const char* lpszProfileName, int nIndex = -1, UINT uiID = UINT(-1));

protected:
    HWND CreatePlatformWindow(const CREATESTRUCT& cs) override;
};
