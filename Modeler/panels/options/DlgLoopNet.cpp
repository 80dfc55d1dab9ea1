/*
 * Asks for a number of divisions and one of two modes, keeping m_nDivide and m_nMode in step with
 * the controls.
 */
#include "panels/DlgLoopNet.h"

#include "DataExchange.h"
#include "Controls.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <string>

namespace {

constexpr int kNumberLimit = 16;
constexpr int kMostDivisions = 20;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgLoopNet, CDialog)
    ON_EN_CHANGE(4101, OnChangeDivide)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnMode)
END_MESSAGE_MAP()

CDlgLoopNet::CDlgLoopNet(CWnd* pParent) : CDialog(IDD_LOOP_NET, pParent) {}

void CDlgLoopNet::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsWholeNumber(pDX, 4101);
}

BOOL CDlgLoopNet::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(4101))) {
        edit->LimitText(kNumberLimit);
        edit->SetWindowText(std::to_string(m_nDivide).c_str());
    }
    CheckRadioButton(4401, 4402, m_nMode == 1 ? 4402 : 4401);
    // Tests the starting value too, so a dialog opened with an m_nDivide out of range begins with
    // OK disabled.
    CheckOk();
    return TRUE;
}

void CDlgLoopNet::OnChangeDivide()
{
    m_nDivide = ReadIntOf(GetDlgItem(4101));
    CheckOk();
}

void CDlgLoopNet::OnMode(UINT nID)
{
    // Button 4401 stands for mode 0, 4402 for mode 1.
    m_nMode = nID == 4402 ? 1 : 0;
}

void CDlgLoopNet::CheckOk()
{
    // Both limits are allowed: 1 and 20 enable OK, 0 and 21 disable it.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_nDivide >= 1 && m_nDivide <= kMostDivisions);
}
