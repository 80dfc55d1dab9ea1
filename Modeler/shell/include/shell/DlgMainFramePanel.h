// CDlgMainFramePanel: the navigation pad, a floating pad of eleven repeat buttons that send view
// commands to the main frame (the frame routes them to the active 3D view) -- every 100 ms while a
// button is held, 4211 every ten seconds. Keys and wheel turns that reach the pad go to the active
// view. Its close box hides it. Whether it is shown and where it stands last for the program run.
#pragma once

#include "Dialog.h"
#include "widgets/RepeatButton.h"

constexpr UINT WM_REPEAT_BUTTON = 0x1920;

class CDlgMainFramePanel : public CDialog {
public:
    CDlgMainFramePanel() = default;

    // The pad on its template with the frame as parent; FALSE when it cannot be made.
    BOOL Create(CWnd* pParentWnd);
    // Shows or hides the pad and remembers it.
    void ShowPad(BOOL show);
    BOOL IsPadVisible() const { return m_bVisible; }
    // Keeps the visible flag and the pad's top-left corner for the rest of the run.
    void SavePlacement();

    CRepeatButton m_buttons[11];
    int m_bVisible = 0;

    // The run-wide placement: shown or not, and the top-left corner on the screen.
    static int s_bVisible;
    static POINT s_ptPosition;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT OnRepeatButton(WPARAM wParam, LPARAM lParam);
    void OnSysCommand(UINT nID, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
