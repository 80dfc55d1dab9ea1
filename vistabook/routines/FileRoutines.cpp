/*
 * Answers path questions for the windows by string work on the path plus the tests and listings of
 * FolderEntries.h. Case-blind matching folds ASCII letters only and compares whole names.
 * FindFileNoCase builds on WithTrailingSlash and UpperAscii, and its empty result means no match.
 */
#include "FileRoutines.h"

#include "FolderEntries.h"

bool FileExists(const CString& path)
{
    return !path.empty() && PathExists(path.c_str());
}

bool FolderExists(const CString& path)
{
    if (path.size() <= 2) return false;
    // One slash goes before the test: "/a/" is tested as "/a".
    CString folder = path;
    if (folder.back() == '/') folder.pop_back();
    return IsFolderPath(folder.empty() ? "/" : folder.c_str());
}

CString LastPathPart(const CString& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == CString::npos ? path : CString(path.substr(slash + 1));
}

CString WithTrailingSlash(const CString& path)
{
    return !path.empty() && path.back() == '/' ? path : CString(path + "/");
}

std::vector<CString> ListFolderFiles(const CString& folder)
{
    std::vector<CString> names;
    for (const FolderEntry& entry : ListFolder(folder.c_str()))
        if (!entry.folder) names.push_back(entry.name);
    return names;
}

CString UpperAscii(const CString& text)
{
    // Bytes outside a to z, such as those of UTF-8 Japanese text, stay as they are.
    CString out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

CString LowerAscii(const CString& text)
{
    CString out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

CString FindFileNoCase(const CString& folder, const CString& name)
{
    // The exact spelling wins over names that differ only in case, and then the folder is not
    // listed.
    if (PathExists((WithTrailingSlash(folder) + name).c_str())) return name;
    const CString wanted = UpperAscii(name);
    for (const FolderEntry& entry : ListFolder(folder.c_str()))
        if (UpperAscii(entry.name) == wanted) return entry.name;
    return {};
}

const char* ShellOpenErrorText(int result)
{
    return result == 2 ? "指定されたファイルが見つかりません。"
                       : "指定されたファイルに関連付けられたアプリケーションがありません。";
}
