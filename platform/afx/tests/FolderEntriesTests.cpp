// Folder work on Linux: entries in name order without regard to case, links told apart, hidden entries left
// out, the names wanted alone, the folders alone, both separators, and moves across file systems.
#include "FileAttributes.h"
#include "FolderEntries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own that is removed with all its contents afterwards, so entries
// left by one test can't turn up in another's listing.
class FolderEntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // array and not a pointer to a literal.
        char folder[] = "/tmp/kiravel-folder-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

TEST_F(FolderEntriesTest, EntriesComeInNameOrderWithoutCase)
{
    for (const char* name : {"b.wjf", "A.WJF", "ごみ箱", "基礎", "a.bmp", "C"}) std::ofstream(m_folder / name) << "x";
    // The loop above made 基礎 a plain file, and a name can't be both, so the file goes before the
    // folder of that name is made.
    fs::remove(m_folder / "基礎");
    fs::create_directory(m_folder / "基礎");
    std::ofstream(m_folder / "hidden.wjf") << "x";
    // Where the file system keeps no extended attributes, nothing is hidden.
    const bool hiddenKept = !SetFileAttributes((m_folder / "hidden.wjf").c_str(), FILE_ATTRIBUTE_HIDDEN);
    // The link leads to a folder, yet its entry must have link set and folder clear.
    fs::create_directory_symlink(m_folder / "基礎", m_folder / "link");

    std::vector<std::string> names;
    // The path ends in a backslash here and has none in the later calls, so both forms must list
    // the same folder.
    for (const FolderEntry& entry : ListFolder((m_folder.string() + "\\").c_str())) {
        names.push_back(entry.name);
        EXPECT_EQ(entry.folder, entry.name == "基礎") << entry.name;
        EXPECT_EQ(entry.link, entry.name == "link") << entry.name;
    }
    // Without regard to case "a.b" comes before "A.W", so a.bmp precedes A.WJF; a plain byte order
    // would put A.WJF and C first. The Japanese names follow the ASCII ones.
    std::vector<std::string> expected = {"a.bmp", "A.WJF", "b.wjf", "C", "link", "ごみ箱", "基礎"};
    // Index 4 lies between "C" and "link", where "hidden.wjf" belongs by its first letter.
    if (hiddenKept) expected.insert(expected.begin() + 4, "hidden.wjf");
    EXPECT_EQ(names, expected);
    // A folder that doesn't exist gives an empty list, the same result as an empty folder.
    EXPECT_TRUE(ListFolder((m_folder / "missing").c_str()).empty());

    // Only the names wanted, in the same order, hidden ones still left out.
    names.clear();
    const auto wanted = [](const CString& name) { return name.Right(4).CompareNoCase(".wjf") == 0; };
    for (const FolderEntry& entry : ListFolder(m_folder.c_str(), wanted)) names.push_back(entry.name);
    expected = {"A.WJF", "b.wjf"};
    if (hiddenKept) expected.push_back("hidden.wjf");
    EXPECT_EQ(names, expected);

    // The folders alone, neither files nor the link to one, hidden ones still left out.
    fs::create_directory(m_folder / "hidden");
    // The result can be ignored: the earlier call on the same file system already told whether the
    // attribute is kept.
    SetFileAttributes((m_folder / "hidden").c_str(), FILE_ATTRIBUTE_HIDDEN);
    names.clear();
    for (const FolderEntry& entry : ListSubfolders(m_folder.c_str())) names.push_back(entry.name);
    expected = {"基礎"};
    if (hiddenKept) expected.insert(expected.begin(), "hidden");
    EXPECT_EQ(names, expected);
}

TEST_F(FolderEntriesTest, ALinkCountsAsAnEntryWhileOnlyWhatItLeadsToCountsBehindIt)
{
    std::ofstream(m_folder / "file") << "x";
    fs::create_directory(m_folder / "folder");
    fs::create_symlink(m_folder / "file", m_folder / "to-file");
    // Nothing named "gone" is ever created, so this link has no target.
    fs::create_symlink(m_folder / "gone", m_folder / "dangling");
    struct Case {
        std::string path;
        bool exists, leads;
    };
    const Case cases[] = {
        {(m_folder / "file").string(), true, true},        {(m_folder / "folder").string(), true, true},
        {(m_folder / "to-file").string(), true, true},     {(m_folder / "dangling").string(), true, false},
        {(m_folder / "missing").string(), false, false},   {m_folder.string() + "\\file", true, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // Comparing with FALSE turns the result into a bool, so a nonzero value other than 1 would
        // still count as true.
        EXPECT_EQ(PathExists(c.path.c_str()) != FALSE, c.exists) << c.path;
        // Only "dangling" separates the two functions: the link itself exists, but following it
        // reaches nothing.
        EXPECT_EQ(PathLeadsToEntry(c.path.c_str()) != FALSE, c.leads) << c.path;
    }
    EXPECT_FALSE(PathLeadsToEntry(nullptr));
}

TEST_F(FolderEntriesTest, MovesCrossFileSystemsAndRefuseAnOccupiedTarget)
{
    const fs::path other = "/dev/shm";
    // A plain rename can't cross file systems, so a move to here has to copy the tree and then
    // delete the source.
    if (!fs::is_directory(other) || access(other.c_str(), W_OK) != 0) GTEST_SKIP() << "no second file system";
    const fs::path source = m_folder / "部品";
    fs::create_directories(source / "sub");
    std::ofstream(source / "sub" / "a.wjf") << "part";
    // The process id keeps test runs going on at the same time from using the same target.
    const fs::path target = other / ("kiravel-move-" + std::to_string(getpid()));
    ASSERT_TRUE(MoveFileOrFolder(source.c_str(), target.c_str()));
    EXPECT_FALSE(fs::exists(source));
    std::ifstream in(target / "sub" / "a.wjf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "part");

    // The source is made again so that the occupied target is the only reason for the refusal.
    fs::create_directories(source);
    EXPECT_FALSE(MoveFileOrFolder(source.c_str(), target.c_str())) << "the target exists";
    EXPECT_TRUE(fs::exists(source));
    // The target lies outside m_folder, so TearDown would leave it behind.
    fs::remove_all(target);
}

}  // namespace
