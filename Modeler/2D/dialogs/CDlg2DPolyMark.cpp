/*
 * Edits the point mark settings on member copies, which EditCurrentSettings loads from g_cDr2dObj
 * and writes back only on IDOK. Refresh carries the members to the controls, while the click and
 * change handlers carry single controls back to the members at once. That is why DoDataExchange
 * transfers no member.
 */
#include "CDlg2DPolyMark.h"

#include "2D/CDr2dObj.h"
#include "DataExchange.h"

#include <cstdlib>

CDlg2DPolyMark::CDlg2DPolyMark() : CDialog(1556, nullptr) {}

void CDlg2DPolyMark::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, 4101);
}

BEGIN_MESSAGE_MAP(CDlg2DPolyMark, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4408, OnKind)
    ON_EN_CHANGE(4101, OnSize)
    ON_BN_CLICKED(4301, OnLeader)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

int CDlg2DPolyMark::EditCurrentSettings()
{
    PolyMarkSettings& live = g_cDr2dObj.m_polyMark;
    m_nMarkKind = live.mark;
    m_dMarkSize = live.size;
    m_bMarkLeader = live.leader;
    const int result = int(DoModal());
    if (result == IDOK) {
        live.mark = m_nMarkKind;
        live.size = m_dMarkSize;
        live.leader = m_bMarkLeader;
    }
    return result;
}

BOOL CDlg2DPolyMark::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    Refresh();
    return TRUE;
}

void CDlg2DPolyMark::Refresh()
{
    // Setting the text raises a change notice, and OnSize would then replace the size by its
    // rounded display: 2.346 shown with two decimals would become 2.35.
    m_bRefreshing = true;
    for (int id = 4401; id <= 4408; ++id) CheckDlgButton(id, 0);
    // Kinds 1 to 7 tick buttons 4402 to 4408; 0 and values out of range tick 4401 without altering
    // the member.
    CheckDlgButton(m_nMarkKind >= 1 && m_nMarkKind <= 7 ? 4401 + m_nMarkKind : 4401, 1);
    SetDlgItemText(4101, FormatString("%.*f", g_cDr2dObj.GetDisplayDecimals(), m_dMarkSize).c_str());
    CheckDlgButton(4301, m_bMarkLeader ? 1 : 0);
    m_bRefreshing = false;
    EnableConfirmation();
}

void CDlg2DPolyMark::EnableConfirmation()
{
    const BOOL enable = m_dMarkSize > 0.0 ? TRUE : FALSE;
    for (int id : {IDOK, 5142})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
}

void CDlg2DPolyMark::OnKind(UINT nId)
{
    m_nMarkKind = int(nId) - 4401;
}

void CDlg2DPolyMark::OnSize()
{
    if (m_bRefreshing) return;
    CString text;
    GetDlgItemText(4101, text);
    // Empty or unreadable text gives 0, which turns the confirming buttons off.
    m_dMarkSize = std::atof(text.c_str());
    EnableConfirmation();
}

void CDlg2DPolyMark::OnLeader()
{
    m_bMarkLeader = IsDlgButtonChecked(4301) ? 1 : 0;
}

void CDlg2DPolyMark::OnRecall()
{
    PolyMarkSettings read;
    g_cDr2dObj.ReadPolyMarkSettings(read);
    m_nMarkKind = read.mark;
    m_dMarkSize = read.size;
    m_bMarkLeader = read.leader;
    // Also checks the recalled size again, so the buttons match it. The live settings still wait
    // for OK.
    Refresh();
}

void CDlg2DPolyMark::OnRegister()
{
    PolyMarkSettings written;
    written.mark = m_nMarkKind;
    written.size = m_dMarkSize;
    written.leader = m_bMarkLeader;
    g_cDr2dObj.WritePolyMarkSettings(written);
}
