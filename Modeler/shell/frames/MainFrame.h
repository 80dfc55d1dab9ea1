// CMainFrame: the main window of the program, an MDI frame. It places itself where the settings
// say, shows the start-up picture while it is made, carries the menu bar and the viewpoint controller
// (the navigation pad, toggled by 39103), and on closing stores its placement for the next start.
// While a query panel waits for a pick, the mouse messages behind the frame's cursor requests go to
// that panel, so that a click in the view answers it.
#pragma once

#include "DlgMainFramePanel.h"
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

    CDlgMainFramePanel m_wndViewpointPanel;
    // Whether the viewpoint controller is to be shown in 3D mode.
    int m_bViewpointPanelVisible = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnToggleViewpointPanel();
    void OnUpdateToggleViewpointPanel(CCmdUI* pCmdUI);
    // Timer 1 ticks every ten seconds from the frame's creation: the autosave poll of the documents.
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()
};

// The main frame while it exists.
extern CMainFrame* g_pMainFrame;
