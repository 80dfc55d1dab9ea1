#include "ImageFileChoice.h"

#include "Dialog.h"
#include "shell/FileDialogEx.h"
#include "shell/FileKinds.h"
#include "FolderEntries.h"
#include "Helper.h"

#include <filesystem>

namespace {

constexpr int kImageFolderKind = 13;
constexpr int kBitmapFilter = 12;
constexpr int kJpegFilter = 14;

CString ExtensionOf(const CString& path)
{
    const std::string ext = std::filesystem::path(std::string(path)).extension().string();
    return CString(ext.empty() ? "" : ext.substr(1));
}

}  // namespace

BOOL ChooseImageFile(CDialog* panel, int boxId, const CString& currentFile, CString& chosen, CString& title)
{
    namespace fs = std::filesystem;
    CString filter;
    GetFileKindFilterText(kBitmapFilter, filter);
    GetFileKindFilterText(kJpegFilter, filter);
    filter += "|";
    CString current = currentFile;
    CString ext = current.IsEmpty() ? CString() : ExtensionOf(current);
    CString typed;
    panel->GetDlgItemText(boxId, typed);
    CString folder;
    if (!typed.IsEmpty()) {
        if (PathLeadsToEntry(typed.c_str())) {
            current = typed;
            ext = ExtensionOf(typed);
        } else {
            current.Empty();
            ext.Empty();
        }
        folder = fs::path(std::string(typed)).parent_path().string().c_str();
    }
    if (!folder.IsEmpty() && fs::is_directory(std::string(folder))) {
        // A file in another folder than the typed one is not offered.
        if (!current.IsEmpty() && fs::path(std::string(current)).parent_path() != fs::path(std::string(folder))) {
            current.Empty();
            ext.Empty();
        }
    } else {
        SetCurrentFolderOfKind(kImageFolderKind);
        folder = GetFolderOfKind(kImageFolderKind);
        if (!PathLeadsToEntry(folder.c_str())) {
            folder.Empty();
            current.Empty();
            ext.Empty();
        }
    }
    const CString name = current.IsEmpty() ? CString() : CString(fs::path(std::string(current)).filename().string());
    CFileDialogEx dialog(TRUE, nullptr, name.c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter.c_str(), panel);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (ext.CompareNoCase("jpg") == 0) dialog.m_ofn.nFilterIndex = 2;
    if (dialog.DoModal() != IDOK) return FALSE;
    chosen = dialog.GetPathName();
    title = dialog.GetFileTitle();
    SetFolderOfKind(kImageFolderKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    return TRUE;
}
