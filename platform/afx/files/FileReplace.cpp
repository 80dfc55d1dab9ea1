/*
 * Writes new contents to a temporary file beside the target and renames it into place. The
 * AfxWriteFileReplacing overloads end in one that drives a CFileReplacement: Write, then the
 * caller's hook, then Commit. m_temporary carries the state between the two steps and is set only
 * while a complete file waits to be renamed. A successful Commit also sweeps the folder for
 * temporary files whose writing process has ended.
 */
#include "FileReplace.h"

#include "RegularFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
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

// Gives "." for a bare name, "/" for "/a" and "/x" for "/x/a".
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

// The process that wrote a temporary file named by CreateTemporary: "<name>.tmp<pid>-<n>"; none for any other name.
std::optional<pid_t> WriterOfTemporary(const char* fileName)
{
    const std::string_view name(fileName);
    // The last ".tmp" counts, since the target's own name may contain one. "list.ini.tmp4711-3"
    // leaves "4711-3", which yields process 4711.
    const std::string_view::size_type mark = name.rfind(".tmp");
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view numbers = name.substr(mark + 4);
    const std::string_view::size_type dash = numbers.find('-');
    const auto allDigits = [](std::string_view text) {
        // At most ten digits are accepted, so stoll below cannot overflow or throw.
        return !text.empty() && text.size() <= 10 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !allDigits(numbers.substr(0, dash)) || !allDigits(numbers.substr(dash + 1)))
        return std::nullopt;
    const long long pid = std::stoll(std::string(numbers.substr(0, dash)));
    // Ten digits can still exceed a pid_t. Zero must not pass either, because kill treats it as
    // the caller's whole process group.
    if (pid <= 0 || pid > INT_MAX) return std::nullopt;
    return pid_t(pid);
}

// Whether a process of that id runs (one of another user counts too).
bool ProcessRuns(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// Creates a new file beside target under a name no other file has; returns its descriptor or -1.
int CreateTemporary(const std::string& target, mode_t mode, std::string& tempPath)
{
    static std::atomic<unsigned> s_counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id separates programs and the atomic counter separates threads. O_EXCL still
        // guards against a leftover file of an earlier process with the same id; the next number
        // is then tried.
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
    CFileReplacement replacement(path);
    bool ok = replacement.Write(produce);
    // The hook runs between the two steps. If it throws, the destructor of replacement removes the
    // temporary file and the target stays as it was.
    if (ok && beforeReplace) beforeReplace();
    ok = ok && replacement.Commit();
    if (!ok && osError) *osError = replacement.Error();
    return ok ? TRUE : FALSE;
}

CFileReplacement::CFileReplacement(const char* path) : m_target(ResolveTarget(path)) {}

CFileReplacement::~CFileReplacement() { Discard(); }

void CFileReplacement::Discard()
{
    if (!m_temporary.empty()) unlink(m_temporary.c_str());
    m_temporary.clear();
}

bool CFileReplacement::Write(const std::function<bool(const AfxFileWriter&)>& produce)
{
    // A second Write drops the file of an earlier one that was never committed.
    Discard();
    m_error = 0;
    // A device, pipe or folder is never replaced by a file.
    if (const int kindError = AfxNotRegularFileError(m_target.c_str())) {
        m_error = kindError;
        return false;
    }

    struct stat old {};
    const bool hadFile = stat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = hadFile ? (old.st_mode & 07777) : 0644;

    std::string tempPath;
    int fd = CreateTemporary(m_target, mode, tempPath);
    if (fd < 0) {
        m_error = errno;
        return false;
    }

    // Cleared so that a produce which gives up without a failed system call reports 0 rather than
    // an old error.
    errno = 0;
    // The umask also applies to the mode given to open, so an old 0664 could come out as 0644
    // without fchmod. The fsync must precede the rename, or a crash could leave the target's name
    // on contents that never reached the disk.
    bool ok = (!hadFile || fchmod(fd, mode) == 0) &&
              produce([fd](const void* data, size_t size) { return WriteAll(fd, data, size); }) && fsync(fd) == 0;
    // Saved at once, because close and unlink below may change errno.
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(tempPath.c_str());
        m_error = error;
        return false;
    }
    m_temporary = tempPath;
    return true;
}

bool CFileReplacement::Commit()
{
    // Without a successful Write before it there is nothing to rename, and m_error is left as it
    // was.
    if (m_temporary.empty()) return false;
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_error = errno;
        Discard();
        return false;
    }
    m_temporary.clear();

    // Make the rename itself durable; the new contents are already in place if this fails.
    const std::string folderPath = FolderOf(m_target);
    int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    // Files that this process has written but not yet committed survive the sweep, since their
    // process still runs.
    AfxRemoveStaleReplacements(folderPath.c_str());
    return true;
}

void AfxRemoveStaleReplacements(const char* folder)
{
    DIR* entries = opendir(folder);
    if (!entries) return;
    while (const dirent* entry = readdir(entries)) {
        const std::optional<pid_t> writer = WriterOfTemporary(entry->d_name);
        if (!writer || ProcessRuns(*writer)) continue;
        // Only a regular file of its own is removed: a link (or what it points at) never is.
        struct stat info {};
        // Both calls work relative to the opened folder, so they act on the folder that was listed
        // even if its path is renamed meanwhile.
        if (fstatat(dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            unlinkat(dirfd(entries), entry->d_name, 0);
    }
    closedir(entries);
}
