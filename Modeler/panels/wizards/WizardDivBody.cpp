/*
 * Fits the division wizard to bodies, with two methods and no length or count to enter. For
 * ID_EDIT_DIVIDE_SHELL the same pages serve as a cutting wizard, with another caption and other
 * radio texts.
 */
#include "panels/WizardDivBody.h"

#include "CommandIds.h"
#include "ResourceIds.h"

namespace {

constexpr UINT kCutCaption = 20261;

}  // namespace

IMPLEMENT_DYNCREATE(CPageDivBodyMode, CPageDivMode)
IMPLEMENT_DYNCREATE(CPageDivBodyPlane, CPageDivPlane)
IMPLEMENT_DYNAMIC(CWizardDivBody, CWizardDiv)

CPageDivBodyMode::CPageDivBodyMode(CWizardDivBody* wizard, UINT captionId)
    : CPageDivMode(IDD_DIV_BODY_MODE_PAGE, captionId, wizard, 2)
{
}

BOOL CPageDivBodyMode::OnInitDialog()
{
    CPageDivMode::OnInitDialog();
    if (m_pDivWizard->m_nCommandId == ID_EDIT_DIVIDE_SHELL) {
        SetDlgItemText(4401, "平面で切断(&P)");
        SetDlgItemText(4402, "曲面で切断(&S)");
    }
    ShowMethod();
    return TRUE;
}

CPageDivBodyPlane::CPageDivBodyPlane(CWizardDivBody* wizard) : CPageDivPlane(wizard) {}

CWizardDivBody::CWizardDivBody(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CWizardDiv(nIDCaption, pParentWnd, iSelectPage)
{
}

INT_PTR CWizardDivBody::RunWizard()
{
    // A caption of 0 leaves the page the title from its dialog template.
    CPageDivBodyMode mode(this, m_nCommandId == ID_EDIT_DIVIDE_SHELL ? kCutCaption : 0);
    CPageDivBodyPlane plane(this);
    // No length is passed, so no unit conversion takes place.
    return RunOwnPages(mode, plane, m_pModePage, m_pPlanePage);
}
