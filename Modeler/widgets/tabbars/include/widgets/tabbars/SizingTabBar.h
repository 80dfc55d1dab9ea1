// The part both tabbed docking bars share: a tab control (id 1000) along the bar's bottom that
// fills the bar, one window per tab laid over the tab control's display area, of which only the
// chosen one shows and takes commands the bar does not handle itself.
#pragma once

#include "AfxString.h"
#include "SizingControlBar.h"
#include "TabCtrl.h"

#include <vector>

// One tab: its window (a child of the bar, not deleted with the record) and its label, cut to 31
// CP932 bytes on a character boundary.
struct tagTabBarItem {
    CWnd* pWnd = nullptr;
    CString label;
};

class CSizingTabBar : public CSizingControlBar {
    DECLARE_DYNAMIC(CSizingTabBar)
public:
    static constexpr UINT kTabControlId = 1000;
    static constexpr int kLabelBytes = 31;
    // Sent to a tab's window once it is chosen and shows, so that work it put off while hidden can run.
    static constexpr UINT kChosenMessage = WM_USER + 0x300;

    ~CSizingTabBar() override;

    CTabCtrl& GetTabControl() { return m_wndTab; }
    int GetTabCount() const { return int(m_items.size()); }
    const tagTabBarItem* GetTab(int index) const;
    CWnd* GetActiveWnd() const { return m_pActiveWnd; }
    int GetActiveTab() const { return m_nActiveTab; }
    // Shows the window of the tab and hides the one before; nothing for -1 or the current tab.
    void ChooseTab(int index);

    // Commands and notifications the bar does not take go to the chosen window.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // Extra styles of the tab control.
    virtual DWORD TabStyle() const { return 0; }
    // Moves a tab's window over the tab control's display area.
    virtual void PositionWindow(CWnd* pWnd) = 0;
    // A window became the chosen one.
    virtual void OnWindowChosen(CWnd*) {}
    // After every change of the bar's place or size, once the windows are positioned.
    virtual void OnPlaceChanged() {}
    // Appends the record and the tab; the first window shows, every later one is disabled and hidden.
    int AppendTab(CWnd* pWnd, const char* label, int image);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The tabs' windows go with the bar's: their records go too, so a bar made again starts without tabs.
    void OnDestroy();
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnTabChanged(NMHDR* pNotify, LRESULT* pResult);

    CTabCtrl m_wndTab;
    std::vector<tagTabBarItem*> m_items;
    CWnd* m_pActiveWnd = nullptr;
    int m_nActiveTab = 0;

    DECLARE_MESSAGE_MAP()
};
