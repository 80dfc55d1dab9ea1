#include "FileReplace.h"

#include "RegularFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file actually written: a symbolic link is replaced through, not overwritten.
std::string ResolveTarget(const char* path)
{
    struct stat info {};
    if (lstat(path, &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path, resolved)) return resolved;
    }
    return path;
}

std::string FolderOf(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t written = write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

// Creates a new file beside target under a name no other file has; returns its descriptor or -1.
int CreateTemporary(const std::string& target, mode_t mode, std::string& tempPath)
{
    static std::atomic<unsigned> s_counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++s_counter);
        int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

BOOL AfxWriteFileReplacing(const char* path, const void* data, size_t size, int* osError)
{
    return AfxWriteFileReplacing(path, data, size, osError, {});
}

BOOL AfxWriteFileReplacing(const char* path, const void* data, size_t size, int* osError,
                           const std::function<void()>& beforeReplace)
{
    return AfxWriteFileReplacing(
        path, [&](const AfxFileWriter& write) { return write(data, size); }, osError, beforeReplace);
}

BOOL AfxWriteFileReplacing(const char* path, const std::function<bool(const AfxFileWriter&)>& produce, int* osError,
                           const std::function<void()>& beforeReplace)
{
    const std::string target = ResolveTarget(path);
    // A device, pipe or folder is never replaced by a file.
    if (const int kindError = AfxNotRegularFileError(target.c_str())) {
        if (osError) *osError = kindError;
        return FALSE;
    }

    struct stat old {};
    const bool hadFile = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = hadFile ? (old.st_mode & 07777) : 0644;

    std::string tempPath;
    int fd = CreateTemporary(target, mode, tempPath);
    if (fd < 0) {
        if (osError) *osError = errno;
        return FALSE;
    }

    errno = 0;
    bool ok = (!hadFile || fchmod(fd, mode) == 0) &&
              produce([fd](const void* data, size_t size) { return WriteAll(fd, data, size); }) && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && beforeReplace) beforeReplace();
    if (ok && rename(tempPath.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(tempPath.c_str());
        if (osError) *osError = error;
        return FALSE;
    }

    // Make the rename itself durable; the new contents are already in place if this fails.
    int folder = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return TRUE;
}
