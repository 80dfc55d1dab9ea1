// CRecentFileList: the recent-file list, kept newest first in a profile section ("File1" ...) and
// shown in place of the menu item 57616 as "&1 path" entries with ids 57616 onwards.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, const char* section, const char* entryFormat, int nSize);

    int GetSize() const { return int(m_files.size()); }
    const CString& operator[](int index) const { return m_files[std::size_t(index)]; }
    // Moves the path to the front (paths compare without regard to case); the oldest falls out.
    void Add(const char* path);
    void Remove(int index);
    void ReadList();
    void WriteList();
    // Replaces the menu entries of the list at the item being updated; an empty list shows the
    // item's own caption, greyed.
    void UpdateMenu(CCmdUI* pCmdUI);

private:
    UINT m_nStart;
    CString m_strSection;
    CString m_strEntryFormat;
    int m_nSize;
    std::vector<CString> m_files;
    CString m_strOriginal;   // the caption of the placeholder item
};
