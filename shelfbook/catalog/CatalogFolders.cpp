// CShelfbook: copying a folder's parts in, removing a folder tree, and the user's adding of folders.
#include "FileAttributes.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "MessageService.h"
#include "NameDialogs.h"
#include "SelFolderDialog.h"
#include "Shelfbook.h"

#include <filesystem>
#include <system_error>

namespace {

// Judges by the last dot, ignoring case: "bolt.BMP" passes, "bolt.bmp.txt" counts as ".txt" and
// fails, and so does a name without a dot.
bool IsCopiedExtension(const CString& name)
{
    const size_t dot = name.find_last_of('.');
    if (dot == CString::npos) return false;
    const CString extension = name.Mid(int(dot));
    for (const char* copied : {".bmp", ".wjp", ".wjf"})
        if (extension.CompareNoCase(copied) == 0) return true;
    return false;
}

// Asks the file system whether both paths lead to the same folder, so two spellings of one folder
// match. An error, such as a path that does not exist, counts as different.
bool IsSameFolder(const CString& a, const CString& b)
{
    std::error_code error;
    return std::filesystem::equivalent(std::string(ToSlashPath(a.c_str())), std::string(ToSlashPath(b.c_str())),
                                       error) &&
           !error;
}

}  // namespace

// Copies the files lying directly in the source; subfolders and links are left out. Files already
// in the target under other names stay. The result is 1 whether or not each copy succeeds.
int CShelfbook::ExecuteCopyFolder(CString source, CString target)
{
    source = WithoutTrailingSeparators(source);
    target = WithoutTrailingSeparators(target);
    // The target must exist before the comparison, which needs two real folders. The comparison in
    // turn keeps files from being copied onto themselves.
    CreateFolder(target.c_str());
    if (IsSameFolder(source, target)) return 1;
    for (const FolderEntry& entry : ListFolder(source.c_str())) {
        if (entry.folder || entry.link || !IsCopiedExtension(entry.name)) continue;
        const CString copy = target + "/" + entry.name;
        // Cleared before the copy so that a read-only file can be overwritten, and again
        // afterwards in case the copy took the attribute over from its source.
        ClearReadOnly(copy.c_str());
        CopyFileOver((source + "/" + entry.name).c_str(), copy.c_str());
        ClearReadOnly(copy.c_str());
    }
    return 1;
}

// Returns 1 also when nothing lies at the path. RenameFolder depends on this: by the time it gets
// here through RemoveFolder, the old folder has already moved away.
int CShelfbook::ExecuteRemoveFolder(CString folder, int toTrash)
{
    folder = WithoutTrailingSeparators(folder);
    if (!IsFolderPath(folder.c_str())) {
        // A link standing for the folder goes, never what it points at.
        if (PathExists(folder.c_str()) && !IsFolderPath(folder.c_str())) RemovePath(folder.c_str());
        return 1;
    }
    RemoveFolderTree(folder, toTrash);
    return 1;
}

// Works depth first, since a folder can go only once it is empty. The trash has no subfolders of
// its own here: a file from any depth lands directly in it under its bare name, over one of that
// name.
void CShelfbook::RemoveFolderTree(const CString& folder, int toTrash)
{
    const CString trash = WithoutTrailingSeparators(m_strGomibakoPath);
    for (const FolderEntry& entry : ListFolder(folder.c_str())) {
        const CString path = folder + "/" + entry.name;
        // Tested before the folder case, so that a link to a folder is removed itself and the
        // recursion never walks into what it points at.
        if (entry.link) {
            RemovePath(path.c_str());
        } else if (entry.folder) {
            RemoveFolderTree(path, toTrash);
        } else {
            ClearReadOnly(path.c_str());
            if (toTrash && !trash.empty()) {
                const CString target = trash + "/" + entry.name;
                ClearReadOnly(target.c_str());
                CopyFileOver(path.c_str(), target.c_str());
            }
            RemovePath(path.c_str());
        }
    }
    ClearReadOnly(folder.c_str());
    RemovePath(folder.c_str());
}

void CShelfbook::AppendFolder()
{
    CString source = m_strRootPath;
    shelfbook::CDlgSelFolder dialog("追加するフォルダを選択してください");
    if (dialog.SelectFolder(source) != IDOK) return;
    source = WithoutTrailingSeparators(source);
    CString name;
    SplitPath(source.c_str(), nullptr, nullptr, &name, nullptr);
    const CString target = WithoutTrailingSeparators(m_strRootPath) + "/" + name;
    // Agreeing merges the two folders: files of the same name are overwritten, the others stay.
    if (IsFolderPath(target.c_str()) &&
        AfxMessageBox("追加しようとしているフォルダは既にパーツブラウザに存在しています。\n\n上書きして追加しますか？",
                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    ExecuteCopyFolder(source, target);
    // A folder copied over keeps its one tab.
    if (IsExistFolder(target))
        UpdateFolder(target);
    else
        AddFolder(target);
}

void CShelfbook::RenameFolder(const CString& folder)
{
    const CString old = WithoutTrailingSeparators(folder);
    CString drive, directory, name, extension;
    SplitPath(old.c_str(), &drive, &directory, &name, &extension);
    shelfbook::CDlgRename dialog;
    dialog.m_strName = name + extension;
    if (shelfbook::RunShelfbookDialog(dialog) != IDOK || dialog.m_strNewName.IsEmpty()) return;
    const CString renamed = WithoutTrailingSeparators(drive + directory) + "/" + dialog.m_strNewName;
    // Without this check an unchanged name would find the folder itself below and be reported as
    // already taken.
    if (renamed.CompareNoCase(ToSlashPath(old.c_str()).c_str()) == 0) return;
    if (PathExists(renamed.c_str())) {
        AfxMessageBox("既に同じ名前のフォルダが存在しています。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ClearReadOnly(old.c_str());
    if (!MoveFileOrFolder(old.c_str(), renamed.c_str())) {
        AfxMessageBox("名前の変更に失敗しました。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Must come after the move. The old path is gone by now, so this deletes no parts and just
    // drops the views whose folder is missing; before the move it would delete the folder's
    // contents. The 1 suppresses the question.
    RemoveFolder(old, 1);
    AddFolder(renamed);
}
