/*
 * Fits the division wizard to edges, with four methods, of which 2 needs a length and 3 a count.
 * Each change in an edit goes straight into the wizard and then refreshes the buttons, so Finish
 * follows the typing.
 */
#include "panels/WizardDivEdge.h"

#include "DataExchange.h"
#include "Controls.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kLengthEdit = 5021;
constexpr int kCountEdit = 5222;
constexpr int kLengthMethod = 2;
constexpr int kCountMethod = 3;

}  // namespace

IMPLEMENT_DYNCREATE(CPageDivEdgeMode, CPageDivMode)
IMPLEMENT_DYNCREATE(CPageDivEdgePlane, CPageDivPlane)
IMPLEMENT_DYNAMIC(CWizardDivEdge, CWizardDiv)

BEGIN_MESSAGE_MAP(CPageDivEdgeMode, CPageDivMode)
    ON_EN_CHANGE(5021, OnChangeLength)
    ON_EN_CHANGE(5222, OnChangeCount)
END_MESSAGE_MAP()

CPageDivEdgeMode::CPageDivEdgeMode(CWizardDivEdge* wizard)
    : CPageDivMode(IDD_DIV_EDGE_MODE_PAGE, 0, wizard, 4), m_pWizard(wizard)
{
}

void CPageDivEdgeMode::DoDataExchange(CDataExchange* pDX)
{
    CPageDivMode::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kLengthEdit);
    DDV_HoldsWholeNumber(pDX, kCountEdit);
}

BOOL CPageDivEdgeMode::OnInitDialog()
{
    CPageDivMode::OnInitDialog();
    ShowLength(m_pWizard->m_dLength);
    // As with the length, writing the edit can run the change handler and alter m_nCount, so the
    // value is kept and put back.
    const int count = m_pWizard->m_nCount;
    SetDlgItemText(kCountEdit, FormatString("%d", count).c_str());
    m_pWizard->m_nCount = count;
    // This comes last because it sets the buttons from the length and count, which must hold their
    // final values by then.
    ShowMethod();
    return TRUE;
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

void CPageDivEdgeMode::EnableEdits()
{
    if (CWnd* edit = GetDlgItem(kLengthEdit)) edit->EnableWindow(m_pWizard->m_nMethod == kLengthMethod);
    if (CWnd* edit = GetDlgItem(kCountEdit)) edit->EnableWindow(m_pWizard->m_nMethod == kCountMethod);
}

bool CPageDivEdgeMode::LacksValue() const
{
    const int method = m_pWizard->m_nMethod;
    // A length must be above 0; the negated comparison also rejects a value that is not a number.
    // A count of 1 would divide nothing, so 2 is the least accepted. Other methods lack nothing.
    return (method == kLengthMethod && !(m_pWizard->m_dLength > 0)) || (method == kCountMethod && m_pWizard->m_nCount < 2);
}

CPageDivEdgePlane::CPageDivEdgePlane(CWizardDivEdge* wizard) : CPageDivPlane(wizard) {}

CWizardDivEdge::CWizardDivEdge(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CWizardDiv(nIDCaption, pParentWnd, iSelectPage)
{
}

INT_PTR CWizardDivEdge::RunWizard()
{
    CPageDivEdgeMode mode(this);
    CPageDivEdgePlane plane(this);
    // Only the length is handed over for conversion to display units; the count has no unit.
    return RunOwnPages(mode, plane, m_pModePage, m_pPlanePage, &m_dLength);
}
