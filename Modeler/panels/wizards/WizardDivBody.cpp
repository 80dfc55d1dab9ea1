#include "WizardDivBody.h"

#include "ResourceIds.h"

#include <memory>

namespace {

constexpr int kFirstMethod = 4401;
constexpr int kLastMethod = 4402;
constexpr int kPlaneMethod = 0;
constexpr int kCutAndDelete = 31048;
constexpr UINT kCutCaption = 20261;

}  // namespace

IMPLEMENT_DYNCREATE(CPageDivBodyMode, CPropertyPage)
IMPLEMENT_DYNCREATE(CPageDivBodyPlane, CPageDivPlane)
IMPLEMENT_DYNAMIC(CWizardDivBody, CWizardDiv)

BEGIN_MESSAGE_MAP(CPageDivBodyMode, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnMethod)
END_MESSAGE_MAP()

CPageDivBodyMode::CPageDivBodyMode(CWizardDivBody* wizard, UINT captionId)
    : CPropertyPage(IDD_DIV_BODY_MODE_PAGE, captionId), m_pWizard(wizard)
{
}

BOOL CPageDivBodyMode::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDivisionPageTitle(this, m_pWizard->m_nCommandId, "　－　分割設定");
    if (m_pWizard->m_nCommandId == kCutAndDelete) {
        SetDlgItemText(4401, "平面で切断(&P)");
        SetDlgItemText(4402, "曲面で切断(&S)");
    }
    CheckRadioButton(kFirstMethod, kLastMethod, kFirstMethod + m_pWizard->m_nMethod);
    SetButtons();
    return TRUE;
}

BOOL CPageDivBodyMode::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    SetButtons();
    return active;
}

void CPageDivBodyMode::OnMethod(UINT nID)
{
    m_pWizard->m_nMethod = int(nID) - kFirstMethod;
    SetButtons();
}

void CPageDivBodyMode::SetButtons()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(m_pWizard->m_nMethod == kPlaneMethod ? PSWIZB_NEXT : PSWIZB_FINISH);
}

CPageDivBodyPlane::CPageDivBodyPlane(CWizardDivBody* wizard) : CPageDivPlane(wizard) {}

CWizardDivBody::CWizardDivBody(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CWizardDiv(nIDCaption, pParentWnd, iSelectPage)
{
}

INT_PTR CWizardDivBody::RunWizard()
{
    auto mode = std::make_unique<CPageDivBodyMode>(this, m_nCommandId == kCutAndDelete ? kCutCaption : 0);
    auto plane = std::make_unique<CPageDivBodyPlane>(this);
    m_pModePage = mode.get();
    m_pPlanePage = plane.get();
    const INT_PTR result = RunPages(m_pModePage, m_pPlanePage);
    m_pModePage = nullptr;
    m_pPlanePage = nullptr;
    return result;
}
