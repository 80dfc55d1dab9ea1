/*
 * Settles the start folder, the offered file name and the extension that preselects a filter
 * before the dialog opens. Text in the box outranks the current file, and where the current file
 * is dropped its extension is cleared too, so no filter is preselected for a file that is not
 * offered.
 */
#include "ImageFileChoice.h"

#include "Dialog.h"
#include "shell/FileDialogEx.h"
#include "shell/FileKinds.h"
#include "FolderEntries.h"
#include "Helper.h"

#include <filesystem>
#include <iterator>

namespace {

constexpr int kImageFolderKind = 13;
// The filters in the dialog's order, each with the extensions it preselects.
struct PictureFilter {
    int kind;
    const char* extensions[2];
};
// This order gives both the filter text and the filter index, so the two stay in step when a row
// moves.
constexpr PictureFilter kPictureFilters[] = {
    {12, {"bmp", nullptr}}, {14, {"jpg", "jpeg"}}, {13, {"tif", "tiff"}}, {15, {"png", nullptr}}};

CString ExtensionOf(const CString& path)
{
    // extension() includes the dot, which substr drops: "a.JPG" gives "JPG".
    const std::string ext = std::filesystem::path(std::string(path)).extension().string();
    return CString(ext.empty() ? "" : ext.substr(1));
}

}  // namespace

BOOL ChooseImageFile(CDialog* panel, int boxId, const CString& currentFile, CString& chosen, CString& title)
{
    namespace fs = std::filesystem;
    CString filter;
    for (const PictureFilter& kind : kPictureFilters) GetFileKindFilterText(kind.kind, filter);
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
        // The folder is taken even when the typed file does not exist. A bare file name has no
        // parent path and so falls through to the remembered folder.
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
    // nFilterIndex counts from 1: "JPEG" matches the second row and gives 2. An extension outside
    // the table leaves the index alone.
    for (std::size_t index = 0; index < std::size(kPictureFilters); ++index)
        for (const char* extension : kPictureFilters[index].extensions)
            if (extension && ext.CompareNoCase(extension) == 0) dialog.m_ofn.nFilterIndex = DWORD(index + 1);
    // Cancel leaves `chosen` and `title` untouched and remembers no folder.
    if (dialog.DoModal() != IDOK) return FALSE;
    chosen = dialog.GetPathName();
    title = dialog.GetFileTitle();
    SetFolderOfKind(kImageFolderKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    return TRUE;
}
