// File attributes as the system reads and sets them: read-only, hidden, folder. A file or folder is
// read-only when no one may write it (no write permission bit); hidden is a mark kept in the extended
// attribute "user.kiravel.hidden" where the file system keeps extended attributes (elsewhere a file
// is never hidden); the program's own folder listings leave hidden files out.
#pragma once

#include "AfxTypes.h"

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// The attributes of the file or folder (FILE_ATTRIBUTE_NORMAL when none is set);
// INVALID_FILE_ATTRIBUTES when it does not exist.
DWORD GetFileAttributes(const char* path);
// The same for an open file or folder; INVALID_FILE_ATTRIBUTES when they cannot be read.
DWORD GetOpenFileAttributes(int fd);
// The same for an open file whose mode (st_mode) was read already.
DWORD GetOpenFileAttributes(int fd, unsigned int mode);
// Whether the file or folder carries the hidden mark (one look, without the other attributes).
BOOL IsHiddenPath(const char* path);
// Whether the file or folder exists without the read-only attribute (one look, as IsHiddenPath).
BOOL IsWritablePath(const char* path);
// Sets the read-only and hidden attributes as given (the others are ignored). FALSE when the file does
// not exist or an attribute could not be changed.
BOOL SetFileAttributes(const char* path, DWORD attributes);
