// Files that must be regular files: a pipe, device or folder named where a document is expected is
// refused before anything could wait on it or write over it.
#pragma once

#include <cerrno>

// The errno value given for a path that names something other than a regular file or a folder
// (a folder gives EISDIR).
constexpr int kNotRegularFileError = ENODEV;

// Opens path (links followed) with the open(2) flags given when it names a regular file or, when
// flags create files, nothing yet. The kind is checked before the open, which does not block, and
// again on the open file. Returns the descriptor, or -1 with errno set (EISDIR for a folder,
// kNotRegularFileError for a path of another kind).
int AfxOpenRegularFile(const char* path, int flags, int mode = 0666);

// 0 when path (links followed) names a regular file or nothing; else the errno value of its kind.
int AfxNotRegularFileError(const char* path);
