/*
 * Translates permission bits and one extended attribute into attribute flags and back. The queries
 * by path and by descriptor share one translation, Attributes, so the same mode and mark give the
 * same flags either way. The overload that takes a mode uses the caller's value and looks up only
 * the mark.
 */
#include "FileAttributes.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

constexpr const char* kHiddenAttribute = "user.kiravel.hidden";
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool IsHidden(const char* path)
{
    // A size of 0 asks just for the length of the value, so a mark with any content counts; a
    // missing mark gives -1.
    return getxattr(path, kHiddenAttribute, nullptr, 0) >= 0;
}

bool SetHidden(const char* path, bool hidden)
{
    if (hidden) return setxattr(path, kHiddenAttribute, "1", 1, 0) == 0;
    // ENODATA means the mark was already gone, which is the state asked for.
    return removexattr(path, kHiddenAttribute) == 0 || errno == ENODATA;
}

DWORD Attributes(const struct stat& info, bool hidden)
{
    DWORD attributes = 0;
    if ((info.st_mode & kWriteBits) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
    if (S_ISDIR(info.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (hidden) attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

}  // namespace

DWORD GetFileAttributes(const char* path)
{
    struct stat info {};
    if (!path || stat(path, &info) != 0) return INVALID_FILE_ATTRIBUTES;
    return Attributes(info, IsHidden(path));
}

DWORD GetOpenFileAttributes(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) != 0) return INVALID_FILE_ATTRIBUTES;
    return GetOpenFileAttributes(fd, info.st_mode);
}

DWORD GetOpenFileAttributes(int fd, unsigned int mode)
{
    struct stat info {};
    info.st_mode = mode;
    return Attributes(info, fgetxattr(fd, kHiddenAttribute, nullptr, 0) >= 0);
}

BOOL IsHiddenPath(const char* path)
{
    return path && IsHidden(path);
}

BOOL IsWritablePath(const char* path)
{
    struct stat info {};
    return path && stat(path, &info) == 0 && (info.st_mode & kWriteBits) != 0;
}

BOOL SetFileAttributes(const char* path, DWORD attributes)
{
    struct stat info {};
    if (!path || stat(path, &info) != 0) return FALSE;
    const bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly != ((info.st_mode & kWriteBits) == 0)) {
        // Setting read-only clears all three write bits (0664 becomes 0444), while lifting it
        // gives write access back to the owner alone (0444 becomes 0644).
        const mode_t mode = readOnly ? (info.st_mode & ~kWriteBits) : (info.st_mode | S_IWUSR);
        if (chmod(path, mode & 07777) != 0) return FALSE;
    }
    const bool hidden = (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    if (hidden == IsHidden(path)) return TRUE;
    return SetHidden(path, hidden) ? TRUE : FALSE;
}
