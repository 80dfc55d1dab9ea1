// CToolbarManager2D: the 12 toolbars of the 2D drawings, laid out the 2D way. The twelfth row
// (39255) is the 2D drawing-mode bar with its layer, pen width and pen type boxes, which the 2D side makes
// (its maker is handed over as the program loads).
#pragma once

#include "shell/ToolbarManagerEx.h"

class CToolbarManager2D : public CToolbarManagerEx {
    DECLARE_DYNAMIC(CToolbarManager2D)
public:
    CToolbarManager2D();

    using DrawModeBarMaker = CBCGToolBar* (*)();
    // The maker of the drawing-mode bar; without one its row is a plain bar.
    static void SetDrawModeBarMaker(DrawModeBarMaker maker);

protected:
    CBCGToolBar* MakeRowBar(int index) override;
    void ApplyDefaultLayout() override;
};
