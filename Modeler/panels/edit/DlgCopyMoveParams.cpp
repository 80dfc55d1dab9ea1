/*
 * A modal dialog edits a ratio and an angle that the caller passes by reference. The members serve
 * as working copies: the edits are filled from them, the change handlers parse back into them, and
 * DoModalWith hands them to the caller on OK. The ratio alone decides whether OK is available.
 */
#include "panels/DlgCopyMoveParams.h"

#include "DataExchange.h"
#include "Controls.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CDlgCopyMoveParams, CDialog)
    ON_EN_CHANGE(4101, OnChangeRatio)
    ON_EN_CHANGE(4102, OnChangeAngle)
END_MESSAGE_MAP()

CDlgCopyMoveParams::CDlgCopyMoveParams(CWnd* pParent) : CDialog(IDD_COPY_MOVE_PARAMS, pParent) {}

void CDlgCopyMoveParams::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, 4101);
    DDV_HoldsNumber(pDX, 4102);
}

INT_PTR CDlgCopyMoveParams::DoModalWith(UINT captionId, double& ratio, double& angle)
{
    m_nCaptionID = captionId;
    m_dRatio = ratio;
    m_dAngle = angle;
    const INT_PTR result = DoModal();
    // On any other result the caller's variables keep the values they had.
    if (result == IDOK) {
        ratio = m_dRatio;
        angle = m_dAngle;
    }
    return result;
}

BOOL CDlgCopyMoveParams::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    // Filling an edit fires its change handler, so afterwards the member holds the value parsed
    // from the displayed text.
    const double ratio = m_dRatio;
    const double angle = m_dAngle;
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(4101))) {
        edit->LimitText(16);
        edit->SetWindowText(FormatLength(ratio).c_str());
    }
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(4102))) {
        edit->LimitText(16);
        edit->SetWindowText(FormatAngle(angle).c_str());
    }
    UpdateOkButton();
    return TRUE;
}

void CDlgCopyMoveParams::OnChangeRatio()
{
    m_dRatio = ReadDoubleOf(GetDlgItem(4101));
    UpdateOkButton();
}

// No UpdateOkButton here, as the angle is not part of its test; an angle of zero is acceptable.
void CDlgCopyMoveParams::OnChangeAngle()
{
    m_dAngle = ReadDoubleOf(GetDlgItem(4102));
}

// A ratio of 1000 passes and 1000.5 does not. The dbEps test also turns away positive values too
// close to zero.
void CDlgCopyMoveParams::UpdateOkButton()
{
    const bool ok = m_dRatio > 0 && m_dRatio <= 1000 && std::fabs(m_dRatio) > dbEps;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
