/*
 * Runs the whole-file reader and the head reader against a temporary folder of files, links and a
 * subfolder, and checks both the error returned and the bytes left in the output. The fixture
 * builds the folder anew for each test and removes it afterwards. The two tests that walk the case
 * table first create the pipe it names, which the fixture only links to. The last test puts size
 * limits on the same files.
 */
#include "RegularFile.h"
#include "testing/WaitingPipe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X's in place.
        char folder[] = "/tmp/kiravel-regular-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        std::ofstream(m_folder / "plain", std::ios::binary) << "abc";
        std::ofstream(m_folder / "empty", std::ios::binary);
        fs::create_directory(m_folder / "folder");
        fs::create_symlink(m_folder / "plain", m_folder / "to-plain");
        // Dangles until a test creates the pipe.
        fs::create_symlink(m_folder / "pipe", m_folder / "to-pipe");
        fs::create_symlink(m_folder / "nowhere", m_folder / "dangling");
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::string PathOf(const char* name) const { return (m_folder / name).string(); }
    fs::path m_folder;
};

struct ReadCase {
    const char* name;
    int error;
    const char* bytes;
};

// A pipe is opened by every case and released only when a reader waited on it, which fails the case.
constexpr ReadCase kReadCases[] = {
    {"plain", 0, "abc"},
    {"empty", 0, ""},
    {"to-plain", 0, "abc"},
    {"pipe", kNotRegularFileError, ""},
    {"to-pipe", kNotRegularFileError, ""},
    {"folder", EISDIR, ""},
    {"missing", ENOENT, ""},
    {"dangling", ENOENT, ""},
};

TEST_F(RegularFileTest, WholeFileReadsOnlyRegularFilesAndLinksToThem)
{
    const CWaitingPipe pipe(PathOf("pipe"));
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        // Starts with old content, so that a failed read is seen to empty the output; the byte
        // vector below does the same.
        std::string text = "old";
        EXPECT_EQ(AfxReadRegularFile(PathOf(c.name).c_str(), text), c.error);
        EXPECT_EQ(text, c.bytes);
        std::vector<unsigned char> bytes{1};
        EXPECT_EQ(AfxReadRegularFile(PathOf(c.name).c_str(), bytes), c.error);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
    }
}

TEST_F(RegularFileTest, HeadReadsOnlyRegularFilesAndLinksToThem)
{
    const CWaitingPipe pipe(PathOf("pipe"));
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        char head[2] = {};
        // Not zero at first, so a failing read has to set it to 0 for the comparison to hold. A
        // read of "abc" gives "ab", cut by the two-byte buffer.
        std::size_t got = 9;
        EXPECT_EQ(AfxReadRegularFileHead(PathOf(c.name).c_str(), head, sizeof head, got), c.error);
        EXPECT_EQ(std::string(head, got), std::string(c.bytes).substr(0, 2));
    }
}

TEST_F(RegularFileTest, WholeFileLongerThanTheLimitIsRefused)
{
    const struct {
        std::size_t limit;
        int error;
        // The limit is inclusive: the three bytes of "abc" pass at 3, and at 2 nothing is
        // returned, not even a part.
        const char* bytes;
    } cases[] = {{2, EFBIG, ""}, {3, 0, "abc"}, {0, EFBIG, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        std::string text;
        EXPECT_EQ(AfxReadRegularFile(PathOf("plain").c_str(), text, c.limit), c.error);
        EXPECT_EQ(text, c.bytes);
    }
    std::string text;
    EXPECT_EQ(AfxReadRegularFile(PathOf("empty").c_str(), text, 0), 0);
}

}  // namespace
