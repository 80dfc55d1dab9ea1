// CChildFrame: the window of one picture and its view.
#pragma once

#include "FrameWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
};
