#include "panels/DlgHelix.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

#include <cstdlib>

namespace {

constexpr int kHeight = 4101;
constexpr int kSteps = 4102;
constexpr int kDivisions = 4103;
constexpr int kClockwise = 4401;
constexpr int kCounterClockwise = 4402;
constexpr int kEditLimit = 16;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHelix, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kHeight, kDivisions, OnChangeValue)
    ON_CONTROL_RANGE(BN_CLICKED, kClockwise, kCounterClockwise, OnDirection)
END_MESSAGE_MAP()

CDlgHelix::CDlgHelix(CWnd* pParent) : CDialog(IDD_HELIX, pParent) {}

void CDlgHelix::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kHeight);
    DDV_HoldsWholeNumber(pDX, kSteps);
    DDV_HoldsWholeNumber(pDX, kDivisions);
}

INT_PTR CDlgHelix::DoModalWith(double& height, int& steps, int& divisions, int& direction)
{
    m_dHeight = height;
    ToDisplayUnit(m_dHeight);
    m_nSteps = steps;
    m_nDivisions = divisions;
    m_nDirection = direction;
    const INT_PTR result = DoModal();
    if (result != IDOK) return result;
    FromDisplayUnit(m_dHeight);
    height = m_dHeight;
    steps = m_nSteps;
    divisions = m_nDivisions;
    direction = m_nDirection;
    return result;
}

BOOL CDlgHelix::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    for (const int id : {kHeight, kSteps, kDivisions})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) edit->LimitText(kEditLimit);
    CString text;
    text.Format("%.*f", g_cSystemSettings.m_nLengthPrecision, m_dHeight);
    SetDlgItemText(kHeight, text.c_str());
    text.Format("%d", m_nSteps);
    SetDlgItemText(kSteps, text.c_str());
    text.Format("%d", m_nDivisions);
    SetDlgItemText(kDivisions, text.c_str());
    if (m_nDirection == 0) CheckDlgButton(kClockwise, BST_CHECKED);
    if (m_nDirection == 1) CheckDlgButton(kCounterClockwise, BST_CHECKED);
    UpdateOkButton();
    return TRUE;
}

void CDlgHelix::OnChangeValue(UINT nID)
{
    CString text;
    GetDlgItemText(int(nID), text);
    if (int(nID) == kHeight) m_dHeight = std::atof(text.c_str());
    else if (int(nID) == kSteps) m_nSteps = std::atoi(text.c_str());
    else m_nDivisions = std::atoi(text.c_str());
    UpdateOkButton();
}

void CDlgHelix::OnDirection(UINT nID)
{
    m_nDirection = int(nID) == kCounterClockwise ? 1 : 0;
}

void CDlgHelix::UpdateOkButton()
{
    const bool ok = IsPositiveLength(m_dHeight) && m_nSteps >= 1 && m_nSteps <= 500 && m_nDivisions >= 4 &&
                    m_nDivisions <= 360;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
