/*
 * Wraps the shell's folder browser: it prepares the start folder and the optional root, runs the
 * browser and hands back the choice only on OK.
 */
#include "SelFolderDialog.h"

#include "FolderDialog.h"
#include "Wnd.h"

namespace shelfbook {

namespace {

int SelectStartFolder(HWND window, UINT message, LPARAM, LPARAM data)
{
    if (message == BFFM_INITIALIZED && data) SendMessage(window, BFFM_SETSELECTION, TRUE, data);
    return 0;
}

}  // namespace

CDlgSelFolder::CDlgSelFolder(const char* title, CWnd* pParent) : m_strTitle(title ? title : ""), m_pParent(pParent) {}

int CDlgSelFolder::SelectFolder(CString& folder)
{
    // The callback gets the address of this text, so it must outlive the browser call. "/parts/"
    // becomes "/parts", while a lone "/" stays.
    CString start = folder;
    while (start.GetLength() > 1 && (start.back() == '/' || start.back() == '\\')) start.pop_back();
    BROWSEINFO info;
    info.hwndOwner = m_pParent ? m_pParent->m_hWnd : nullptr;
    info.pidlRoot = m_strRootFolder.IsEmpty() ? nullptr : ILCreateFromPath(m_strRootFolder.c_str());
    info.lpszTitle = m_strTitle.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = SelectStartFolder;
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    const int result = BrowseForFolderPath(info, m_strFolder);
    // Freed before the result is checked, so that cancelling releases it too.
    CoTaskMemFree(info.pidlRoot);
    if (result != IDOK) return IDCANCEL;
    folder = m_strFolder;
    return IDOK;
}

}  // namespace shelfbook
