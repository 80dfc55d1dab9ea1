// The "Shelfbook" settings section: defaults of a fresh section, the recent list's bound and case rule,
// a stored count that is too large, the thumbnail sizes.
#include "Registry.h"
#include "ShelfbookFixture.h"

namespace {

// Stores and reads the catalogue's settings through the configuration file in the temporary
// folder. A value written by one catalogue object or directly by the registry class is read back
// by another object, so what it shows came from the file. The general settings and the recent list
// have their own checks, and the thumbnail sizes are tested on the object alone. Files are made
// for the recent parts because reading the list drops paths whose file is gone.
TEST_F(ShelfbookTest, FreshSectionKeepsTheDefaults)
{
    CShelfbook catalogue;
    catalogue.ReadSettingProfile();
    catalogue.ReadProfile();
    EXPECT_EQ(catalogue.GetSortType(), 0);
    EXPECT_EQ(catalogue.GetIconType(), 0);
    EXPECT_EQ(catalogue.IsCatalogMode(), 0);
    EXPECT_EQ(catalogue.m_rectCatalog.x, 200);
    EXPECT_EQ(catalogue.m_rectCatalog.y, 200);
    EXPECT_EQ(catalogue.m_rectCatalog.width, 640);
    EXPECT_EQ(catalogue.m_rectCatalog.height, 480);
    EXPECT_TRUE(catalogue.m_listRecent.empty());
    EXPECT_EQ(catalogue.GetIconSize(0), CSize(64, 64));
}

TEST_F(ShelfbookTest, RecentListKeepsTheNewestTwentyOnceEach)
{
    CShelfbook catalogue;
    // One more part than the list holds: part0 to part20 are added, part0 falls out, and the list
    // runs from part20 at the front to part1 at the back.
    for (int i = 0; i < 21; ++i) {
        const fs::path part = m_folder / ("part" + std::to_string(i) + ".wjf");
        WriteFile(part, "p");
        catalogue.AddRecentList(part.string().c_str());
    }
    ASSERT_EQ(catalogue.m_listRecent.size(), 20u);
    EXPECT_EQ(catalogue.m_listRecent.front(), (m_folder / "part20.wjf").string());
    EXPECT_EQ(catalogue.m_listRecent.back(), (m_folder / "part1.wjf").string());

    // Differs from the listed "part5.wjf" only in case, so the entry moves to the front in its new
    // spelling and the size stays 20.
    const CString again = (m_folder / "PART5.WJF").string().c_str();
    catalogue.AddRecentList(again);
    EXPECT_EQ(catalogue.m_listRecent.size(), 20u);
    EXPECT_EQ(catalogue.m_listRecent.front(), again);
    // Counts without regard to case, so the old spelling left behind would make it 2.
    EXPECT_EQ(std::count_if(catalogue.m_listRecent.begin(), catalogue.m_listRecent.end(),
                            [&](const CString& p) { return p.CompareNoCase(again.c_str()) == 0; }),
              1);
}

TEST_F(ShelfbookTest, SettingsComeBackAndVanishedPartsAreDropped)
{
    const fs::path kept = m_folder / "基礎" / "台石.wjf";
    const fs::path gone = m_folder / "基礎" / "消えた.wjf";
    WriteFile(kept, "p");
    WriteFile(gone, "p");
    {
        // Lives only in this block: the object below has nothing but the stored settings to go by.
        CShelfbook catalogue;
        catalogue.m_nSortType = 3;
        catalogue.m_nIconType = 1;
        catalogue.m_bCatalogMode = 1;
        // The rectangle is given by its edges and read back as position and size: 410 - 10 = 400
        // wide, 320 - 20 = 300 high.
        catalogue.SetCatalogRect(CRect(10, 20, 410, 320));
        catalogue.AddRecentList(gone.string().c_str());
        catalogue.AddRecentList(kept.string().c_str());
        catalogue.WriteProfile();
    }
    // Removed only after the list was written, so the stored list still names it and the reading
    // has to drop it.
    fs::remove(gone);
    CShelfbook catalogue;
    catalogue.ReadSettingProfile();
    catalogue.ReadProfile();
    EXPECT_EQ(catalogue.GetSortType(), 3);
    EXPECT_EQ(catalogue.GetIconType(), 1);
    EXPECT_EQ(catalogue.IsCatalogMode(), 1);
    EXPECT_EQ(catalogue.m_rectCatalog.x, 10);
    EXPECT_EQ(catalogue.m_rectCatalog.y, 20);
    EXPECT_EQ(catalogue.m_rectCatalog.width, 400);
    EXPECT_EQ(catalogue.m_rectCatalog.height, 300);
    ASSERT_EQ(catalogue.m_listRecent.size(), 1u);
    EXPECT_EQ(catalogue.m_listRecent.front(), kept.string());
}

TEST_F(ShelfbookTest, StoredCountIsBoundedByTheList)
{
    CRegistry registry;
    // Five more entries than the list may hold, each with an existing file, so only the bound can
    // shorten the list.
    for (int i = 0; i < 25; ++i) {
        const fs::path part = m_folder / ("p" + std::to_string(i) + ".wjf");
        WriteFile(part, "p");
        registry.WriteString(kShelfbookSection, ("RecentItem" + std::to_string(i)).c_str(), part.string().c_str());
    }
    // A count far above the stored entries and one that matches them both give 20 parts; a
    // negative count gives an empty list.
    for (int stored : {1000000, 25, -3}) {
        registry.WriteInt(kShelfbookSection, "Register items", stored);
        CShelfbook catalogue;
        catalogue.ReadProfile();
        EXPECT_EQ(int(catalogue.m_listRecent.size()), stored < 0 ? 0 : 20) << stored;
    }
}

TEST_F(ShelfbookTest, IconSizesAreSquaresFrom32To96)
{
    const struct {
        int type;
        CSize given;
        CSize small, middle, large;
    } cases[] = {
        {1, {20, 50}, {32, 32}, {64, 64}, {96, 96}},
        {3, {120, 80}, {32, 32}, {64, 64}, {96, 96}},
        {2, {70, 50}, {32, 32}, {70, 70}, {96, 96}},
        {3, {40, 90}, {32, 32}, {64, 64}, {40, 40}},
        {0, {50, 50}, {32, 32}, {64, 64}, {96, 96}},   // no such type: nothing changes
    };
    for (const auto& c : cases) {
        CShelfbook catalogue;
        // The width sets the side of the square, held between 32 and 96, and the height is
        // ignored: 20 x 50 gives 32, 120 x 80 gives 96, 40 x 90 gives 40. Only the size of the
        // given type changes.
        catalogue.SetIconSize(c.type, c.given);
        EXPECT_EQ(catalogue.GetIconSize(1), c.small) << c.type;
        EXPECT_EQ(catalogue.GetIconSize(2), c.middle) << c.type;
        EXPECT_EQ(catalogue.GetIconSize(3), c.large) << c.type;
    }
}

}  // namespace
