/*
 * Asks for a shell thickness, one of two modes and an on/off choice. Handlers keep the members
 * current as the user types or clicks, so DoDataExchange only has to refuse a text that is no
 * number. DoModalWith converts the thickness to display units and back around the dialog.
 */
#include "panels/DlgShelling.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

namespace {

constexpr int kThin = 5379;
constexpr int kModeOne = 5381;
constexpr int kModeTwo = 5383;
constexpr int kOutside = 4301;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgShelling, CDialog)
    ON_EN_CHANGE(kThin, OnChangeThin)
    ON_CONTROL_RANGE(BN_CLICKED, kModeOne, kModeTwo, OnMode)
    ON_BN_CLICKED(kOutside, OnOutside)
END_MESSAGE_MAP()

CDlgShelling::CDlgShelling(CWnd* pParent) : CDialog(IDD_SHELLING, pParent) {}

void CDlgShelling::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kThin);
}

INT_PTR CDlgShelling::DoModalWith()
{
    ToDisplayUnit(m_dThin);
    const INT_PTR result = DoModal();
    if (result != 0) FromDisplayUnit(m_dThin);
    return result;
}

BOOL CDlgShelling::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // Any stored mode but 1 becomes 2, so the member agrees with the radio checked next.
    if (m_nMode != 1) m_nMode = 2;
    CheckRadioButton(kModeOne, kModeTwo, m_nMode == 1 ? kModeOne : kModeTwo);
    CheckDlgButton(kOutside, m_bOutside ? BST_CHECKED : BST_UNCHECKED);
    auto* edit = static_cast<CEdit*>(GetDlgItem(kThin));
    edit->LimitText(16);
    edit->SetWindowText(FormatLength(m_dThin).c_str());
    UpdateOkButton();
    return TRUE;
}

void CDlgShelling::OnChangeThin()
{
    m_dThin = ReadDoubleOf(GetDlgItem(kThin));
    UpdateOkButton();
}

void CDlgShelling::OnMode(UINT nID)
{
    // The range also takes id 5382, which belongs to neither mode.
    if (int(nID) != kModeOne && int(nID) != kModeTwo) return;
    m_nMode = int(nID) == kModeOne ? 1 : 2;
    UpdateOkButton();
}

void CDlgShelling::OnOutside()
{
    m_bOutside = IsDlgButtonChecked(kOutside) == BST_CHECKED ? 1 : 0;
    UpdateOkButton();
}

void CDlgShelling::UpdateOkButton()
{
    // The least thickness is 0.1 in display units: 0.1 typed passes, 0.05 does not.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_dThin >= 0.1 && std::fabs(m_dThin) > dbEps);
}
