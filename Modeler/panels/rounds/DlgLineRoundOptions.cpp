/*
 * Loads two checks and an axis radio group from members and stores them back on OK.
 */
#include "DlgLineRoundOptions.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

CDlgLineRoundOptions::CDlgLineRoundOptions(CWnd* pParent) : CDialog(IDD_LINE_ROUND_OPTIONS, pParent) {}

BOOL CDlgLineRoundOptions::OnInitDialog()
{
    // Comes before the base call, whose data exchange checks the radio from m_nAxis.
    if (m_nAxis < 0 || m_nAxis > 2) m_nAxis = 0;
    CDialog::OnInitDialog();
    PlacePanel(this);
    return TRUE;
}

void CDlgLineRoundOptions::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, 8068, m_bMode);
    DDX_Check(pDX, 4302, m_bCoordinate);
    DDX_Radio(pDX, 4401, m_nAxis);
}
