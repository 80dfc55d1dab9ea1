// CMainFrame: the editor's main window, a multiple-document frame made from resource 128.
#pragma once

#include "FrameWnd.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
};
