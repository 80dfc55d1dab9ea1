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
constexpr int kPlaneMethod = 0;
constexpr int kLengthMethod = 3;

}  // namespace

IMPLEMENT_DYNCREATE(CPageDivLoopMode, CPropertyPage)
IMPLEMENT_DYNCREATE(CPageDivLoopPlane, CPageDivPlane)
IMPLEMENT_DYNAMIC(CWizardDivLoop, CWizardDiv)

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
    SetDivisionPageTitle(this, m_pWizard->m_nCommandId, "　－　分割設定");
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

CPageDivLoopPlane::CPageDivLoopPlane(CWizardDivLoop* wizard) : CPageDivPlane(wizard) {}

CWizardDivLoop::CWizardDivLoop(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CWizardDiv(nIDCaption, pParentWnd, iSelectPage)
{
}

INT_PTR CWizardDivLoop::RunWizard()
{
    auto mode = std::make_unique<CPageDivLoopMode>(this);
    auto plane = std::make_unique<CPageDivLoopPlane>(this);
    m_pModePage = mode.get();
    m_pPlanePage = plane.get();
    g_cSystemSettings.ToDisplayUnit(m_dLength);
    const INT_PTR result = RunPages(m_pModePage, m_pPlanePage);
    g_cSystemSettings.FromDisplayUnit(m_dLength);
    m_pModePage = nullptr;
    m_pPlanePage = nullptr;
    return result;
}
