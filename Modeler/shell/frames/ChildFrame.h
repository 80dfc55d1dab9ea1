// CChildFrame: the window of a 3D document inside the main frame, holding its 3D view. While it is
// active the program is in 3D mode; its title numbers the document's windows when it has more
// than one 3D view.
#pragma once

#include "FrameWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

protected:
    // An activated 3D window puts the program in 3D mode with the 3D shortcut keys.
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) override;
};
