/*
 * Opens, reads, writes and closes one POSIX descriptor behind the CFile interface. A successful
 * Open sets the descriptor and the path together, and Close and Abort clear them together, so a
 * descriptor of -1 means closed. A failed system call is reported as a CFileException: Open fills
 * in the one its caller passed, while reads, writes and seeks throw.
 */
#include "File.h"

#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The low two bits choose the access, and the value 3 falls back to reading. modeReadWrite with
// modeCreate gives O_RDWR, O_CREAT and O_TRUNC; adding modeNoTruncate drops O_TRUNC. Share and
// type bits have no effect here.
int OpenFlagsFor(UINT openFlags)
{
    int flags = 0;
    switch (openFlags & 0x3) {
    case CFile::modeWrite: flags |= O_WRONLY; break;
    case CFile::modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (openFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
    }
    return flags;
}

// Looks at the folder part only: "docs/a.txt" tests "docs", "/a.txt" tests "/", and a bare name
// passes because it lies in the current folder.
bool FolderExists(const char* path)
{
    std::string folder(path);
    std::string::size_type slash = folder.rfind('/');
    if (slash == std::string::npos) return true;
    folder.resize(slash == 0 ? 1 : slash);
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

CFile::CFile() = default;

CFile::CFile(const char* path, UINT openFlags)
{
    CFileException error;
    if (!Open(path, openFlags, &error)) {
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
    }
}

CFile::~CFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

BOOL CFile::Open(const char* path, UINT openFlags, CFileException* error)
{
    // The qualified call skips overrides in derived classes. It runs before the path is checked,
    // so a failed Open also leaves the object closed.
    CFile::Abort();
    auto fail = [&](int osError, int cause) {
        if (error) {
            error->m_cause = cause;
            error->m_lOsError = osError;
            error->m_strFileName = path ? path : "";
        }
        return FALSE;
    };
    if (!path || !*path) return fail(ENOENT, CFileException::badPath);

    // Only regular files open: a pipe would hold the program until another one wrote to it.
    const int fd = AfxOpenRegularFile(path, OpenFlagsFor(openFlags));
    if (fd < 0) {
        // A missing folder on the way is a bad path, not a missing file.
        const int osError = errno;
        if (osError == ENOENT && !FolderExists(path)) return fail(osError, CFileException::badPath);
        return fail(osError, CFileException::ErrnoToCause(osError));
    }
    m_fd = fd;
    m_strFileName = path;
    return TRUE;
}

ULONGLONG CFile::GetPosition() const
{
    off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    if (position < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return ULONGLONG(position);
}

// An origin other than current or end counts from the start of the file.
ULONGLONG CFile::Seek(long long offset, UINT from)
{
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t position = ::lseek(m_fd, off_t(offset), whence);
    if (position < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return ULONGLONG(position);
}

void CFile::SetLength(ULONGLONG newLength)
{
    if (::ftruncate(m_fd, off_t(newLength)) != 0) {
        AfxThrowFileException(CFileException::ErrnoToCause(errno), errno, m_strFileName);
    }
}

ULONGLONG CFile::GetLength() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        AfxThrowFileException(CFileException::ErrnoToCause(errno), errno, m_strFileName);
    }
    return ULONGLONG(info.st_size);
}

// One read may deliver less than asked before the end of the data, so the loop goes on until count
// is reached or a read returns 0.
UINT CFile::Read(void* buffer, UINT count)
{
    char* bytes = static_cast<char*>(buffer);
    UINT total = 0;
    while (total < count) {
        ssize_t got = ::read(m_fd, bytes + total, count - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            AfxThrowFileException(CFileException::ErrnoToCause(errno), errno, m_strFileName);
        }
        if (got == 0) break;
        total += UINT(got);
    }
    return total;
}

void CFile::Write(const void* buffer, UINT count)
{
    const char* bytes = static_cast<const char*>(buffer);
    UINT total = 0;
    while (total < count) {
        // If 4 of 10 bytes are taken, the next round starts at bytes + 4 with 6 left.
        ssize_t written = ::write(m_fd, bytes + total, count - total);
        if (written < 0) {
            if (errno == EINTR) continue;
            AfxThrowFileException(CFileException::ErrnoToCause(errno), errno, m_strFileName);
        }
        total += UINT(written);
    }
}

void CFile::Flush()
{
    // Pipes and terminals cannot be synchronised; there is nothing to keep for them.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) {
        AfxThrowFileException(CFileException::ErrnoToCause(errno), errno, m_strFileName);
    }
}

void CFile::Close()
{
    if (m_fd < 0) return;
    // The members are reset before the descriptor is closed, so the object counts as closed even
    // when this throws; the copied name is kept for the exception. EINTR is no error here, since
    // Linux has released the descriptor by then.
    int fd = m_fd;
    CString name = m_strFileName;
    m_fd = -1;
    m_strFileName.clear();
    if (::close(fd) != 0 && errno != EINTR) {
        AfxThrowFileException(CFileException::ErrnoToCause(errno), errno, name);
    }
}

void CFile::Abort()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_strFileName.clear();
}
