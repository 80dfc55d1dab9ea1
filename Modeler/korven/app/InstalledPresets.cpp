/*
 * Names the installed preset locations and copies a preset tree into the user's folder, leaving
 * files already there untouched.
 */
#include "korven/InstalledPresets.h"

#include <filesystem>

namespace fs = std::filesystem;

CString InstalledAttributeFile(const CString& programFolder)
{
    // The name is appended as is, so programFolder must end with a separator.
    return programFolder + "StoneAttribute.atr";
}

CString InstalledUserDataFolder(const CString& programFolder)
{
    return programFolder + "UserData/";
}

void InstallPresetsIn(const CString& installedFolder, const CString& userFolder)
{
    const fs::path source = installedFolder.c_str();
    const fs::path target = userFolder.c_str();
    std::error_code walking;
    for (auto entry = fs::recursive_directory_iterator(source, walking); !walking && entry != fs::end(entry);
         entry.increment(walking)) {
        // A separate code keeps a failure on one file from ending the walk.
        std::error_code error;
        if (!entry->is_regular_file(error)) continue;
        const fs::path copy = target / entry->path().lexically_relative(source);
        // The status of the link itself is asked, so even a dangling link counts as present.
        if (fs::exists(fs::symlink_status(copy, error))) continue;
        fs::create_directories(copy.parent_path(), error);
        fs::copy_file(entry->path(), copy, error);
    }
}
