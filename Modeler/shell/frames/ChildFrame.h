// CChildFrame: the window of a 3D document inside the main frame. Its client is a dynamic splitter
// of up to two rows and two columns of 3D views. While it is active the program is in 3D mode; its
// title numbers the document's windows when it has more than one 3D view.
#pragma once

#include "FrameWnd.h"
#include "SplitterWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    CSplitterWnd m_wndSplitter;

protected:
    // Embedded, the one view of the framework; otherwise the splitter with its first view.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // An activated 3D window puts the program in 3D mode with the 3D shortcut keys.
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) override;
};
