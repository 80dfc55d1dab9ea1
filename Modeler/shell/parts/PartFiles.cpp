#include "PartFiles.h"

#include "FileAttributes.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "MessageService.h"
#include "Shelfbook.h"

#include <fcntl.h>
#include <unistd.h>

CString ThumbnailPathOf(const CString& partPath)
{
    CString drive, folder, name, extension;
    SplitPath(partPath.c_str(), &drive, &folder, &name, &extension);
    // A bitmap the part has already, in another case, is the one replaced.
    return FindFileNoCase((drive + folder).c_str(), (name + ".BMP").c_str());
}

bool WriteThumbnailFile(const CString& path, const PackedImage& picture)
{
    if (picture.empty()) return false;
    const std::vector<BYTE> bytes = PackedImageFileBytes(picture);
    const int file = open(ToSlashPath(path.c_str()).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) return false;
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(file, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += size_t(n);
    }
    return close(file) == 0 && written == bytes.size();
}

CString MakeWorkingName(const char* extension)
{
    CString path;
    if (!MakeTempFileName(path, extension, 0, "PRT")) return {};
    return path;
}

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
    if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributes(copy.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    return copy;
}

bool ReplacePartFile(const CString& written, const CString& target)
{
    if (PathExists(target.c_str())) {
        const DWORD attributes = GetFileAttributes(target.c_str());
        if (attributes & FILE_ATTRIBUTE_READONLY) SetFileAttributes(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        if (!RemovePath(target.c_str())) return false;
    }
    return MoveFileOrFolder(written.c_str(), target.c_str());
}

CString PartFolderName(const CString& partPath)
{
    CString drive, folder, name, extension;
    SplitPath(partPath.c_str(), &drive, &folder, &name, &extension);
    CString last;
    SplitPath(WithoutTrailingSeparators(folder).c_str(), nullptr, nullptr, &last, &extension);
    return last + extension;
}

void TellCatalogueOfSavedPart(const CString& folder)
{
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
