/*
 * Asks for the name, group and picture of an item to register in the catalogue. The handlers copy
 * control contents into members, and UpdateOkButton judges those members to enable OK. Filling the
 * group box also yields m_leafFolders, which the rows point into through their item data. OnOK
 * checks the entries once more and leaves the chosen folder in m_strResultFolder; the storing
 * itself is not done here.
 */
#include "LwRender/settings/CatalogRegisterDialog.h"

#include "CatalogSaveDialog.h"
#include "DataExchange.h"
#include "panels/DlgEngraveText.h"
#include "FileDialog.h"
#include "FolderEntries.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"
#include "LwRender/settings/SealImageFiles.h"

#include "lw/li.h"

#include <filesystem>

BEGIN_MESSAGE_MAP(CCatalogRegisterDialog, CDialog)
    ON_EN_CHANGE(8220, OnNameChange)
    ON_EN_CHANGE(8221, OnImageChange)
    ON_CBN_SELCHANGE(6039, OnGroupChange)
    ON_BN_CLICKED(8222, OnChooseImage)
    ON_BN_CLICKED(6040, OnNewGroup)
    ON_BN_CLICKED(8122, OnTextImage)
END_MESSAGE_MAP()

namespace {

constexpr UINT kTemplate = 1533;
// A picture path may hold the separators of paths, "/" too, but none of the rest.
constexpr const char* kImageForbidden = ",;*?\"<>|";

void Tell(const CString& text)
{
    AfxMessageBox(text.c_str(), MB_OK);
}

// The name is one of the tree types the renderer has registered.
bool IsTreeTypeName(const CString& name)
{
    int32_t count = 0;
    const char* const* types = LiSimpleTreeGetTypes(&count);
    // The null test covers a renderer that returns no list at all.
    for (int32_t index = 0; types && index < count; ++index)
        if (name == types[index]) return true;
    return false;
}

}  // namespace

CCatalogRegisterDialog::CCatalogRegisterDialog(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CCatalogRegisterDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 6039, m_groups);
    DDX_Text(pDX, 8220, m_strName);
    DDX_Text(pDX, 8221, m_strImagePath);
}

BOOL CCatalogRegisterDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle.c_str());
    // The box and m_leafFolders have to be refilled together, because each row's item data is an
    // index into this vector.
    m_leafFolders = FillCatalogGroups(m_groups, m_strRootFolder);
    if (m_groups.GetCount() > 0) {
        m_groups.SetCurSel(0);
        m_groups.GetLBText(0, m_strGroup);
    }
    GetDlgItem(8122)->ShowWindow(m_bShowTextButton ? SW_SHOW : SW_HIDE);
    UpdateOkButton();
    return TRUE;
}

// Looks at the members, not the controls, so a handler has to store its change before calling
// this. OK needs an existing picture path, a name and a group.
void CCatalogRegisterDialog::UpdateOkButton()
{
    const bool image = !m_strImagePath.IsEmpty() && m_strImagePath.find_first_of(kImageForbidden) == std::string::npos &&
                       PathLeadsToEntry(m_strImagePath.c_str());
    const bool name = !m_strName.IsEmpty() && !HasForbiddenCatalogCharacter(m_strName);
    GetDlgItem(IDOK)->EnableWindow(image && name && !m_strGroup.IsEmpty());
}

void CCatalogRegisterDialog::OnNameChange()
{
    GetDlgItemText(8220, m_strName);
    // An empty name gives no message; it just keeps OK disabled.
    if (!m_strName.IsEmpty() && HasForbiddenCatalogCharacter(m_strName))
        Tell(ForbiddenCatalogCharacterMessage("名称には次の文字は使えません。"));
    UpdateOkButton();
}

void CCatalogRegisterDialog::OnImageChange()
{
    GetDlgItemText(8221, m_strImagePath);
    UpdateOkButton();
}

void CCatalogRegisterDialog::OnGroupChange()
{
    // Reads the name again, so a forbidden character is reported on a change of group too.
    OnNameChange();
    const int row = m_groups.GetCurSel();
    if (row >= 0) m_groups.GetLBText(row, m_strGroup);
    UpdateOkButton();
}

void CCatalogRegisterDialog::OnChooseImage()
{
    // Every kind the renderer reads as a texture first.
    CFileDialog dialog(TRUE, "bmp", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "画像ファイル(*.bmp;*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.lwi)|*.bmp;*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.lwi|"
                       "ビットマップファイル(*.bmp;*.lwi)|*.bmp; *.lwi|全てのファイル(*.*)|*.*||",
                       this);
    // Opens in the current picture's folder, or in the catalogue's default picture folder while no
    // picture is chosen.
    const CString start = m_strImagePath.IsEmpty() ? JoinPath(g_strDataFolder, "シール")
                                                   : std::filesystem::path(std::string(m_strImagePath)).parent_path().string().c_str();
    // The structure keeps just a pointer, so start has to live until DoModal returns.
    dialog.m_ofn.lpstrInitialDir = start;
    if (dialog.DoModal() == IDOK) {
        const CString path = dialog.GetPathName();
        if (path.IsEmpty()) {
            Tell("Bmpファイルを指定してください");
        } else {
            m_strImagePath = path;
            SetDlgItemText(8221, path.c_str());
        }
    }
    UpdateOkButton();
}

void CCatalogRegisterDialog::OnNewGroup()
{
    CDlgCatalogGroupName ask(this);
    // Handed over before DoModal, since the name dialog checks for duplicates when OK is pressed.
    ask.TakeExistingGroups(m_leafFolders);
    if (ask.DoModal() != IDOK) return;
    // A new folder has no subfolders and therefore counts as a group in the refill below.
    // m_strGroup changes just when the box finds a row for the name.
    CreateFolder((m_strRootFolder + "/" + ask.m_strGroupName).c_str());
    m_leafFolders = FillCatalogGroups(m_groups, m_strRootFolder);
    if (m_groups.SelectString(-1, ask.m_strGroupName.c_str()) >= 0) m_strGroup = ask.m_strGroupName;
    UpdateOkButton();
}

void CCatalogRegisterDialog::OnOK()
{
    // Brings the typed name and path into the members before they are tested.
    if (!UpdateData(TRUE)) return;
    if (m_strImagePath.IsEmpty()) {
        Tell("Bmpファイルを指定してください");
        return;
    }
    // Refuses a name the renderer already has as a tree type; the dialog stays open for another.
    if (IsTreeTypeName(m_strName)) {
        Tell(FormatString("%s: 名前が既に使用されています", m_strName.c_str()));
        return;
    }
    // The row is merely a position in the box; its item data gives the index into m_leafFolders.
    const int row = m_groups.GetCurSel();
    if (row < 0) return;
    // The leaf's own folder: a nested group's name joins its folders with "-", its path does not.
    m_strResultFolder = m_leafFolders[std::size_t(m_groups.GetItemData(row))].Folder();
    EndDialog(IDOK);
}

void CCatalogRegisterDialog::OnTextImage()
{
    // Without settings to start from, the button does nothing.
    if (!m_pTextSettings) return;
    CDlgEngraveText panel(this);
    panel.TakeSettings(*m_pTextSettings);
    if (panel.DoModal() == IDOK) {
        CString path, title;
        if (SaveEngravedTextPicture(this, panel, m_strImagePath, path, title)) {
            m_strImagePath = path;
            SetDlgItemText(8221, path.c_str());
        }
        // Settings go back after OK even when no picture was saved; cancelling the panel leaves
        // them as they were.
        panel.GiveSettings(*m_pTextSettings);
    }
    UpdateOkButton();
}
