/*
 * Lets the user pick a picture by drive, folder and thumbnail. Every change of folder goes through
 * ChangeFolder, which sets m_folder and brings the drive box, the folder list and the sheet into
 * line with it. The mode and the starting file come from AppState(), which must be set before the
 * dialog is constructed and run. A choice ends up in the file box, and OnOK takes the path from
 * there.
 */
#include "ImagePicker.h"

#include "AppState.h"
#include "Controls.h"
#include "DisplayKinds.h"
#include "Drives.h"
#include "FileRoutines.h"
#include "SettingsFile.h"
#include "TwipsRect.h"

#include <unistd.h>

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kTab = kShown | WS_TABSTOP;
constexpr int kFormWidth = 9500;
constexpr int kFormHeight = 6870;
constexpr int kStatusHeight = 288;
constexpr int kButtonHeight = 375;

// Falls back to the root when getcwd fails, for example on a path longer than the buffer.
CString CurrentFolder()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? WithTrailingSlash(buffer) : CString("/");
}

}  // namespace

// The mode decides which kinds LoadThumbnails lists; 0 makes it leave the sheet empty.
unsigned PickerKinds(int mode)
{
    switch (mode) {
    case 0: return kPickBmp | kPickJpg | kPickGif | kPickPng;
    case 1: return kPickWjl | kPickBmp | kPickJpg | kPickGif | kPickPng;
    case 2: return kPickQdw | kPickBmp | kPickJpg | kPickGif | kPickPng;
    default: return 0;
    }
}

BEGIN_MESSAGE_MAP(CImagePicker, CDialog)
    ON_CBN_SELCHANGE(IDC_PICK_DRIVE, OnDriveChanged)
    ON_LBN_SELCHANGE(IDC_PICK_FOLDER, OnFolderChosen)
END_MESSAGE_MAP()

CImagePicker::CImagePicker(CWnd* owner)
{
    m_pParentWnd = owner;
    m_nRunId = IDD_TUMB;
    m_mode = AppState().DialogParameter;
}

BOOL CImagePicker::BuildWindow(CWnd* owner)
{
    if (!BuildShell(owner, kVistabookTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ Ｐゴシック", 9, FALSE))
        return FALSE;
    MoveWindow(TwipsRect(0, 0, kFormWidth, kFormHeight));
    // The list and the sheet end above the buttons and the status line: 6870 - 288 - 375 - 150 =
    // 6057.
    const int listBottom = kFormHeight - kStatusHeight - kButtonHeight - 150;
    // The right edge of the file box, 960 + 8315 = 9275, which the sheet shares.
    const int right = 960 + kFormWidth - 1185;
    AddControl(IDC_PICK_FILE, "EDIT", "", kTab | WS_BORDER | ES_AUTOHSCROLL, TwipsRect(960, 600, kFormWidth - 1185, 270));
    AddControl(UINT(-1), "STATIC", "プレゼンボードに配置する画像を選んでください。", kShown, TwipsRect(120, 120, 4095, 255));
    AddControl(UINT(-1), "STATIC", "ファイル名", kShown, TwipsRect(120, 645, 1095, 255));
    AddControl(IDC_PICK_DRIVE, "COMBOBOX", "", kTab | CBS_DROPDOWNLIST, TwipsRect(120, 960, 2415, 2000));
    AddControl(IDC_PICK_FOLDER, "LISTBOX", "", kTab | WS_BORDER, TwipsRect(120, 1320, 2415, listBottom - 1320));
    if (!m_sheet.Create(this, TwipsRect(2640, 960, right - 2640, listBottom - 960), IDC_PICK_SHEET)) return FALSE;
    AddControl(IDCANCEL, "BUTTON", "閉じる(&C)", kTab, TwipsRect(kFormWidth - 2400, listBottom + 75, 975, kButtonHeight));
    AddControl(IDOK, "BUTTON", "OK", kTab | BS_DEFPUSHBUTTON,
               TwipsRect(kFormWidth - 1320, listBottom + 75, 975, kButtonHeight));
    AddControl(IDC_PICK_STATUS, "STATIC", "", kShown | SS_SUNKEN,
               TwipsRect(0, kFormHeight - kStatusHeight, kFormWidth, kStatusHeight));
    return TRUE;
}

BOOL CImagePicker::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString size;
    // Each side is 1920 when its key is missing.
    m_sheet.SetThumbSize(ReadIniValue("Vistabook", "ThumbWidth", size) ? std::atoi(size.c_str()) : 1920,
                         ReadIniValue("Vistabook", "ThumbHeight", size) ? std::atoi(size.c_str()) : 1920);
    m_sheet.SetPitch(SheetPitch{200, 500}, false);
    m_sheet.OnSelected = [this](int index) { SetDlgItemText(IDC_PICK_FILE, m_sheet.GetThumb(index).path.c_str()); };
    // Opening a thumbnail fills the file box first, because OnOK reads the path from it.
    m_sheet.OnOpen = [this](int index) {
        SetDlgItemText(IDC_PICK_FILE, m_sheet.GetThumb(index).path.c_str());
        OnOK();
    };
    m_drives = ListDrives();
    auto* drives = static_cast<CComboBox*>(GetDlgItem(IDC_PICK_DRIVE));
    for (const CString& drive : m_drives) drives->AddString(drive.c_str());

    const VistabookState& state = AppState();
    CString start;
    // A file already chosen wins over the mode: "/a/b.jpg" opens "/a/" with the path in the file
    // box. Otherwise modes 1 and 2 start in the current project's folder and the others in the
    // user's stone catalogue.
    if (!state.CurrentFilePath.empty()) {
        start = state.CurrentFilePath.substr(0, state.CurrentFilePath.find_last_of('/') + 1);
        SetDlgItemText(IDC_PICK_FILE, state.CurrentFilePath.c_str());
    } else if (m_mode == 1 || m_mode == 2) {
        start = state.SearchRoot + state.CurrentProjectFolder + "/";
    } else {
        start = state.UserFolder + "LIBRARY/CATALOG/模様・色/石材/";
    }
    // A drive that reports a problem, or a folder that does not exist, sends the dialog to the
    // working folder instead.
    const bool usable = GetDriveStatusText(DriveOfPath(start, m_drives)).empty() && FolderExists(start);
    ChangeFolder(usable ? start : CurrentFolder());
    return TRUE;
}

void CImagePicker::ChangeFolder(const CString& folder)
{
    // The argument may be m_folder itself or an entry of m_folderPaths, which FillFolderList
    // clears. It is therefore read only here, and m_folder is used from then on.
    m_folder = WithTrailingSlash(folder);
    const CString drive = DriveOfPath(m_folder, m_drives);
    const auto found = std::find(m_drives.begin(), m_drives.end(), drive);
    // A drive that is not in the list gives -1, which leaves the box with no selection.
    static_cast<CComboBox*>(GetDlgItem(IDC_PICK_DRIVE))->SetCurSel(found == m_drives.end() ? -1 : int(found - m_drives.begin()));
    FillFolderList();
    LoadThumbnails();
}

// Fills the list and m_folderPaths together, one path a row, so that a row's index finds its
// folder. For "/home/data/" the rows are "/", "home" and "data", then the sub-folders of data,
// each level indented by two more spaces.
void CImagePicker::FillFolderList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_PICK_FOLDER));
    list->ResetContent();
    m_folderPaths.clear();
    // The path from the root down, each level indented, then the folder's own sub-folders.
    CString path = "/";
    int depth = 0;
    auto add = [&](const CString& shown, const CString& full) {
        list->AddString((CString(size_t(depth) * 2, ' ') + shown).c_str());
        m_folderPaths.push_back(full);
    };
    add("/", "/");
    size_t start = 1;
    // The walk relies on the trailing slash that ChangeFolder adds. Without it the last find would
    // give npos, and start would wrap round to 0 and never reach the end.
    while (start < m_folder.size()) {
        const size_t slash = m_folder.find('/', start);
        const CString name = m_folder.substr(start, slash - start);
        path += name + "/";
        ++depth;
        add(name, path);
        start = slash + 1;
    }
    // Selects the shown folder itself, the last row so far; this must come before the sub-folders
    // are added.
    list->SetCurSel(int(m_folderPaths.size()) - 1);
    ++depth;
    for (const CString& name : ListSubFolders(m_folder)) add(name, m_folder + name + "/");
}

void CImagePicker::LoadThumbnails()
{
    // A call that arrives during a fill does nothing. The flag is cleared only at the end, so a
    // return added in between would block every later fill.
    if (m_filling) return;
    m_filling = true;
    SetDlgItemText(IDC_PICK_STATUS, "処理中...");
    m_sheet.Clear();
    const unsigned kinds = PickerKinds(m_mode);
    if (kinds != 0) {
        const DisplayKinds none;
        for (const CString& file : ListFolderFiles(m_folder)) {
            // The check works on a copy; the path and the caption use the name as listed.
            CString upper = file;
            if (IsFileShown(kinds, m_folder, upper, none)) m_sheet.AddFile(m_folder + file, file);
        }
    }
    m_sheet.Arrange();
    SetDlgItemText(IDC_PICK_STATUS, "");
    m_filling = false;
}

void CImagePicker::OnDriveChanged()
{
    const int index = static_cast<CComboBox*>(GetDlgItem(IDC_PICK_DRIVE))->GetCurSel();
    if (index < 0 || index >= int(m_drives.size())) return;
    const CString message = GetDriveStatusText(m_drives[size_t(index)]);
    if (!message.empty()) {
        VistabookMessage(message.c_str(), MB_ICONINFORMATION | MB_OK);
        // Shows the old folder again, which also puts the drive box back to its drive.
        ChangeFolder(m_folder);
        return;
    }
    ChangeFolder(m_drives[size_t(index)]);
}

void CImagePicker::OnFolderChosen()
{
    const int index = static_cast<CListBox*>(GetDlgItem(IDC_PICK_FOLDER))->GetCurSel();
    // Choosing the row of the folder already shown does not load it again.
    if (index < 0 || index >= int(m_folderPaths.size()) || m_folderPaths[size_t(index)] == m_folder) return;
    ChangeFolder(m_folderPaths[size_t(index)]);
}

void CImagePicker::OnOK()
{
    CString path;
    GetDlgItemText(IDC_PICK_FILE, path);
    // The text of the box is taken as it stands, typed or set by the sheet. OnCancel leaves
    // CurrentFilePath as it was.
    AppState().CurrentFilePath = path;
    EndDialog(IDOK);
}

void CImagePicker::OnCancel()
{
    EndDialog(IDCANCEL);
}
