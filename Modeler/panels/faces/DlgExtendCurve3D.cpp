/*
 * Runs the panel that picks one of four ways to extend a curve: a line length (mode 0), an axis
 * position (1), an arc length (2) or an arc angle (3). DoModalWith turns the two lengths into
 * display units, shows the panel and turns them back. Mode clicks change m_nMode and go through
 * ApplyMode, which rebuilds the state of the controls, while typing goes through OnChangeValue;
 * both paths end in UpdateOkButton. The handlers write straight into the members, so these can
 * differ from the input even after a cancel.
 */
#include "panels/DlgExtendCurve3D.h"

#include "DataExchange.h"
#include "Controls.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <numbers>

namespace {

constexpr int kValueLimit = 16;
constexpr double kLargestAngle = 359.99;
// The axis radios by plane position; position 4 (an edge) is not offered.
constexpr int kAxisRadios[6] = {5207, 5208, 5209, 5210, 0, 5212};
// Everything whose use depends on the mode. ApplyMode disables this whole list before it enables
// the part in use, so a control left out here would stay enabled in the other modes.
constexpr int kModeControls[] = {5207, 5208, 5209, 5210, 5212, 5220, 4101, 4102, 4103, 4001, 4002, 4003, 4004};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgExtendCurve3D, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4406, OnMode)
    ON_CONTROL_RANGE(BN_CLICKED, 5207, 5212, OnAxis)
    ON_BN_CLICKED(5220, OnSelectFrame)
    ON_EN_CHANGE(4101, OnChangeValue)
    ON_EN_CHANGE(4102, OnChangeValue)
    ON_EN_CHANGE(4103, OnChangeValue)
END_MESSAGE_MAP()

CDlgExtendCurve3D::CDlgExtendCurve3D(CWnd* pParent) : CDialog(IDD_EXTEND_CURVE_3D, pParent) {}

void CDlgExtendCurve3D::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id : {4101, 4102, 4103}) DDV_HoldsNumber(pDX, id);
}

INT_PTR CDlgExtendCurve3D::DoModalWith(UINT captionId)
{
    m_nCaptionID = captionId;
    ToDisplayUnit(m_dLineLength);
    ToDisplayUnit(m_dArcLength);
    const INT_PTR result = DoModal();
    // IDCANCEL is nonzero too, so a cancelled panel also gets its lengths converted back. The
    // angle has no unit to convert.
    if (result != 0) {
        FromDisplayUnit(m_dLineLength);
        FromDisplayUnit(m_dArcLength);
    }
    return result;
}

BOOL CDlgExtendCurve3D::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    // Filling the edits reads them back: keep the values as given.
    const double values[3] = {m_dLineLength, m_dArcLength, m_dArcAngle};
    // One change notification rereads all three edits, so filling 4101 already overwrites the two
    // values whose edits are not filled yet. The copies feed the loop and restore the members
    // after it.
    for (int i = 0; i < 3; ++i) {
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(4101 + i))) {
            edit->LimitText(kValueLimit);
            edit->SetWindowText(FormatLength(values[i]).c_str());
        }
    }
    m_dLineLength = values[0];
    m_dArcLength = values[1];
    m_dArcAngle = values[2];
    if (m_nMode < 0 || m_nMode > 3) m_nMode = 0;
    if (!m_bArcAvailable) {
        // Modes 2 and 3 belong to the arc radios disabled below, so they fall back to the line
        // length.
        if (m_nMode > 1) m_nMode = 0;
        for (int id : {4404, 4405, 4406})
            if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(FALSE);
    }
    ApplyMode();
    return TRUE;
}

void CDlgExtendCurve3D::ApplyMode()
{
    for (int id : kModeControls)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    auto enable = [this](int id) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(TRUE);
    };
    // 4401 and 4404 head the two groups, and the other four radios name the mode itself. Mode 3,
    // for example, checks 4404 and 4406 and leaves just 4004 and 4103 enabled from the list.
    const bool arc = m_nMode >= 2;
    CheckDlgButton(4401, arc ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(4404, arc ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(4402, m_nMode == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(4403, m_nMode == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(4405, m_nMode == 2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(4406, m_nMode == 3 ? BST_CHECKED : BST_UNCHECKED);
    switch (m_nMode) {
    case 0:
        enable(4001);
        enable(4101);
        break;
    case 1:
        for (int position = 0; position < 6; ++position) {
            // Position 4 has no radio; if m_nAxisPosition is 4, no axis radio ends up checked.
            if (!kAxisRadios[position]) continue;
            CheckDlgButton(kAxisRadios[position], position == m_nAxisPosition ? BST_CHECKED : BST_UNCHECKED);
            enable(kAxisRadios[position]);
        }
        CheckDlgButton(5220, m_bSelectFrame ? BST_CHECKED : BST_UNCHECKED);
        if (m_nAxisPosition >= 0 && m_nAxisPosition <= 2) enable(5220);
        enable(4002);
        break;
    case 2:
        enable(4003);
        enable(4102);
        break;
    default:
        enable(4004);
        enable(4103);
        break;
    }
    UpdateOkButton();
}

void CDlgExtendCurve3D::OnMode(UINT nID)
{
    switch (nID) {
    case 4401:
        // A click on a group's head keeps the mode when it is already in that group: mode 1 stays
        // 1, while mode 3 goes to 0.
        if (m_nMode >= 2) m_nMode = 0;
        break;
    case 4402: m_nMode = 0; break;
    case 4403: m_nMode = 1; break;
    case 4404:
        if (m_nMode <= 1) m_nMode = 2;
        break;
    case 4405: m_nMode = 2; break;
    default: m_nMode = 3; break;
    }
    ApplyMode();
}

void CDlgExtendCurve3D::OnAxis(UINT nID)
{
    for (int position = 0; position < 6; ++position) {
        // The message range also brings in 5211, which matches no entry and so changes nothing.
        if (kAxisRadios[position] != int(nID)) continue;
        m_nAxisPosition = position;
        for (int other : kAxisRadios)
            if (other) CheckDlgButton(other, other == int(nID) ? BST_CHECKED : BST_UNCHECKED);
        if (CWnd* check = GetDlgItem(5220)) check->EnableWindow(position <= 2);
        CheckDlgButton(4403, BST_CHECKED);
    }
}

void CDlgExtendCurve3D::OnSelectFrame()
{
    m_bSelectFrame = IsDlgButtonChecked(5220) ? 1 : 0;
}

void CDlgExtendCurve3D::OnChangeValue()
{
    m_dLineLength = ReadDoubleOf(GetDlgItem(4101));
    m_dArcLength = ReadDoubleOf(GetDlgItem(4102));
    m_dArcAngle = ReadDoubleOf(GetDlgItem(4103));
    UpdateOkButton();
}

void CDlgExtendCurve3D::UpdateOkButton()
{
    bool ok = true;
    if (m_nMode == 0) {
        ok = m_dLineLength >= dbEps;
    } else if (m_nMode == 2) {
        // The typed length is converted on a copy, so that it meets m_dRadius in the same unit.
        // With a radius of 10 the limit is the full circle, about 62.83, plus the tolerance.
        double arcLength = m_dArcLength;
        FromDisplayUnit(arcLength);
        ok = arcLength >= dbEps && arcLength <= m_dRadius * 2 * std::numbers::pi + dbEps;
    } else if (m_nMode == 3) {
        ok = m_dArcAngle >= dbEps && m_dArcAngle <= kLargestAngle;
    }
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
