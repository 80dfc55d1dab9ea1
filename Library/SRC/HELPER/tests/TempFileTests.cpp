/*
 * Tests how the temporary folder is chosen and how file names and files are made in it, including
 * folders that cannot be used and symbolic links lying at likely names. The chosen folder is
 * process-wide, so the fixture saves it before a test and puts it back afterwards. The name
 * helpers take a folder in their string argument and replace it with the full path. The tests then
 * inspect the folder itself, without following links, to see that nothing was left behind or
 * written through a link.
 */
#include "TempFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class TempFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number in the name keeps test programs that run at the same time out of each
        // other's folder.
        m_folder = fs::temp_directory_path() / FormatString("helper-temp-%d", int(getpid())).c_str();
        fs::create_directories(m_folder);
        m_savedTempFolder = GetTempFolder();
    }
    void TearDown() override
    {
        // Restored before the folder is deleted, so the process-wide setting does not go on naming
        // a folder that is gone. Null asks for the system folder.
        SetTempFolder(m_savedTempFolder.IsEmpty() ? nullptr : m_savedTempFolder.c_str());
        fs::remove_all(m_folder);
    }
    // Ends in a slash, the form in which GetTempFolder returns a folder, so the two can be
    // compared directly.
    CString Folder() const { return m_folder.string() + "/"; }
    // Entries in the folder.
    int CountEntries() const { return int(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator())); }

    fs::path m_folder;
    CString m_savedTempFolder;
};

TEST_F(TempFileTest, SetTempFolderFallsBackToTheSystemFolder)
{
    EXPECT_TRUE(SetTempFolder(Folder().c_str()));
    EXPECT_EQ(GetTempFolder(), Folder());

    const char* variable = std::getenv("TMPDIR");
    // Copied because the pointer from getenv need not survive the unsetenv below. Unset and empty
    // are treated alike from here on.
    const std::string tmpdir = variable ? variable : "";
    // Normalizing folds doubled slashes, so a TMPDIR of "/var/tmp/" and one of "/var/tmp" compare
    // equal once the slash is added.
    const auto systemFolder = [](const CString& folder) {
        return fs::path(folder.c_str()).lexically_normal().string();
    };
    for (const char* unusable : {"/nonexistent/folder", "", static_cast<const char*>(nullptr)}) {
        // False does not mean that nothing happened: the folder set before is given up and the
        // system folder takes its place.
        EXPECT_FALSE(SetTempFolder(unusable)) << (unusable ? unusable : "null");
        if (!tmpdir.empty()) {
            EXPECT_EQ(systemFolder(GetTempFolder()), systemFolder((tmpdir + "/").c_str()));
        }
    }

    // Without TMPDIR the system folder is the user's own in /tmp, which no one else can enter or plant links in.
    unsetenv("TMPDIR");
    EXPECT_FALSE(SetTempFolder(nullptr));
    const CString own = GetTempFolder();
    // TMPDIR is put back before the first ASSERT below, since a failing ASSERT leaves the test at
    // once and later tests would run without the variable.
    if (!tmpdir.empty()) setenv("TMPDIR", tmpdir.c_str(), 1);
    EXPECT_EQ(own.rfind("/tmp/kiravel-", 0), 0u) << own;
    struct stat status;
    // lstat reports on a link itself and not on its target. Taking the parent path removes the
    // trailing slash, with which a link would be followed after all.
    ASSERT_EQ(lstat(fs::path(own.c_str()).parent_path().c_str(), &status), 0) << own;
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_uid, geteuid());
    // No permission bit for group or others may be set: 0700 & 077 is 0, while 0755 & 077 is 055.
    EXPECT_EQ(status.st_mode & 077, 0u);

    // The superuser may write to a folder whatever its permissions say, so the locked folder
    // proves something only for other users.
    if (geteuid() != 0) {
        fs::create_directories(m_folder / "locked");
        fs::permissions(m_folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(SetTempFolder((m_folder / "locked").c_str()));
        // Full rights return before TearDown has to delete the tree.
        fs::permissions(m_folder / "locked", fs::perms::owner_all);
    }
}

TEST_F(TempFileTest, MakeTempFileNameHandsOutAFreeName)
{
    CString name = Folder();
    ASSERT_TRUE(MakeTempFileName(name, ".bmp", 0, "BMP"));
    const fs::path path(name.c_str());
    EXPECT_EQ(path.parent_path(), m_folder);
    EXPECT_EQ(path.extension(), ".bmp");
    EXPECT_EQ(path.filename().string().rfind("BMP", 0), 0u) << name;
    // symlink_status does not follow links, so a link with a missing target would count as an
    // existing entry too.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_EQ(CountEntries(), 0) << "the placeholder is deleted again";

    // The caller can create the name exclusively.
    std::ofstream(path) << "x";
    EXPECT_TRUE(fs::exists(path));

    CString plain = Folder();
    ASSERT_TRUE(MakeTempFileName(plain, nullptr, 0, "EST"));
    EXPECT_EQ(fs::path(plain.c_str()).extension(), ".TMP");
    // Seven characters are the three of the prefix and four hexadecimal digits.
    EXPECT_EQ(fs::path(plain.c_str()).stem().string().size(), 7u) << plain;
}

TEST_F(TempFileTest, EmptyFolderUsesTheTemporaryFolder)
{
    ASSERT_TRUE(SetTempFolder(Folder().c_str()));
    CString name;
    ASSERT_TRUE(MakeTempFileName(name, "img", 0, "IMG"));
    EXPECT_EQ(fs::path(name.c_str()).parent_path(), m_folder);
    EXPECT_EQ(fs::path(name.c_str()).extension(), ".img");

    CString path;
    ASSERT_TRUE(MakeTempPath(path, "a.txt"));
    EXPECT_EQ(path, Folder() + "a.txt");
    // This folder comes without its trailing slash, and the path still gets exactly one separator.
    CString given = m_folder.string();
    ASSERT_TRUE(MakeTempPath(given, "b.txt"));
    EXPECT_EQ(given, Folder() + "b.txt");
}

TEST_F(TempFileTest, UniqueNumberFormsTheNameWithoutTouchingTheFolder)
{
    std::ofstream(m_folder / "victim") << "keep";
    fs::create_symlink(m_folder / "victim", m_folder / "SCS1234.TMP");

    CString name = Folder();
    // A number other than 0 fixes the name: the low 16 bits of 0x51234 give 1234, and only three
    // letters of the prefix are used. No search for a free name takes place, so the link already
    // there is returned as the answer and the caller must deal with the clash.
    ASSERT_TRUE(MakeTempFileName(name, nullptr, 0x51234, "SCSX"));
    EXPECT_EQ(name, Folder() + "SCS1234.TMP");
    EXPECT_TRUE(fs::is_symlink(m_folder / "SCS1234.TMP"));
    EXPECT_EQ(ReadAll(m_folder / "victim"), "keep");
}

// Links planted at the names that follow a handed-out one: the .TMP placeholder names of the next
// 32 numbers, then the final .bmp names of the 32 after. Nothing may be written through them and
// none may be handed out.
TEST_F(TempFileTest, PlantedLinksAreNeverFollowedOrHandedOut)
{
    CString first = Folder();
    ASSERT_TRUE(MakeTempFileName(first, ".bmp", 0, "LNK"));
    // The handed-out name shows where the numbering stands: behind the three prefix letters its
    // stem is a hexadecimal number.
    const unsigned number = unsigned(ParseHex(fs::path(first.c_str()).stem().string().substr(3).c_str()));

    std::ofstream(m_folder / "victim") << "keep";
    for (unsigned i = 0; i < 64; ++i) {
        // The mask wraps the number as the four digits do, so 0xFFFF is followed by 0000.
        const CString link = FormatString("LNK%04X.%s", (number + i) & 0xFFFF, i < 32 ? "TMP" : "bmp");
        fs::create_symlink(m_folder / "victim", m_folder / link.c_str());
    }

    for (int call = 0; call < 3; ++call) {
        CString name = Folder();
        ASSERT_TRUE(MakeTempFileName(name, ".bmp", 0, "LNK"));
        const fs::path path(name.c_str());
        EXPECT_EQ(path.parent_path(), m_folder);
        EXPECT_EQ(path.extension(), ".bmp");
        EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << name;
    }
    EXPECT_EQ(ReadAll(m_folder / "victim"), "keep");
    // The 64 links and the victim file are all that may be there, as MakeTempFileName hands out
    // names without leaving files.
    EXPECT_EQ(CountEntries(), 64 + 1) << "no link removed, no placeholder left";
}

TEST_F(TempFileTest, UnwritableFolderGetsTheFallbackName)
{
    // The extension is appended as given, without adding a dot: "d" directly follows the digits.
    // Null and empty both mean ".TMP".
    const struct {
        const char* extension;
        const char* ending;
    } cases[] = {{nullptr, ".TMP"}, {"", ".TMP"}, {".bmp", ".bmp"}, {"d", "d"}};
    for (const auto& c : cases) {
        CString name = "/nonexistent/folder";
        // The answer is true although the folder does not exist, so success here promises a name
        // and not a place to write. The caller's prefix is replaced as well.
        ASSERT_TRUE(MakeTempFileName(name, c.extension, 0, "BMP"));
        const std::string prefix = "/nonexistent/folder/Q3D";
        ASSERT_EQ(name.size(), prefix.size() + 4 + std::strlen(c.ending)) << name;
        EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
        // Searching from the end of the prefix, the first character that is not a digit must come
        // four places on, so the number has exactly four decimal digits.
        EXPECT_EQ(name.find_first_not_of("0123456789", prefix.size()), prefix.size() + 4) << name;
        EXPECT_EQ(name.substr(prefix.size() + 4), c.ending) << name;
    }
}

TEST_F(TempFileTest, CreateTempFileOwnsItsFileOrAnswersFalse)
{
    CString name = Folder();
    ASSERT_TRUE(CreateTempFile(name, nullptr, "BMP"));
    const fs::path path(name.c_str());
    EXPECT_EQ(path.parent_path(), m_folder);
    EXPECT_EQ(path.filename().string().rfind("BMP", 0), 0u) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(CountEntries(), 1) << "the file alone";

    // A folder that cannot take a file (here gone after it was chosen) makes only the fallback
    // name, which is never created: no file.
    fs::create_directories(m_folder / "gone");
    // SetTempFolder refuses a folder that does not exist, so it has to be there for this call and
    // can only be removed afterwards.
    ASSERT_TRUE(SetTempFolder((m_folder / "gone").c_str()));
    fs::remove(m_folder / "gone");
    // The empty name leads to the chosen folder that has just vanished, the other one names an
    // unusable folder directly.
    for (const CString& given : {CString(), CString("/nonexistent/folder")}) {
        CString unmade = given;
        EXPECT_FALSE(CreateTempFile(unmade, ".bmp", "BMP")) << given;
        // On failure the argument keeps its old value, so a caller never holds a name for which
        // there is no file.
        EXPECT_EQ(unmade, given);
    }
}

}  // namespace
