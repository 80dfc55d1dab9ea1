// CShelfbook: the "Shelfbook" settings section and the recent-parts list.
#include "FolderEntries.h"
#include "Registry.h"
#include "Shelfbook.h"

#include <algorithm>

// Create runs this before it makes the catalogue window and adds the folders. The keys must match
// those in WriteProfile.
void CShelfbook::ReadSettingProfile()
{
    CRegistry registry;
    registry.ReadInt(kShelfbookSection, "Sort", &m_nSortType);
    registry.ReadInt(kShelfbookSection, "Icon", &m_nIconType);
    registry.ReadInt(kShelfbookSection, "Catalog", &m_bCatalogMode);
    registry.ReadInt(kShelfbookSection, "Catalog PosX", &m_rectCatalog.x);
    registry.ReadInt(kShelfbookSection, "Catalog PosY", &m_rectCatalog.y);
    registry.ReadInt(kShelfbookSection, "Catalog Width", &m_rectCatalog.width);
    registry.ReadInt(kShelfbookSection, "Catalog Height", &m_rectCatalog.height);
}

// Appends to m_listRecent without emptying it, so it expects an empty list. The stored order is
// kept, newest first.
void CShelfbook::ReadProfile()
{
    CRegistry registry;
    int count = 0;
    registry.ReadInt(kShelfbookSection, "Register items", &count);
    // The stored count is not taken on trust: -3 becomes 0 and a huge number becomes
    // kMaxRecentItems, which bounds the loop.
    count = std::clamp(count, 0, kMaxRecentItems);
    for (int i = 0; i < count; ++i) {
        CString key;
        key.Format("RecentItem%d", i);
        CString path;
        registry.ReadString(kShelfbookSection, key.c_str(), &path);
        // Parts that have since been deleted or moved are dropped, so the list can end up shorter
        // than the count.
        if (!path.empty() && PathExists(path.c_str())) m_listRecent.push_back(path);
    }
    CreateRecentList();
}

void CShelfbook::WriteProfile()
{
    CRegistry registry;
    registry.WriteInt(kShelfbookSection, "Sort", m_nSortType);
    registry.WriteInt(kShelfbookSection, "Icon", m_nIconType);
    int written = 0;
    for (const CString& path : m_listRecent) {
        CString key;
        key.Format("RecentItem%d", written++);
        registry.WriteString(kShelfbookSection, key.c_str(), path.c_str());
    }
    // Written after the entries, as the count ReadProfile will go by. If five entries shrink to
    // three, RecentItem3 and RecentItem4 are not rewritten, but a count of 3 keeps them from being
    // read.
    registry.WriteInt(kShelfbookSection, "Register items", written);
    registry.WriteInt(kShelfbookSection, "Catalog", int(m_bCatalogMode));
    registry.WriteInt(kShelfbookSection, "Catalog PosX", m_rectCatalog.x);
    registry.WriteInt(kShelfbookSection, "Catalog PosY", m_rectCatalog.y);
    registry.WriteInt(kShelfbookSection, "Catalog Width", m_rectCatalog.width);
    registry.WriteInt(kShelfbookSection, "Catalog Height", m_rectCatalog.height);
}

// Moves the path to the front instead of listing it twice: with A, B, C in the list, adding b
// gives b, A, C in the newest spelling. Beyond kMaxRecentItems the oldest entry falls off.
int CShelfbook::AddRecentList(const CString& path)
{
    m_listRecent.remove_if([&](const CString& entry) { return entry.CompareNoCase(path.c_str()) == 0; });
    m_listRecent.push_front(path);
    if (int(m_listRecent.size()) > kMaxRecentItems) m_listRecent.resize(kMaxRecentItems);
    return CreateRecentList();
}
