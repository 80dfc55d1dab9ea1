// Files that must be regular files: a pipe, device or folder named where a document is expected is
// refused before anything could wait on it or write over it. Every reader of outside bytes opens
// its file through here.
#pragma once

#include "AfxTypes.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// Reads the whole regular file at path. 0 on success; else bytes is empty and the result is the
// errno value of the failure: that of AfxOpenRegularFile, EFBIG for a file longer than maxBytes,
// or the read's.
int AfxReadRegularFile(const char* path, std::string& bytes, std::size_t maxBytes = SIZE_MAX);
int AfxReadRegularFile(const char* path, std::vector<unsigned char>& bytes, std::size_t maxBytes = SIZE_MAX);
// The same, with the attributes of the file read (as GetFileAttributes gives them, taken from the open file).
int AfxReadRegularFile(const char* path, std::string& bytes, DWORD& attributes);

// Reads at most size leading bytes of the regular file at path into head; got tells how many
// (fewer for a shorter file). 0 on success, else the errno value as AfxReadRegularFile gives it.
int AfxReadRegularFileHead(const char* path, void* head, std::size_t size, std::size_t& got);
