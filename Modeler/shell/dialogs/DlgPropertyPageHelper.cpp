#include "shell/DlgPropertyPageHelper.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kFewestCount = 2;
constexpr int kMostCount = 20;
constexpr double kShortestLength = 0.01;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPropertyPageHelper, CDialog)
    ON_EN_CHANGE(5222, OnChangeCount)
    ON_EN_CHANGE(5561, OnChangeLength)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4403, OnMode)
END_MESSAGE_MAP()

CDlgPropertyPageHelper::CDlgPropertyPageHelper(CWnd* pParent) : CDialog(IDD_VIEW_MODE_DETAIL, pParent) {}

void CDlgPropertyPageHelper::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsWholeNumber(pDX, 5222);
    DDV_HoldsNumber(pDX, 5561);
}

INT_PTR CDlgPropertyPageHelper::DoModalWith()
{
    ToDisplayUnit(m_dLength);
    const INT_PTR result = DoModal();
    FromDisplayUnit(m_dLength);
    return result;
}

BOOL CDlgPropertyPageHelper::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetDlgItemText(5222, std::to_string(m_nCount).c_str());
    char length[64];
    std::snprintf(length, sizeof length, "%.2f", m_dLength);
    SetDlgItemText(5561, length);
    CheckRadioButton(4401, 4403, m_nMode == 4 ? 4403 : m_nMode == 2 ? 4402 : 4401);
    CheckOk();
    return TRUE;
}

void CDlgPropertyPageHelper::OnChangeCount()
{
    m_nCount = ReadIntOf(GetDlgItem(5222));
    CheckOk();
}

void CDlgPropertyPageHelper::OnChangeLength()
{
    m_dLength = ReadDoubleOf(GetDlgItem(5561));
    CheckOk();
}

void CDlgPropertyPageHelper::OnMode(UINT nID)
{
    m_nMode = nID == 4403 ? 4 : nID == 4402 ? 2 : 1;
}

void CDlgPropertyPageHelper::CheckOk()
{
    const bool valid = m_nCount >= kFewestCount && m_nCount <= kMostCount && m_dLength >= kShortestLength;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(valid);
}
