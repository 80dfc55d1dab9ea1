/*
 * Works out the names and temporary copies that go with a part file, and reports a finished save
 * to the parts catalogue. Paths are taken apart with SplitPath and joined again; the functions
 * that make working files return an empty string on failure.
 */
#include "shell/PartFiles.h"

#include "FileAttributes.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "MessageService.h"
#include "Shelfbook.h"

CString ThumbnailPathOf(const CString& partPath)
{
    CString drive, folder, name, extension;
    SplitPath(partPath.c_str(), &drive, &folder, &name, &extension);
    // A bitmap the part has already, in another case, is the one replaced.
    return FindFileNoCase((drive + folder).c_str(), (name + ".BMP").c_str());
}

CString MakeWorkingName(const char* extension)
{
    CString path;
    if (!MakeTempFileName(path, extension, 0, "PRT")) return {};
    return path;
}

// The caller owns the copy and must delete it; a copy that fails halfway is removed here.
CString MakeWorkingCopy(const CString& partPath)
{
    CString drive, folder, name, extension;
    SplitPath(partPath.c_str(), &drive, &folder, &name, &extension);
    CString copy = MakeWorkingName(extension.c_str());
    if (copy.IsEmpty() || !CopyFileOver(partPath.c_str(), copy.c_str())) {
        if (!copy.IsEmpty()) RemovePath(copy.c_str());
        return {};
    }
    const DWORD attributes = GetFileAttributes(copy.c_str());
    // Windows would refuse to rewrite or delete a read-only copy.
    if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributes(copy.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    return copy;
}

CString PartFolderName(const CString& partPath)
{
    CString drive, folder, name, extension;
    SplitPath(partPath.c_str(), &drive, &folder, &name, &extension);
    CString last;
    // Without its trailing separator the folder splits like a file, so a dot in its name cuts it:
    // Set.2 comes apart as Set and .2, hence the joined result.
    SplitPath(WithoutTrailingSeparators(folder).c_str(), nullptr, nullptr, &last, &extension);
    return last + extension;
}

void TellCatalogueOfSavedPart(const CString& folder)
{
    // A folder outside the root, or no catalogue at all, ends in the message below.
    if (g_pcShelfbook && g_pcShelfbook->IsUnderRoot(folder)) {
        if (g_pcShelfbook->IsExistFolder(folder)) g_pcShelfbook->UpdateFolder(folder);
        else g_pcShelfbook->AddFolder(folder);
        return;
    }
    AfxMessageBox(("保存したフォルダ\n\n" + folder + "\n\nは部品フォルダではありません。\n" +
                   "保存した部品を使用するには別途パーツブラウザに登録してください。")
                      .c_str(),
                  MB_OK | MB_ICONINFORMATION);
}
