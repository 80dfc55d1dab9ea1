/*
 * Asks for an axis, an angle, a number of divisions and a style. The caption id comes with
 * DoModalWith, while the other values start from the members and go back into them as the user
 * clicks and types. Changes of angle, divisions or style run UpdateOkButton, which tests them
 * together; the axis has no part in that test.
 */
#include "panels/DlgRevolveParams.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CDlgRevolveParams, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5069, 5071, OnAxis)
    ON_CONTROL_RANGE(BN_CLICKED, 5217, 5218, OnAxis)
    ON_CONTROL_RANGE(BN_CLICKED, 5225, 5226, OnStyle)
    ON_EN_CHANGE(5128, OnChangeAngle)
    ON_EN_CHANGE(5222, OnChangeDivide)
END_MESSAGE_MAP()

namespace {

struct AxisButton {
    int id;
    int code;
};
// The codes skip 3, and the ids fall into two runs, so a table maps them; a position of 3 checks
// no button.
constexpr AxisButton kAxes[] = {{5069, 0}, {5070, 1}, {5071, 2}, {5217, 4}, {5218, 5}};

}  // namespace

CDlgRevolveParams::CDlgRevolveParams(CWnd* pParent) : CDialog(IDD_REVOLVE_PARAMS, pParent) {}

INT_PTR CDlgRevolveParams::DoModalWith(UINT captionId)
{
    m_nCaptionID = captionId;
    return DoModal();
}

void CDlgRevolveParams::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5128, m_editAngle);
    DDX_Control(pDX, 5222, m_editDivide);
    DDV_HoldsNumber(pDX, 5128);
    DDV_HoldsWholeNumber(pDX, 5222);
}

BOOL CDlgRevolveParams::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    for (const AxisButton& axis : kAxes) CheckDlgButton(axis.id, axis.code == m_nPosition ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* selectFrame = GetDlgItem(5220)) selectFrame->ShowWindow(SW_HIDE);
    m_editAngle.LimitText(16);
    m_editAngle.SetWindowText(FormatAngle(m_dAngle).c_str());
    m_editDivide.LimitText(16);
    m_editDivide.SetWindowText(FormatString("%d", m_nDivide).c_str());
    CheckRadioButton(5225, 5226, m_nStyle == 1 ? 5226 : 5225);
    UpdateOkButton();
    return TRUE;
}

void CDlgRevolveParams::OnAxis(UINT nID)
{
    for (const AxisButton& axis : kAxes)
        if (axis.id == int(nID)) m_nPosition = axis.code;
}

void CDlgRevolveParams::OnStyle(UINT nID)
{
    m_nStyle = nID == 5226 ? 1 : 0;
    UpdateOkButton();
}

void CDlgRevolveParams::OnChangeAngle()
{
    m_dAngle = ReadDoubleOf(&m_editAngle);
    UpdateOkButton();
}

void CDlgRevolveParams::OnChangeDivide()
{
    m_nDivide = ReadIntOf(&m_editDivide);
    UpdateOkButton();
}

void CDlgRevolveParams::UpdateOkButton()
{
    const bool angleInRange = m_dAngle >= -360.0 && m_dAngle <= 360.0;
    const bool divideInRange = m_nDivide >= 1 && m_nDivide <= 360;
    // Left at 0 for a division count out of range, which avoids dividing by 0; divideInRange
    // already blocks OK.
    const double perStep = divideInRange ? m_dAngle / m_nDivide : 0.0;
    // An angle of 360 in 3 divisions gives 120 per step, which style 1 accepts and style 0
    // refuses; 4 divisions give 90 and pass in both.
    const bool stepSmallEnough = perStep <= (m_nStyle == 1 ? 180.0 : 90.0);
    const bool ok = angleInRange && divideInRange && stepSmallEnough && std::fabs(m_dAngle) > dbEps;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
