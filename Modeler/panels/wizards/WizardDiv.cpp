/*
 * Runs the two-page wizard shared by the division commands: the first page picks a method, the
 * second a plane. The pages write each choice straight into the wizard's members, so the state
 * outlives a page change and stays there whatever the dialog's result. Method 0 leads on to the
 * plane page; the other methods finish on the first page, once LacksValue reports nothing missing.
 * A derived first page fills its controls in OnInitDialog and then calls ShowMethod.
 */
#include "panels/WizardDiv.h"

#include "Helper.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kFirstPlane = 5207;
constexpr int kLastPlane = 5212;
constexpr int kWorkPlaneCheck = 4302;
constexpr int kFirstMethod = 4401;
constexpr int kLengthEdit = 5021;
constexpr int kPlaneMethod = 0;

}  // namespace

void SetDivisionPageTitle(CWnd* page, int commandId, const char* suffix)
{
    CString name;
    if (LoadStringFirstLine(UINT(commandId), name)) page->SetWindowText((name + suffix).c_str());
}

IMPLEMENT_DYNAMIC(CWizardDiv, CPropertySheet)
IMPLEMENT_DYNAMIC(CPageDivMode, CPropertyPage)
IMPLEMENT_DYNAMIC(CPageDivPlane, CPropertyPage)

CWizardDiv::CWizardDiv(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCommandId(int(nIDCaption))
{
    m_psh.dwFlags &= ~PSH_HASHELP;
}

INT_PTR CWizardDiv::RunPages(CPropertyPage* mode, CPropertyPage* plane, double* length)
{
    AddPage(mode);
    AddPage(plane);
    SetWizardMode();
    // The length is in display units only while the dialog runs. It is converted back after a
    // cancel too, or the caller would keep a value in the wrong unit.
    if (length) g_cSystemSettings.ToDisplayUnit(*length);
    const INT_PTR result = DoModal();
    if (length) g_cSystemSettings.FromDisplayUnit(*length);
    // The pages belong to the caller, so they are taken out again before they can be destroyed,
    // and the sheet keeps no pointer to them.
    RemovePage(plane);
    RemovePage(mode);
    return result;
}

BEGIN_MESSAGE_MAP(CPageDivMode, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnMethod)
END_MESSAGE_MAP()

CPageDivMode::CPageDivMode(UINT nIDTemplate, UINT nIDCaption, CWizardDiv* wizard, int methods)
    : CPropertyPage(nIDTemplate, nIDCaption), m_pDivWizard(wizard), m_nMethods(methods)
{
}

BOOL CPageDivMode::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDivisionPageTitle(this, m_pDivWizard->m_nCommandId, "　－　分割設定");
    return TRUE;
}

BOOL CPageDivMode::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    // The buttons belong to the sheet, and the plane page sets its own, so they must be set again
    // on coming back.
    SetButtons();
    return active;
}

void CPageDivMode::OnMethod(UINT nID)
{
    // The message map covers 4401 to 4404 for every page; with two methods, 4403 and 4404 are
    // ignored here.
    if (int(nID) >= kFirstMethod + m_nMethods) return;
    m_pDivWizard->m_nMethod = int(nID) - kFirstMethod;
    SetButtons();
}

void CPageDivMode::ShowMethod()
{
    CheckRadioButton(kFirstMethod, kFirstMethod + m_nMethods - 1, kFirstMethod + m_pDivWizard->m_nMethod);
    SetButtons();
}

void CPageDivMode::ShowLength(double& length)
{
    // Setting the text fires the edit's change handler, which reads the rounded text back into the
    // length. At two decimals 12.3456 would become 12.35, so the exact value is restored.
    const double kept = length;
    SetDlgItemText(kLengthEdit, FormatString("%.*f", g_cSystemSettings.m_nDisplayPrecision, kept).c_str());
    length = kept;
}

void CPageDivMode::SetButtons()
{
    EnableEdits();
    CPropertySheet* sheet = GetSheet();
    if (!sheet) return;
    if (m_pDivWizard->m_nMethod == kPlaneMethod) sheet->SetWizardButtons(PSWIZB_NEXT);
    else sheet->SetWizardButtons(LacksValue() ? PSWIZB_DISABLEDFINISH : PSWIZB_FINISH);
}

BEGIN_MESSAGE_MAP(CPageDivPlane, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 5207, 5212, OnPlane)
    ON_BN_CLICKED(4302, OnWorkPlane)
END_MESSAGE_MAP()

CPageDivPlane::CPageDivPlane(CWizardDiv* wizard) : CPropertyPage(IDD_DIV_PLANE_PAGE), m_pWizard(wizard) {}

BOOL CPageDivPlane::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (CWnd* check = GetDlgItem(kWorkPlaneCheck)) {
        check->SetWindowText("作業平面を選択する(&S)");
        check->ShowWindow(SW_SHOW);
    }
    SetDivisionPageTitle(this, m_pWizard->m_nCommandId, "　－　平面設定");
    CheckRadioButton(kFirstPlane, kLastPlane, kFirstPlane + m_pWizard->m_nPlane);
    CheckDlgButton(kWorkPlaneCheck, m_pWizard->m_bWorkPlane ? BST_CHECKED : BST_UNCHECKED);
    EnableWorkPlane();
    return TRUE;
}

BOOL CPageDivPlane::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return active;
}

void CPageDivPlane::OnPlane(UINT nID)
{
    m_pWizard->m_nPlane = int(nID) - kFirstPlane;
    EnableWorkPlane();
}

void CPageDivPlane::OnWorkPlane()
{
    m_pWizard->m_bWorkPlane = IsDlgButtonChecked(kWorkPlaneCheck) == BST_CHECKED ? 1 : 0;
}

void CPageDivPlane::EnableWorkPlane()
{
    // Only planes 0 to 2, the radios 5207 to 5209, allow the work plane choice. Disabling the box
    // leaves m_bWorkPlane as it was.
    if (CWnd* check = GetDlgItem(kWorkPlaneCheck)) check->EnableWindow(m_pWizard->m_nPlane <= 2);
}
