/*
 * Keeps recent paths in memory, mirrors them to a profile section and shows them as menu entries.
 * ReadList remembers which store was current, and WriteList returns to that store for each write,
 * so changes made before the first ReadList stay in memory only.
 */
#include "RecentFileList.h"

#include "CmdTarget.h"
#include "IniFile.h"
#include "Menu.h"
#include "WinApp.h"

#include <algorithm>

CRecentFileList::CRecentFileList(UINT nStart, const char* section, const char* entryFormat, int nSize)
    : m_nStart(nStart), m_strSection(section), m_strEntryFormat(entryFormat), m_nSize(nSize)
{
}

void CRecentFileList::Add(const char* path)
{
    // Copied first, because path may point into an entry that the next steps erase or move.
    const CString entry(path);
    if (entry.IsEmpty()) return;
    // The new spelling replaces the old one: adding "c" to A, B, C, D gives c, A, B, D.
    std::erase_if(m_files, [&](const CString& file) { return file.CompareNoCase(entry.c_str()) == 0; });
    m_files.insert(m_files.begin(), entry);
    if (int(m_files.size()) > m_nSize) m_files.resize(std::size_t(m_nSize));
    WriteList();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetSize()) return;
    m_files.erase(m_files.begin() + index);
    WriteList();
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    m_files.clear();
    m_bHasStore = app != nullptr;
    if (!app) return;
    m_bRegistryStore = app->m_pszRegistryKey != nullptr;
    m_strStoreKey = CString(app->m_pszRegistryKey ? app->m_pszRegistryKey : "");
    m_strStoreProfile = CString(app->m_pszProfileName ? app->m_pszProfileName : "");
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat.c_str(), i + 1);
        const CString file = app->GetProfileString(m_strSection.c_str(), entry.c_str());
        // Gaps close up: if only File1 and File3 are stored, they become entries 0 and 1, and the
        // next write names them File1 and File2.
        if (!file.IsEmpty()) m_files.push_back(file);
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    if (!app || !m_bHasStore) return;
    const CProfileStoreScope store(m_bRegistryStore ? m_strStoreKey.c_str() : nullptr, m_strStoreProfile.c_str());
    // Declared after the store scope, so the batch ends while the list's own store is still
    // selected.
    CProfileWriteBatch batch;
    // A null entry name deletes the whole section, so a shortened list leaves no old
    // higher-numbered entries behind.
    app->WriteProfileString(m_strSection.c_str(), nullptr, nullptr);
    for (int i = 0; i < GetSize(); ++i) {
        CString entry;
        entry.Format(m_strEntryFormat.c_str(), i + 1);
        app->WriteProfileString(m_strSection.c_str(), entry.c_str(), m_files[std::size_t(i)].c_str());
    }
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    // The caption must be taken before the first replacement, since the placeholder is removed
    // below.
    if (m_strOriginal.IsEmpty() && pCmdUI->m_pMenu)
        pCmdUI->m_pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_files.empty()) {
        if (!m_strOriginal.IsEmpty()) pCmdUI->SetText(m_strOriginal.c_str());
        pCmdUI->Enable(FALSE);
        return;
    }
    CMenu* menu = pCmdUI->m_pMenu;
    if (!menu) return;
    for (int i = 0; i < m_nSize; ++i) menu->RemoveMenu(pCmdUI->m_nID + UINT(i), MF_BYCOMMAND);
    for (int i = 0; i < GetSize(); ++i) {
        CString caption = m_files[std::size_t(i)];
        caption.Replace("&", "&&");
        // With m_nStart 0 the first entry gets the access key 1 and the tenth 0. Ampersands in the
        // path were doubled so that they show as text.
        caption = FormatString("&%d %s", int((UINT(i) + 1 + m_nStart) % 10), caption.c_str());
        menu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID++, caption.c_str());
    }
    // The update goes on after the entries just added.
    pCmdUI->m_nIndex--;
    pCmdUI->m_nIndexMax = UINT(menu->GetMenuItemCount());
    pCmdUI->m_bEnableChanged = TRUE;
}
