// CTabToolBarSet: the main frame's tab toolbar "ﾀﾌﾞｺﾝﾄﾛｰﾙﾊﾞｰ", a tab bar docked at the top or the
// bottom whose six tabs each hold a toolbar: placing parts, editing, processing parts, making parts,
// making a colour perspective, files. The set owns the six toolbars; their states are saved under
// the section the main frame gives.
#pragma once

#include "shell/SizingTabToolBar.h"
#include "shell/ToolbarRows.h"

#include <array>
#include <memory>

class CBCGToolBar;
class CFrameWnd;

class CTabToolBarSet {
public:
    static constexpr int kToolBarCount = 6;

    CTabToolBarSet();
    ~CTabToolBarSet();
    CTabToolBarSet(const CTabToolBarSet&) = delete;
    CTabToolBarSet& operator=(const CTabToolBarSet&) = delete;

    // Makes the tab bar in the frame, 800 × 106, docked at the top, dockable at the top and the
    // bottom only. The further dock bar is not used.
    BOOL Create(CFrameWnd* pFrame, UINT nID, UINT nOtherDockBarID = AFX_IDW_DOCKBAR_BOTTOM);
    // Makes the six toolbars in the tab bar, their commands going to the owner, and adds those that
    // were made as tabs; 1.
    int CreateToolBars(CWnd* pOwner);
    // The toolbar of the tab; null when it was not made.
    CBCGToolBar* GetTabToolBar(int index) const;
    CSizingTabToolBar& GetTabBar() { return m_wndTabBar; }

    BOOL SaveState(const char* lpszProfileName);
    BOOL LoadState(const char* lpszProfileName);

private:
    CSizingTabToolBar m_wndTabBar;
    CFrameWnd* m_pFrame = nullptr;
    UINT m_nID = 0;
    CToolbarRows m_rows;
    std::array<std::unique_ptr<CBCGToolBar>, kToolBarCount> m_toolBars;
};
