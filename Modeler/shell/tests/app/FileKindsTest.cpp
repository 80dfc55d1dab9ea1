/*
 * Checks how a path gives a file kind number, and how kind numbers give a folder, an extension,
 * and the filter and pattern of a file dialog. File kinds and filter kinds are numbered
 * separately: a .qdw path is file kind 10, but its filter is number 9. Folders live in the global
 * settings object and the active model's path comes from a global hook, so tests that depend on
 * either use a fixture that resets both and restores the folders afterwards. The remaining tests
 * work on their arguments alone.
 */
#include "Cp932.h"
#include "shell/FileKinds.h"
#include "shell/SettingsNeighbours.h"
#include "shell/SystemSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The folder members of the settings object, empty, below a user data folder of "/home/u/".
class FileKindsTest : public ::testing::Test {
protected:
    // Starts each test with empty folder members, because an empty member is what makes the
    // default folder apply.
    void SetUp() override
    {
        CSystemSettings& s = g_cSystemSettings;
        // TearDown restores by index, so this order is fixed: m_strUserFolder is 0 and
        // m_strImageFolder is 8. A folder added here needs its line there and, to start empty, its
        // place in the loop below.
        saved = {s.m_strUserFolder, s.m_strDataFolder, s.m_strCurrentPartsFolder, s.m_strPartsFolder,
                 s.m_strDrawingFolder, s.m_strStudioFolder, s.m_strSceneryFolder, s.m_str2DPartsFolder,
                 s.m_strImageFolder};
        s.m_strUserFolder = "/home/u/";
        for (CString* folder : {&s.m_strDataFolder, &s.m_strCurrentPartsFolder, &s.m_strPartsFolder,
                                &s.m_strDrawingFolder, &s.m_strStudioFolder, &s.m_strSceneryFolder,
                                &s.m_str2DPartsFolder, &s.m_strImageFolder})
            folder->Empty();
        g_settingsNeighbours = SettingsNeighbours();
    }

    // Runs after a failed assertion as well, so folders that a test chose or that were filled in
    // by default do not reach later tests.
    void TearDown() override
    {
        CSystemSettings& s = g_cSystemSettings;
        s.m_strUserFolder = saved[0];
        s.m_strDataFolder = saved[1];
        s.m_strCurrentPartsFolder = saved[2];
        s.m_strPartsFolder = saved[3];
        s.m_strDrawingFolder = saved[4];
        s.m_strStudioFolder = saved[5];
        s.m_strSceneryFolder = saved[6];
        s.m_str2DPartsFolder = saved[7];
        s.m_strImageFolder = saved[8];
        g_settingsNeighbours = SettingsNeighbours();
    }

    std::vector<CString> saved;
};

} // namespace

// Letter case is ignored and several extensions may share a kind. A dot counts only in the file
// name: "/a.d/README" has none there and gives -1, like an unknown extension or an empty path.
TEST(FileKinds, KindOfPath)
{
    struct Case {
        const char* path;
        int kind;
    } cases[] = {
        {"/data/PLAN.WJL", 1}, {"/data/plan.q3d", 0}, {"base.DSN", 5},      {"base.dbd", 5},
        {"/data/list.txt", 25}, {"part.Wjf", 9},      {"図面.qdw", 10},    {"model.X_T", 29},
        {"README", -1},         {"/a.d/README", -1},   {"x.unknown", -1},   {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFileKindOfPath(c.path), c.kind) << c.path;
}

// Asking for a folder also changes the settings: the default built below the user folder is stored
// in the kind's member. Kinds without a folder, and numbers such as -1 and 33, give an empty text.
TEST_F(FileKindsTest, EmptyFolderTakesItsDefaultAndKeepsIt)
{
    struct Case {
        int kind;
        const char* folder;
    } cases[] = {
        {10, "/home/u/DATA/"},          {4, "/home/u/LIBRARY/スタジオ/"},
        {31, "/home/u/LIBRARY/イラスト/"}, {6, "/home/u/PART/"},
        {32, "/home/u/PART/"},           {0, "/home/u/DATA/"},
        {22, ""},                        {30, ""},
        {-1, ""},                        {33, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFolderOfKind(c.kind), c.folder) << c.kind;
    EXPECT_EQ(g_cSystemSettings.m_strDrawingFolder, "/home/u/DATA/");
    EXPECT_EQ(g_cSystemSettings.m_strCurrentPartsFolder, "/home/u/PART/");
    // Kind 6 filled m_strCurrentPartsFolder; the similarly named m_strPartsFolder is a separate
    // member and stays empty.
    EXPECT_EQ(g_cSystemSettings.m_strPartsFolder, "");

    g_cSystemSettings.m_strImageFolder = "/pictures/";
    EXPECT_EQ(GetFolderOfKind(15), "/pictures/");
}

// Storing the folder picked in a dialog must leave m_strDataFolder alone, even for kinds that have
// no member of their own to take it, and for numbers such as 40 and -1.
TEST_F(FileKindsTest, DialogsNeverMoveTheDataFolder)
{
    struct Case {
        int kind;
        CString CSystemSettings::*member;   // the member that takes the folder, or null
    } cases[] = {
        {1, nullptr},  {5, nullptr},  {25, nullptr},
        {22, nullptr}, {40, nullptr}, {-1, nullptr},
        {6, &CSystemSettings::m_strCurrentPartsFolder},
        {10, &CSystemSettings::m_strDrawingFolder},
        {32, &CSystemSettings::m_str2DPartsFolder},
        {31, &CSystemSettings::m_strSceneryFolder},
    };
    for (const Case& c : cases) {
        // Set again in each pass, so a kind that overwrote it is reported by itself and does not
        // spoil the cases after it.
        g_cSystemSettings.m_strDataFolder = "/data/";
        SetFolderOfKind(c.kind, "/chosen/");
        EXPECT_EQ(g_cSystemSettings.m_strDataFolder, "/data/") << c.kind;
        if (c.member) {
            EXPECT_EQ(g_cSystemSettings.*c.member, "/chosen/") << c.kind;
        }
    }
    EXPECT_EQ(g_cSystemSettings.m_strPartsFolder, "");
}

TEST_F(FileKindsTest, CurrentFolderOfKind)
{
    // The current folder belongs to the whole process, so it is kept here and put back as the last
    // step.
    const std::filesystem::path before = std::filesystem::current_path();
    const std::string folder = std::filesystem::temp_directory_path().string() + "/";
    g_cSystemSettings.m_strImageFolder = folder;
    EXPECT_TRUE(SetCurrentFolderOfKind(13));
    // The temporary folder may be a symbolic link and the setting ends in a slash; canonical()
    // brings it to the form that current_path() reports.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder));

    // Two ways to fail: kind 22 has no folder at all, and kind 13 then has one that does not
    // exist.
    EXPECT_FALSE(SetCurrentFolderOfKind(22));
    g_cSystemSettings.m_strImageFolder = "/nonexistent-kiravel/";
    EXPECT_FALSE(SetCurrentFolderOfKind(13));
    std::filesystem::current_path(before);
}

// The last argument decides on the dot: 1 gives ".wjl", 0 gives "x_t". The text is both returned
// and written to out, replacing what was there; kind 33 gives an empty one.
TEST(FileKinds, Extensions)
{
    CString out = "old";
    EXPECT_EQ(GetFileKindExtension(1, out, 1), ".wjl");
    EXPECT_EQ(out, ".wjl");
    EXPECT_EQ(GetFileKindExtension(29, out, 0), "x_t");
    EXPECT_EQ(GetFileKindExtension(33, out, 1), "");
}

// GetFileKindFilterText appends, so a dialog's filter can be built from several calls. Each text
// ends in "|", which lets them follow one another directly, and a refused number leaves the filter
// as it was.
TEST(FileKinds, FilterTextsJoin)
{
    CString filter;
    EXPECT_TRUE(GetFileKindFilterText(28, filter));
    EXPECT_TRUE(GetFileKindFilterText(31, filter));
    EXPECT_FALSE(GetFileKindFilterText(32, filter));
    EXPECT_FALSE(GetFileKindFilterText(-1, filter));
    EXPECT_EQ(filter, "初期値ﾌｧｲﾙ(*.cfg)|*.cfg|すべてのﾌｧｲﾙ(*.*)|*.*|");

}

// Unlike GetFileKindFilterText, GetFileKindFilter replaces both texts. The "old" values must
// vanish even for number 32, which has no filter.
TEST(FileKinds, FilterTextAndPattern)
{
    struct Case {
        int filterKind;
        const char* filter;
        const char* pattern;
    } cases[] = {
        {0, "Kiravelのﾌｧｲﾙ(*.wjl;*.q3d)|*.wjl;*.q3d|", "*.wjl;*.q3d"},
        {3, "ROVODOZOZIのﾌｧｲﾙ(*.d;*.dbd;*.dsn)|*.d;*.dbd;*.dsn|", "*.d;*.dbd;*.dsn"},
        {5, "可変部品(*.wjp;*.q3p)|*.wjp;*.q3p|", "*.wjp;*.q3p"},
        {21, "ｶｽﾀﾏｲｽﾞﾌｧｲﾙ(*.UCT)|*.UCT|", "*.uct"},   // the pattern alone is lower case
        {22, "LightWorks ｲﾒｰｼﾞﾌｧｲﾙ(*.lwi)|*.lwi|", "*.lwi"},
        {25, "Gコード変換出力ﾌｧｲﾙ(*.txt)|*.txt|", "*.txt"},
        {30, "2D部品ﾌｧｲﾙ(*.qdp)|*.qdp|", "*.qdp"},
        {32, "", ""},
    };
    for (const Case& c : cases) {
        CString filter = "old";
        CString pattern = "old";
        GetFileKindFilter(c.filterKind, filter, pattern);
        EXPECT_EQ(filter, c.filter) << c.filterKind;
        EXPECT_EQ(pattern, c.pattern) << c.filterKind;
    }

    // The filters are written in half-width katakana: one byte a character in the system's code
    // page.
    CString filter;
    GetFileKindFilterText(1, filter);
    EXPECT_EQ(Cp932FromUtf8(filter), "Kiravel\x82\xcc\xcc\xa7\xb2\xd9|*.wjl|");
}

// The pattern takes the active model's path up to its last slash or backslash, keeping the
// separators as written. A path without a folder, an empty path and no document all give the bare
// "*.qdw".
TEST_F(FileKindsTest, DrawingPatternStartsInTheModelFolder)
{
    struct Case {
        std::optional<CString> modelPath;   // none: no active 3D document
        const char* pattern;
    } cases[] = {
        {std::nullopt, "*.qdw"},
        {CString("/home/u/DATA/案件/墓所.wjl"), "/home/u/DATA/案件/*.qdw"},
        {CString("C:\\Data\\x.wjl"), "C:\\Data\\*.qdw"},
        {CString("墓所.wjl"), "*.qdw"},
        {CString(""), "*.qdw"},
    };
    CString filter, pattern;
    GetFileKindFilter(9, filter, pattern);
    EXPECT_EQ(pattern, "*.qdw");   // no hook: no document
    for (const Case& c : cases) {
        // The lambda refers to this test's local table, so the hook must not outlive the test;
        // TearDown resets it.
        g_settingsNeighbours.activeModelPath = [&c] { return c.modelPath; };
        GetFileKindFilter(9, filter, pattern);
        EXPECT_EQ(filter, "2D図面ﾌｧｲﾙ(*.qdw)|*.qdw|");
        EXPECT_EQ(pattern, c.pattern) << c.pattern;
    }
    GetFileKindFilter(30, filter, pattern);
    EXPECT_EQ(pattern, "*.qdp");   // only the 2D drawing kind asks for the document
}

// Digits are grouped in threes leftwards from the decimal point. The sign takes no part in the
// count, so "-123456.5" becomes "-123,456.5" and not "-,123,456.5", and the decimals of
// "1234.5678" stay ungrouped.
TEST(FileKinds, ThousandsSeparators)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1234567.891", "1,234,567.891"}, {"-1234", "-1,234"}, {"123", "123"},
        {".5", ".5"},                     {"1000", "1,000"},   {"-123456.5", "-123,456.5"},
        {"1234.5678", "1,234.5678"},      {"", ""},            {"-", "-"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        FormatNumberText(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}
