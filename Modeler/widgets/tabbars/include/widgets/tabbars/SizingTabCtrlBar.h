// CSizingTabCtrlBar: the workspace of a 3D document window, a docking bar with one view a tab (the
// model, history, colour and viewpoint panes), the tabs along its bottom with an image each. It
// keeps its place in the profile section "WorkSpace" ("bFloat"; floating: "Top", "Bottom", "Left",
// "Right"; docked: "nDoc" and "sizeX" on a side or "sizeY" at the top or bottom), which the child
// frame reads when it makes the bar.
#pragma once

#include "ImageList.h"
#include "widgets/tabbars/SizingTabBar.h"

class CView;

struct CCreateContext;

class CSizingTabCtrlBar : public CSizingTabBar {
    DECLARE_DYNCREATE(CSizingTabCtrlBar)
public:
    CSizingTabCtrlBar();

    // Adds a view of the class (a view of the context's document) as a tab with the label and the
    // bitmap, masked by crMask, as its image; its index, -1 when the view cannot be made.
    int AddView(const char* lpszLabel, CRuntimeClass* pViewClass, CCreateContext* pContext = nullptr,
                UINT nBitmapID = 0, COLORREF crMask = RGB(192, 192, 192));
    // Writes the bar's place into "WorkSpace", when the bar has a frame.
    void SaveWorkspacePlacement();

    // Removes the tab (negative: the current one) after showing its neighbour, the one before it or, for the
    // first, the one after; FALSE when there is none, so the last tab stays. The view is not destroyed.
    BOOL RemoveView(int index);
    void RemoveViewEntry(int index);
    CView* GetActiveView() const;
    // The window of the tab; null outside 0 to count - 1.
    CWnd* GetView(int index) const;
    // The view whose tab label is the title (ignoring case); null when none or when it is no view.
    CView* FindView(const char* title) const;

    // 2 pixels smaller on each side while floating.
    void CalcClientRect(CRect& rect) const override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The client area less 3 pixels on every side and 21 pixels a tab row at the bottom.
    void PositionWindow(CWnd* pWnd) override;
    void OnPlaceChanged() override;

    CImageList m_images;

    DECLARE_MESSAGE_MAP()
};
