/*
 * Frames the 2D property sheets and supplies the number and caption helpers that the 2D dialogs
 * share. At start-up the sheet renames Help, optionally grows to hold the initial-value buttons,
 * and is then placed and captioned; the button clicks go to handlers a derived sheet can override.
 * The length helpers all depend on one text form, Dr2dLengthText, which also serves to tell
 * whether the user edited a box.
 */
#include "2D/Dr2dSheet.h"

#include "2D/CDr2dObj.h"
#include "Controls.h"
#include "DataExchange.h"
#include "MessageService.h"
#include "Resources.h"

CDr2dSheet::CDr2dSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage, bool keepApplyAndHelp)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nIDCaption(nIDCaption)
{
    if (keepApplyAndHelp)
        m_psh.dwFlags |= PSH_HASHELP;
    else
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

BEGIN_MESSAGE_MAP(CDr2dSheet, CPropertySheet)
    ON_BN_CLICKED(5141, OnRecallButton)
    ON_BN_CLICKED(5142, OnRegisterButton)
END_MESSAGE_MAP()

BOOL CDr2dSheet::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    if (CWnd* help = GetDlgItem(IDHELP); help && m_pszReference) help->SetWindowText(m_pszReference);
    // Comes before the placing, so the sheet already has its final height when it is positioned.
    if (m_bInitialValues) AddInitialValueButtons();
    g_cDr2dObj.PlaceDialog(this, -1);
    SetWindowText(Dr2dFirstLine(m_nIDCaption).c_str());
    CString text;
    if (CWnd* ok = GetDlgItem(IDOK); ok && AfxLoadString(20203, text)) ok->SetWindowText(text.c_str());
    if (CWnd* cancel = GetDlgItem(IDCANCEL); cancel && AfxLoadString(20204, text)) cancel->SetWindowText(text.c_str());
    return TRUE;
}

// With w, h the OK button's size, g the gap to Cancel and m the last button's distance from the right edge:
// the sheet grows by 2g + m, OK, Cancel (and the renamed Help) go to the left of the new row and the group
// to its right.
void CDr2dSheet::AddInitialValueButtons()
{
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    // Every measure below derives from these two buttons, so without either one nothing is added.
    if (!ok || !cancel) return;
    CWnd* reference = m_pszReference ? GetDlgItem(IDHELP) : nullptr;
    RECT okPlace;
    RECT cancelPlace;
    RECT lastPlace;
    RECT client;
    ok->GetWindowRect(&okPlace);
    cancel->GetWindowRect(&cancelPlace);
    (reference ? reference : cancel)->GetWindowRect(&lastPlace);
    ScreenToClient(&okPlace);
    ScreenToClient(&cancelPlace);
    ScreenToClient(&lastPlace);
    GetClientRect(&client);
    const int w = okPlace.right - okPlace.left;
    const int h = okPlace.bottom - okPlace.top;
    const int g = cancelPlace.left - okPlace.right;
    const int m = client.right - lastPlace.right;
    RECT frame;
    GetWindowRect(&frame);
    MoveWindow(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top + 2 * g + m);
    // The height has changed, so the client area is read again before rows are counted from its
    // bottom.
    GetClientRect(&client);
    const int width = client.right;
    // With h 23, g 6, m 10 and a client height of 400, y is 361; the group spans 344 to 390, which
    // leaves the gap g below the buttons.
    const int y = client.bottom - m - g - h;
    ok->MoveWindow(m, y, w, h);
    cancel->MoveWindow(m + g + w, y, w, h);
    if (reference) reference->MoveWindow(m + 2 * (g + w), y, w, h);
    // Hidden controls are still created, only without WS_VISIBLE.
    const DWORD shown = m_bHideInitialValues ? 0 : WS_VISIBLE;
    const RECT group{width - 2 * w - 3 * g - m, client.bottom - 2 * h - m, width - m, client.bottom - m};
    const RECT recall{width - 2 * (g + w) - m, y, width - 2 * (g + w) - m + w, y + h};
    const RECT registering{width - m - g - w, y, width - m - g, y + h};
    AddControl(4001, "BUTTON", "初期値", shown | BS_GROUPBOX, group);
    AddControl(5141, "BUTTON", "呼　出", shown | WS_TABSTOP | BS_PUSHBUTTON, recall);
    AddControl(5142, "BUTTON", "登　録", shown | WS_TABSTOP | BS_PUSHBUTTON, registering);
}

CString Dr2dFirstLine(UINT nId)
{
    CString text;
    AfxLoadString(nId, text);
    const int end = text.Find('\n');
    return end < 0 ? text : text.Left(end);
}

CString Dr2dLengthText(double value)
{
    return FormatString("%.*f", g_cDr2dObj.GetDisplayDecimals(), value);
}

void DDX_Length(CDataExchange* pDX, int nIDC, double& value)
{
    if (pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, nIDC, value);
        return;
    }
    const CString text = Dr2dLengthText(value);
    CString shown;
    pDX->PrepareCtrl(nIDC)->GetWindowText(shown);
    // Unchanged text is not set again, which spares the box a needless change notification.
    if (shown != text) pDX->m_pDlgWnd->SetDlgItemText(nIDC, text.c_str());
}

void DDX_MeasuredNumber(CDataExchange* pDX, int nIDC, double& value)
{
    if (pDX->m_bSaveAndValidate) {
        CString shown;
        pDX->PrepareCtrl(nIDC)->GetWindowText(shown);
        // An untouched box keeps the full precision: 2.34567 shown as "2.35" stays 2.34567, where
        // parsing the text would give 2.35.
        if (shown == Dr2dLengthText(value)) return;
    }
    DDX_Length(pDX, nIDC, value);
}

void DDX_PositiveLength(CDataExchange* pDX, int nIDC, double& value)
{
    DDX_Length(pDX, nIDC, value);
    // Written as a negation so that a NaN is refused too; 1e-6 itself is also refused.
    if (pDX->m_bSaveAndValidate && !(value > 1e-6)) {
        AfxMessageBox("0 より大きい数値を入力してください。", MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void Dr2dOpenDialog(CDialog& dialog, UINT titleId)
{
    g_cDr2dObj.PlaceDialog(&dialog, -1);
    // Title 0, like an empty string below, keeps the dialog's own title.
    if (titleId == 0) return;
    const CString caption = Dr2dFirstLine(titleId);
    if (!caption.IsEmpty()) dialog.SetWindowText(caption.c_str());
}
