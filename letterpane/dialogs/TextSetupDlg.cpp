/*
 * Fills the controls when the dialog opens and reads them back only in OnOK, so a cancel leaves
 * m_setup and m_strText as the caller set them.
 */
#include "TextSetupDlg.h"

#include "LetterpaneResource.h"
#include "RadioGroups.h"

CTextSetupDlg::CTextSetupDlg(CWnd* pParentWnd) : CDialog(IDD_TEXT_SETUP, pParentWnd) {}

BOOL CTextSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowRadioIndex(*this, IDC_TEXT_HORZ_FIRST, IDC_TEXT_HORZ_LAST, m_setup.HorzPosition);
    ShowRadioIndex(*this, IDC_TEXT_VERT_FIRST, IDC_TEXT_VERT_LAST, m_setup.VertPosition);
    ShowRadioIndex(*this, IDC_TEXT_WRITING_FIRST, IDC_TEXT_WRITING_LAST, m_setup.Writing);
    CString shown = m_strText;
    // A multi-line edit breaks lines at \r\n, while m_strText keeps \n alone: "a\nb" is shown as
    // "a\r\nb", and OnOK reverses it.
    shown.Replace("\n", "\r\n");
    SetDlgItemText(IDC_TEXT_TEXT, shown.c_str());
    return TRUE;
}

void CTextSetupDlg::OnOK()
{
    ReadRadioIndex(*this, IDC_TEXT_HORZ_FIRST, IDC_TEXT_HORZ_LAST, m_setup.HorzPosition);
    ReadRadioIndex(*this, IDC_TEXT_VERT_FIRST, IDC_TEXT_VERT_LAST, m_setup.VertPosition);
    ReadRadioIndex(*this, IDC_TEXT_WRITING_FIRST, IDC_TEXT_WRITING_LAST, m_setup.Writing);
    GetDlgItemText(IDC_TEXT_TEXT, m_strText);
    m_strText.Replace("\r\n", "\n");
    CDialog::OnOK();
}
