#include "WizardDivLoop.h"

#include "Controls.h"
#include "Helper.h"
#include "PanelSupport.h"
#include "ResourceIds.h"
#include "SystemSettings.h"

#include <memory>

namespace {

constexpr int kFirstMethod = 4401;
constexpr int kLengthMethodRadio = 4404;
constexpr int kLengthEdit = 5021;
constexpr int kFirstPlane = 5207;
constexpr int kLastPlane = 5212;
constexpr int kWorkPlaneCheck = 4302;
constexpr int kPlaneMethod = 0;
constexpr int kLengthMethod = 3;

// The first line of the command's string and the page's suffix, when the string exists.
void SetPageTitle(CWnd* page, int commandId, const char* suffix)
{
    CString name;
    if (LoadStringFirstLine(UINT(commandId), name)) page->SetWindowText((name + suffix).c_str());
}

}  // namespace

IMPLEMENT_DYNCREATE(CPageDivLoopMode, CPropertyPage)
IMPLEMENT_DYNCREATE(CPageDivLoopPlane, CPropertyPage)
IMPLEMENT_DYNAMIC(CWizardDivLoop, CPropertySheet)

BEGIN_MESSAGE_MAP(CPageDivLoopMode, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnMethod)
    ON_EN_CHANGE(5021, OnChangeLength)
END_MESSAGE_MAP()

CPageDivLoopMode::CPageDivLoopMode(CWizardDivLoop* wizard)
    : CPropertyPage(IDD_DIV_LOOP_MODE_PAGE), m_pWizard(wizard)
{
}

BOOL CPageDivLoopMode::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetPageTitle(this, m_pWizard->m_nCommandId, "　－　分割設定");
    // Filling the edit reads it back: keep the length as given.
    const double length = m_pWizard->m_dLength;
    SetDlgItemText(kLengthEdit, FormatString("%.*f", g_cSystemSettings.m_nDisplayPrecision, length).c_str());
    m_pWizard->m_dLength = length;
    CheckRadioButton(kFirstMethod, kLengthMethodRadio, kFirstMethod + m_pWizard->m_nMethod);
    if (m_pWizard->m_bLengthLock) {
        if (CWnd* radio = GetDlgItem(kLengthMethodRadio)) radio->EnableWindow(FALSE);
    }
    SetButtons();
    return TRUE;
}

BOOL CPageDivLoopMode::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    SetButtons();
    return active;
}

void CPageDivLoopMode::OnMethod(UINT nID)
{
    m_pWizard->m_nMethod = int(nID) - kFirstMethod;
    SetButtons();
}

void CPageDivLoopMode::OnChangeLength()
{
    m_pWizard->m_dLength = ReadDoubleOf(GetDlgItem(kLengthEdit));
    SetButtons();
}

void CPageDivLoopMode::SetButtons()
{
    const int method = m_pWizard->m_nMethod;
    if (CWnd* edit = GetDlgItem(kLengthEdit))
        edit->EnableWindow(method == kLengthMethod && !m_pWizard->m_bLengthLock);
    CPropertySheet* sheet = GetSheet();
    if (!sheet) return;
    if (method == kPlaneMethod) sheet->SetWizardButtons(PSWIZB_NEXT);
    else if (method == kLengthMethod && !(m_pWizard->m_dLength > 0))
        sheet->SetWizardButtons(PSWIZB_DISABLEDFINISH);
    else sheet->SetWizardButtons(PSWIZB_FINISH);
}

BEGIN_MESSAGE_MAP(CPageDivLoopPlane, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 5207, 5212, OnPlane)
    ON_BN_CLICKED(4302, OnWorkPlane)
END_MESSAGE_MAP()

CPageDivLoopPlane::CPageDivLoopPlane(CWizardDivLoop* wizard)
    : CPropertyPage(IDD_DIV_PLANE_PAGE), m_pWizard(wizard)
{
}

BOOL CPageDivLoopPlane::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (CWnd* check = GetDlgItem(kWorkPlaneCheck)) {
        check->SetWindowText("作業平面を選択する(&S)");
        check->ShowWindow(SW_SHOW);
    }
    SetPageTitle(this, m_pWizard->m_nCommandId, "　－　平面設定");
    CheckRadioButton(kFirstPlane, kLastPlane, kFirstPlane + m_pWizard->m_nPlane);
    CheckDlgButton(kWorkPlaneCheck, m_pWizard->m_bWorkPlane ? BST_CHECKED : BST_UNCHECKED);
    EnableWorkPlane();
    return TRUE;
}

BOOL CPageDivLoopPlane::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return active;
}

void CPageDivLoopPlane::OnPlane(UINT nID)
{
    m_pWizard->m_nPlane = int(nID) - kFirstPlane;
    EnableWorkPlane();
}

void CPageDivLoopPlane::OnWorkPlane()
{
    m_pWizard->m_bWorkPlane = IsDlgButtonChecked(kWorkPlaneCheck) == BST_CHECKED ? 1 : 0;
}

void CPageDivLoopPlane::EnableWorkPlane()
{
    if (CWnd* check = GetDlgItem(kWorkPlaneCheck)) check->EnableWindow(m_pWizard->m_nPlane <= 2);
}

CWizardDivLoop::CWizardDivLoop(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCommandId(int(nIDCaption))
{
    m_psh.dwFlags &= ~PSH_HASHELP;
}

INT_PTR CWizardDivLoop::RunWizard()
{
    auto mode = std::make_unique<CPageDivLoopMode>(this);
    auto plane = std::make_unique<CPageDivLoopPlane>(this);
    m_pModePage = mode.get();
    m_pPlanePage = plane.get();
    AddPage(m_pModePage);
    AddPage(m_pPlanePage);
    SetWizardMode();
    g_cSystemSettings.ToDisplayUnit(m_dLength);
    const INT_PTR result = DoModal();
    g_cSystemSettings.FromDisplayUnit(m_dLength);
    RemovePage(m_pPlanePage);
    RemovePage(m_pModePage);
    m_pModePage = nullptr;
    m_pPlanePage = nullptr;
    return result;
}
