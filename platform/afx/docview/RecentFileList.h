// CRecentFileList: the recent-file list, kept newest first in a profile section ("File1" ...) and
// shown in place of the menu item 57616 as "&1 path" entries with ids 57616 onwards. A list that was
// read writes every change back at once to the store it was read from, even when the application's
// profile functions have turned to another store since, so a program that ends without its shut-down
// keeps the list.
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
    // Reads the list from the application's current store, which becomes the list's own.
    void ReadList();
    // Writes the list to its own store in one step; nothing before ReadList.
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
    bool m_bHasStore = false;
    bool m_bRegistryStore = false;
    CString m_strStoreKey;
    CString m_strStoreProfile;
    CString m_strOriginal;   // the caption of the placeholder item
};
