/*
 * Edits a start scale, an end scale and one of three modes in a modal panel. DoModalWith copies
 * the caller's values into members, the handlers keep those members in step with the controls, and
 * the references are written back only on OK. The OK button stays off until both scales are above
 * 0.
 */
#include "panels/DlgSweepSurface.h"

#include "DataExchange.h"
#include "Controls.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "Helper.h"

namespace {

constexpr int kScaleLimit = 8;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSweepSurface, CDialog)
    ON_EN_CHANGE(4101, OnChangeScale)
    ON_EN_CHANGE(4102, OnChangeScale)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4403, OnMode)
END_MESSAGE_MAP()

CDlgSweepSurface::CDlgSweepSurface(CWnd* pParent) : CDialog(IDD_SWEEP_SURFACE, pParent) {}

void CDlgSweepSurface::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, 4101);
    DDV_HoldsNumber(pDX, 4102);
}

INT_PTR CDlgSweepSurface::DoModalWith(UINT captionId, int& mode, double& startScale, double& endScale)
{
    m_nCaptionID = captionId;
    m_nMode = mode;
    m_dStartScale = startScale;
    m_dEndScale = endScale;
    const INT_PTR result = DoModal();
    if (result == IDOK) {
        mode = m_nMode;
        startScale = m_dStartScale;
        endScale = m_dEndScale;
    }
    return result;
}

BOOL CDlgSweepSurface::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    CString name;
    if (m_nCaptionID && LoadStringFirstLine(m_nCaptionID, name)) SetWindowText(FormatString("%s設定", name.c_str()).c_str());
    // Copied first because filling edit 4101 raises EN_CHANGE, and OnChangeScale then reads both
    // edits while 4102 is not filled yet, which overwrites m_dEndScale.
    const double scales[2] = {m_dStartScale, m_dEndScale};
    for (int i = 0; i < 2; ++i) {
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(4101 + i))) {
            edit->LimitText(kScaleLimit);
            edit->SetWindowText(FormatLength(scales[i]).c_str());
        }
    }
    // Button 4401 plus the mode, as OnMode reads it back: 4403 is mode 2. A mode outside 0 to 2
    // shows the first button.
    CheckRadioButton(4401, 4403, m_nMode == 1 ? 4402 : m_nMode == 2 ? 4403 : 4401);
    UpdateOkButton();
    return TRUE;
}

void CDlgSweepSurface::OnChangeScale()
{
    m_dStartScale = ReadDoubleOf(GetDlgItem(4101));
    m_dEndScale = ReadDoubleOf(GetDlgItem(4102));
    UpdateOkButton();
}

void CDlgSweepSurface::OnMode(UINT nID)
{
    m_nMode = int(nID) - 4401;
}

void CDlgSweepSurface::UpdateOkButton()
{
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_dStartScale > 0 && m_dEndScale > 0);
}
