// CSizingTabToolBar: the tab toolbar, a docking bar with one toolbar a tab, the text-only tabs
// along its bottom. All five of its sizes start at 106 × 106.
#pragma once

#include "widgets/tabbars/SizingTabBar.h"

class CSizingTabToolBar : public CSizingTabBar {
    DECLARE_DYNCREATE(CSizingTabToolBar)
public:
    CSizingTabToolBar();

    // The window, made by the caller as a child of the tab control, becomes a tab with the label;
    // its index.
    int AddToolBar(const char* lpszLabel, CWnd* pWnd);

protected:
    DWORD TabStyle() const override { return TCS_FOCUSNEVER; }
    // The tab control's rectangle, pulled in by the dock side (see the source), and 21 pixels a tab
    // row off the bottom except on a side.
    void PositionWindow(CWnd* pWnd) override;
};
