/*
 * Extends the frame-select dialog with a mode that a radio group sets and returns through m_nMode.
 */
#include "panels/DlgView35028.h"

#include "DataExchange.h"
#include "ResourceIds.h"

CDlgView35028::CDlgView35028(CWnd* pParent) : CDlgFrameSelect(IDD_VIEW_SECTION, pParent, TRUE) {}

INT_PTR CDlgView35028::DoModalWith(int position, int reverse, int selectFrame, int mode)
{
    // Stored before the base call, because the dialog run there fills the radio group from it in
    // DoDataExchange.
    m_nMode = mode;
    return CDlgFrameSelect::DoModalWith(position, reverse, selectFrame);
}

void CDlgView35028::DoDataExchange(CDataExchange* pDX)
{
    CDlgFrameSelect::DoDataExchange(pDX);
    DDX_Radio(pDX, 4401, m_nMode);
}

BOOL CDlgView35028::OnInitDialog()
{
    CDlgFrameSelect::OnInitDialog();
    // The section is cut from either side: "Reverse" stays.
    m_checkReverse.ShowWindow(SW_SHOW);
    return TRUE;
}
