/*
 * Runs the compound-file classes against real files in a temporary folder that each test gets for
 * itself. Storages are created or opened by path, streams are attached to them, and bytes written
 * through a stream reach the named file only when the storage is committed. The tests check the
 * way back through the helpers for whole contents, through an outside reader, and by comparing raw
 * file bytes. Failures arrive in two forms: thrown exceptions, which the catcher must release with
 * Delete(), and a FALSE result that fills in a passed exception object.
 */
#include "CompoundFile.h"
#include "testing/CompoundContents.h"
#include "testing/OlefileListing.h"
#include "testing/WaitingPipe.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The i / 251 term shifts the sequence, so blocks of 256 bytes differ: byte 0 is 0, while byte 256
// is (1792 + 1) & 0xFF = 1. With i * 7 alone a swapped or repeated block would go unnoticed.
std::vector<BYTE> Pattern(std::size_t size)
{
    std::vector<BYTE> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = BYTE((i * 7 + i / 251) & 0xFF);
    return bytes;
}

std::string ReadFileBytes(const fs::path& path)
{
    // Binary mode keeps each byte as it is. A file that cannot be opened gives an empty string
    // rather than an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CompoundFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char folder[] = "/tmp/kiravel-compound-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string PathOf(const char* name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

TEST_F(CompoundFiles, ContentsStreamRoundTripsAroundBlockSizes)
{
    // 4096 is the format's cutoff: shorter streams lie in the mini stream, and streams from that
    // length on use ordinary sectors. The sizes take both sides of it, the empty stream and one of
    // many sectors. Each round replaces the file of the round before.
    for (std::size_t size : {0u, 4095u, 4096u, 4097u, 1024u * 1024u}) {
        const std::string path = PathOf("round.wjl");
        const std::vector<BYTE> bytes = Pattern(size);
        WriteCompoundContents(path, bytes);
        EXPECT_EQ(ReadCompoundContents(path), bytes) << size;
    }
}

TEST_F(CompoundFiles, AnIndependentReaderListsTheStream)
{
    const std::string path = PathOf("listed.wjl");
    WriteCompoundContents(path, Pattern(5000));
    const OlefileListing listing = ListWithOlefile(path);
    // Without python3 the test is skipped, but python3 without olefile fails it, so this check has
    // to come first.
    if (!listing.pythonFound) GTEST_SKIP() << "python3 is missing";
    ASSERT_TRUE(listing.readerFound) << "python3 cannot import olefile (python3-olefile)";
    EXPECT_TRUE(listing.ran);
    // Python's print of a list of stream paths: one path with one part. Another stream or a nested
    // storage would change the text.
    EXPECT_EQ(listing.output, "[['Contents']]\n");
}

// The position runs 0, 6 after the write, 2 after seeking back from the end, 4 after reading "cd",
// then 7. Writing one byte there makes the length 8 and leaves byte 6 as a zero.
TEST_F(CompoundFiles, StreamsSeekReadAndGrow)
{
    const std::string path = PathOf("seek.wjl");
    auto storage = CCompoundStorage::Create(path.c_str());
    COleStreamFile stream;
    ASSERT_TRUE(stream.CreateStream(storage.get(), "Contents"));
    stream.Write("abcdef", 6);
    EXPECT_EQ(stream.GetPosition(), 6u);
    EXPECT_EQ(stream.Seek(-4, CFile::end), 2u);
    char two[2] = {};
    EXPECT_EQ(stream.Read(two, 2), 2u);
    EXPECT_EQ(std::string(two, 2), "cd");
    EXPECT_EQ(stream.Seek(3, CFile::current), 7u);   // past the end
    stream.Write("z", 1);
    EXPECT_EQ(stream.GetLength(), 8u);
    stream.SeekToBegin();
    char all[8] = {};
    EXPECT_EQ(stream.Read(all, 8), 8u);
    // The expected string needs its explicit length, because the zero inside it would otherwise
    // end it after "abcdef".
    EXPECT_EQ(std::string(all, 8), std::string("abcdef\0z", 8));
    try {
        stream.Seek(-1, CFile::begin);
        ADD_FAILURE() << "negative position accepted";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
}

TEST_F(CompoundFiles, TemporaryStorageIsWrittenWhenCommittedToAName)
{
    auto storage = CCompoundStorage::CreateTemporary();
    COleStreamFile stream;
    ASSERT_TRUE(stream.CreateStream(storage.get(), "Contents"));
    stream.Write("QW3", 3);
    stream.Close();
    EXPECT_TRUE(fs::is_empty(m_folder));

    // The refused commit must leave the storage usable: the same object is committed to a path
    // just below and still holds its three bytes.
    try {
        storage->Commit();
        ADD_FAILURE() << "a storage without a name was committed";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badPath);
        e->Delete();
    }
    const std::string path = PathOf("saved.wjl");
    storage->Commit(path.c_str());
    EXPECT_EQ(ReadCompoundContents(path), (std::vector<BYTE>{'Q', 'W', '3'}));
}

TEST_F(CompoundFiles, OpenedFilesAreReadOnly)
{
    const std::string path = PathOf("read.wjl");
    WriteCompoundContents(path, Pattern(10));
    auto storage = CCompoundStorage::Open(path.c_str());
    EXPECT_TRUE(storage->IsReadOnly());
    EXPECT_EQ(storage->GetFilePath(), path);

    COleStreamFile stream;
    // Opening for writing succeeds even though the storage is read-only; the refusal comes at the
    // first Write. CreateStream below is refused at once.
    ASSERT_TRUE(stream.OpenStream(storage.get(), "Contents", CFile::modeReadWrite));
    try {
        stream.Write("x", 1);
        ADD_FAILURE() << "wrote into a read-only stream";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::accessDenied);
        e->Delete();
    }
    COleStreamFile created;
    CFileException error;
    EXPECT_FALSE(created.CreateStream(storage.get(), "Contents", CFile::modeReadWrite | CFile::modeCreate, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

TEST_F(CompoundFiles, MissingStreamIsNotFound)
{
    // The inner scope ends the writing storage before the same path is opened for reading.
    const std::string path = PathOf("other.wjl");
    {
        auto storage = CCompoundStorage::Create(path.c_str());
        COleStreamFile stream;
        ASSERT_TRUE(stream.CreateStream(storage.get(), "Other"));
        storage->Commit();
    }
    auto storage = CCompoundStorage::Open(path.c_str());
    COleStreamFile stream;
    CFileException error;
    EXPECT_FALSE(stream.OpenStream(storage.get(), "Contents", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    // The error names the storage's file, not the stream that was looked for.
    EXPECT_EQ(error.m_strFileName, path);
}

TEST_F(CompoundFiles, OpenFailuresNameTheCauseAndTheFile)
{
    const std::string flat = PathOf("flat.qw3");
    std::ofstream(flat, std::ios::binary) << "QW3.VANTREL not a compound file, long enough to hold a header";
    const std::string empty = PathOf("empty.wjl");
    std::ofstream(empty, std::ios::binary).flush();
    const CWaitingPipe pipe(PathOf("pipe.wjl"));

    struct Case {
        std::string path;
        int cause;
    };
    const Case cases[] = {
        {flat, CFileException::invalidFile},
        {empty, CFileException::invalidFile},
        {PathOf("missing.wjl"), CFileException::fileNotFound},
        {m_folder.string(), CFileException::accessDenied},
        {PathOf("pipe.wjl"), CFileException::notRegularFile},
    };
    for (const Case& c : cases) {
        try {
            CCompoundStorage::Open(c.path.c_str());
            ADD_FAILURE() << c.path << " opened";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, c.cause) << c.path;
            EXPECT_EQ(e->m_strFileName, c.path);
            e->Delete();
        }
    }
}

// Restores the file-size limit and the signal it raises.
struct FileSizeLimit {
    rlimit saved {};
    void (*savedHandler)(int) = nullptr;
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // The default action of SIGXFSZ ends the process. Ignored, it lets the write past the
        // limit fail with an error that the code under test can report.
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Only the soft limit drops. The hard limit stays, so the destructor can raise the soft
        // one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so the old signal handling never meets the low limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }
};

TEST_F(CompoundFiles, FailedOrAbandonedSaveLeavesTheOldFile)
{
    const std::string path = PathOf("keep.wjl");
    WriteCompoundContents(path, Pattern(3000));
    const std::string before = ReadFileBytes(path);

    {   // written but never committed
        auto storage = CCompoundStorage::Create(path.c_str());
        COleStreamFile stream;
        ASSERT_TRUE(stream.CreateStream(storage.get(), "Contents"));
        stream.Write("new", 3);
    }
    EXPECT_EQ(ReadFileBytes(path), before);

    auto storage = CCompoundStorage::Create(path.c_str());
    COleStreamFile stream;
    ASSERT_TRUE(stream.CreateStream(storage.get(), "Contents"));
    const std::vector<BYTE> large = Pattern(512 * 1024);
    stream.Write(large.data(), UINT(large.size()));
    {
        // 512 KiB of content cannot fit under 64 KiB, so Commit fails partway. The scope keeps the
        // limit to the save alone.
        FileSizeLimit limit(64 * 1024);   // the disk fills up during the save
        try {
            storage->Commit();
            ADD_FAILURE() << "the save succeeded";
        } catch (CFileException* e) {
            // The exception carries the name the caller asked for, even if the bytes were going
            // elsewhere.
            EXPECT_EQ(e->m_strFileName, path);
            e->Delete();
        }
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);   // no temporary left
}

}  // namespace
