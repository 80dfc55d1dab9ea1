#include "WizardDivEdge.h"

#include "Controls.h"
#include "PanelSupport.h"
#include "ResourceIds.h"
#include "SystemSettings.h"

#include <memory>

namespace {

constexpr int kFirstMethod = 4401;
constexpr int kLastMethod = 4404;
constexpr int kLengthEdit = 5021;
constexpr int kCountEdit = 5222;
constexpr int kPlaneMethod = 0;
constexpr int kLengthMethod = 2;
constexpr int kCountMethod = 3;

}  // namespace

IMPLEMENT_DYNCREATE(CPageDivEdgeMode, CPropertyPage)
IMPLEMENT_DYNCREATE(CPageDivEdgePlane, CPageDivPlane)
IMPLEMENT_DYNAMIC(CWizardDivEdge, CWizardDiv)

BEGIN_MESSAGE_MAP(CPageDivEdgeMode, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnMethod)
    ON_EN_CHANGE(5021, OnChangeLength)
    ON_EN_CHANGE(5222, OnChangeCount)
END_MESSAGE_MAP()

CPageDivEdgeMode::CPageDivEdgeMode(CWizardDivEdge* wizard)
    : CPropertyPage(IDD_DIV_EDGE_MODE_PAGE), m_pWizard(wizard)
{
}

BOOL CPageDivEdgeMode::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDivisionPageTitle(this, m_pWizard->m_nCommandId, "　－　分割設定");
    // Filling the edits reads them back: keep the values as given.
    const double length = m_pWizard->m_dLength;
    const int count = m_pWizard->m_nCount;
    SetDlgItemText(kLengthEdit, FormatString("%.*f", g_cSystemSettings.m_nDisplayPrecision, length).c_str());
    SetDlgItemText(kCountEdit, FormatString("%d", count).c_str());
    m_pWizard->m_dLength = length;
    m_pWizard->m_nCount = count;
    CheckRadioButton(kFirstMethod, kLastMethod, kFirstMethod + m_pWizard->m_nMethod);
    SetButtons();
    return TRUE;
}

BOOL CPageDivEdgeMode::OnSetActive()
{
    const BOOL active = CPropertyPage::OnSetActive();
    SetButtons();
    return active;
}

void CPageDivEdgeMode::OnMethod(UINT nID)
{
    m_pWizard->m_nMethod = int(nID) - kFirstMethod;
    SetButtons();
}

void CPageDivEdgeMode::OnChangeLength()
{
    m_pWizard->m_dLength = ReadDoubleOf(GetDlgItem(kLengthEdit));
    SetButtons();
}

void CPageDivEdgeMode::OnChangeCount()
{
    m_pWizard->m_nCount = ReadIntOf(GetDlgItem(kCountEdit));
    SetButtons();
}

void CPageDivEdgeMode::SetButtons()
{
    const int method = m_pWizard->m_nMethod;
    if (CWnd* edit = GetDlgItem(kLengthEdit)) edit->EnableWindow(method == kLengthMethod);
    if (CWnd* edit = GetDlgItem(kCountEdit)) edit->EnableWindow(method == kCountMethod);
    CPropertySheet* sheet = GetSheet();
    if (!sheet) return;
    if (method == kPlaneMethod) sheet->SetWizardButtons(PSWIZB_NEXT);
    else if ((method == kLengthMethod && !(m_pWizard->m_dLength > 0)) ||
             (method == kCountMethod && m_pWizard->m_nCount < 2))
        sheet->SetWizardButtons(PSWIZB_DISABLEDFINISH);
    else sheet->SetWizardButtons(PSWIZB_FINISH);
}

CPageDivEdgePlane::CPageDivEdgePlane(CWizardDivEdge* wizard) : CPageDivPlane(wizard) {}

CWizardDivEdge::CWizardDivEdge(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CWizardDiv(nIDCaption, pParentWnd, iSelectPage)
{
}

INT_PTR CWizardDivEdge::RunWizard()
{
    auto mode = std::make_unique<CPageDivEdgeMode>(this);
    auto plane = std::make_unique<CPageDivEdgePlane>(this);
    m_pModePage = mode.get();
    m_pPlanePage = plane.get();
    g_cSystemSettings.ToDisplayUnit(m_dLength);
    const INT_PTR result = RunPages(m_pModePage, m_pPlanePage);
    g_cSystemSettings.FromDisplayUnit(m_dLength);
    m_pModePage = nullptr;
    m_pPlanePage = nullptr;
    return result;
}
