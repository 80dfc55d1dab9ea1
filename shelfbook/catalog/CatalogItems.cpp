// CShelfbook: part items on disk. A part travels with its bitmap (same name, ".bmp"); a missing bitmap is no
// error. Read-only parts are made writable before they are overwritten, moved or deleted.
#include "FileAttributes.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "MessageService.h"
#include "NameDialogs.h"
#include "SelFolderDialog.h"
#include "Shelfbook.h"
#include "ShelfbookView.h"

namespace {

// A part's path in pieces, so that its place in another folder can be worked out:
// "/parts/box/bolt.wjf" gives the folder "/parts/box", and In("/parts/new/") then gives
// "/parts/new/bolt.wjf".
struct PartPath {
    CString folder;   // drive and folder, without a separator at its end
    CString name;
    CString extension;

    explicit PartPath(const CString& path)
    {
        CString drive, directory;
        SplitPath(path.c_str(), &drive, &directory, &name, &extension);
        folder = WithoutTrailingSeparators(drive + directory);
    }
    CString In(const CString& target) const { return WithoutTrailingSeparators(target) + "/" + name + extension; }
    // The part's bitmap in the folder: its ".bmp" in whatever case the folder holds it, so that a bitmap
    // going there replaces the one already there; the name with ".bmp" when there is none.
    CString BitmapIn(const CString& target) const
    {
        return FindFileNoCase(WithoutTrailingSeparators(target).c_str(), (name + ".bmp").c_str());
    }
};

// The bitmap beside the part itself. The path may name a file that does not exist, so callers
// ignore the result of copying, moving or removing it.
CString BitmapOf(const PartPath& part) { return part.BitmapIn(part.folder); }

bool IsReadOnly(const CString& path)
{
    const DWORD attributes = GetFileAttributes(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the read-only bit too; without the first test a
    // missing file would pass for read-only.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void Exclaim(const char* text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }

// Moves the part and its bitmap onto the targets, replacing what lies there; false, told with failed, when the
// part does not move.
bool MoveWithBitmap(const CString& file, const CString& bitmap, const CString& target, const CString& targetBitmap,
                    const char* failed)
{
    // Both targets go first. A part without a bitmap therefore does not end up beside the picture
    // of the part it replaced.
    RemovePath(target.c_str());
    RemovePath(targetBitmap.c_str());
    if (!MoveFileOrFolder(file.c_str(), target.c_str())) {
        Exclaim(failed);
        return false;
    }
    // Moved only once the part has moved, so a failed move leaves the source pair together.
    MoveFileOrFolder(bitmap.c_str(), targetBitmap.c_str());
    return true;
}

}  // namespace

// Second half of AppendItem, which stores the folder in m_strItemFolder and notifies the frame.
// That member must name the destination before this is called; the source files stay where they
// are.
void CShelfbook::AppendItem2(const CString& file)
{
    const PartPath part(file);
    const CString target = part.In(m_strItemFolder);
    const CString targetBitmap = part.BitmapIn(m_strItemFolder);
    ClearReadOnly(target.c_str());
    ClearReadOnly(targetBitmap.c_str());
    if (PathExists(target.c_str())) {
        // The attribute was cleared just above, so a target that is still read-only is one whose
        // attribute could not be lifted.
        if (IsReadOnly(target)) {
            Exclaim("コピーしようとしているフォルダには同じ部品が存在\nしており、その部品は読み取り専用になっています。\n\n"
                    "部品を登録することはできませんでした。");
            return;
        }
        if (AfxMessageBox("コピーしようとしているフォルダには同じ部品が存在しています。\n\n上書きして登録しますか？",
                          MB_YESNO | MB_ICONINFORMATION) != IDYES)
            return;
    }
    if (!CopyFileOver(file.c_str(), target.c_str())) {
        Exclaim("部品の登録に失敗しました。");
        return;
    }
    CopyFileOver(BitmapOf(part).c_str(), targetBitmap.c_str());
    ClearReadOnly(target.c_str());
    ClearReadOnly(targetBitmap.c_str());
    UpdateFolder(m_strItemFolder);
}

void CShelfbook::RenameItem(const CString& file)
{
    const PartPath part(file);
    shelfbook::CDlgRename dialog;
    dialog.m_strName = part.name;
    if (shelfbook::RunShelfbookDialog(dialog) != IDOK || dialog.m_strNewName.IsEmpty()) return;
    // The dialog edits the bare name and the extension is carried over: entering "nut" for
    // "bolt.wjf" gives "nut.wjf".
    const CString renamed = part.folder + "/" + dialog.m_strNewName + part.extension;
    const CString renamedBitmap = PartPath(renamed).BitmapIn(part.folder);
    m_strItemFolder = part.folder;
    // Comes before the existence check, which would otherwise find the part itself and report its
    // own name as taken. A change of case alone therefore renames nothing.
    if (renamed.CompareNoCase(ToSlashPath(file.c_str()).c_str()) == 0) return;
    if (PathExists(renamed.c_str())) {
        Exclaim("既に同じ名前の部品が存在しています。");
        return;
    }
    // Looked up before the part moves, from the old name; renamedBitmap above was built from the
    // new one.
    const CString bitmap = BitmapOf(part);
    ClearReadOnly(file.c_str());
    ClearReadOnly(bitmap.c_str());
    if (!MoveFileOrFolder(file.c_str(), renamed.c_str())) {
        Exclaim("名前の変更に失敗しました。");
        return;
    }
    MoveFileOrFolder(bitmap.c_str(), renamedBitmap.c_str());
    UpdateFolder(m_strItemFolder);
}

// Asks for a destination, starting from the part's own folder, then moves the pair and refreshes
// both the folder left and the folder entered.
void CShelfbook::MoveItem(const CString& file)
{
    const PartPath part(file);
    CString dest = part.folder + "/";
    shelfbook::CDlgSelFolder dialog("移動先のフォルダを選択してください");
    dialog.m_strRootFolder = m_strRootPath;
    // The file is looked for after the dialog closes, as it may have gone while the dialog was
    // open.
    if (dialog.SelectFolder(dest) != IDOK || !PathExists(file.c_str())) return;
    // Essential, not just a courtesy: within one folder the target would be the part itself, and
    // MoveWithBitmap removes the target before it moves anything.
    if (WithoutTrailingSeparators(ToSlashPath(dest.c_str())).CompareNoCase(part.folder.c_str()) == 0) {
        Exclaim("移動元と移動先が同じです。");
        return;
    }
    const CString bitmap = BitmapOf(part);
    const CString target = part.In(dest);
    const CString targetBitmap = part.BitmapIn(dest);
    // Source and target alike: the old files at the target are about to be removed, the source
    // files to be moved.
    for (const CString& path : {file, bitmap, target, targetBitmap}) ClearReadOnly(path.c_str());
    if (IsReadOnly(file)) {
        Exclaim("移動しようとしている部品は読み取り専用になっています。\n\n部品を移動することはできませんでした。");
        return;
    }
    if (PathExists(target.c_str())) {
        if (IsReadOnly(target)) {
            Exclaim("移動しようとしているフォルダには同じ部品が存在\nしており、その部品は読み取り専用になっています。\n\n"
                    "部品を移動することはできませんでした。");
            return;
        }
        if (AfxMessageBox("移動しようとしているフォルダには同じ部品が存在しています。\n\n上書きしてもよろしいですか？",
                          MB_YESNO | MB_ICONINFORMATION) != IDYES)
            return;
    }
    if (!MoveWithBitmap(file, bitmap, target, targetBitmap, "移動に失敗しました。")) return;
    UpdateFolder(part.folder);
    UpdateFolder(WithoutTrailingSeparators(dest));
}

// Walks the tabs twice, first for exact matches and then for loose ones, so that an exact match in
// a late tab is offered before a loose one in an early tab. Each view offers at most one candidate
// a pass, and Yes ends the search with that part selected.
void CShelfbook::FindItem()
{
    constexpr const char* kNotFound = "該当する部品が見つかりませんでした";
    shelfbook::CDlgFind dialog;
    if (shelfbook::RunShelfbookDialog(dialog) != IDOK) {
        AfxMessageBox(kNotFound, MB_OK | MB_ICONINFORMATION);
        return;
    }
    int answer = 0;
    for (const bool exact : {true, false}) {
        if (!exact && answer == IDCANCEL) break;
        for (int index = 0; index < m_wndBar.GetTabCount(); ++index) {
            auto* view = dynamic_cast<CShelfbookView*>(m_wndBar.GetView(index));
            // Recent parts are skipped because a part whose folder has a tab would be offered from
            // both places.
            if (!view || view == m_wndBar.m_pRecentView) continue;
            // Tabs can be waiting for a reload, for example after SetIconType clears m_bLoaded,
            // and would have no current items to search.
            if (!view->m_bLoaded) view->LoadItems();
            // A fresh copy of the typed text for each view; the copy handed to FindItemText is
            // also what selects the item afterwards.
            CString name = dialog.m_strText;
            if (!view->FindItemText(name, exact)) continue;
            // Selected and brought to the front before the question, so that the user can see
            // which part is meant.
            view->SelectItemByName(name);
            m_wndBar.SetActiveView(index);
            answer = AfxMessageBox("候補が見つかりました。この部品でよろしいですか？", MB_YESNOCANCEL | MB_ICONQUESTION);
            if (answer == IDYES) return;
        }
    }
    AfxMessageBox(kNotFound, MB_OK | MB_ICONINFORMATION);
}

void CShelfbook::RemoveItem(const CString& file)
{
    const PartPath part(file);
    const CString bitmap = BitmapOf(part);
    const CString trash = WithoutTrailingSeparators(ToSlashPath(m_strGomibakoPath.c_str()));
    // A part goes to the trash only if a trash path is set, the folder exists and the part is not
    // already in it. Removing a part from the trash therefore deletes it for good. The same flag
    // picks the question's wording and the branch below.
    const bool toTrash = !trash.empty() && part.folder.CompareNoCase(trash.c_str()) != 0 && IsFolderPath(trash.c_str());
    CString question = "部品  『 " + part.name + " 』  を削除します。\n\n";
    question += toTrash ? "削除した部品は 『ごみ箱』 に保管されます。\n\nよろしいですか？" : "本当に削除してもよろしいですか？";
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    const char* readOnly = "削除しようとしている部品は読み取り専用になっています。\n\n部品を削除することはできませんでした。";
    if (toTrash) {
        const CString target = part.In(trash);
        const CString targetBitmap = part.BitmapIn(trash);
        for (const CString& path : {file, bitmap, target, targetBitmap}) ClearReadOnly(path.c_str());
        // The question may have stood open for a while, so the part is looked for again; if it has
        // gone there is nothing to report.
        if (!PathExists(file.c_str())) return;
        if (IsReadOnly(file)) {
            Exclaim(readOnly);
            return;
        }
        // A part of the same name already in the trash is replaced without a further question.
        if (!MoveWithBitmap(file, bitmap, target, targetBitmap, "部品の削除に失敗しました。")) return;
        UpdateFolder(part.folder);
        UpdateFolder(m_strGomibakoPath);
        return;
    }
    m_strItemFolder = part.folder;
    ClearReadOnly(file.c_str());
    ClearReadOnly(bitmap.c_str());
    if (!PathExists(file.c_str())) return;
    if (IsReadOnly(file)) {
        Exclaim(readOnly);
        return;
    }
    if (!RemovePath(file.c_str())) {
        Exclaim("部品の削除に失敗しました。");
        return;
    }
    // Reached only when the part itself has gone, so a failed deletion keeps its bitmap.
    RemovePath(bitmap.c_str());
    UpdateFolder(m_strItemFolder);
}
