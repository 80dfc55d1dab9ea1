// CChildFrame: the window of one picture and its view, opened maximised, with the zoom bar
// (template 103) whose list sets the view's zoom.
#pragma once

#include "Controls.h"
#include "DialogBar.h"
#include "FrameWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CDialogBar m_wndZoomBar;
    CComboBox m_zoomList;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSelectZoom();

    DECLARE_MESSAGE_MAP()
};
