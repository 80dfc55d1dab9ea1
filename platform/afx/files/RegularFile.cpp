#include "RegularFile.h"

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

int AfxOpenRegularFile(const char* path, int flags, int mode)
{
    if (const int error = AfxNotRegularFileError(path)) {
        errno = error;
        return -1;
    }
    // The path may change kind between the check and the open: a pipe opened without waiting is
    // caught by the second check.
    const int fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = KindError(info);
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}
