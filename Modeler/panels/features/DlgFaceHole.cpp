/*
 * Describes a hole in a face by a direction from 0 to 4, an optional depth, a penetrate flag and a
 * frame flag. DoModalWith converts the depth to display units and back around the panel. Each
 * handler updates its member and calls UpdateControls, which derives the enabled controls and the
 * OK button from the members alone.
 */
#include "panels/DlgFaceHole.h"

#include "DataExchange.h"
#include "Controls.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kDepth = 5440;
constexpr int kPenetrate = 5441;
constexpr int kSelectFrame = 5442;
constexpr int kFirstDirection = 5443;
constexpr int kDepthSetting = 5448;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgFaceHole, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstDirection, kFirstDirection + 4, OnDirection)
    ON_EN_CHANGE(kDepth, OnChangeDepth)
    ON_CONTROL_RANGE(BN_CLICKED, kPenetrate, kSelectFrame, OnCheck)
    ON_CONTROL_RANGE(BN_CLICKED, kDepthSetting, kDepthSetting, OnCheck)
END_MESSAGE_MAP()

CDlgFaceHole::CDlgFaceHole(CWnd* pParent) : CDialog(IDD_FACE_HOLE, pParent) {}

void CDlgFaceHole::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kDepth);
}

INT_PTR CDlgFaceHole::DoModalWith()
{
    ToDisplayUnit(m_dDepth);
    const INT_PTR result = DoModal();
    // The nonzero code of a cancel passes this test too, so the depth goes back to its stored
    // unit.
    if (result != 0) FromDisplayUnit(m_dDepth);
    return result;
}

BOOL CDlgFaceHole::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // The radio id is computed from the direction, so a value out of range is replaced by 2 first.
    if (m_nDirection < 0 || m_nDirection > 4) m_nDirection = 2;
    CheckRadioButton(kFirstDirection, kFirstDirection + 4, kFirstDirection + m_nDirection);
    CheckDlgButton(kDepthSetting, m_bDepthSetting ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kPenetrate, m_bPenetrate ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSelectFrame, m_bSelectFrame ? BST_CHECKED : BST_UNCHECKED);
    auto* edit = static_cast<CEdit*>(GetDlgItem(kDepth));
    edit->LimitText(16);
    // Setting the text makes OnChangeDepth read the formatted number back; the copy restores the
    // unrounded depth.
    const double depth = m_dDepth;
    edit->SetWindowText(FormatLength(depth).c_str());
    m_dDepth = depth;
    UpdateControls();
    return TRUE;
}

void CDlgFaceHole::OnDirection(UINT nID)
{
    // The five ids are consecutive: 5443 gives 0 and 5447 gives 4.
    m_nDirection = int(nID) - kFirstDirection;
    UpdateControls();
}

void CDlgFaceHole::OnChangeDepth()
{
    m_dDepth = ReadDoubleOf(GetDlgItem(kDepth));
    UpdateControls();
}

void CDlgFaceHole::OnCheck(UINT nID)
{
    const int checked = IsDlgButtonChecked(int(nID)) == BST_CHECKED ? 1 : 0;
    // The message map sends three ids here, so the last branch can stand for kSelectFrame.
    if (nID == kDepthSetting) m_bDepthSetting = checked;
    else if (nID == kPenetrate) m_bPenetrate = checked;
    else m_bSelectFrame = checked;
    UpdateControls();
}

void CDlgFaceHole::UpdateControls()
{
    GetDlgItem(kDepth)->EnableWindow(m_bDepthSetting && !m_bPenetrate);
    GetDlgItem(kPenetrate)->EnableWindow(m_bDepthSetting);
    GetDlgItem(kSelectFrame)->EnableWindow(m_nDirection <= 2);
    const bool axis = m_nDirection <= 2;
    // Directions 0 to 2 demand the depth setting, while 3 and 4 can go without it. Direction 1
    // with the setting off blocks OK, direction 3 with it off passes whatever the depth, and with
    // the setting on a depth of 5 passes.
    const bool ok = (!axis || m_bDepthSetting) && (!m_bDepthSetting || m_dDepth > 0);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok);
}
