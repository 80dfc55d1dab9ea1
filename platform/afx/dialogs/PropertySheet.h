// Property sheets and pages. A sheet is a dialog of its own make: a tab per page above the page
// area and the button row OK (1), Cancel (2), Apply (12321) and Help (9); buttons keep their ids,
// so a sheet may relabel, move or hide them. Pages are child dialogs on their templates, made the
// first time they are shown.
//
// Changing pages asks the old page OnKillActive (its data exchange; FALSE keeps it) and tells the
// new one OnSetActive. OK asks the active page OnKillActive, then every page that was made hears
// OnApply (by default its OnOK) and the sheet ends with IDOK; Cancel tells every made page OnCancel
// and ends with IDCANCEL. A modeless sheet's window is destroyed when it ends. Pages keep their
// values after the sheet has closed. Modal runs of a sheet carry its caption's string id (0 for a
// sheet captioned by text).
//
// In wizard mode (SetWizardMode before the window is made) the pages follow one another without
// tabs, and the button row is Back (12323), Next (12324) or Finish (12325) in its place, Cancel and
// Help. SetWizardButtons enables them. Next asks the active page OnKillActive and then OnWizardNext;
// Back asks OnWizardBack and then OnKillActive: their answer -1 keeps the page, 0 goes to the
// neighbouring page, a page's template id goes to that page. Finish asks OnKillActive and then
// OnWizardFinish (FALSE keeps the sheet) and ends the sheet with ID_WIZFINISH; the pages hear no
// OnApply.
#pragma once

#include "Dialog.h"

#include <vector>

constexpr UINT AFX_IDC_TAB_CONTROL = 12320;
constexpr UINT ID_APPLY_NOW = 12321;
constexpr UINT ID_WIZBACK = 12323;
constexpr UINT ID_WIZNEXT = 12324;
constexpr UINT ID_WIZFINISH = 12325;

constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;
constexpr DWORD PSH_HASHELP = 0x00000200;
constexpr DWORD PSH_WIZARD = 0x00000020;

// Wizard buttons: Back and Next enabled; Finish shown instead of Next, enabled or disabled.
constexpr DWORD PSWIZB_BACK = 0x1;
constexpr DWORD PSWIZB_NEXT = 0x2;
constexpr DWORD PSWIZB_FINISH = 0x4;
constexpr DWORD PSWIZB_DISABLEDFINISH = 0x8;

struct PROPSHEETHEADER {
    DWORD dwFlags = 0;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage() = default;
    // nIDCaption: the string of the tab's caption (0: the template's caption).
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    // A page that goes before its sheet (a member of a sheet's derived class) leaves the sheet's list.
    ~CPropertyPage() override;

    virtual BOOL OnSetActive();
    // Reads the page's values back; FALSE keeps the page.
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    // A wizard's buttons, as the active page hears them (see above).
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();
    // The sheet's OK and Cancel, as the page hears them: no run of the page ends here.
    void OnOK() override;
    void OnCancel() override;

    void SetModified(BOOL bChanged = TRUE) { m_bModified = bChanged; }
    BOOL IsModified() const { return m_bModified; }
    // The sheet the page is in, or null.
    CPropertySheet* GetSheet() const { return m_pSheet; }
    CString GetTabCaption() const;
    BOOL IsMade() const { return m_hWnd != nullptr; }

    UINT m_nIDCaption = 0;

protected:
    // Enter and Esc are the sheet's.
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    BOOL m_bModified = FALSE;
};

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet() = default;
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(const char* caption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    // The sheet does not own its pages.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    int GetActiveIndex() const { return m_nActive; }
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    // Shows the page (asking the active one to let go); before the window exists, the page to start on.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(const char* title);
    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    BOOL IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
    // The PSWIZB_ flags of the wizard's buttons.
    void SetWizardButtons(DWORD dwFlags);
    // The window of the tabs.
    CWnd* GetTabControl() const;
    // The page area's rectangle in the sheet's client area.
    CRect GetPageArea() const { return m_pageArea; }
    void SetPageArea(const CRect& area);

    // A modeless sheet owned by the parent (none: the main window); FALSE when it cannot be made.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = DWORD(-1), DWORD dwExStyle = 0);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    PROPSHEETHEADER m_psh;

protected:
    BOOL BuildWindow(CWnd* owner) override;
    void OnApplyNow();
    void OnWizardBackButton();
    void OnWizardNextButton();
    void OnWizardFinishButton();
    // The tab the user chose: the page changes, or the tab goes back when the old page refused.
    void OnTabChosen(int index);

    DECLARE_MESSAGE_MAP()

    // Ends a modal run, destroys a modeless window.
    void Finish(int result);

private:
    friend struct AfxSheetEvents;
    friend class CPropertyPage;
    BOOL MakePage(CPropertyPage* page);
    // Drops a page in destruction from the list and the tabs, showing no other page.
    void ForgetPage(CPropertyPage* page);
    // Drops page index from the list and the tabs; the active index follows its page, or the last page.
    void ErasePage(int index);
    void ShowPage(int index);
    // The page a wizard's Back or Next goes to by the page's answer, -1 for none.
    int WizardTarget(LRESULT answer, int step) const;
    // The button row of a wizard, or of a sheet, from the right edge at the top (dialog units).
    void AddWizardButtons(int right, int top);
    void AddSheetButtons(int right, int top);

    CString m_strCaption;
    std::vector<CPropertyPage*> m_pages;
    int m_nActive = 0;
    CRect m_pageArea;
    BOOL m_bSwitching = FALSE;
    DWORD m_dwWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
};
