/*
 * A modal dialog takes either target sizes or scale ratios for three axes. Mode 0 means sizes,
 * mode 1 a ratio per axis and mode 2 a single ratio in the first edit. ApplyMode relabels, refills
 * and enables the edits according to the current and previous mode, then OnChange reads them into
 * m_dX, m_dY and m_dZ and UpdateOkButton tests them by mode.
 */
#include "panels/DlgScale.h"

#include "Controls.h"
#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

namespace {

// This array and the label, name and accelerator arrays share one index, so their order must stay
// the same.
constexpr int kEdits[3] = {5562, 5563, 5564};
constexpr int kLabels[3] = {4001, 4002, 4003};
constexpr int kGroupLabel = 4004;
constexpr const char* kAxisNames[3] = {"Ｘ軸方向", "Ｙ軸方向", "Ｚ軸方向"};
constexpr const char* kAccelerators[3] = {"(&X)", "(&Y)", "(&Z)"};

bool IsRatio(double value)
{
    return value > 0 && std::fabs(value) > dbEps;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgScale, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4403, OnMode)
    ON_EN_CHANGE(5562, OnChange)
    ON_EN_CHANGE(5563, OnChange)
    ON_EN_CHANGE(5564, OnChange)
END_MESSAGE_MAP()

CDlgScale::CDlgScale(CWnd* pParent) : CDialog(IDD_SCALE, pParent) {}

void CDlgScale::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, 4401, m_nMode);
    for (int id : kEdits) DDV_HoldsNumber(pDX, id);
}

BOOL CDlgScale::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // Stands for no earlier mode: ApplyMode then fills in the sizes in mode 0 but does not reset
    // ratios to 1.0 in the others.
    m_nPreviousMode = -1;
    // Saved before ApplyMode, which may overwrite the edits and so the members. The loop below
    // writes these values last, so they win.
    const double values[3] = {m_dX, m_dY, m_dZ};
    ApplyMode();
    for (int i = 0; i < 3; ++i) {
        if (CWnd* edit = GetDlgItem(kEdits[i])) {
            static_cast<CEdit*>(edit)->LimitText(16);
            m_shown.Show(*this, kEdits[i], values[i], FormatLength(values[i]));
        }
    }
    UpdateOkButton();
    return TRUE;
}

void CDlgScale::ApplyMode()
{
    const bool sizes = m_nMode == 0;
    if (CWnd* group = GetDlgItem(kGroupLabel)) group->SetWindowText(sizes ? "最大外形サイズ" : "拡大／縮小率");
    for (int i = 0; i < 3; ++i) {
        CString label = kAxisNames[i];
        if (sizes) label += "[" + FormatLength(m_dSize[i]) + "]";
        label += kAccelerators[i];
        if (CWnd* static_ = GetDlgItem(kLabels[i])) static_->SetWindowText(label.c_str());
        CWnd* edit = GetDlgItem(kEdits[i]);
        if (!edit) continue;
        // Refilled just on crossing between sizes and ratios. From mode 1 to 2 the typed ratios
        // stay; from 0 to 1 they start at 1.0.
        if (sizes && m_nPreviousMode != 0) m_shown.Show(*this, kEdits[i], m_dSize[i], FormatLength(m_dSize[i]));
        if (!sizes && m_nPreviousMode == 0) m_shown.Show(*this, kEdits[i], 1.0, "1.0");
        // Mode 2 leaves the first edit open and greys the other two.
        edit->EnableWindow(sizes || i == 0 || m_nMode == 1);
    }
}

void CDlgScale::OnMode(UINT nID)
{
    // The old mode must be saved before it is replaced, as ApplyMode compares the two.
    m_nPreviousMode = m_nMode;
    m_nMode = int(nID) - 4401;
    ApplyMode();
    OnChange();
}

void CDlgScale::OnChange()
{
    m_dX = m_shown.Read(*this, kEdits[0]);
    m_dY = m_shown.Read(*this, kEdits[1]);
    m_dZ = m_shown.Read(*this, kEdits[2]);
    UpdateOkButton();
}

// Sizes may be zero but not negative. In mode 2 the greyed Y and Z are still read, yet X alone
// decides. An unknown mode keeps OK disabled.
void CDlgScale::UpdateOkButton()
{
    bool ok = false;
    if (m_nMode == 0) ok = m_dX >= 0 && m_dY >= 0 && m_dZ >= 0;
    else if (m_nMode == 1) ok = IsRatio(m_dX) && IsRatio(m_dY) && IsRatio(m_dZ);
    else if (m_nMode == 2) ok = IsRatio(m_dX);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
