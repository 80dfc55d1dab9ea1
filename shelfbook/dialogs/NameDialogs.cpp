/*
 * Runs the rename and find dialogs, whose OK button follows the text as it is typed. Each change
 * copies the edit box into the dialog's member and enables or disables OK; pressing OK reads the
 * box again and checks it for forbidden characters before the dialog may close.
 */
#include "NameDialogs.h"

#include "Cp932.h"
#include "MessageService.h"
#include "Resources.h"
#include "ShelfbookResource.h"

namespace shelfbook {

namespace {

constexpr const char* kForbidden = "\\/:,;*?\"<>|";
// Repeats the characters of kForbidden for the user, so the two strings must change together.
constexpr const char* kForbiddenMessage = "\\/:,;*?\"<>| を名前に含むことはできません";

// The name typed, or refused with the message (false).
bool TakeName(CDialog* dialog, UINT id, CString& name)
{
    dialog->GetDlgItemText(int(id), name);
    if (!HasForbiddenNameCharacter(name)) return true;
    AfxMessageBox(kForbiddenMessage, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace

bool HasForbiddenNameCharacter(const CString& name)
{
    // Text is UTF-8 in memory: no byte of a multi-byte character is below 0x80.
    return name.find_first_of(kForbidden) != CString::npos;
}

INT_PTR RunShelfbookDialog(CDialog& dialog)
{
    // Must live until DoModal returns, because the template is looked up while this resource set
    // is in force.
    const AfxResourceSetScope resources(kShelfbookResourceSet);
    return dialog.DoModal();
}

BEGIN_MESSAGE_MAP(CDlgRename, CDialog)
    ON_EN_CHANGE(IDC_SHELFBOOK_NEW_NAME, OnChangeNewName)
END_MESSAGE_MAP()

CDlgRename::CDlgRename(CWnd* pParent) : CDialog(IDD_SHELFBOOK_RENAME, pParent) {}

BOOL CDlgRename::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_SHELFBOOK_NAME, m_strName.c_str());
    SetDlgItemText(IDC_SHELFBOOK_NEW_NAME, m_strName.c_str());
    // Both boxes start with the same name, so there is nothing to accept yet.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
    return TRUE;
}

void CDlgRename::OnChangeNewName()
{
    GetDlgItemText(IDC_SHELFBOOK_NEW_NAME, m_strNewName);
    // A change of case alone does not count: "Gear" typed as "gear" leaves OK disabled.
    const bool differs = !m_strNewName.IsEmpty() && Cp932CompareNoCase(m_strNewName, m_strName) != 0;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(differs);
}

void CDlgRename::OnOK()
{
    // A refused name skips the base call, which is what keeps the dialog open.
    if (TakeName(this, IDC_SHELFBOOK_NEW_NAME, m_strNewName)) CDialog::OnOK();
}

BEGIN_MESSAGE_MAP(CDlgFind, CDialog)
    ON_EN_CHANGE(IDC_SHELFBOOK_NAME, OnChangeText)
END_MESSAGE_MAP()

CDlgFind::CDlgFind(CWnd* pParent) : CDialog(IDD_SHELFBOOK_FIND, pParent) {}

void CDlgFind::OnChangeText()
{
    GetDlgItemText(IDC_SHELFBOOK_NAME, m_strText);
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(!m_strText.IsEmpty());
}

void CDlgFind::OnOK()
{
    if (TakeName(this, IDC_SHELFBOOK_NAME, m_strText)) CDialog::OnOK();
}

}  // namespace shelfbook
