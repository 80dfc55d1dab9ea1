// CShelfbookBar: the catalogue docked in the main window, a tabbed docking bar with one parts list a folder,
// the recent parts first and the trash last. A folder's tab is labelled with its path below the catalogue root,
// its separators written "："; a folder lists its parts the first time its tab is shown.
#pragma once

#include "widgets/tabbars/SizingTabCtrlBar.h"

class CShelfbookView;

class CShelfbookBar : public CSizingTabCtrlBar {
    DECLARE_DYNCREATE(CShelfbookBar)
public:
    // Adds a view of the class for the folder (or the recent parts, by their name); the tab's index, -1 for the
    // root itself, a path not below it, or a view that cannot be made.
    int AddView(const char* lpszFolder, CRuntimeClass* pViewClass, CCreateContext* pContext = nullptr,
                UINT nBitmapID = 0, COLORREF crMask = RGB(192, 192, 192));
    // Shows the tab's view, listing its folder the first time.
    void SetActiveView(int index);
    // The tab of the list of the folder (case and separators at its end ignored); -1 when none.
    int FindViewIndex(const CString& folder) const;
    // The tab's label for the folder under the root; empty for the root itself or a path not below it.
    static CString LabelOf(const CString& folder, const CString& root);

    CShelfbookView* m_pRecentView = nullptr;

protected:
    void OnWindowChosen(CWnd* pWnd) override;
    void OnDestroy();

    DECLARE_MESSAGE_MAP()
};
