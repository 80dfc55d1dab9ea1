// The project search: the criteria's rules, the folders visited, and the histories of the words typed.
#include "FileAttributes.h"
#include "InputHistory.h"
#include "IniFile.h"
#include "ProjectSearch.h"
#include "VistabookFixture.h"

namespace {

class SearchTests : public VistabookFixture {};

// Columns not listed are left out of the row. That is how a missing value differs from an empty
// one.
ProjectRow Row(std::initializer_list<std::pair<const std::string, std::string>> values)
{
    return ProjectRow(values);
}

TEST(MatchTests, Ranges)
{
    struct Case {
        const char* value;   // null: no value
        const char* low;
        const char* high;
        // Multiplies both limits before they are compared with the value: a low of "3" with 303
        // gives 909, so 909 matches and 900 does not; a high of "90" with 10 gives 900.
        float factor;
        bool match;
    };
    // Both limits are inclusive and a blank one does not limit. With no limits even "abc" or a
    // missing value matches, but one limit is enough to rule them out, and a limit that is no
    // number matches nothing. Commas, 円 and full-width digits are read through, and 万 multiplies
    // by 10,000, so 100万 equals 1,000,000円.
    const Case cases[] = {
        {"909", "3", "", 303, true},          {"1000", "3", "", 303, true},     {"900", "3", "", 303, false},
        {"900", "", "90", 10, true},          {"901", "", "90", 10, false},     {"1,000,000円", "100万", "", 1, true},
        {"120万", "100万", "", 1, true},       {"99万", "100万", "", 1, false},   {"abc", "", "", 1, true},
        {"abc", "1", "", 1, false},           {nullptr, "", "", 1, true},       {nullptr, "", "5", 1, false},
        {"500", "abc", "", 1, false},         {"500", "", "abc", 1, false},     {"１２００", "1200", "1200", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value ? c.value : "(null)") + " " + c.low + "-" + c.high);
        const ProjectRow row = c.value ? Row({{"cost", c.value}}) : ProjectRow();
        EXPECT_EQ(MatchRange(row, "cost", c.low, c.high, c.factor), c.match);
    }
}

TEST(MatchTests, TextsYearsAndNumbers)
{
    struct Case {
        // The three matchers share one signature, criterion first and value second, so one table
        // can drive them all.
        bool (*match)(const CString&, const std::string&);
        const char* criterion;
        const char* value;
        bool result;
    };
    // A blank criterion accepts every value tried here, while a given one rejects an empty value.
    // Text matches anywhere inside the value and is case-sensitive. A year may be shortened: "05"
    // and the full-width "５" both find 2005. Numbers compare by value, so "5" equals "０５", but two
    // texts that are no numbers do not match.
    const Case cases[] = {
        {MatchText, "田中", "田中 太郎", true},  {MatchText, "田中", "山田中", true}, {MatchText, "田中", "", false},
        {MatchText, "", "", true},                {MatchText, "tanaka", "Tanaka", false},
        {MatchYear, "05", "2005", true},          {MatchYear, "2005", "2005", true},  {MatchYear, "05", "2006", false},
        {MatchYear, "５", "2005", true},          {MatchYear, "", "1999", true},      {MatchYear, "05", "", false},
        {MatchNumber, "5", "０５", true},         {MatchNumber, "5", "6", false},     {MatchNumber, "5", "", false},
        {MatchNumber, "", "12", true},            {MatchNumber, "x", "y", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.criterion) + " / " + c.value);
        EXPECT_EQ(c.match(c.criterion, c.value), c.result);
    }
}

TEST_F(SearchTests, FoldersDownToThreeLevelsNeitherHiddenNorReadOnly)
{
    const char* line = "f,山田 太郎,,,1818,2424,,,120万,2009,3,7,,,,";
    // "a/b/c/d" lies one level too deep, and "hid/in" and "ro/in" show that a skipped folder takes
    // its subfolders with it.
    for (const char* folder : {"a", "a/b", "a/b/c", "a/b/c/d", "hid", "hid/in", "ro", "ro/in"}) MakeProject(folder, line);
    SetFileAttributes((Root() / "hid").c_str(), FILE_ATTRIBUTE_HIDDEN);
    // Done after the projects are written, since the folder takes no new file from here on. Read
    // and execute stay, so it could still be listed; only the missing write permission keeps it
    // out.
    std::filesystem::permissions(Root() / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    std::vector<CString> folders;
    CollectProjectFolders(1, AppState().SearchRoot, AppState().SearchRoot, folders);
    EXPECT_EQ(folders, (std::vector<CString>{"a", "a/b", "a/b/c"}));

    SearchCriteria criteria;
    criteria.donor = "田中";
    EXPECT_TRUE(SearchProjectFolders(criteria).empty());
    criteria.donor = "山田";
    // Year, month and day: short and full-width forms find 2009 and 3, and the blank day accepts
    // the 7.
    criteria.created = {"09", "３", ""};
    const std::vector<ProjectHit> hits = SearchProjectFolders(criteria);
    // Stops the test here if there are fewer hits, because hits[2] is read next.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[2].folder, "a/b/c");
    EXPECT_EQ(hits[2].index, 2);
}

// Folders of many branches, read together, still come in pre-order by name (ASCII case folded), each hit with
// its place among them.
TEST_F(SearchTests, FoldersOfManyBranchesInPreOrder)
{
    // Plain byte order would put "B" before "a" and "a/Y" before "a/x". Each parent comes directly
    // before its own subfolders.
    std::vector<CString> expected = {"a", "a/x", "a/x/deep", "a/Y", "B", "B/z", "m"};
    // Two-digit names keep name order equal to counting order; unpadded, "p10" would sort before
    // "p2".
    for (int i = 0; i < 40; ++i) {
        const std::string name = "m/p" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        expected.insert(expected.end(), {name, name + "/q"});
    }
    expected.push_back("n");
    // Each record's donor is its folder; "m" has none. A link to a folder is never a project folder, also in a folder
    // that holds no other.
    for (const CString& folder : expected)
        if (folder != "m") MakeProject(folder, "f," + folder + ",");
    // If the link were followed, "a/Y/link" and "a/Y/link/z" would join the list.
    std::filesystem::create_directory_symlink(Root() / "B", Root() / "a" / "Y" / "link");

    std::vector<CString> folders;
    CollectProjectFolders(1, AppState().SearchRoot, AppState().SearchRoot, folders);
    EXPECT_EQ(folders, expected);

    SearchCriteria criteria;
    // Finds the forty "q" folders by their donor. The index counts folders without a match too,
    // and "m" without a record: "m/p00/q" is 8, "m/p01/q" is 10, the last one 86.
    criteria.donor = "/q";
    std::vector<ProjectHit> wanted;
    for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i].find("/q") != std::string::npos) wanted.push_back({int(i), expected[i]});
    const std::vector<ProjectHit> hits = SearchProjectFolders(criteria);
    ASSERT_EQ(hits.size(), wanted.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].index, wanted[i].index);
        EXPECT_EQ(hits[i].folder, wanted[i].folder);
    }

    // A folder that held none gets one: the next search finds it.
    std::filesystem::create_directory(Root() / "n" / "later");
    // Stays in pre-order, as "n" was the last entry. The new folder has no CSV, so folders are
    // listed whether or not they hold a project record.
    expected.push_back("n/later");
    folders.clear();
    CollectProjectFolders(1, AppState().SearchRoot, AppState().SearchRoot, folders);
    EXPECT_EQ(folders, expected);
}

TEST_F(SearchTests, HistoriesKeepTenWordsNewestLast)
{
    InputHistory history;
    for (int i = 0; i < 10; ++i) AddToHistory(history, "rDonor", ("w" + std::to_string(i)).c_str());
    EXPECT_EQ(history[9], "w9");
    EXPECT_EQ(history[0], "w0");

    // The word is trimmed and then moved, not added twice: w4 to w9 each go down one slot, w3
    // takes slot 9, and w0 to w2 stay where they are.
    AddToHistory(history, "rDonor", " w3 ");
    EXPECT_EQ(history[9], "w3");
    EXPECT_EQ(history[3], "w4");
    EXPECT_EQ(std::count(history.begin(), history.end(), CString("w3")), 1);

    // All ten slots are taken, so the oldest word, w0, drops out.
    AddToHistory(history, "rDonor", "eleventh");
    EXPECT_EQ(history[0], "w1");
    EXPECT_EQ(history[9], "eleventh");

    // A word of blanks only is refused, and the settings file must stay the same byte for byte.
    const std::string before = ReadFile(AppState().IniFilePath.c_str());
    EXPECT_FALSE(AddToHistory(history, "rDonor", "  "));
    EXPECT_EQ(ReadFile(AppState().IniFilePath.c_str()), before);
    // What was stored in the settings reads back as the history held in memory.
    EXPECT_EQ(LoadHistory("rDonor"), history);

    // A word in a history with free slots moves up only over the filled ones.
    InputHistory partial;
    AddToHistory(partial, "rType", "a");
    AddToHistory(partial, "rType", "b");
    AddToHistory(partial, "rType", "a");
    // Words fill the slots from the end: "a" and "b" stood in slots 8 and 9 and have now changed
    // places.
    EXPECT_EQ(partial[8], "b");
    EXPECT_EQ(partial[9], "a");
}

}  // namespace
