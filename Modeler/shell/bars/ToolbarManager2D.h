// CToolbarManager2D: the 12 toolbars of the 2D drawings, laid out the 2D way. The twelfth row
// (39255) is the 2D drawing-mode bar with its layer, pen width and pen type boxes (C2dDrawModeBar).
#pragma once

#include "ToolbarManagerEx.h"

class CToolbarManager2D : public CToolbarManagerEx {
    DECLARE_DYNAMIC(CToolbarManager2D)
public:
    CToolbarManager2D();

protected:
    CBCGToolBar* MakeRowBar(int index) override;
    void ApplyDefaultLayout() override;
};
