#include "shell/DlgSelFolder.h"

#include "Dialog.h"
#include "FolderDialog.h"
#include "Helper.h"
#include "Resources.h"
#include "shell/SystemSettings.h"

namespace {

// Selects the start folder once the browser is made: drive and folder, the folder's trailing
// separator removed unless it is the root.
int SelectStartFolder(HWND window, UINT message, LPARAM, LPARAM data)
{
    if (message != BFFM_INITIALIZED || !data) return 0;
    CString drive;
    CString folder;
    SplitPath(reinterpret_cast<const char*>(data), &drive, &folder, nullptr, nullptr);
    if (folder.GetLength() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    const CString start = drive + folder;
    SendMessage(window, BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(start.c_str()));
    return 0;
}

}  // namespace

CDlgSelFolder::CDlgSelFolder(UINT titleId, CWnd* pParent) : m_pParent(pParent)
{
    AfxLoadString(titleId, m_strTitle);
}

CDlgSelFolder::CDlgSelFolder(const char* title, CWnd* pParent) : m_strTitle(title ? title : ""), m_pParent(pParent) {}

int CDlgSelFolder::DoModalWith(CString& path)
{
    CString start = path.IsEmpty() ? g_cSystemSettings.m_strUserFolder : path;
    if (!start.IsEmpty() && start.back() != '/' && start.back() != '\\') start += "/";
    BROWSEINFO info;
    info.hwndOwner = m_pParent ? m_pParent->m_hWnd : nullptr;
    info.lpszTitle = m_strTitle.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = SelectStartFolder;
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    if (BrowseForFolderPath(info, m_strPath) != IDOK) return IDCANCEL;
    path = m_strPath;
    return IDOK;
}
