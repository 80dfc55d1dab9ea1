#include "RegularFile.h"

#include "FileAttributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int KindError(const struct stat& info)
{
    return S_ISDIR(info.st_mode) ? EISDIR : kNotRegularFileError;
}

}  // namespace

int AfxNotRegularFileError(const char* path)
{
    struct stat info {};
    return ::stat(path, &info) == 0 && !S_ISREG(info.st_mode) ? KindError(info) : 0;
}

namespace {

// The open of AfxOpenRegularFile, with the open file's status kept in info and, unless clearNonBlocking, the
// descriptor left non-blocking, as a reader may: the flag has no effect on a regular file.
int OpenRegular(const char* path, int flags, int mode, struct stat& info, bool clearNonBlocking)
{
    if (const int error = AfxNotRegularFileError(path)) {
        errno = error;
        return -1;
    }
    // The path may change kind between the check and the open: a pipe opened without waiting is
    // caught by the second check.
    const int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = KindError(info);
        return -1;
    }
    if (!clearNonBlocking) return fd;
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

}  // namespace

int AfxOpenRegularFile(const char* path, int flags, int mode)
{
    struct stat info {};
    return OpenRegular(path, flags, mode, info, true);
}

namespace {

// Reads until size bytes are in or the file ends; the count, or -1 with errno set.
ssize_t ReadUpTo(int fd, char* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, buffer + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += std::size_t(got);
    }
    return ssize_t(done);
}

template <class Bytes>
int ReadWhole(const char* path, Bytes& bytes, std::size_t maxBytes, DWORD* attributes = nullptr)
{
    bytes.clear();
    struct stat info {};
    const int fd = path ? OpenRegular(path, O_RDONLY, 0, info, false) : -1;
    if (fd < 0) return path ? errno : ENOENT;
    if (attributes) *attributes = GetOpenFileAttributes(fd, info.st_mode);
    int error = 0;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0) break;
        if (std::size_t(got) > maxBytes - bytes.size()) {
            error = EFBIG;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
        // A short read that brings the bytes to the size the open file gave is its end; the read that would
        // give nothing to say so is left out. A file that grew or shrank meanwhile is read on to its end.
        if (std::size_t(got) < sizeof chunk && bytes.size() == std::size_t(info.st_size)) break;
    }
    ::close(fd);
    if (error) bytes.clear();
    return error;
}

}  // namespace

int AfxReadRegularFile(const char* path, std::string& bytes, std::size_t maxBytes)
{
    return ReadWhole(path, bytes, maxBytes);
}

int AfxReadRegularFile(const char* path, std::vector<unsigned char>& bytes, std::size_t maxBytes)
{
    return ReadWhole(path, bytes, maxBytes);
}

int AfxReadRegularFile(const char* path, std::string& bytes, DWORD& attributes)
{
    return ReadWhole(path, bytes, SIZE_MAX, &attributes);
}

int AfxReadRegularFileHead(const char* path, void* head, std::size_t size, std::size_t& got)
{
    got = 0;
    const int fd = path ? AfxOpenRegularFile(path, O_RDONLY) : -1;
    if (fd < 0) return path ? errno : ENOENT;
    const ssize_t read = ReadUpTo(fd, static_cast<char*>(head), size);
    const int error = read < 0 ? errno : 0;
    ::close(fd);
    if (read > 0) got = std::size_t(read);
    return error;
}
