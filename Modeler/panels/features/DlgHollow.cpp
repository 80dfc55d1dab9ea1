/*
 * Takes two radii and two angles, left and right, plus a vertex-stop check. DoModalWith converts
 * the radii to display units around the panel and leaves the angles alone. The four edits have
 * consecutive ids, so loops and one change handler reach their members through ValueOf. Those
 * members follow the typing, while the check is transferred by the data exchange.
 */
#include "panels/DlgHollow.h"

#include "Controls.h"
#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kRoundL = 4101;
constexpr int kAngleR = 4104;
constexpr int kVertexStop = 4301;
constexpr double kSteepestSide = 45.0;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHollow, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kRoundL, kAngleR, OnChangeEdit)
END_MESSAGE_MAP()

CDlgHollow::CDlgHollow(CWnd* pParent) : CDialog(IDD_HOLLOW, pParent) {}

INT_PTR CDlgHollow::DoModalWith(UINT captionId)
{
    m_nCaptionID = captionId;
    ToDisplayUnit(m_dRoundL);
    ToDisplayUnit(m_dRoundR);
    const INT_PTR result = DoModal();
    // This holds for a cancel too, whose code is nonzero, so the radii return to their stored
    // unit.
    if (result != 0) {
        FromDisplayUnit(m_dRoundL);
        FromDisplayUnit(m_dRoundR);
    }
    return result;
}

void CDlgHollow::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The values follow the typing; the exchange refuses a text that is no number.
    for (int edit = kRoundL; edit <= kAngleR; ++edit) DDV_HoldsNumber(pDX, edit);
    DDX_Check(pDX, kVertexStop, m_bVertexStop);
}

BOOL CDlgHollow::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    // The shown texts are rounded; the values stay as they were.
    for (int edit = kRoundL; edit <= kAngleR; ++edit) {
        static_cast<CEdit*>(GetDlgItem(edit))->LimitText(16);
        // A copy and not a reference: setting the text runs OnChangeEdit, which puts the rounded
        // number into the member before it is restored.
        const double value = ValueOf(edit);
        GetDlgItem(edit)->SetWindowText(FormatAngle(value).c_str());
        ValueOf(edit) = value;
    }
    UpdateOkButton();
    return TRUE;
}

// Returns a reference so that one mapping serves both reading and writing: 4101 and 4102 are the
// radii, 4103 and 4104 the angles. Any id outside the first three ends at m_dAngleR, so callers
// must stay within the range.
double& CDlgHollow::ValueOf(int edit)
{
    switch (edit) {
    case kRoundL: return m_dRoundL;
    case kRoundL + 1: return m_dRoundR;
    case kRoundL + 2: return m_dAngleL;
    default: return m_dAngleR;
    }
}

void CDlgHollow::OnChangeEdit(UINT nID)
{
    ValueOf(int(nID)) = ReadDoubleOf(GetDlgItem(int(nID)));
    UpdateOkButton();
}

void CDlgHollow::UpdateOkButton()
{
    // The lower limit lies a tolerance below zero, so an angle that is zero but for rounding still
    // passes; 45 is allowed and 45.1 is not. The radii have to reach dbEps, which shuts out zero.
    const auto steep = [](double angle) { return angle >= -dbEps && angle <= kSteepestSide; };
    const bool ok = m_dRoundL >= dbEps && m_dRoundR >= dbEps && steep(m_dAngleL) && steep(m_dAngleR);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
