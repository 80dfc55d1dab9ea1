// CMainFrame: the main window of the program, an MDI frame. It places itself where the settings
// say, shows the start-up picture while it is made, carries the menu bar, and on closing stores its
// placement for the next start.
#pragma once

#include "FrameWnd.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Where a window stored at rect with the maximised flag goes on a screen of the work area: at
    // the rectangle, moved to the work area's corner when its corner lies outside, a width or
    // height of 0 or less or larger than the work area's taken from the work area.
    static RECT PlaceInWorkArea(const RECT& stored, const RECT& workArea);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

    DECLARE_MESSAGE_MAP()
};

// The main frame while it exists.
extern CMainFrame* g_pMainFrame;
