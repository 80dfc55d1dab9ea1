/*
 * Checks a target path and passes the text on to AfxWriteFileReplacing. Both WriteMouldFile forms
 * end in the callback one, which tests the path first, so produce never runs for an unusable path.
 */
#include "MouldFile.h"

#include <filesystem>
#include <system_error>

#include "CustomCommand.h"
#include "FileReplace.h"
#include "KitCore.h"

bool MouldFilePathUsable(const char* path)
{
    std::error_code error;
    const std::filesystem::path file = path ? std::filesystem::path(path) : std::filesystem::path();
    // A bare name such as out.nc has no parent path, so the current folder is tested in its place.
    const bool usable = !file.empty() && file.has_filename() && !std::filesystem::is_directory(file, error) &&
                        std::filesystem::is_directory(file.has_parent_path() ? file.parent_path() : ".", error);
    if (!usable)
        dbErrCode = CustomErrorWord(kErrMouldFile);
    return usable;
}

bool WriteMouldFile(const char* path, const std::string& text)
{
    return WriteMouldFile(path, [&](const AfxFileWriter& write) { return write(text.data(), text.size()); });
}

bool WriteMouldFile(const char* path, const std::function<bool(const AfxFileWriter&)>& produce)
{
    if (!MouldFilePathUsable(path))
        return false;
    if (!AfxWriteFileReplacing(path, produce)) {
        dbErrCode = CustomErrorWord(kErrMouldFile);
        return false;
    }
    return true;
}
