/*
 * Lets the user browse folders of .str templates as thumbnails and open or delete one.
 * OnInitDialog sets up the list and the description box. After that a folder change goes through
 * GoTo, which checks the folder, stores it in m_strFolder and has Fill rebuild the list. The item
 * data tells subfolders from templates, and the item's title is the link back to the file:
 * opening, deleting and describing join m_strFolder, the title and ".str". This needs m_strFolder
 * to end with "/" at all times.
 */
#include "panels/DlgTemplateManager.h"

#include "shell/DlgSelFolder.h"
#include "shell/FilePreviews.h"
#include "FolderEntries.h"
#include "Gdi.h"
#include "MessageService.h"
#include "ResourceIds.h"
#include "SpecialFolders.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>
#include <vector>

namespace {

constexpr UINT kTemplate = 1633;
constexpr int kFolderName = 4001;
constexpr int kDescriptionPlace = 4002;
constexpr int kDescription = 4101;
constexpr int kChooseFolder = 4201;
constexpr int kUp = 4202;
constexpr int kTemplateFolder = 4203;
constexpr int kDataFolder = 4204;
constexpr int kDocuments = 4205;
constexpr int kDesktop = 4206;
constexpr int kDelete = 4207;
constexpr int kList = 4601;
constexpr int kThumbnail = 128;
constexpr UINT kFolderPicture = 12210;
// Stored as item data by Fill; OnOK, OnDelete and ShowDescription decide by it whether the title
// names a folder or a template.
constexpr DWORD_PTR kSubfolder = 0;
constexpr DWORD_PTR kTemplateItem = 1;
// Pixels of this colour turn transparent when a picture is added to the masked image list.
constexpr COLORREF kMask = RGB(255, 0, 255);

namespace fs = std::filesystem;

CString WithSlash(CString folder)
{
    // An empty folder becomes "/", so a dialog opened without a folder starts at the root.
    if (folder.IsEmpty() || folder.back() != '/') folder += "/";
    return folder;
}

bool IsFolder(const CString& path)
{
    std::error_code error;
    // With the error code, a path that cannot be examined gives false instead of throwing.
    return !path.IsEmpty() && fs::is_directory(fs::path(path.c_str()), error);
}

// The last component of a folder path that ends with "/"; "/" for the root.
CString LastName(const CString& folder)
{
    // For "/a/b/" the parent path is "/a/b" and its file name "b"; without the final slash the
    // result would be "a".
    const fs::path path(folder.c_str());
    const std::string name = path.parent_path().filename().string();
    return name.empty() ? CString("/") : CString(name);
}

// A picture of the resource library at side × side (nearest pixels), as the thumbnails' image list takes it.
BOOL LoadThumbnail(UINT id, CBitmap& thumbnail)
{
    CBitmap picture;
    BITMAP info{};
    // An empty picture is refused here because the scaling below reads at least one pixel.
    if (!picture.LoadBitmap(id) || !picture.GetBitmap(&info) || info.bmWidth < 1 || info.bmHeight < 1) return FALSE;
    std::vector<DWORD> pixels(std::size_t(info.bmWidth) * std::size_t(info.bmHeight));
    picture.GetBitmapBits(DWORD(pixels.size() * 4), pixels.data());
    std::vector<DWORD> scaled(std::size_t(kThumbnail) * kThumbnail);
    // The source row is worked out in whole numbers before it is multiplied by the width: in a
    // picture 256 × 256, y = 3 gives row 3 * 256 / 128 = 6, which starts at pixel 1536. As y and x
    // stay below 128, the row and column stay inside the picture.
    for (int y = 0; y < kThumbnail; ++y)
        for (int x = 0; x < kThumbnail; ++x)
            scaled[std::size_t(y * kThumbnail + x)] =
                pixels[std::size_t(y * info.bmHeight / kThumbnail * info.bmWidth + x * info.bmWidth / kThumbnail)];
    return thumbnail.CreateBitmap(kThumbnail, kThumbnail, 1, 32, scaled.data());
}

}  // namespace

BEGIN_MESSAGE_MAP(CTemplateManagerDlg, CDialog)
    ON_BN_CLICKED(kChooseFolder, OnChooseFolder)
    ON_BN_CLICKED(kUp, OnUp)
    ON_BN_CLICKED(kTemplateFolder, OnTemplateFolder)
    ON_BN_CLICKED(kDataFolder, OnDataFolder)
    ON_BN_CLICKED(kDocuments, OnDocuments)
    ON_BN_CLICKED(kDesktop, OnDesktop)
    ON_BN_CLICKED(kDelete, OnDelete)
    ON_NOTIFY(LVN_ITEMCHANGED, kList, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, kList, OnDoubleClick)
END_MESSAGE_MAP()

CTemplateManagerDlg::CTemplateManagerDlg(CWnd* pParent) : CDialog(kTemplate, pParent) {}

BOOL CTemplateManagerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pList = dynamic_cast<CListCtrl*>(GetDlgItem(kList));
    RECT place{};
    // The description box takes the place of a placeholder control. GetWindowRect gives screen
    // coordinates, while a child window is placed in its parent's client coordinates.
    if (CWnd* frame = GetDlgItem(kDescriptionPlace)) {
        frame->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    AfxCreateControl(m_description, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_READONLY,
                     place, this, kDescription);
    // The slash must be there before Fill, which appends the entry names directly to the folder.
    m_strFolder = WithSlash(m_strFolder);
    Fill();
    SetDlgItemText(kFolderName, LastName(m_strFolder).c_str());
    return TRUE;
}

void CTemplateManagerDlg::Fill()
{
    if (!m_pList) return;
    // Images and items are rebuilt together, since each item refers to its picture by its index in
    // this list.
    m_images.DeleteImageList();
    m_images.Create(kThumbnail, kThumbnail, ILC_COLOR24 | ILC_MASK, 0, 8);
    m_pList->SetImageList(&m_images, LVSIL_NORMAL);
    m_pList->DeleteAllItems();
    // A folder that no longer exists leaves an empty list with OK and Delete disabled.
    if (!IsFolder(m_strFolder)) return UpdateButtons();

    // The folder's entries in name order: its subfolders first, then its templates.
    std::vector<std::string> folders, templates;
    // The extension is compared without regard to case. Subfolders keep their bare name, templates
    // their full path, which the companion and picture lookups below take.
    for (const FolderEntry& entry : ListFolder(m_strFolder.c_str())) {
        if (entry.folder) folders.push_back(entry.name);
        else if (strcasecmp(fs::path(entry.name.c_str()).extension().string().c_str(), ".str") == 0)
            templates.push_back(m_strFolder + entry.name);
    }

    // Appends one item at the end, so the list keeps the order of the calls. The image list copies
    // the bitmap, which lets one folder picture serve for all subfolders.
    const auto add = [this](const CString& title, CBitmap& picture, DWORD_PTR kind) {
        const int image = m_images.Add(&picture, kMask);
        const int item = m_pList->InsertItem(m_pList->GetItemCount(), title.c_str(), image);
        m_pList->SetItemData(item, kind);
    };
    CBitmap folderPicture;
    if (!folders.empty()) LoadThumbnail(kFolderPicture, folderPicture);
    for (const std::string& name : folders) add(name, folderPicture, kSubfolder);
    for (const std::string& path : templates) {
        // Unless m_bShowAll is set, a template that has a .wjp companion is left out.
        if (!m_bShowAll && !FindCompanionFile(path.c_str(), ".wjp").IsEmpty()) continue;
        CBitmap picture;
        if (!LoadTemplatePicture(path.c_str(), kThumbnail, picture)) LoadThumbnail(IDB_NO_PREVIEW, picture);
        // The title is the stem, "Ring" for "/a/Ring.str"; the methods that need the file put
        // ".str" back.
        add(fs::path(path).stem().string(), picture, kTemplateItem);
    }
    UpdateButtons();
}

int CTemplateManagerDlg::Selected() const
{
    // Starting from -1 includes the first item in the search; -1 as the result means that nothing
    // is selected or there is no list.
    return m_pList ? m_pList->GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CTemplateManagerDlg::UpdateButtons()
{
    const BOOL selected = Selected() >= 0;
    for (int id : {IDOK, kDelete})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(selected);
}

void CTemplateManagerDlg::ShowDescription()
{
    CString text;
    const int item = Selected();
    // With no selection or a subfolder the text stays empty, which clears the former description.
    if (item >= 0 && m_pList->GetItemData(item) == kTemplateItem)
        ReadTemplateDescription((m_strFolder + m_pList->GetItemText(item, 0) + ".str").c_str(), text);
    m_description.SetWindowText(text.c_str());
}

// Moves to a folder, or stays in the present one if the new one is empty or not a directory. A
// shownName replaces the path's last component as the displayed name.
void CTemplateManagerDlg::GoTo(const CString& folder, const char* shownName)
{
    if (IsFolder(folder)) {
        m_strFolder = WithSlash(folder);
        Fill();
        SetDlgItemText(kFolderName, shownName ? shownName : LastName(m_strFolder).c_str());
        m_description.SetWindowText("");
    }
    UpdateButtons();
}

void CTemplateManagerDlg::OnChooseFolder()
{
    // The folder dialog gets a copy, so leaving it without OK keeps the present folder.
    CString folder = m_strFolder;
    if (CDlgSelFolder("フォルダを選択してください", this).DoModalWith(folder) == IDOK) GoTo(folder);
}

void CTemplateManagerDlg::OnUp()
{
    // The root has no parent: going up from it changes nothing.
    if (m_strFolder == "/") return UpdateButtons();
    // The slash has to go first: the parent path of "/a/b/" is "/a/b", that of "/a/b" is "/a".
    CString below = m_strFolder;
    below.pop_back();
    GoTo(WithSlash(fs::path(below.c_str()).parent_path().string()));
}

void CTemplateManagerDlg::OnTemplateFolder()
{
    GoTo(g_cSystemSettings.m_strStoneTemplateFolder);
}

void CTemplateManagerDlg::OnDataFolder()
{
    GoTo(g_cSystemSettings.m_strDataFolder);
}

void CTemplateManagerDlg::OnDocuments()
{
    GoTo(AfxGetSpecialFolderPath(CSIDL_PERSONAL), "マイ ドキュメント");
}

void CTemplateManagerDlg::OnDesktop()
{
    GoTo(AfxGetSpecialFolderPath(CSIDL_DESKTOPDIRECTORY), "デスクトップ");
}

void CTemplateManagerDlg::OnDelete()
{
    const int item = Selected();
    // Subfolders are never deleted from here.
    if (item < 0 || m_pList->GetItemData(item) != kTemplateItem) return;
    const CString name = m_pList->GetItemText(item, 0);
    const CString question = "テンプレート：\n\n" + name + "\n\nを削除します。よろしいですか？";
    if (ShowMessageBox(question.c_str(), nullptr, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    const CString path = m_strFolder + name + ".str";
    // The template goes together with its companion files. Missing ones are skipped, and a failed
    // removal does not stop the others; Fill then reads the folder again and shows what is left.
    for (const char* extension : {".str", ".wjl", ".wjp", ".bmp", ".txt"}) {
        const CString file = FindCompanionFile(path.c_str(), extension);
        std::error_code ignored;
        if (!file.IsEmpty()) fs::remove(fs::path(file.c_str()), ignored);
    }
    Fill();
    m_description.SetWindowText("");
}

void CTemplateManagerDlg::OnOK()
{
    const int item = Selected();
    if (item < 0) return;
    const CString name = m_pList->GetItemText(item, 0);
    // OK on a subfolder enters it and keeps the dialog open.
    if (m_pList->GetItemData(item) == kSubfolder) return GoTo(m_strFolder + name + "/");
    // The result must be stored before the base class ends the dialog.
    m_strTemplate = FindCompanionFile((m_strFolder + name + ".str").c_str(), ".str");
    CDialog::OnOK();
}

void CTemplateManagerDlg::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    // The notification comes for items losing the selection as well as gaining it, so both calls
    // work from the present selection.
    ShowDescription();
    UpdateButtons();
    *pResult = 0;
}

void CTemplateManagerDlg::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    // A double click beside the items also arrives here, possibly with nothing selected.
    if (Selected() >= 0) OnOK();
    *pResult = 0;
}
