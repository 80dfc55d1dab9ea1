/*
 * Asks for the depth, upper depth, direction and penetrate flag of a hole. DoModalWith converts
 * both depths to display units before the panel and back after it. The handlers store each change
 * and call UpdateControls, where the penetrate check switches both depth edits off and frees OK
 * from their limits.
 */
#include "panels/DlgHole.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kDepth = 5421;
constexpr int kUpperDepth = 5430;
constexpr int kFirstDirection = 5422;
constexpr int kLastDirection = 5424;
constexpr int kPenetrate = 5425;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHole, CDialog)
    ON_EN_CHANGE(kDepth, OnChangeDepth)
    ON_EN_CHANGE(kUpperDepth, OnChangeUpperDepth)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstDirection, kLastDirection, OnDirection)
    ON_BN_CLICKED(kPenetrate, OnPenetrate)
END_MESSAGE_MAP()

CDlgHole::CDlgHole(CWnd* pParent) : CDialog(IDD_HOLE, pParent) {}

void CDlgHole::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kDepth);
    DDV_HoldsNumber(pDX, kUpperDepth);
}

INT_PTR CDlgHole::DoModalWith()
{
    ToDisplayUnit(m_dDepth);
    ToDisplayUnit(m_dUpperDepth);
    const INT_PTR result = DoModal();
    // A cancelled panel gives a nonzero code too, so both depths are converted back.
    if (result != 0) {
        FromDisplayUnit(m_dDepth);
        FromDisplayUnit(m_dUpperDepth);
    }
    return result;
}

BOOL CDlgHole::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    if (m_nDirection < 2 || m_nDirection > 4) m_nDirection = 2;
    // Directions run from 2 to 4 here, hence the shift by 2: direction 3 checks 5423, and
    // OnDirection turns 5423 back into 3.
    CheckRadioButton(kFirstDirection, kLastDirection, kFirstDirection + m_nDirection - 2);
    CheckDlgButton(kPenetrate, m_bPenetrate ? BST_CHECKED : BST_UNCHECKED);
    // The pairs hold copies, so the change handlers that run during the filling cannot alter a
    // value still to be shown.
    const std::pair<int, double> edits[] = {{kDepth, m_dDepth}, {kUpperDepth, m_dUpperDepth}};
    for (const auto& [id, value] : edits) {
        auto* edit = static_cast<CEdit*>(GetDlgItem(id));
        edit->LimitText(16);
        edit->SetWindowText(FormatLength(value).c_str());
    }
    UpdateControls();
    return TRUE;
}

void CDlgHole::OnChangeDepth()
{
    m_dDepth = ReadDoubleOf(GetDlgItem(kDepth));
    UpdateControls();
}

void CDlgHole::OnChangeUpperDepth()
{
    m_dUpperDepth = ReadDoubleOf(GetDlgItem(kUpperDepth));
    UpdateControls();
}

void CDlgHole::OnDirection(UINT nID)
{
    m_nDirection = int(nID) - kFirstDirection + 2;
    UpdateControls();
}

void CDlgHole::OnPenetrate()
{
    const UINT state = IsDlgButtonChecked(kPenetrate);
    // The third state of the check gives no answer, so the flag keeps its earlier value.
    if (state != BST_INDETERMINATE) m_bPenetrate = state == BST_CHECKED ? 1 : 0;
    UpdateControls();
}

void CDlgHole::UpdateControls()
{
    const UINT state = IsDlgButtonChecked(kPenetrate);
    // In the third state the edits stay as enabled or disabled as they were.
    if (state != BST_INDETERMINATE) {
        GetDlgItem(kDepth)->EnableWindow(state != BST_CHECKED);
        GetDlgItem(kUpperDepth)->EnableWindow(state != BST_CHECKED);
    }
    // Without penetration the depth must be above 0, but an upper depth of 0 is allowed: 10 with 0
    // passes, 0 with 5 does not.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_bPenetrate || (m_dDepth > 0 && m_dUpperDepth >= 0));
}
