#include "SmallDialogs2D.h"

#include "2D/CDr2dObj.h"
#include "Controls.h"
#include "DataExchange.h"
#include "2D/Dr2dSheet.h"
#include "MessageService.h"
#include "WinApp.h"

namespace {

constexpr int kLayerNameBytes = 42;

}  // namespace

// ---- layer name

CDlg2DPenType::CDlg2DPenType(CWnd* pParent) : CDialog(1331, pParent) {}

BOOL CDlg2DPenType::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    return TRUE;
}

void CDlg2DPenType::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, 4401, m_nPenType);
}

CDlg2DLayerName::CDlg2DLayerName(CWnd* pParent) : CDialog(1562, pParent) {}

BOOL CDlg2DLayerName::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    return TRUE;
}

void CDlg2DLayerName::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_strName);
    DDV_MaxChars(pDX, m_strName, kLayerNameBytes);
}

// ---- layer scale

CDlg2DLayerScale::CDlg2DLayerScale(CWnd* pParent) : CDialog(1563, pParent) {}

BOOL CDlg2DLayerScale::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    return TRUE;
}

void CDlg2DLayerScale::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_nNumerator);
    DDX_Text(pDX, 4102, m_nDenominator);
}

void CDlg2DLayerScale::OnOK()
{
    if (!UpdateData(TRUE)) return;
    const int offending = m_nNumerator <= 0 ? 4101 : m_nDenominator <= 0 ? 4102 : 0;
    if (offending == 0) {
        EndDialog(IDOK);
        return;
    }
    AfxMessageBox("1以上の整数を入力してください!", MB_OK);
    if (CWnd* box = GetDlgItem(offending)) box->SetFocus();
}

// ---- progress

CDlg2DProgress::CDlg2DProgress(UINT nIDCaption) : m_nIDCaption(nIDCaption) {}

CDlg2DProgress::~CDlg2DProgress()
{
    DestroyWindow();
}

int CDlg2DProgress::Open(CWnd* pParent)
{
    CWinApp* app = AfxGetApp();
    CWnd* owner = pParent ? pParent : (app ? app->m_pMainWnd : nullptr);
    if (owner && owner->m_hWnd && owner->IsWindowEnabled()) {
        owner->EnableWindow(FALSE);
        m_pDisabledOwner = owner;
    }
    if (!Create(1603, owner)) {
        if (m_pDisabledOwner) m_pDisabledOwner->EnableWindow(TRUE);
        m_pDisabledOwner = nullptr;
        return 0;
    }
    ShowWindow(SW_SHOW);
    return 1;
}

BOOL CDlg2DProgress::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    const CString caption = Dr2dFirstLine(m_nIDCaption);
    if (!caption.IsEmpty()) SetWindowText(caption.c_str());
    return TRUE;
}

void CDlg2DProgress::SetMessage(const char* text)
{
    if (m_hWnd) SetDlgItemText(5121, text ? text : "");
}

// Only the dialog's own messages pass: an autosave or a posted command must not run on the drawing being
// read or changed.
int CDlg2DProgress::CheckCancel()
{
    if (m_hWnd) AfxPumpWindowMessages(this);
    const int cancelled = m_bCancel;
    m_bCancel = 0;
    return cancelled;
}

BOOL CDlg2DProgress::DestroyWindow()
{
    if (m_pDisabledOwner) {
        if (m_pDisabledOwner->m_hWnd) m_pDisabledOwner->EnableWindow(TRUE);
        m_pDisabledOwner = nullptr;
    }
    if (!m_hWnd) return FALSE;
    const BOOL destroyed = CDialog::DestroyWindow();
    AfxReleaseHeldMessages();
    return destroyed;
}
