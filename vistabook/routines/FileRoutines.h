// File and folder tests and path pieces the windows share. Paths take "/" as separator.
#pragma once

#include "AfxString.h"

#include <vector>

// Whether a file or folder lies at the path.
bool FileExists(const CString& path);
// Whether the path names a folder; FALSE for texts of two characters or fewer. One trailing "/" is allowed.
bool FolderExists(const CString& path);
// The text after the last "/"; the whole text when it has none.
CString LastPathPart(const CString& path);
// The path with one "/" at its end.
CString WithTrailingSlash(const CString& path);
// The names of the ordinary files of the folder (not hidden, not folders), in name order.
std::vector<CString> ListFolderFiles(const CString& folder);
// The name of the folder's file that equals name with ASCII letters folded (the exact name first);
// empty when there is none.
CString FindFileNoCase(const CString& folder, const CString& name);
// The name with ASCII letters in upper case.
CString UpperAscii(const CString& text);
CString LowerAscii(const CString& text);
// The user's text for a failed open with the associated program, by the shell's result.
const char* ShellOpenErrorText(int result);
