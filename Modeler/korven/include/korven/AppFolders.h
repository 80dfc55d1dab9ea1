// Where the main program keeps its per-version settings and its user data.
#pragma once

#include "AfxString.h"

// The version text of the per-version settings: "5.1" reads as "5.0", any other version as itself.
CString ProfileVersionText(const CString& productVersion);

// The path without its trailing separators ("/" or "\") and with exactly one "/".
CString WithOneTrailingSeparator(CString path);

// The user data folder: the install key's path when it names an existing file or folder (then
// fromInstallKey is set); else, when the common documents folder is known, the folder
// "<application> V<major>.<minor>" inside it, made when it is missing; else the program's folder.
CString ChooseUserDataFolder(const CString& installPath, const CString& commonDocuments, const char* appName,
                             int major, int minor, const CString& programFolder, bool& fromInstallKey);
