// CChildFrameRenderScroll: the window of a colour perspective: fills the main window's client area,
// carries the zoom bar docked at the left, refuses to close while a render runs, and on closing brings
// back the 3D window the picture was rendered from.
#pragma once

#include "Controls.h"
#include "DialogBar.h"
#include "FrameWnd.h"

class CModelerView;

// The zoom bar: template 1528 with the zoom box 6205 and the tool buttons 8233 (text frame), 8234
// (company box) and 8235 (scenery item); its notifications go to the frame.
class CRenderZoomBar : public CDialogBar {
public:
    static constexpr UINT kFirstToolButton = 8233;
    static constexpr int kToolButtons = 3;

    BOOL CreateZoomBar(CWnd* frame);
    CComboBox m_zoom;
    CButton m_tools[kToolButtons];

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CChildFrameRenderScroll : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrameRenderScroll)
public:
    // Selects the first of the entries fit to 1/2 whose value is the zoom's integer part × 10000.
    void SyncZoomBox(double zoom);
    CComboBox& GetZoomBox() { return m_zoomBar.m_zoom; }

    CModelerView* m_pSourceView = nullptr;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnZoomChange();
    void OnContextMenu(CWnd*, CPoint) {}

    CRenderZoomBar m_zoomBar;

    DECLARE_MESSAGE_MAP()
};
