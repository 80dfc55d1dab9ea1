// CDialog: a dialog built on a template of the resource sets (AfxFindDialogTemplate), its controls
// known by id. Modal runs (DoModal) disable the owner, run OnInitDialog and then wait until
// EndDialog; an EndDialog made inside OnInitDialog ends the run before the dialog is shown. Runs
// nest. While a run lasts only its dialog and the windows it owns take input; a mouse button pressed
// or released on a window a run disabled reaches that window's top-level window as WM_SETCURSOR
// with HTERROR and the button message, and nothing else reaches the other windows. Modeless dialogs are made by Create; one made on the heap deletes itself in its PostNcDestroy,
// and closes its window (DestroyWindow) in its OnOK and OnCancel, where a modal run would end.
//
// Data exchange (DoDataExchange with the DDX_ and DDV_ functions of DataExchange.h) moves values
// between members and controls; UpdateData(FALSE) fills the controls, UpdateData(TRUE) reads them
// back and validates, keeping the dialog open on a failure.
//
// Controls tell the dialog of changes with WM_COMMAND notifications (EN_CHANGE, BN_CLICKED,
// CBN_SELCHANGE, ...) and WM_NOTIFY records, as Win32 sends them: a program's SetWindowText on a
// single-line edit sends one EN_CHANGE even for an unchanged text; SetCheck and SetCurSel send none.
//
// In tests, batch runs (KIRAVEL_BATCH set) and on the offscreen platform a modal run never waits for
// the user: a scripted responder (DialogResponder.h) answers every run in order; a run that finds
// none ends the process with a message on the error output, so that a test fails instead of blocking.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Controls.h"
#include "Gdi.h"
#include "MessageService.h"
#include "Wnd.h"

#include <memory>
#include <vector>

class CDataExchange;

// Results of modal runs.
constexpr int IDABORT = 3;
constexpr int IDIGNORE = 5;
constexpr int IDHELP = 9;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // The modal run: the code given to EndDialog; -1 when the dialog cannot be made (no template, a
    // control the data exchange names is missing, or OnInitDialog's data exchange failed).
    virtual INT_PTR DoModal();
    // A modeless dialog on the template, owned by the parent (none: the application's main window);
    // shown when the template has WS_VISIBLE. A template with WS_CHILD makes a child window inside
    // the parent, placed at the template's position. FALSE when it cannot be made.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Ends a modal run with the code; a modeless dialog is hidden.
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    // FALSE when a value failed to read or validate; the dialog stays as it is then.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Enter and Esc on the dialog or its controls: the default button's command (IDOK without one)
    // and IDCANCEL.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Controls by id.
    void SetDlgItemText(int nID, const char* text);
    int GetDlgItemText(int nID, CString& text) const;
    void SetDlgItemInt(int nID, UINT value, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* pTranslated = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nID, UINT nCheck);
    UINT IsDlgButtonChecked(int nID) const;
    // Checks nIDCheck and clears the other buttons from nIDFirst to nIDLast.
    void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck);
    // The checked button from nIDFirst to nIDLast, 0 when none is.
    int GetCheckedRadioButton(int nIDFirst, int nIDLast) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Focuses the control (an edit with its text selected).
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    // Dialog units of the dialog's font to pixels.
    void MapDialogRect(RECT* rect) const;
    // The default push button's id; SetDefID makes another the default.
    UINT GetDefID() const;
    void SetDefID(UINT nID);

    // The id of the run as the responder names it: the template id, or a common dialog's own.
    UINT GetRunId() const { return m_nRunId; }
    BOOL IsModalRunning() const { return m_bModal; }
    // The template's font.
    CFont* GetDialogFont() { return m_pDialogFont.get(); }

    UINT m_nIDHelp = 0;

protected:
    // Makes the window and its controls: the template's (BuildFromTemplate), or, for dialogs of
    // their own make (common dialogs, sheets), what BuildWindow of theirs makes. FALSE on failure.
    virtual BOOL BuildWindow(CWnd* owner);
    BOOL BuildFromTemplate(UINT nIDTemplate, CWnd* owner, BOOL asChild);
    // The window alone, with its font and dialog units; asChild makes a child of the owner (pages).
    BOOL BuildShell(CWnd* owner, const char* caption, DWORD style, const char* fontFace, int pointSize,
                    BOOL asChild);
    // A control of the window class at the place (pixels), with an object the dialog keeps until a
    // member takes it over; null for an unknown class.
    CWnd* AddControl(UINT nID, const char* className, const char* text, DWORD style, const RECT& place);
    // A template's "SysTabControl32": a CTabCtrl that tells the dialog of its selections.
    CWnd* AddTabControl(UINT nID, DWORD style, const RECT& place);

    // The run's owner: the parent, else the application's main window.
    CWnd* FindOwner() const;
    // WM_CREATE and WM_INITDIALOG, then the focus on the first tab stop when OnInitDialog asks for
    // it; FALSE when the dialog cannot be made.
    BOOL InitDialogRun();

    // The objects of the controls no member took over (by DDX_Control or SubclassDlgItem).
    std::vector<std::unique_ptr<CWnd>> m_controls;

    UINT m_nIDTemplate = 0;
    UINT m_nRunId = 0;
    CWnd* m_pParentWnd = nullptr;
    int m_nModalResult = -1;
    BOOL m_bModal = FALSE;
    BOOL m_bEnded = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertySheet;

    INT_PTR RunModalLoop();

    std::unique_ptr<CFont> m_pDialogFont;
    int m_nDialogUnitX = 8;   // pixels of four horizontal dialog units
    int m_nDialogUnitY = 16;  // pixels of eight vertical dialog units
    BOOL m_bInitFailed = FALSE;
};

// Attaches the control with the id in the dialog to the object, which then receives its messages;
// FALSE when there is no such control or the object already has a window.
BOOL AfxSubclassDlgItem(CWnd& object, UINT nID, CWnd* pDialog);

// The dialog whose modal run is innermost, or null.
CDialog* AfxGetInnermostModalDialog();

// Where keyboard input goes while a modal run lasts: the control of the innermost run's dialog that
// holds the dialog's focus, else the dialog; null when no run goes on.
CWnd* AfxGetModalKeyboardFocus();
