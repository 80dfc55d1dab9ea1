// CToolBar: a row of command buttons loaded from a toolbar resource (AfxToolBarResource). A click
// posts the button's command to the bar's owner; while the program is idle each button takes its
// enabled and checked state from the owner's update handlers. The bar's tool tips are the second
// line of each command's string; with CBRS_FLYBY the owner hears WM_SETMESSAGESTRING with the
// command of the button the mouse is over and WM_POPMESSAGESTRING when it leaves.
#pragma once

#include "ControlBar.h"

#include <vector>

// The toolbar's window id, which the frame's show and hide commands name.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
// Commands that show or hide the frame's toolbar and status bar.
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;

// Toolbar styles of CreateEx's first argument.
constexpr DWORD TBSTYLE_FLAT = 0x0800;

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of the toolbar resource; FALSE when there is none.
    BOOL LoadToolBar(UINT nIDResource);

    // The command of each button in order, 0 for a separator.
    const std::vector<UINT>& GetButtonCommands() const { return m_commands; }
    // The button of the command: whether it is enabled and checked, its text and tool tip.
    BOOL IsButtonEnabled(UINT nID) const;
    BOOL IsButtonChecked(UINT nID) const;
    CString GetButtonText(UINT nID) const;
    CString GetButtonToolTip(UINT nID) const;
    // Clicks the command's button as the user would.
    void ClickButton(UINT nID);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    HWND CreatePlatformWindow(const CREATESTRUCT& cs) override;
    LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    void SetFlyByCommand(UINT nID);

    std::vector<UINT> m_commands;
    UINT m_nFlyBy = 0;
};
