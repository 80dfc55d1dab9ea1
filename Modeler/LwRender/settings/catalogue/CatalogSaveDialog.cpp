/*
 * Holds the dialogs that ask where a catalogue item is saved and what a new group is called, with
 * the name check and group filling they build on. CDlgCatalogSave opens CDlgCatalogGroupName for a
 * new group, creates its folder and refills the box. After OK its result lies in m_strName,
 * m_strGroupName and m_strChosenFolder.
 */
#include "CatalogSaveDialog.h"

#include "DataExchange.h"
#include "FolderEntries.h"
#include "MessageService.h"

#include <algorithm>
#include <filesystem>

BEGIN_MESSAGE_MAP(CDlgCatalogSave, CDialog)
    ON_EN_CHANGE(6038, OnNameCheck)
    ON_CBN_SELCHANGE(6039, OnNameCheck)
    ON_BN_CLICKED(6040, OnNewGroup)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDlgCatalogGroupName, CDialog)
    ON_EN_CHANGE(6041, OnNameChange)
END_MESSAGE_MAP()

namespace {

// Names become parts of paths, so both separators are refused along with the wildcards and the
// rest.
constexpr const char* kForbidden = "\\/:,;*?\"<>|";
constexpr UINT kSaveTemplate = 1408;
constexpr UINT kGroupNameTemplate = 1409;

void Tell(const CString& text)
{
    ShowMessageBox(text.c_str(), "", MB_OK);
}

}  // namespace

// Searches byte by byte, which works for UTF-8 text because ASCII bytes do not occur inside its
// longer characters.
bool HasForbiddenCatalogCharacter(const CString& name)
{
    return name.find_first_of(kForbidden) != std::string::npos;
}

// Puts the characters on a second line with a space after each, taken from the same list the check
// uses, so message and check agree.
CString ForbiddenCatalogCharacterMessage(const char* lead)
{
    CString text = CString(lead) + "\n   ";
    for (const char* at = kForbidden; *at; ++at) text += CString(1, *at) + " ";
    return text;
}

std::vector<CatalogGroup> FillCatalogGroups(CComboBox& combo, const CString& rootFolder)
{
    combo.ResetContent();
    std::vector<CatalogGroup> groups = ListCatalogGroups(rootFolder);
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // A sorted box may insert anywhere, so the second group can land in row 0. Its index
        // therefore travels with the row as item data.
        const int row = combo.AddString(groups[index].name.c_str());
        combo.SetItemData(row, DWORD_PTR(index));
    }
    return groups;
}

CDlgCatalogSave::CDlgCatalogSave(CWnd* pParent) : CDialog(kSaveTemplate, pParent) {}

void CDlgCatalogSave::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 6039, m_groups);
    DDX_Text(pDX, 6038, m_strName);
}

BOOL CDlgCatalogSave::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_groupFolders = FillCatalogGroups(m_groups, m_strRootFolder);
    // The first row is the fallback: SelectString leaves the selection alone when it finds no
    // match.
    m_groups.SetCurSel(0);
    if (!m_strGroupName.IsEmpty()) m_groups.SelectString(-1, m_strGroupName.c_str());
    // Sets the OK button for the initial name and group.
    OnNameCheck();
    // A fixed group locks both ways of changing it: the box and the new-group button.
    if (m_bFixedGroup) {
        m_groups.EnableWindow(FALSE);
        GetDlgItem(6040)->EnableWindow(FALSE);
    }
    return TRUE;
}

void CDlgCatalogSave::OnNameCheck()
{
    // Read from the control, because m_strName is not updated until OnOK calls UpdateData.
    CString name;
    GetDlgItemText(6038, name);
    const bool forbidden = HasForbiddenCatalogCharacter(name);
    // Without a group folder the item would have no place to go.
    GetDlgItem(IDOK)->EnableWindow(!name.IsEmpty() && !forbidden && m_groups.GetCurSel() >= 0);
    if (forbidden) Tell(ForbiddenCatalogCharacterMessage("名称には次の文字は使えません。"));
}

void CDlgCatalogSave::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (m_strName.IsEmpty()) {
        Tell("名称を入力してください。");
        return;
    }
    const int row = m_groups.GetCurSel();
    // The same conditions that enable OK are tested again, this time without a message.
    if (row < 0 || HasForbiddenCatalogCharacter(m_strName)) return;
    m_groups.GetLBText(row, m_strGroupName);
    m_strChosenFolder = m_groupFolders[std::size_t(m_groups.GetItemData(row))].Folder();
    EndDialog(IDOK);
}

void CDlgCatalogSave::OnNewGroup()
{
    CDlgCatalogGroupName ask(this);
    ask.TakeExistingGroups(m_groupFolders);
    if (ask.DoModal() != IDOK) return;
    // On failure the box and m_groupFolders stay as they were, still matching each other.
    if (!CreateFolder((m_strRootFolder + "/" + ask.m_strGroupName).c_str())) {
        Tell(FormatString("グループ「%s」を作成できませんでした。", ask.m_strGroupName.c_str()));
        return;
    }
    m_groupFolders = FillCatalogGroups(m_groups, m_strRootFolder);
    m_groups.SelectString(-1, ask.m_strGroupName.c_str());
    OnNameCheck();
}

CDlgCatalogGroupName::CDlgCatalogGroupName(CWnd* pParent) : CDialog(kGroupNameTemplate, pParent) {}

// Collects last folder names, not joined ones: "Wood-Oak" adds "Oak". A new group "Oak" is then
// refused although the existing one is nested.
void CDlgCatalogGroupName::TakeExistingGroups(const std::vector<CatalogGroup>& groups)
{
    for (const CatalogGroup& group : groups) m_existingNames.push_back(group.LeafName());
}

void CDlgCatalogGroupName::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 6041, m_strGroupName);
}

BOOL CDlgCatalogGroupName::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The name counts as empty until the first edit, when OnNameChange takes over the button.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    return TRUE;
}

void CDlgCatalogGroupName::OnNameChange()
{
    CString name;
    GetDlgItemText(6041, name);
    const bool forbidden = HasForbiddenCatalogCharacter(name);
    GetDlgItem(IDOK)->EnableWindow(!name.IsEmpty() && !forbidden);
    if (forbidden) Tell(ForbiddenCatalogCharacterMessage("グループ名には次の文字は使えません。"));
}

void CDlgCatalogGroupName::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (m_strGroupName.IsEmpty()) {
        Tell("グループ名を入力してください。");
        return;
    }
    // A name already taken keeps the dialog open without a message; the comparison is exact,
    // including case.
    if (std::find(m_existingNames.begin(), m_existingNames.end(), m_strGroupName) != m_existingNames.end()) return;
    EndDialog(IDOK);
}

// TRUE means the caller may go ahead: nothing exists at the path, or the user has agreed to
// overwrite it. The question appears just when something is there.
BOOL ConfirmItemOverwrite(const CString& path)
{
    std::error_code error;
    return !std::filesystem::exists(std::string(path), error) ||
           AfxMessageBox("すでに同じ名前のアイテムが存在します。\n上書きしますか？", MB_OKCANCEL) == IDOK;
}
