/*
 * Collects five paving sizes and four radio choices, with OK enabled only while the sizes are
 * usable. The edits are parsed into members at each change, while the radio choices come back only
 * through the data exchange in OnOK.
 */
#include "panels/DlgPavingStone.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"

#include <cmath>

namespace {

constexpr UINT kTemplate = 1555;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPavingStone, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, 4101, 4105, OnEditChange)
END_MESSAGE_MAP()

CDlgPavingStone::CDlgPavingStone(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgPavingStone::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, 4401, m_nPattern);
    DDX_Radio(pDX, 4403, m_nGroup);
    DDX_Radio(pDX, 4405, m_nBase);
    DDX_Radio(pDX, 4407, m_nJoint);
    for (int id = 4101; id <= 4105; ++id) DDV_HoldsNumber(pDX, id);
}

BOOL CDlgPavingStone::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    const double values[] = {m_dWide, m_dDepth, m_dHight, m_dJoint1, m_dJoint2};
    for (int i = 0; i < 5; ++i) SetDlgItemText(4101 + i, FormatLength(values[i]).c_str());
    UpdateOk();
    return TRUE;
}

void CDlgPavingStone::OnEditChange(UINT id)
{
    // The order must match the one in OnInitDialog: id 4103 is index 2, m_dHight, in both.
    double* values[] = {&m_dWide, &m_dDepth, &m_dHight, &m_dJoint1, &m_dJoint2};
    *values[id - 4101] = ReadDoubleOf(GetDlgItem(int(id)));
    UpdateOk();
}

void CDlgPavingStone::UpdateOk()
{
    // The height may be negative but not zero, so its magnitude is tested. The joints may be zero,
    // with dbEps absorbing rounding.
    const bool ok = m_dWide > dbEps && m_dDepth > dbEps && std::fabs(m_dHight) > dbEps && m_dJoint1 >= -dbEps &&
                    m_dJoint2 >= -dbEps;
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok ? TRUE : FALSE);
}

void CDlgPavingStone::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}
