/*
 * Picks the user data folder from three candidates, the first usable one winning, and ends each
 * result with one separator so that a name can be appended directly.
 */
#include "korven/AppFolders.h"

#include <filesystem>

CString ProfileVersionText(const CString& productVersion)
{
    // Version 5.1 shares the profile of 5.0; other versions keep their own text.
    return productVersion == "5.1" ? CString("5.0") : productVersion;
}

CString WithOneTrailingSeparator(CString path)
{
    while (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    // A root path is stripped to nothing and gets its separator back; an empty path also becomes
    // "/".
    return path + "/";
}

CString ChooseUserDataFolder(const CString& installPath, const CString& commonDocuments, const char* appName,
                             int major, int minor, const CString& programFolder, bool& fromInstallKey)
{
    std::error_code error;
    fromInstallKey = !installPath.IsEmpty() && std::filesystem::exists(installPath.c_str(), error);
    if (fromInstallKey) return WithOneTrailingSeparator(installPath);
    if (!commonDocuments.IsEmpty()) {
        CString folder = WithOneTrailingSeparator(commonDocuments);
        folder += FormatString("%s V%d.%d", appName, major, minor);
        // An existing folder is no error here, and only this last level is created.
        std::filesystem::create_directory(folder.c_str(), error);
        return WithOneTrailingSeparator(folder);
    }
    return WithOneTrailingSeparator(programFolder);
}
