/*
 * Lists folders and moves, copies, creates and removes what lies in them. Both public listings go
 * through ListEntries, which reads the raw entries, filters them from the cheapest test to the
 * dearest and sorts the rest. The other functions convert separators through PathOf and use
 * std::filesystem calls that report errors by code instead of throwing them.
 */
#include "FolderEntries.h"

#include "FileAttributes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

CString ToSlashPath(const char* path)
{
    CString result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

namespace {

fs::path PathOf(const char* path) { return fs::path(std::string(ToSlashPath(path))); }

// The entries of ListFolder with the names wanted takes, folders alone when foldersOnly; an entry is looked at for
// its hidden mark last. The folder is read in raw batches, its entries' kinds taken from them: a listing costs an
// open, the reads and a close, where a directory stream would look at the open folder again first.
std::vector<FolderEntry> ListEntries(const char* folder, const std::function<bool(const CString& name)>& wanted,
                                     bool foldersOnly)
{
    std::vector<FolderEntry> entries;
    std::string prefix = ToSlashPath(folder);
    const int fd = ::open(prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return entries;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    alignas(dirent64) char batch[32768];
    // A result of 0 ends the folder and -1 is an error; either way the entries gathered so far are
    // kept.
    for (ssize_t size; (size = ::getdents64(fd, batch, sizeof batch)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* record = reinterpret_cast<const dirent64*>(batch + at);
            // Records vary in length, so the step to the next one comes from the record itself. It
            // is taken here because the continue statements below skip the rest of the body.
            at += record->d_reclen;
            const char* name = record->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            FolderEntry item;
            item.name = name;
            if (wanted && !wanted(item.name)) continue;
            unsigned char type = record->d_type;
            struct stat info {};
            // Some file systems do not report a kind, and only then is the entry itself looked at.
            // Links are not followed, so a link to a folder stays a link.
            if (type == DT_UNKNOWN && ::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0)
                type = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : DT_REG;
            item.link = type == DT_LNK;
            item.folder = type == DT_DIR;
            if (foldersOnly && !item.folder) continue;
            if (IsHiddenPath((prefix + name).c_str())) continue;
            entries.push_back(item);
        }
    }
    ::close(fd);
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        const int byCase = strcasecmp(a.name.c_str(), b.name.c_str());
        // Names that differ only in case would otherwise come out in an arbitrary order, since
        // std::sort does not keep equal items in place.
        return byCase != 0 ? byCase < 0 : a.name < b.name;
    });
    return entries;
}

}  // namespace

std::vector<FolderEntry> ListFolder(const char* folder, const std::function<bool(const CString& name)>& wanted)
{
    return ListEntries(folder, wanted, false);
}

std::vector<FolderEntry> ListSubfolders(const char* folder)
{
    return ListEntries(folder, {}, true);
}

BOOL PathExists(const char* path)
{
    std::error_code error;
    // Looks at a link itself. A failed look, for instance through a folder that may not be
    // searched, also answers FALSE.
    return fs::symlink_status(PathOf(path), error).type() != fs::file_type::not_found && !error;
}

BOOL PathLeadsToEntry(const char* path)
{
    std::error_code error;
    return path && *path && fs::exists(PathOf(path), error);
}

BOOL IsFolderPath(const char* path)
{
    std::error_code error;
    return fs::symlink_status(PathOf(path), error).type() == fs::file_type::directory;
}

BOOL CopyFileOver(const char* from, const char* to)
{
    std::error_code error;
    // Links are followed here, so a link to a regular file is copied as that file's contents.
    if (!fs::is_regular_file(PathOf(from), error)) return FALSE;
    return fs::copy_file(PathOf(from), PathOf(to), fs::copy_options::overwrite_existing, error) && !error;
}

BOOL MoveFileOrFolder(const char* from, const char* to)
{
    const fs::path source = PathOf(from);
    const fs::path target = PathOf(to);
    std::error_code error;
    // rename would silently replace an existing file, so the target is checked first.
    if (PathExists(to)) return FALSE;
    fs::rename(source, target, error);
    if (!error) return TRUE;
    // EXDEV means that the two paths lie on different file systems, the one failure that copying
    // can get round.
    if (error.value() != EXDEV) return FALSE;
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) {
        fs::remove_all(target, error);
        return FALSE;
    }
    // The copy is complete by now; FALSE from here means that the source could not be removed
    // entirely.
    fs::remove_all(source, error);
    return !error;
}

BOOL RemovePath(const char* path)
{
    std::error_code error;
    // Removing a path where nothing lies gives FALSE as well.
    return fs::remove(PathOf(path), error) && !error;
}

BOOL CreateFolder(const char* path)
{
    std::error_code error;
    fs::create_directories(PathOf(path), error);
    // create_directories returns false for a folder that already existed, so the outcome is
    // checked on the path itself.
    return IsFolderPath(path);
}
