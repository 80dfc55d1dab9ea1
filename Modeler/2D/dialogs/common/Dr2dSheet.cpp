#include "Dr2dSheet.h"

#include "CDr2dObj.h"
#include "Resources.h"

CDr2dSheet::CDr2dSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage, bool keepApplyAndHelp)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nIDCaption(nIDCaption)
{
    if (keepApplyAndHelp)
        m_psh.dwFlags |= PSH_HASHELP;
    else
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

BOOL CDr2dSheet::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    g_cDr2dObj.PlaceDialog(this, -1);
    SetWindowText(Dr2dFirstLine(m_nIDCaption).c_str());
    CString text;
    if (CWnd* ok = GetDlgItem(IDOK); ok && AfxLoadString(20203, text)) ok->SetWindowText(text.c_str());
    if (CWnd* cancel = GetDlgItem(IDCANCEL); cancel && AfxLoadString(20204, text)) cancel->SetWindowText(text.c_str());
    return TRUE;
}

CString Dr2dFirstLine(UINT nId)
{
    CString text;
    AfxLoadString(nId, text);
    const int end = text.Find('\n');
    return end < 0 ? text : text.Left(end);
}

CString Dr2dLengthText(double value)
{
    return FormatString("%.*f", g_cDr2dObj.GetDisplayDecimals(), value);
}
