/*
 * Pins down how paths are split and joined, how CP932 character types are judged, and how files
 * and the program's folder are found. The path and character rules are mostly tables run through
 * one loop that prints the input with a failure, so a new case is a new row. Tests that touch the
 * disk use a temporary folder named after the process id, which keeps parallel runs apart. The
 * current folder belongs to the whole process, so tests that change it put it back.
 */
#include "Helper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct SplitCase {
    const char* path;
    const char* drive;
    const char* folder;
    const char* name;
    const char* extension;
};

// Paths with a drive, a server or the root are absolute already, so the current folder does not
// show in these results.
TEST(SplitPathTest, SplitsAbsolutePaths)
{
    // Blanks are trimmed around folder names, but one before the dot stays in the name: " x .bmp"
    // gives "x " and ".bmp". The last dot starts the extension, so "c.tar.gz" gives "c.tar" and
    // ".gz". The characters ソ, 能, 表 and 予 end in a backslash byte in CP932 and must not be cut
    // there.
    const SplitCase cases[] = {
        {"C:\\Data\\ a \\b.TXT ", "C:", "/Data/a/", "b", ".TXT"},
        {"\\\\srv\\share\\x.wjl", "//srv", "/share/", "x", ".wjl"},
        {"//srv/share/x.wjl", "//srv", "/share/", "x", ".wjl"},
        {"/home/user/model.wjl", "", "/home/user/", "model", ".wjl"},
        {"/home/user/", "", "/home/user/", "", ""},
        {"C:/a\\b/c.tar.gz", "C:", "/a/b/", "c.tar", ".gz"},
        {"C:\\\t Data \t\\ x .bmp", "C:", "/Data/", "x ", ".bmp"},
        {"C:\\data\\ name ", "C:", "/data/", "name", ""},
        {"D:x.txt", "D:", "", "x", ".txt"},
        {"/データ/表.txt", "", "/データ/", "表", ".txt"},
        {"/a/ソ能表/予定.wjl", "", "/a/ソ能表/", "予定", ".wjl"},
        {"/tmp/.hidden", "", "/tmp/", "", ".hidden"},
    };
    for (const auto& c : cases) {
        // No row expects "?", so an output left unwritten fails even where the expected part is
        // empty.
        CString drive = "?", folder = "?", name = "?", extension = "?";
        EXPECT_TRUE(SplitPath(c.path, &drive, &folder, &name, &extension)) << c.path;
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST(SplitPathTest, BareWordHasNoDriveOrFolder)
{
    // Without a separator the current folder is not added. An empty path still counts as split,
    // giving TRUE and four empty parts, while SplitFullPath refuses one.
    const SplitCase cases[] = {
        {"report", "", "", "report", ""},
        {"  report.txt\n", "", "", "report", ".txt"},
        {"表.txt", "", "", "表", ".txt"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        CString drive = "?", folder = "?", name = "?", extension = "?";
        EXPECT_TRUE(SplitPath(c.path, &drive, &folder, &name, &extension)) << c.path;
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST(SplitPathTest, RelativePathsAreMadeAbsolute)
{
    const fs::path saved = fs::current_path();
    fs::path base = fs::temp_directory_path() / FormatString("helper-split-%d", int(getpid())).c_str();
    fs::create_directories(base / "sub");
    // The system reports the current folder with links resolved, so the expected text must be
    // resolved too; canonical needs the folder to exist already.
    base = fs::canonical(base);
    fs::current_path(base);

    CString drive, folder, name, extension;
    EXPECT_TRUE(SplitPath("sub\\..\\sub/ x.wjl", &drive, &folder, &name, &extension));
    EXPECT_EQ(drive, "");
    EXPECT_EQ(folder, base.string() + "/sub/");
    EXPECT_EQ(name, "x");
    EXPECT_EQ(extension, ".wjl");

    CString fileName;
    EXPECT_TRUE(SplitFullPath("sub/y.txt", folder, fileName));
    EXPECT_EQ(folder, base.string() + "/sub/");
    EXPECT_EQ(fileName, "y.txt");

    // The process leaves the folder before it is deleted. The checks above are EXPECT, since a
    // failing ASSERT would return and skip this cleanup.
    fs::current_path(saved);
    fs::remove_all(base);
}

TEST(SplitPathTest, OutputsAreOptional)
{
    CString name;
    EXPECT_TRUE(SplitPath("C:\\Data\\b.TXT", nullptr, nullptr, &name, nullptr));
    EXPECT_EQ(name, "b");
}

TEST(SplitPathTest, SplitFullPathNeedsAPath)
{
    // Old text in both outputs shows that a refused path clears them.
    CString folder = "x", fileName = "y";
    EXPECT_FALSE(SplitFullPath("", folder, fileName));
    EXPECT_EQ(folder, "");
    EXPECT_EQ(fileName, "");

    EXPECT_TRUE(SplitFullPath("C:\\Data\\ a \\b.TXT", folder, fileName));
    EXPECT_EQ(folder, "C:/Data/a/");
    EXPECT_EQ(fileName, "b.TXT");
}

TEST(MakePathTest, BuildsFromParts)
{
    // A single letter names a drive and a longer word a server: "C" gives "C:" and "srv" gives
    // "//srv", while "ab:" is dropped. A drive or server inside the folder part is dropped too, as
    // is a folder before the name, so "dir\x" gives "x". Of the extension, the text after the last
    // dot counts: "a.b.bmp" gives ".bmp" and "bmp." gives none.
    const struct {
        const char* drive;
        const char* folder;
        const char* name;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"C", "Data", "x", "bmp", "C:/Data/x.bmp"},
        {"C", "Data", "x", ".bmp", "C:/Data/x.bmp"},
        {"C:", "\\Data\\", "x", "a.b.bmp", "C:/Data/x.bmp"},
        {"C:\\", "Data", "x", nullptr, "C:/Data/x"},
        {"ab:", "Data", "x", nullptr, "/Data/x"},
        {"x:y", "Data", "x", nullptr, "x:/Data/x"},
        {"\\\\srv\\share", "share", "x", "wjl", "//srv/share/x.wjl"},
        {"srv", "share", "x", "wjl", "//srv/share/x.wjl"},
        {"srv\\other", "share", "x", "wjl", "//srv/share/x.wjl"},
        {"\\srv", "share", "x", nullptr, "/share/x"},
        {"\\\\s", "share", "x", nullptr, "/share/x"},
        {nullptr, "/home/user/", "model", ".wjl", "/home/user/model.wjl"},
        {"", "C:\\Data", "x", "", "/Data/x"},
        {nullptr, "\\\\srv\\share\\ a \\", "x", nullptr, "/share/a/x"},
        {nullptr, " a \\ b", "x", nullptr, "/a/b/x"},
        {nullptr, "/データ/表", "予定", "wjl", "/データ/表/予定.wjl"},
        {nullptr, nullptr, "dir\\x  ", "bmp", "x.bmp"},
        {nullptr, nullptr, "sub\\", nullptr, "sub/"},
        {nullptr, nullptr, "x", "bmp.", "x"},
        {nullptr, nullptr, "x", "bmp  ", "x.bmp"},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        CString output = "stale";
        const CString& result = MakePath(output, c.drive, c.folder, c.name, c.extension);
        EXPECT_EQ(&result, &output);
        EXPECT_EQ(output, c.expected) << (c.drive ? c.drive : "-") << " | " << (c.folder ? c.folder : "-")
                                      << " | " << (c.name ? c.name : "-") << " | "
                                      << (c.extension ? c.extension : "-");
    }
}

TEST(MbcsCharTypeTest, JudgedOnTheCp932Form)
{
    // 表 is 0x95 0x5C in CP932: its trail byte equals a backslash.
    const struct {
        const char* text;
        // Counts bytes of the CP932 form, in which 表 takes two, not of the UTF-8 text, in which it
        // takes three.
        int index;
        // 1 is a single byte, 2 a lead byte and 3 a trail byte; an index before the start or at
        // the end gives 1.
        int expected;
    } cases[] = {
        {"表.txt", 0, 2}, {"表.txt", 1, 3}, {"表.txt", 2, 1}, {"a表", 0, 1}, {"a表", 1, 2},
        {"a表", 2, 3},    {"a表", 3, 1},    {"", 0, 1},       {"ab", -1, 1}, {"ｱ表", 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMbcsCharType(c.text, c.index), c.expected) << c.text << " at " << c.index;
}

class FolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = fs::current_path();
        m_folder = fs::temp_directory_path() / FormatString("helper-files-%d", int(getpid())).c_str();
        fs::create_directories(m_folder / "sub");
        std::ofstream(m_folder / "model.wjl") << "x";
        std::ofstream(m_folder / "表[1].txt") << "x";
    }
    void TearDown() override
    {
        // A test may have moved into m_folder, so the process steps out before the deletion.
        fs::current_path(m_saved);
        fs::remove_all(m_folder);
    }
    CString In(const char* name) const { return (m_folder / name).string(); }

    fs::path m_saved;
    fs::path m_folder;
};

TEST_F(FolderTest, FileExistsWithAndWithoutWildcards)
{
    // The characters * and ? act as wildcards while brackets are literal, so "表[1]*" finds the
    // file and "表1*" does not. Folders count as existing too.
    const struct {
        const char* name;
        BOOL exists;
    } cases[] = {
        {"model.wjl", TRUE}, {"sub", TRUE},          {"missing.wjl", FALSE}, {"*.wjl", TRUE},
        {"*.bmp", FALSE},    {"mod?l.*", TRUE},      {"表[1].txt", TRUE},    {"表[1]*", TRUE},
        {"表1*", FALSE},     {"s*", TRUE},
    };
    for (const auto& c : cases) EXPECT_EQ(FileExists(In(c.name).c_str()), c.exists) << c.name;

    CString backslashed = In("sub");
    backslashed.Replace("/", "\\");
    EXPECT_TRUE(FileExists(backslashed.c_str()));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(FolderTest, ModuleFolderIsTheExecutablesFolder)
{
    CString folder;
    ASSERT_TRUE(GetModuleFolder(folder));
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_EQ(folder.back(), '/');
    // The comparison is between the folders themselves, so another spelling of the same folder
    // passes. On Linux /proc/self/exe links to the running program.
    EXPECT_TRUE(fs::equivalent(fs::path(folder.c_str()), fs::read_symlink("/proc/self/exe").parent_path()));

    // Starting elsewhere makes the next call prove that it really moves the current folder.
    fs::current_path(m_folder);
    EXPECT_TRUE(SetCurrentFolderToModule());
    EXPECT_TRUE(fs::equivalent(fs::current_path(), fs::path(folder.c_str())));
}

}  // namespace
