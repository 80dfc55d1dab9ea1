// The dialogs through which a settings page stores a property in the render catalogue:
// CDlgCatalogSave (template 1408) asks for the group and the name, CDlgCatalogGroupName (template
// 1409) for the name of a new group. They only choose; the caller writes the item and its picture
// into the chosen folder. Names may not hold any of \ / : , ; * ? " < > |.
#pragma once

#include "LwRender/settings/CatalogFolders.h"
#include "Controls.h"
#include "Dialog.h"

#include <vector>

// Whether the name holds one of the eleven characters a catalogue name may not hold.
bool HasForbiddenCatalogCharacter(const CString& name);
// The message that names them, after the lead text.
CString ForbiddenCatalogCharacterMessage(const char* lead);
// The kind folder's groups into the combo box, each entry's data its index in the answer.
std::vector<CatalogGroup> FillCatalogGroups(CComboBox& combo, const CString& rootFolder);

class CDlgCatalogSave : public CDialog {
public:
    explicit CDlgCatalogSave(CWnd* pParent = nullptr);

    // Set by the caller: the item's name, the kind folder (without a trailing separator), the group
    // to preselect (a prefix of its name); fixed group keeps the group and makes none.
    CString m_strName;
    CString m_strRootFolder;
    CString m_strGroupName;
    int m_bFixedGroup = 0;
    // After OK: the chosen group's folder, without a trailing separator.
    CString m_strChosenFolder;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnNameCheck();
    void OnNewGroup();

    CComboBox m_groups;
    std::vector<CatalogGroup> m_groupFolders;

    DECLARE_MESSAGE_MAP()
};

class CDlgCatalogGroupName : public CDialog {
public:
    explicit CDlgCatalogGroupName(CWnd* pParent = nullptr);

    CString m_strGroupName;
    // Filled by the caller: the names the new group may not take.
    std::vector<CString> m_existingNames;
    // The leaf names of the groups as the names taken.
    void TakeExistingGroups(const std::vector<CatalogGroup>& groups);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnNameChange();

    DECLARE_MESSAGE_MAP()
};

// TRUE when no item is at the path, or the user agrees to write over it
// ("すでに同じ名前のアイテムが存在します。\n上書きしますか？").
BOOL ConfirmItemOverwrite(const CString& path);
