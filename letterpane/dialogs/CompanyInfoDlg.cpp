/*
 * Ties the record's six strings to consecutive edits by one exchange that both fills and reads
 * them.
 */
#include "CompanyInfoDlg.h"

#include "DataExchange.h"
#include "LetterpaneResource.h"

CCompanyInfoDlg::CCompanyInfoDlg(CWnd* pParentWnd) : CDialog(IDD_COMPANY_INFO, pParentWnd) {}

void CCompanyInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    int id = IDC_COMPANY_FIRST;
    for (CString* text : CompanyStrings(m_info)) DDX_Text(pDX, id++, *text);
}
