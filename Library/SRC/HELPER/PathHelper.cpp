// Path splitting and joining, the module folder and file tests.
//
// Paths are UTF-8. UTF-8 never uses an ASCII byte inside a multi-byte character, so a byte scan
// for "/", "\" and ":" finds only real separators: a Japanese character whose CP932 trail byte is
// 0x5C stays whole by construction. Both separators are accepted; "/" is produced.
#include "Helper.h"

#include "Cp932.h"
#include "FileAttributes.h"
#include "WinApp.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanksAndTabs(std::string_view text)
{
    while (!text.empty() && IsBlankOrTab(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrTab(text.back())) text.remove_suffix(1);
    return text;
}

// "X:" at the start. Elsewhere a colon is an ordinary file-name character on Linux.
bool HasDriveLetter(std::string_view text)
{
    return text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
}

bool HasNetworkPrefix(std::string_view text)
{
    return text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1]);
}

// Length of "\\server" at the start of a text that begins with two separators.
std::size_t NetworkPrefixLength(std::string_view text)
{
    std::size_t end = 2;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    return end;
}

CString ToForwardSlashes(std::string_view text)
{
    CString result(text);
    for (char& c : result)
        if (c == '\\') c = '/';
    return result;
}

// The framework's full-path function. A path with a drive letter or a network prefix is already
// absolute in the system's terms and is kept; anything else is made absolute against the current
// folder, with "." and ".." resolved.
bool MakeFullPath(const char* path, CString& full)
{
    if (!path || !*path) return false;
    const CString slashed = ToForwardSlashes(path);
    if (HasDriveLetter(slashed) || HasNetworkPrefix(slashed)) {
        full = slashed;
        return true;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(slashed.c_str(), error);
    if (error) return false;
    full = absolute.lexically_normal().string();
    return true;
}

// A folder rebuilt component by component: "/" first, then each component between separators
// trimmed of blanks and tabs and followed by "/". The folder ends with a separator.
CString RebuildFolder(std::string_view folder)
{
    CString result;
    if (folder.empty()) return result;
    result = "/";
    std::size_t start = IsSeparator(folder.front()) ? 1 : 0;
    for (std::size_t i = start; i < folder.size(); ++i) {
        if (!IsSeparator(folder[i])) continue;
        result += TrimBlanksAndTabs(folder.substr(start, i - start));
        result += '/';
        start = i + 1;
    }
    return result;
}

void EmptyOutputs(CString* drive, CString* folder, CString* name, CString* extension)
{
    for (CString* output : {drive, folder, name, extension})
        if (output) output->Empty();
}

// Directory search for the last component of a path, with "*" and "?" as the only wildcards.
bool MatchesInFolder(const CString& path)
{
    const std::size_t slash = path.rfind('/');
    const CString folder = slash == std::string::npos ? CString(".") : CString(path.substr(0, slash + 1));
    const std::string_view pattern = slash == std::string::npos ? std::string_view(path)
                                                                : std::string_view(path).substr(slash + 1);
    std::string escaped;
    for (char c : pattern) {
        if (c == '[' || c == ']') escaped += '\\';
        escaped += c;
    }
    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view entryName = entry->d_name;
        if (entryName == "." || entryName == "..") continue;
        if (fnmatch(escaped.c_str(), entry->d_name, 0) == 0) {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

}  // namespace

BOOL SplitPath(const char* path, CString* drive, CString* folder, CString* name, CString* extension)
{
    CString text(path);
    TrimLeftBlanks(text);
    TrimRightBlanks(text);

    bool hasFolder = false;
    if (text.find_first_of("\\/:") != std::string::npos) {
        CString full;
        if (MakeFullPath(text.c_str(), full)) text = full;
        hasFolder = true;
    }

    // The file part starts after the last separator, or after a bare "X:" drive.
    std::size_t fileStart = 0;
    if (hasFolder) {
        const std::size_t last = text.find_last_of("\\/");
        if (last != std::string::npos)
            fileStart = last + 1;
        else if (HasDriveLetter(text))
            fileStart = 2;
    }
    const std::string_view filePart = std::string_view(text).substr(fileStart);
    const std::size_t dot = filePart.rfind('.');
    CString namePart(filePart.substr(0, dot));
    CString extensionPart(dot == std::string_view::npos ? std::string_view() : filePart.substr(dot));

    CString drivePart;
    std::string_view folderPart = std::string_view(text).substr(0, fileStart);
    if (HasDriveLetter(folderPart)) {
        drivePart = folderPart.substr(0, 2);
        folderPart.remove_prefix(2);
    } else if (HasNetworkPrefix(folderPart)) {
        const std::size_t length = NetworkPrefixLength(folderPart);
        drivePart = ToForwardSlashes(folderPart.substr(0, length));
        folderPart.remove_prefix(length);
    } else if (!folderPart.empty() && !IsSeparator(folderPart.front())) {
        // Neither a drive, a server nor the root: a relative path the full-path function could not resolve.
        EmptyOutputs(drive, folder, name, extension);
        return FALSE;
    }

    if (drive) *drive = drivePart;
    if (folder) *folder = RebuildFolder(folderPart);
    if (name) {
        TrimLeftBlanks(namePart);
        if (extensionPart.IsEmpty()) TrimRightBlanks(namePart);
        *name = namePart;
    }
    if (extension) {
        TrimRightBlanks(extensionPart);
        *extension = extensionPart;
    }
    return TRUE;
}

CString& MakePath(CString& output, const char* drive, const char* folder, const char* name,
                  const char* extension)
{
    output.Empty();

    if (drive && *drive) {
        const std::string_view text = drive;
        if (text.size() == 1 || text[1] == ':') {
            output += text[0];
            output += ':';
        } else if (text.find(':') != std::string_view::npos) {
            // A colon elsewhere names no drive.
        } else if (IsSeparator(text[0])) {
            if (text.size() >= 4 && IsSeparator(text[1]))
                output += ToForwardSlashes(text.substr(0, NetworkPrefixLength(text)));
        } else {
            output += "//";
            output += text.substr(0, text.find_first_of("\\/"));
        }
    }

    if (folder && *folder) {
        std::string_view text = folder;
        if (HasDriveLetter(text))
            text.remove_prefix(2);
        else if (HasNetworkPrefix(text))
            text.remove_prefix(NetworkPrefixLength(text));
        std::string bounded;
        if (text.empty() || !IsSeparator(text.front())) bounded += '/';
        bounded += text;
        if (!IsSeparator(bounded.back())) bounded += '/';
        output += RebuildFolder(bounded);
    }

    if (name && *name) {
        CString text(name);
        TrimRightBlanks(text);
        const std::size_t last = text.find_last_of("\\/");
        if (last != std::string::npos && last + 1 < text.size())
            text.erase(0, last + 1);
        output += ToForwardSlashes(text);
    }

    if (extension && *extension) {
        CString text(extension);
        TrimRightBlanks(text);
        const std::size_t dot = text.rfind('.');
        if (dot == std::string::npos) {
            output += '.';
            output += text;
        } else if (dot + 1 < text.size()) {
            output += text.substr(dot);
        }
    }
    return output;
}

BOOL SplitFullPath(const char* path, CString& folder, CString& fileName)
{
    folder.Empty();
    fileName.Empty();
    CString full;
    if (!MakeFullPath(path, full)) return FALSE;
    CString drive, folderPart, name, extension;
    if (!SplitPath(full.c_str(), &drive, &folderPart, &name, &extension)) return FALSE;
    folder = drive + folderPart;
    fileName = name + extension;
    return TRUE;
}

BOOL GetModuleFolder(CString& folder)
{
    const CString module = AfxGetModuleFileName();
    if (module.IsEmpty()) return FALSE;
    folder = std::filesystem::path(module.c_str()).parent_path().string();
    if (folder.IsEmpty() || folder.back() != '/') folder += '/';
    return TRUE;
}

BOOL SetCurrentFolderToModule()
{
    CString folder;
    if (!GetModuleFolder(folder)) return FALSE;
    if (folder.size() > 1) folder.pop_back();
    return chdir(folder.c_str()) == 0 ? TRUE : FALSE;
}

BOOL FileExists(const char* path)
{
    if (!path || !*path) return FALSE;
    const CString slashed = ToForwardSlashes(path);
    const std::size_t slash = slashed.rfind('/');
    const std::size_t wildcard = slashed.find_first_of("*?");
    if (wildcard != std::string::npos && (slash == std::string::npos || wildcard > slash))
        return MatchesInFolder(slashed) ? TRUE : FALSE;
    struct stat status;
    return stat(slashed.c_str(), &status) == 0 ? TRUE : FALSE;
}

void ClearReadOnly(const char* path)
{
    const DWORD attributes = GetFileAttributes(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributes(path, attributes & ~FILE_ATTRIBUTE_READONLY);
}

CString EscapeBackslashes(const CString& text)
{
    CString result;
    result.reserve(text.size());
    for (char c : text) {
        result += c;
        if (c == '\\') result += '\\';
    }
    return result;
}

int GetMbcsCharType(const CString& text, int index)
{
    if (index < 0) return 1;
    switch (Cp932ByteType(Cp932FromUtf8(text), std::size_t(index))) {
    case Cp932ByteKind::lead:
        return 2;
    case Cp932ByteKind::trail:
        return 3;
    default:
        return 1;
    }
}

CString FindFileNoCase(const char* folder, const char* name)
{
    const std::filesystem::path base(folder ? folder : "");
    std::error_code error;
    if (std::filesystem::exists(base / name, error)) return (base / name).string();
    for (std::filesystem::directory_iterator entry(base, error), end; !error && entry != end; entry.increment(error))
        if (CString(entry->path().filename().string()).CompareNoCase(name) == 0) return entry->path().string();
    return (base / name).string();
}
