/*
 * Asks for one of two directions through a radio group, whose checked index data exchange moves to
 * and from m_nOrientation.
 */
#include "CDlg2DDimOrientation.h"

#include "2D/CDr2dObj.h"
#include "DataExchange.h"

CDlg2DDimOrientation::CDlg2DDimOrientation(CWnd* pParent) : CDialog(1626, pParent) {}

void CDlg2DDimOrientation::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, 4401, m_nOrientation);
}

BOOL CDlg2DDimOrientation::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, g_cDr2dObj.m_display.dialogPos);
    return TRUE;
}
