/*
 * Runs the shell's folder dialog with the current SearchRoot preselected and turns the choice into
 * a path.
 */
#include "BrowseProjectFolder.h"

#include "AppState.h"
#include "FolderDialog.h"
#include "Wnd.h"

namespace {

int PreselectRoot(HWND window, UINT message, LPARAM, LPARAM data)
{
    // The selection can be set only once the dialog's window exists; TRUE says that data is a path
    // string.
    if (message == BFFM_INITIALIZED)
        CWnd::FromHandle(window)->SendMessage(BFFM_SETSELECTION, TRUE, data);
    return 0;
}

}  // namespace

CString BrowseProjectFolder(HWND owner)
{
    const CString root = AppState().SearchRoot;
    BROWSEINFO info;
    info.hwndOwner = owner;
    info.lpszTitle = "Kiravelの物件フォルダを選択してください。";
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN;
    info.lpfn = PreselectRoot;
    // The callback reads this pointer, so root must live until the dialog returns.
    info.lParam = reinterpret_cast<LPARAM>(root.c_str());
    LPITEMIDLIST chosen = SHBrowseForFolder(&info);
    if (!chosen) return {};
    char path[MAX_PATH] = {};
    const BOOL named = SHGetPathFromIDList(chosen, path);
    CoTaskMemFree(chosen);
    return named ? CString(path) : CString();
}
