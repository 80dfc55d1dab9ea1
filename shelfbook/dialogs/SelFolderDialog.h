// The catalogue's folder browser: the shell's browser with a title, started at a given folder and, when
// m_strRootFolder is set, choosing only that folder or one below it. In the library's namespace: the main
// program has a browser of the same name.
#pragma once

#include "AfxString.h"

class CWnd;

namespace shelfbook {

class CDlgSelFolder {
public:
    explicit CDlgSelFolder(const char* title, CWnd* pParent = nullptr);

    // Starts at folder; IDOK with the chosen folder in folder, ending with a separator, or IDCANCEL.
    int SelectFolder(CString& folder);

    CString m_strRootFolder;
    CString m_strFolder;   // the folder chosen last

private:
    CString m_strTitle;
    CWnd* m_pParent;
};

}  // namespace shelfbook
