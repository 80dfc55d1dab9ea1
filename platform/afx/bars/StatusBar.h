// CStatusBar: the line at the bottom of a frame. Its first pane (ID_SEPARATOR) is the message pane:
// the frame shows a command's prompt there while the mouse is over its button or menu item
// (WM_SETMESSAGESTRING, the first line of the command's string) and the idle text
// (AFX_IDS_IDLEMESSAGE) otherwise.
#pragma once

#include "ControlBar.h"

#include <vector>

constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT ID_SEPARATOR = 0;
// The idle text of the message pane.
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE002;

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    // One pane an id; ID_SEPARATOR is the message pane, any other shows its id's string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return int(m_indicators.size()); }
    BOOL SetPaneText(int nIndex, const char* text);
    CString GetPaneText(int nIndex) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<UINT> m_indicators;
};

// The frame's status bar, or null.
CStatusBar* AfxStatusBarOf(CFrameWnd* frame);
