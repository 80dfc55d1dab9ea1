// CChildFrame2D: the window of a 2D drawing: a static splitter with the layer pane on the left and the
// drawing view on the right. While it is active the program is in its 2D mode.
#pragma once

#include "FrameWnd.h"
#include "SplitterWnd.h"

class CDr2dView;

class CChildFrame2D : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame2D)
public:
    // The drawing view of the frame, or null.
    CDr2dView* GetDrawingView() const;

    CSplitterWnd m_wndSplitter;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnSetFocus(CWnd* pOldWnd);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) override;

    DECLARE_MESSAGE_MAP()

private:
    void EnterDrawingMode();
};
