// CDlgSelFolder: the folder browser of the shell with a title, started at a given folder (the
// system's base folder when none is given). The chosen folder comes back ending with a separator.
#pragma once

#include "AfxString.h"
#include "Wnd.h"

class CDlgSelFolder {
public:
    CDlgSelFolder(UINT titleId, CWnd* pParent = nullptr);
    CDlgSelFolder(const char* title, CWnd* pParent = nullptr);

    // IDOK with path replaced by the chosen folder, or IDCANCEL.
    int DoModalWith(CString& path);

    CString m_strTitle;
    CString m_strPath;
    CWnd* m_pParent;
};
