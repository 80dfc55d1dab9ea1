// The files drawings and parts are kept in: the stream "Contents" of a compound file (followed there by the
// framework's list of embedded items, a 32-bit count 0 here) or a plain file. Writing builds the whole file
// before it replaces the old one, so a failed save keeps it; every failure, of writing or reading, comes back
// as FALSE with a message that names the file.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <functional>

class CArchive;
class CFile;

// What the files hold, as messages name it: "図面ファイル" for drawings, "部品ファイル" for parts.
constexpr const char* kDrawingFileKind = "図面ファイル";
constexpr const char* kPartsFileKind = "部品ファイル";

using StoredFileWriter = std::function<void(CArchive& ar)>;
// Answers FALSE for a stream that does not hold such a file; throws for a damaged one.
using StoredFileReader = std::function<BOOL(CArchive& ar)>;

// Writes the stream "Contents" of a compound file at path.
BOOL WriteContentsFile(const char* path, const char* kind, const StoredFileWriter& write, CString& error);
// Writes a plain file at path.
BOOL WritePlainFile(const char* path, const char* kind, const StoredFileWriter& write, CString& error);

// Reads the stream "Contents" of the compound file at path; with bPlainToo, a file that is no compound file is
// read as a plain file.
BOOL ReadContentsFile(const char* path, const char* kind, bool bPlainToo, const StoredFileReader& read,
                      CString& error);
// Reads the plain file at path.
BOOL ReadPlainFile(const char* path, const char* kind, const StoredFileReader& read, CString& error);
// Reads an open stream; name is the file the messages name.
BOOL ReadStoredStream(CFile& file, const char* name, const char* kind, const StoredFileReader& read,
                      CString& error);
