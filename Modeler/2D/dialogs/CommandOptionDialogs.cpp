#include "CommandOptionDialogs.h"

#include "2D/CDr2dObj.h"
#include "DataExchange.h"
#include "2D/Dr2dSheet.h"

// ---- overlap conditions

CDlg2DOverlapOptions::CDlg2DOverlapOptions(CWnd* pParent) : CDialog(1547, pParent) {}

int CDlg2DOverlapOptions::Run(int titleId, int& flags)
{
    m_nTitleId = titleId;
    m_nSameLayer = (flags & 1) ? 1 : 0;
    m_nSamePattern = (flags & 2) ? 1 : 0;
    m_nSameWidth = (flags & 4) ? 1 : 0;
    if (DoModal() != IDOK) return 0;
    flags = (m_nSameLayer == 1 ? 1 : 0) | (m_nSamePattern == 1 ? 2 : 0) | (m_nSameWidth == 1 ? 4 : 0);
    return 1;
}

BOOL CDlg2DOverlapOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, UINT(m_nTitleId));
    return TRUE;
}

void CDlg2DOverlapOptions::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, 4401, m_nSameLayer);
    DDX_Radio(pDX, 4403, m_nSamePattern);
    DDX_Radio(pDX, 4405, m_nSameWidth);
}

// ---- selection mode

CDlg2DSelectMode::CDlg2DSelectMode(CWnd* pParent) : CDialog(1332, pParent) {}

int CDlg2DSelectMode::Run(int titleId, int enabled)
{
    m_nTitleId = titleId;
    m_bEnabled = enabled;
    return int(DoModal());
}

BOOL CDlg2DSelectMode::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, UINT(m_nTitleId));
    const int mode = g_cDr2dObj.m_nSelectionMethod;
    CheckDlgButton(mode == 1 ? 4402 : mode == 2 ? 4403 : 4401, 1);
    CheckDlgButton(g_cDr2dObj.m_bSelectionGroups != 0 ? 4405 : 4404, 1);
    for (int id = 4401; id <= 4405; ++id)
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(m_bEnabled ? TRUE : FALSE);
    return TRUE;
}

void CDlg2DSelectMode::OnOK()
{
    g_cDr2dObj.m_nSelectionMethod = IsDlgButtonChecked(4402) ? 1 : IsDlgButtonChecked(4403) ? 2 : 0;
    g_cDr2dObj.m_bSelectionGroups = IsDlgButtonChecked(4405) ? 1 : 0;
    EndDialog(IDOK);
}
