#include "FolderEntries.h"

#include "FileAttributes.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <strings.h>
#include <system_error>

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
// its hidden mark last.
std::vector<FolderEntry> ListEntries(const char* folder, const std::function<bool(const CString& name)>& wanted,
                                     bool foldersOnly)
{
    std::vector<FolderEntry> entries;
    std::error_code error;
    fs::directory_iterator it(PathOf(folder), error);
    if (error) return entries;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) break;
        const fs::directory_entry& entry = *it;
        FolderEntry item;
        item.name = entry.path().filename().string();
        if (wanted && !wanted(item.name)) continue;
        item.link = entry.is_symlink(error);
        item.folder = !item.link && entry.is_directory(error);
        if (foldersOnly && !item.folder) continue;
        const std::string full = entry.path().string();
        if (IsHiddenPath(full.c_str())) continue;
        entries.push_back(item);
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        const int byCase = strcasecmp(a.name.c_str(), b.name.c_str());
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
    if (!fs::is_regular_file(PathOf(from), error)) return FALSE;
    return fs::copy_file(PathOf(from), PathOf(to), fs::copy_options::overwrite_existing, error) && !error;
}

BOOL MoveFileOrFolder(const char* from, const char* to)
{
    const fs::path source = PathOf(from);
    const fs::path target = PathOf(to);
    std::error_code error;
    if (PathExists(to)) return FALSE;
    fs::rename(source, target, error);
    if (!error) return TRUE;
    if (error.value() != EXDEV) return FALSE;
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) {
        fs::remove_all(target, error);
        return FALSE;
    }
    fs::remove_all(source, error);
    return !error;
}

BOOL RemovePath(const char* path)
{
    std::error_code error;
    return fs::remove(PathOf(path), error) && !error;
}

BOOL CreateFolder(const char* path)
{
    std::error_code error;
    fs::create_directories(PathOf(path), error);
    return IsFolderPath(path);
}
