// CCatalogRegisterDialog (template 1533): what registering a new picture item in a render catalogue
// needs: its name (edit 8220), its picture (edit 8221, chosen with button 8222) and the group folder
// it goes into (combo 6039 of the leaf folders below the root; button 6040 makes a new group). OK
// needs a name free of \ / : , ; * ? " < > |, a picture path free of , ; * ? " < > | that names
// something that exists, and a group; a name the renderer's tree types already use is refused. After
// OK the caller reads the name, picture, group and the group's own folder. Button 8122, shown on request,
// draws the picture from engraved text (CDlgEngraveText) on the caller's settings and saves it where the
// user chooses.
#pragma once

#include "LwRender/settings/CatalogFolders.h"
#include "Controls.h"
#include "Dialog.h"

#include <vector>

struct EngraveTextSettings;

class CCatalogRegisterDialog : public CDialog {
public:
    explicit CCatalogRegisterDialog(CWnd* pParent = nullptr);

    CString m_strTitle;        // the caption; empty keeps the template's
    CString m_strRootFolder;   // the kind folder, without a trailing separator
    CString m_strName;
    CString m_strImagePath;
    CString m_strGroup;
    // After OK: the chosen group's folder, without a trailing separator.
    CString m_strResultFolder;
    int m_bShowTextButton = 0;
    // What button 8122 starts from; it takes back the panel's values after the panel's OK.
    EngraveTextSettings* m_pTextSettings = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnNameChange();
    void OnImageChange();
    void OnGroupChange();
    void OnChooseImage();
    void OnNewGroup();
    void OnTextImage();

    void UpdateOkButton();

    CComboBox m_groups;
    std::vector<CatalogGroup> m_leafFolders;

    DECLARE_MESSAGE_MAP()
};
