// The stone settings in the section "Gravset": defaults, column bit masks, layouts, and the program's start-up
// and shut-down reading and writing them with the attribute format file.
#include "AppFixture.h"
#include "stone/PartsList.h"
#include "Registry.h"
#include "SettingsFixture.h"

namespace {

class StoneSettingsTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        StartUp();
    }

    // Loads into a new object each time, so a value comes from the store, from the two titles
    // passed in or from the defaults, never from an earlier load.
    CStoneSettings Loaded(const CString& user1 = "", const CString& user2 = "")
    {
        CStoneSettings loaded;
        loaded.LoadStoneSettings(registry, user1, user2);
        return loaded;
    }

    CRegistry registry;
};

TEST_F(StoneSettingsTest, AFreshStoreSavesTheDefaultMasks)
{
    CStoneSettings().SaveStoneSettings(registry);
    const Lines lines = Section("Gravset");
    // Each column is one bit, column n being worth 2 to the power n. 1711 = 1024 + 512 + 128 + 32
    // + 8 + 4 + 2 + 1 turns on columns 0 to 3, 5, 7, 9 and 10; 12799 = 511 + 4096 + 8192 turns on
    // 0 to 8, 12 and 13.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Pram=1711"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CsvOut=12799"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "nLayoutCount=0"), lines.end());
}

TEST_F(StoneSettingsTest, JointColumnsAreOffAfterEveryLoad)
{
    // 13999 is the default 1711 plus 4096 and 8192, the bits of columns 12 and 13. Loading drops
    // those two and keeps the rest, such as column 10, so saving writes 1711 again.
    WriteUtf8File(ConfigurationFile(), "[Gravset]\r\nPram=13999\r\n");
    CStoneSettings loaded = Loaded();
    EXPECT_EQ(loaded.m_aTableColumns[12], 0);
    EXPECT_EQ(loaded.m_aTableColumns[13], 0);
    EXPECT_EQ(loaded.m_aTableColumns[10], 1);
    loaded.SaveStoneSettings(registry);
    const Lines lines = Section("Gravset");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Pram=1711"), lines.end());
}

TEST_F(StoneSettingsTest, UserColumnTitlesDefaultToTheAttributeFormat)
{
    // Keys count from 1 and the array from 0, so szAlias16 fills index 15. A stored title wins
    // over the one passed in, index 14 has no stored title and takes the first argument, and index
    // 0 keeps its built-in title.
    WriteUtf8File(ConfigurationFile(), "[Gravset]\r\nszAlias16=備考\r\n");
    const CStoneSettings loaded = Loaded("戒名", "俗名");
    EXPECT_EQ(loaded.m_aAlias[14], CString("戒名"));
    EXPECT_EQ(loaded.m_aAlias[15], CString("備考"));
    EXPECT_EQ(loaded.m_aAlias[0], CString("グループ名"));
}

// The stored count is only an upper limit, since reading also ends at the first missing name: with
// names 0 and 2 stored, C is never reached. That also keeps a count of 1000000000 from making that
// many layouts, and a negative count gives none.
TEST_F(StoneSettingsTest, LayoutsAreReadUpToTheFirstWithoutAName)
{
    struct Case {
        const char* what;
        const char* stored;
        std::vector<CString> names;
    } cases[] = {
        {"names only", "nLayoutCount=2\r\nnLayoutName_0=A\r\nnLayoutName_1=B\r\n", {"A", "B"}},
        {"a missing name", "nLayoutCount=3\r\nnLayoutName_0=A\r\nnLayoutName_2=C\r\n", {"A"}},
        {"a count past the stored", "nLayoutCount=1000000000\r\nnLayoutName_0=A\r\n", {"A"}},
        {"a negative count", "nLayoutCount=-4\r\nnLayoutName_0=A\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteUtf8File(ConfigurationFile(), std::string("[Gravset]\r\n") + c.stored);
        const CStoneSettings loaded = Loaded();
        std::vector<CString> names;
        for (const auto& layout : loaded.m_aLayouts) {
            names.push_back(layout->m_strName);
            // No pairs are stored in these cases, so every pair must hold its default.
            for (const auto& pair : layout->m_aPairs) EXPECT_EQ(pair, (std::array<int, 2>{37610, 4}));
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(StoneSettingsTest, WhatIsSavedLoadsBack)
{
    CStoneSettings saved;
    saved.nPrecisionDim = 1;
    saved.dPageSize = 7.5;
    saved.szTextFont = "游明朝";
    saved.m_dimStyle.dDimMarkSlnleng = 2.5;
    saved.m_dimStyle.szDimTextFont = "ゴシック";
    // Column 9 is off in the default mask 12799, so finding it on after the load proves that the
    // mask was stored.
    saved.m_aCsvColumns[9] = 1;
    saved.m_aCsvTitles[2] = "品名";
    saved.m_aAlias[15] = "備考";
    saved.bCsvExplode = 1;
    saved.m_aLayouts.push_back(std::make_unique<CStoneLayout>());
    saved.m_aLayouts[0]->m_strName = "横並び";
    // Differs from the default pair {37610, 4}, so a pair that was not saved would be noticed.
    saved.m_aLayouts[0]->m_aPairs[8] = {37605, 2};
    saved.DetailPaperDir = 1;
    saved.SaveStoneSettings(registry);

    const CStoneSettings loaded = Loaded();
    EXPECT_EQ(loaded.nPrecisionDim, 1);
    EXPECT_EQ(loaded.dPageSize, 7.5);
    EXPECT_EQ(loaded.szTextFont, CString("游明朝"));
    EXPECT_EQ(loaded.m_dimStyle.dDimMarkSlnleng, 2.5);
    EXPECT_EQ(loaded.m_dimStyle.szDimTextFont, CString("ゴシック"));
    // Whole arrays are compared, which also catches entries that were left alone but changed on
    // the way through the store.
    EXPECT_EQ(loaded.m_aCsvColumns, saved.m_aCsvColumns);
    EXPECT_EQ(loaded.m_aCsvTitles, saved.m_aCsvTitles);
    EXPECT_EQ(loaded.m_aAlias, saved.m_aAlias);
    EXPECT_EQ(loaded.bCsvExplode, 1);
    // Stops the test before index 0 is used on an empty list.
    ASSERT_EQ(loaded.m_aLayouts.size(), 1u);
    EXPECT_EQ(loaded.m_aLayouts[0]->m_strName, CString("横並び"));
    EXPECT_EQ(loaded.m_aLayouts[0]->m_aPairs, saved.m_aLayouts[0]->m_aPairs);
    EXPECT_EQ(loaded.DetailPaperDir, 1);
}

// The program reads the attribute format file and the stone settings as it starts and saves the settings
// as it ends.
class StoneStartupTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The parts list is a global that outlives each test, so its format and settings are reset
        // here and again after the program has ended; otherwise one test's titles would reach the
        // next.
        g_cPartsList.m_attrFormat = CAttributeFormat();
        static_cast<CStoneSettings&>(g_cPartsList) = CStoneSettings();
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        g_cPartsList.m_attrFormat = CAttributeFormat();
        static_cast<CStoneSettings&>(g_cPartsList) = CStoneSettings();
    }
};

TEST_F(StoneStartupTest, StartReadsTheAttributeFormatAndEndSavesTheSettings)
{
    std::filesystem::create_directories(UserFolder());
    const std::filesystem::path atr = UserFolder() / (ExeStem() + ".atr");
    // Written before Start, which reads it. Tabs give the level: a section, then an attribute's
    // name, then its values. The name under the second section becomes the title at index 14.
    WriteUtf8File(atr, "グループ属性\r\n\t名称\r\n\t\t和型\r\n部材属性\r\n\t戒名\r\n\t\t釋\r\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(g_cPartsList.m_strAttrFile, CString(atr.string()));
    EXPECT_EQ(g_cPartsList.m_attrFormat.m_bodyNames, std::vector<CString>{"和型"});
    EXPECT_EQ(g_cPartsList.m_aAlias[14], CString("戒名"));
    // Copied while the program is still running, so the file can be found after Finish whatever
    // becomes of the global settings.
    const std::string configuration = g_cSystemSettings.m_szConfigurationFile;
    // Changed only after the start, so this line in the file can come only from the save at the
    // end.
    g_cPartsList.nPrecisionSize = 2;
    Finish();
    const Lines lines = SectionLines(configuration, "Gravset");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "nPrecisionSize=2"), lines.end());
    // The title taken from the attribute format is saved like one set by the user, under key 15
    // for index 14.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "szAlias15=戒名"), lines.end());
}

}  // namespace
