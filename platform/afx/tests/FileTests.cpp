/*
 * Exercises files on disk and in memory against real system behaviour: opening, reading, seeking,
 * the error that each failure maps to, and the replacing of a file as one step. Tests that need
 * the disk share a fixture whose folder lasts for one test, so they can list everything in it and
 * notice a temporary left behind. The read tests run one table of cases through several readers,
 * with the files for it made first and the pipe by each test. The replacement tests write new
 * contents beside the target, then check both the target and the folder, after success, refusal, a
 * failed write and a killed process. File exceptions arrive as pointers, and the code that catches
 * one calls Delete on it.
 */
#include "File.h"
#include "FileReplace.h"
#include "MemFile.h"
#include "RegularFile.h"
#include "testing/EndedProcess.h"
#include "testing/WaitingPipe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, so comparing with "" does not show that a file exists.
// Where that matters, the tests ask for the file's size or list the folder.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/kiravel-file-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::string PathOf(const char* name) const { return (m_folder / name).string(); }
    void MakeRegularFileCases() const;
    // A directory is listed in no particular order, so the names are sorted to allow comparison
    // with a fixed list. Links and folders are included, as are temporaries.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path m_folder;
};

// ---- CFile

TEST_F(FileTest, OpenFailuresReportCauseErrorAndName)
{
    WriteAll(m_folder / "plain", "x");
    fs::create_directory(m_folder / "folder");
    // The pipe has to outlast the loop, which opens it by name.
    const CWaitingPipe pipe(PathOf("pipe"));
    fs::create_symlink("/dev/null", m_folder / "device");
    struct Case {
        const char* name;
        UINT flags;
        int cause;
        long osError;
    };
    // The first two cases fail with the same ENOENT. The cause tells them apart: fileNotFound when
    // the folder is there and the file is not, badPath when the folder itself is missing.
    const Case cases[] = {
        {"missing", CFile::modeRead, CFileException::fileNotFound, ENOENT},
        {"no-folder/missing", CFile::modeCreate | CFile::modeWrite, CFileException::badPath, ENOENT},
        {"plain/below", CFile::modeRead, CFileException::badPath, ENOTDIR},
        {"folder", CFile::modeRead, CFileException::accessDenied, EISDIR},
        // Neither waits for the other end of a pipe nor writes into a device.
        {"pipe", CFile::modeRead, CFileException::notRegularFile, ENODEV},
        {"pipe", CFile::modeCreate | CFile::modeWrite, CFileException::notRegularFile, ENODEV},
        {"device", CFile::modeCreate | CFile::modeWrite, CFileException::notRegularFile, ENODEV},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(path.c_str(), c.flags, &error));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.m_lOsError, c.osError);
        EXPECT_EQ(error.m_strFileName, path);
    }

    // The constructor has no error argument to fill, so it throws. ADD_FAILURE is reached only if
    // it does not.
    try {
        CFile file(PathOf("missing").c_str(), CFile::modeRead);
        ADD_FAILURE() << "opened a missing file";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e->m_strFileName, PathOf("missing"));
        e->Delete();
    }
}

TEST_F(FileTest, CreateTruncatesUnlessAskedNotTo)
{
    const std::string path = PathOf("data");
    WriteAll(path, "old contents");
    {
        // The length of 12 is that of "old contents": with modeNoTruncate, modeCreate keeps an
        // existing file. The blocks close each file before it is read back.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(file.GetLength(), 12u);
        file.SeekToEnd();
        file.Write("!", 1);
    }
    EXPECT_EQ(ReadAll(path), "old contents!");
    {
        // Without modeNoTruncate the old contents go at opening. typeText changes nothing in the
        // bytes: the newline is still one byte in the file.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        EXPECT_EQ(file.GetLength(), 0u);
        file.Write("a\nb", 3);
    }
    EXPECT_EQ(ReadAll(path), "a\nb");
}

TEST_F(FileTest, ReadsWritesAndSeeks)
{
    const std::string path = PathOf("data");
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    EXPECT_EQ(file.GetFilePath(), path);
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetPosition(), 10u);
    // Four back from the end at 10 is position 6.
    EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
    char buffer[8] = {};
    // Eight bytes are asked for and four are left. A short read is no error, and reading at the
    // end gives 0. The buffer starts as zeros, so the four characters are already a terminated
    // string.
    EXPECT_EQ(file.Read(buffer, 8), 4u);
    EXPECT_STREQ(buffer, "6789");
    EXPECT_EQ(file.Read(buffer, 8), 0u);
    EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
    EXPECT_EQ(file.Seek(3, CFile::current), 5u);
    // The length is cut to 3 while the position is 5, beyond the new end.
    file.SetLength(3);
    EXPECT_EQ(file.GetLength(), 3u);

    try {
        file.Seek(-1, CFile::begin);
        ADD_FAILURE() << "seek before the start";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadAll(path), "012");
}

TEST(FileException, ErrnoMapsToCause)
{
    // Several errno values share a cause, such as ENOSPC and EDQUOT, which both mean diskFull.
    // EINVAL stands for errors without a cause of their own and gives genericException.
    const std::pair<int, int> cases[] = {
        {0, CFileException::none},
        {ENOENT, CFileException::fileNotFound},
        {ENODEV, CFileException::notRegularFile},
        {ENOTDIR, CFileException::badPath},
        {ENAMETOOLONG, CFileException::badPath},
        {EMFILE, CFileException::tooManyOpenFiles},
        {EACCES, CFileException::accessDenied},
        {EROFS, CFileException::accessDenied},
        {EBADF, CFileException::invalidFile},
        {ESPIPE, CFileException::badSeek},
        {EIO, CFileException::hardIO},
        {EBUSY, CFileException::sharingViolation},
        {ENOLCK, CFileException::lockViolation},
        {ENOSPC, CFileException::diskFull},
        {EDQUOT, CFileException::diskFull},
        {EINVAL, CFileException::genericException},
    };
    for (auto [error, cause] : cases) {
        SCOPED_TRACE(std::strerror(error));
        EXPECT_EQ(CFileException::ErrnoToCause(error), cause);
    }
}

TEST(FileException, ErrorMessageNamesTheFileAndIsCutOnACharacter)
{
    CFileException error(CFileException::fileNotFound, ENOENT, "/data/図面.qdw");
    const CString text = error.GetErrorText();
    EXPECT_NE(text.find("/data/図面.qdw"), std::string::npos);

    char whole[256];
    EXPECT_TRUE(error.GetErrorMessage(whole, sizeof whole));
    EXPECT_EQ(CString(whole), text);

    // "「/data/" is 9 bytes; the next character takes three more than the 11 a 12-byte buffer holds.
    char cut[12];
    // The closing zero takes one of the 12 bytes. A message cut to fit still counts as success,
    // and the cut falls between characters, so no broken UTF-8 is left at the end.
    EXPECT_TRUE(error.GetErrorMessage(cut, sizeof cut));
    EXPECT_EQ(CString(cut), text.substr(0, 9));

    CArchiveException archive(CArchiveException::badClass);
    EXPECT_FALSE(archive.GetErrorText().empty());
}

TEST(FileException, ErrorMessageTellsAFolderOrPipeFromARefusal)
{
    const struct {
        int osError;
        const char* text;
    } cases[] = {
        {EISDIR, "「/data/x.dxf」はフォルダです。ファイルを指定してください。"},
        {ENODEV, "「/data/x.dxf」は通常のファイルではありません（パイプやデバイスは使えません）。"},
        {EACCES, "「/data/x.dxf」へのアクセスが拒否されました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.osError));
        // Opening a folder reports accessDenied with EISDIR, the same cause that EACCES maps to.
        // The two texts can differ only if the message looks at the system error as well as the
        // cause.
        const CFileException error(CFileException::ErrnoToCause(c.osError), c.osError, "/data/x.dxf");
        EXPECT_EQ(error.GetErrorText(), c.text);
    }
}

// ---- reading regular files

// A file, an empty file, a folder and links to the file, to a pipe (made by each test) and to nothing.
void FileTest::MakeRegularFileCases() const
{
    WriteAll(m_folder / "plain", "abc");
    WriteAll(m_folder / "empty", "");
    fs::create_directory(m_folder / "folder");
    fs::create_symlink(m_folder / "plain", m_folder / "to-plain");
    // A symbolic link may be made before its target exists, so this one can point to the pipe that
    // the test creates afterwards.
    fs::create_symlink(m_folder / "pipe", m_folder / "to-pipe");
    fs::create_symlink(m_folder / "nowhere", m_folder / "dangling");
}

// One row is one path with what a reader must give for it. On an error the bytes are empty, which
// means that the output is cleared and not left as it was.
struct ReadCase {
    const char* name;
    int error;
    const char* bytes;
};

// The pipe's other end opens only after seconds: a reader that waited on it would read it as empty.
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

TEST_F(FileTest, WholeFileReadsOnlyRegularFilesAndLinksToThem)
{
    MakeRegularFileCases();
    const CWaitingPipe pipe(PathOf("pipe"));
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        // Both outputs start with something in them, so a reader that returned its error without
        // clearing them would be caught.
        std::string text = "old";
        EXPECT_EQ(AfxReadRegularFile(PathOf(c.name).c_str(), text), c.error);
        EXPECT_EQ(text, c.bytes);
        std::vector<unsigned char> bytes{1};
        EXPECT_EQ(AfxReadRegularFile(PathOf(c.name).c_str(), bytes), c.error);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
    }
}

TEST_F(FileTest, HeadReadsOnlyRegularFilesAndLinksToThem)
{
    MakeRegularFileCases();
    const CWaitingPipe pipe(PathOf("pipe"));
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        char head[2] = {};
        // The count starts at a wrong value and must be set even when the read fails. For "abc"
        // two bytes fit, so head and count give "ab"; for an empty file or an error the count is
        // 0.
        std::size_t got = 9;
        EXPECT_EQ(AfxReadRegularFileHead(PathOf(c.name).c_str(), head, sizeof head, got), c.error);
        EXPECT_EQ(std::string(head, got), std::string(c.bytes).substr(0, 2));
    }
}

TEST_F(FileTest, WholeFileLongerThanTheLimitIsRefused)
{
    MakeRegularFileCases();
    // The limit is the largest length still allowed: the three bytes of "abc" pass with 3 and fail
    // with 2. A limit of 0 does not mean unlimited, so only the empty file passes it.
    const struct {
        std::size_t limit;
        int error;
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

// Lengths about the reader's chunk of 64 KiB: each file comes back whole, neither cut at a chunk's end nor read twice.
TEST_F(FileTest, WholeFileOfLengthsAboutTheReadChunk)
{
    for (const std::size_t length : {std::size_t(1), std::size_t(65535), std::size_t(65536), std::size_t(65537),
                                     std::size_t(3 * 65536), std::size_t(3 * 65536 + 7)}) {
        SCOPED_TRACE(length);
        std::string written(length, 'a');
        // The letters repeat every 23 bytes, which does not divide the chunk. Since 65536 % 23 is
        // 9, the second chunk starts with 'j' and not 'a', so a chunk that was lost, repeated or
        // swapped shows up in the comparison.
        for (std::size_t i = 0; i < length; ++i) written[i] = char('a' + i % 23);
        std::ofstream(PathOf("long"), std::ios::binary | std::ios::trunc) << written;
        std::string text;
        EXPECT_EQ(AfxReadRegularFile(PathOf("long").c_str(), text), 0);
        EXPECT_EQ(text, written);
    }
}

// ---- CMemFile

TEST(MemFile, GrowsAsItIsWritten)
{
    CMemFile file;
    std::string data(3000, 'q');
    file.Write(data.data(), UINT(data.size()));
    EXPECT_EQ(file.GetLength(), 3000u);
    // Seeking beyond the end is allowed and does not lengthen the file by itself. The write at
    // 3010 does: 3000 bytes, a gap of 10 zeros and the "e" make 3011.
    file.Seek(10, CFile::end);
    file.Write("e", 1);
    EXPECT_EQ(file.GetLength(), 3011u);

    file.SeekToBegin();
    std::string back(3011, '\0');
    // The request is larger than the buffer on purpose of the check, and fits because reading
    // stops at the file's length of 3011.
    EXPECT_EQ(file.Read(back.data(), 4000), 3011u);
    EXPECT_EQ(back, data + std::string(10, '\0') + "e");

    // Shortening pulls the position back from 3011 to the new end. Lengthening to 8 afterwards
    // must give zeros, not the old 'q' bytes that were there before the cut.
    file.SetLength(5);
    EXPECT_EQ(file.GetPosition(), 5u);
    file.SetLength(8);
    file.SeekToBegin();
    char small[8];
    EXPECT_EQ(file.Read(small, 8), 8u);
    EXPECT_EQ(std::string(small, 8), std::string("qqqqq\0\0\0", 8));
}

TEST(MemFile, DetachHandsOverTheBlock)
{
    CMemFile file;
    file.Write("abc", 3);
    EXPECT_EQ(file.GetLength(), 3u);
    // The block now belongs to the caller, who frees it with delete[]. The file is empty
    // afterwards, and a second Detach has nothing to give and returns null.
    BYTE* block = file.Detach();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::memcmp(block, "abc", 3), 0);
    delete[] block;
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(file.Detach(), nullptr);
}

TEST(MemFile, AttachedBufferIsReadInPlaceAndNeverOutgrown)
{
    BYTE data[4] = {1, 2, 3, 4};
    CMemFile file;
    // Attached without a growth step, the buffer's four bytes count as contents, and reads and
    // writes work directly on it. Its size is then fixed.
    file.Attach(data, sizeof data);
    EXPECT_EQ(file.GetLength(), 4u);
    BYTE back[4] = {};
    EXPECT_EQ(file.Read(back, 8), 4u);
    EXPECT_EQ(back[3], 4);

    file.SeekToBegin();
    file.Write("\x09", 1);
    EXPECT_EQ(data[0], 9);
    file.SeekToEnd();
    try {
        // The position is at the end of the four bytes, so one more does not fit and the write
        // throws a CMemoryException.
        file.Write("x", 1);
        ADD_FAILURE() << "grew a fixed buffer";
    } catch (CMemoryException* e) {
        e->Delete();
    }
    // The pointer that comes back is the test's own array, so it is not freed here.
    EXPECT_EQ(file.Detach(), data);
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFile, AttachedRoomMovesToAnOwnBlockWhenOutgrown)
{
    BYTE room[4] = {};
    CMemFile file;
    // With a growth step the buffer counts as empty room and the length starts at 0, unlike the
    // attachment without one.
    file.Attach(room, sizeof room, 16);
    EXPECT_EQ(file.GetLength(), 0u);
    file.Write("ab", 2);
    EXPECT_EQ(room[1], 'b');
    // Two bytes and four more are six, which the room of four cannot hold. The contents move to a
    // block of the file's own, the first two bytes included.
    file.Write("cdef", 4);
    EXPECT_EQ(file.GetLength(), 6u);
    BYTE* block = file.Detach();
    ASSERT_NE(block, room);
    EXPECT_EQ(std::memcmp(block, "abcdef", 6), 0);
    // Only the block the file allocated is freed; room is a local array.
    delete[] block;
}

TEST(MemFile, SeekBeforeTheStartFails)
{
    CMemFile file;
    file.Write("abc", 3);
    try {
        // From position 3 this would lead to -1. The seek throws and the position stays at 3.
        file.Seek(-4, CFile::current);
        ADD_FAILURE() << "seek before the start";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
    EXPECT_EQ(file.GetPosition(), 3u);
}

// ---- replacing a file

TEST_F(FileTest, ReplacingWritesNewFileOrReplacesOldKeepingItsMode)
{
    const std::string path = PathOf("settings.ini");
    int error = -1;
    EXPECT_TRUE(AfxWriteFileReplacing(path.c_str(), "first", 5, &error));
    EXPECT_EQ(ReadAll(path), "first");

    // The mode is set to 0600 by hand because a replacement is a new file, which would otherwise
    // come with a mode of its own. The check masks with 07777 to leave out the bits for the file
    // type.
    chmod(path.c_str(), 0600);
    EXPECT_TRUE(AfxWriteFileReplacing(path.c_str(), "second!", 7, &error));
    EXPECT_EQ(ReadAll(path), "second!");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(Names(), std::vector<std::string>{"settings.ini"});

    // The error argument may be left out, and a length of 0 is a valid write that leaves an empty
    // file.
    EXPECT_TRUE(AfxWriteFileReplacing(path.c_str(), "", 0));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(FileTest, ReplacingThroughALinkKeepsTheLink)
{
    const std::string target = PathOf("real.ini");
    const std::string link = PathOf("link.ini");
    WriteAll(target, "old");
    fs::create_symlink(target, link);
    // The contents must end up in the file the link leads to. Renaming over the link's own name
    // would turn it into a regular file and leave real.ini old.
    EXPECT_TRUE(AfxWriteFileReplacing(link.c_str(), "new", 3));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(target), "new");
}

TEST_F(FileTest, ReplacingRefusesADeviceOrPipeAtTheTarget)
{
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0644), 0);
    fs::create_symlink(PathOf("pipe"), m_folder / "to-pipe");
    // A device node of the test's own, where the test may make one.
    if (mknod(PathOf("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        fs::create_symlink(PathOf("null"), m_folder / "to-device");
    else
        EXPECT_NE(geteuid(), 0u);
    // Each row gives the path to write to, the node it leads to and the type that node must still
    // have afterwards.
    const struct {
        const char* name;
        const char* node;
        mode_t kind;
    } cases[] = {{"pipe", "pipe", S_IFIFO}, {"to-pipe", "pipe", S_IFIFO}, {"to-device", "null", S_IFCHR}};
    for (const auto& c : cases) {
        // symlink_status looks at the entry itself and does not follow it. The row for the device
        // is skipped where no device node could be made.
        if (!fs::exists(fs::symlink_status(m_folder / c.name))) continue;
        SCOPED_TRACE(c.name);
        int error = 0;
        EXPECT_FALSE(AfxWriteFileReplacing(PathOf(c.name).c_str(), "data", 4, &error));
        EXPECT_EQ(CFileException::ErrnoToCause(error), CFileException::notRegularFile);
        struct stat info {};
        // lstat examines the node under its own name, so a regular file put in its place would
        // show in the type bits.
        ASSERT_EQ(lstat(PathOf(c.node).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & S_IFMT, c.kind) << "the node is still there";
    }
    for (const std::string& name : Names()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST_F(FileTest, FailedReplaceLeavesTheOldFileAndNoTemporary)
{
    // A folder as the target: the rename fails.
    fs::create_directory(m_folder / "taken");
    // A file inside lets the test see that the folder's contents survive too.
    WriteAll(m_folder / "taken" / "inside", "kept");
    int error = 0;
    EXPECT_FALSE(AfxWriteFileReplacing(PathOf("taken").c_str(), "data", 4, &error));
    EXPECT_NE(error, 0);
    EXPECT_EQ(ReadAll(m_folder / "taken" / "inside"), "kept");
    EXPECT_EQ(Names(), std::vector<std::string>{"taken"});

    // No folder to write in.
    error = 0;
    EXPECT_FALSE(AfxWriteFileReplacing(PathOf("missing/file.ini").c_str(), "data", 4, &error));
    EXPECT_EQ(error, ENOENT);
}

TEST_F(FileTest, FailedWriteLeavesTheOldFile)
{
    // A file-size limit makes the write itself fail, even for root.
    const std::string path = PathOf("big.ini");
    WriteAll(path, "old contents");
    std::string data(64 * 1024, 'n');

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process that exceeds its file size limit. Ignored, it lets the
    // write fail with EFBIG instead, which is the error under test.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit is lowered, to 4096 bytes against 65536 to be written. The hard limit
    // stays, so the old value can be restored without privileges.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    int error = 0;
    const BOOL written = AfxWriteFileReplacing(path.c_str(), data.data(), data.size(), &error);
    // Limit and signal handler are put back before the checks, since a report written to a file
    // would be subject to the limit as well.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadAll(path), "old contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"big.ini"});
}

TEST_F(FileTest, ReplacingFromPiecesWritesThemInOrderOrGivesUp)
{
    const std::string path = PathOf("program.nc");
    WriteAll(path, "old");
    int error = -1;
    // The callback hands over the pieces through write, and the && stops at the first that fails.
    // Its return value decides whether the file is replaced.
    EXPECT_TRUE(AfxWriteFileReplacing(
        path.c_str(), [](const AfxFileWriter& write) { return write("G90\r\n", 5) && write("G01X1\r\n", 7); },
        &error));
    EXPECT_EQ(ReadAll(path), "G90\r\nG01X1\r\n");

    // Giving up part way leaves the file as it was, no temporary beside it.
    error = -1;
    EXPECT_FALSE(AfxWriteFileReplacing(
        path.c_str(), [](const AfxFileWriter& write) { return write("half", 4) && false; }, &error));
    // An error of 0 with a FALSE result means that the callback gave up, as opposed to a failure
    // of the system. The -1 set before shows that the value is really written.
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ReadAll(path), "G90\r\nG01X1\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"program.nc"});
}

TEST_F(FileTest, TwoStepReplacementChangesTheTargetOnlyWhenCommitted)
{
    const std::string path = PathOf("part.wjf");
    WriteAll(path, "old");
    {
        // The block ends without a Commit, so the destructor has to remove the waiting file and
        // leave the target alone.
        CFileReplacement replacement(path.c_str());
        ASSERT_TRUE(replacement.Write([](const AfxFileWriter& write) { return write("new", 3); }));
        EXPECT_EQ(ReadAll(path), "old");
        EXPECT_EQ(Names().size(), 2u) << "the new contents wait beside the target";
    }
    EXPECT_EQ(ReadAll(path), "old") << "not committed";
    EXPECT_EQ(Names(), std::vector<std::string>{"part.wjf"});

    CFileReplacement replacement(path.c_str());
    ASSERT_TRUE(replacement.Write([](const AfxFileWriter& write) { return write("new", 3); }));
    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"part.wjf"});
    // A commit uses up the written contents, so a second one returns FALSE.
    EXPECT_FALSE(replacement.Commit()) << "nothing is left to commit";
}

TEST_F(FileTest, AKilledSaveLeavesItsTemporaryUntilTheFolderIsSavedIntoAgain)
{
    const std::string document = PathOf("grave.wjl");
    WriteAll(document, "old");
    // The child is killed with the new contents on disk, just before they would replace the document.
    const pid_t child = fork();
    if (child == 0) {
        // The last argument is called once the temporary is complete and before it takes the
        // document's name. SIGKILL cannot be caught, so no destructor or handler gets to clear up.
        AfxWriteFileReplacing(document.c_str(), "new", 3, nullptr, [] { raise(SIGKILL); });
        // Reached only if the signal did not come. _exit keeps the child from going on with the
        // parent's tests, and WIFSIGNALED below then fails.
        _exit(0);
    }
    int status = 0;
    // Until it is waited for, a dead child keeps its process number in the system. After this call
    // the number belongs to no process, and the temporary can be told to be stale.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadAll(document), "old");
    // A temporary is named after its target, then ".tmp", the number of the writing process, a
    // hyphen and a further number. The last part is not predicted, so just the beginning is
    // compared.
    const std::string leftOver = "grave.wjl.tmp" + std::to_string(child) + "-";
    ASSERT_EQ(Names().size(), 2u);
    // The document's name is a prefix of the temporary's and therefore sorts first, which puts the
    // temporary at index 1.
    EXPECT_EQ(Names()[1].rfind(leftOver, 0), 0u) << Names()[1];

    // Saving a different file into the folder is enough to clear the temporary that the dead
    // process left.
    ASSERT_TRUE(AfxWriteFileReplacing(PathOf("other.ini").c_str(), "x", 1));
    EXPECT_EQ(Names(), (std::vector<std::string>{"grave.wjl", "other.ini"}));
    EXPECT_EQ(ReadAll(document), "old");
}

TEST_F(FileTest, OnlyRegularTemporariesOfEndedProcessesAreRemoved)
{
    // One number belongs to a process that has ended, the other to this test, which is still
    // running. A temporary with the second may be in use and has to stay.
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(getpid());
    WriteAll(m_folder / "target.dat", "kept");
    enum Kind { kFile, kLink, kFolder };
    // A file goes only if its whole name fits: something before ".tmp" in lower case, an ended
    // process, a hyphen and digits up to the end. Names that miss one of these stay, and so do
    // links and folders whose names fit.
    const struct {
        std::string name;
        Kind kind;
        bool removed;
    } cases[] = {
        {"grave.wjl.tmp" + ended + "-3", kFile, true},
        {"基礎.BMP.tmp" + ended + "-12", kFile, true},
        {"grave.wjl.tmp" + running + "-4", kFile, false},
        {"grave.wjl.tmp" + ended, kFile, false},
        {"grave.wjl.tmp" + ended + "-", kFile, false},
        {"grave.wjl.tmp" + ended + "-x", kFile, false},
        {"grave.wjl.tmp" + ended + "-1.bak", kFile, false},
        {".tmp" + ended + "-1", kFile, false},
        {"grave.wjl.TMP" + ended + "-1", kFile, false},
        {"link.tmp" + ended + "-1", kLink, false},
        {"folder.tmp" + ended + "-1", kFolder, false},
    };
    for (const auto& c : cases) {
        const fs::path path = m_folder / c.name;
        if (c.kind == kFile) WriteAll(path, "left over");
        // The link leads to a real file, so the final check can tell that neither the link nor its
        // target was removed.
        if (c.kind == kLink) fs::create_symlink(m_folder / "target.dat", path);
        if (c.kind == kFolder) fs::create_directory(path);
    }
    AfxRemoveStaleReplacements(m_folder.c_str());
    // The entries themselves are looked up without following links, so the link counts as present
    // in its own right.
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(m_folder / c.name)), !c.removed) << c.name;
    EXPECT_EQ(ReadAll(m_folder / "target.dat"), "kept");
}

}  // namespace
