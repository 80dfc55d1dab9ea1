// The templates of the library's name and find dialogs and its menu, registered under its resource set.
#include "Controls.h"
#include "MessageService.h"
#include "Resources.h"
#include "ShelfbookResource.h"

namespace {

// The fixed texts share this id, so code cannot single one out by id; a text that must change at
// run time needs its own.
constexpr UINT kLabel = UINT(-1);
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr const char* kDialogFace = "ＭＳ Ｐゴシック";
constexpr WORD kDialogPoints = 9;
constexpr DWORD kText = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// The order of the entries is the tab order. The new name is the first control with a tab stop, so
// typing starts there; the read-only current name keeps its tab stop, so its text can still be
// selected and copied.
const AfxDialogControl kRenameControls[] = {
    {kLabel, "STATIC", "新しい名称", kText, 10, 15, 33, 8},
    {IDC_SHELFBOOK_NEW_NAME, "EDIT", "", kEdit, 50, 10, 80, 14},
    {kLabel, "STATIC", "現在の名称", kText, 10, 35, 35, 8},
    {IDC_SHELFBOOK_NAME, "EDIT", "", kEdit | ES_READONLY, 50, 30, 80, 14},
    {IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 45, 60, 50, 14},
    {IDCANCEL, "BUTTON", "ｷｬﾝｾﾙ", WS_VISIBLE | WS_TABSTOP, 100, 60, 50, 14},
};
const AfxDialogTemplate kRename = {IDD_SHELFBOOK_RENAME, "名前の変更", kDialog, 0, 0, 159, 80, kDialogFace,
                                   kDialogPoints, kRenameControls};

// The edit box has the id that the rename dialog gives to its read-only current name; here it
// takes input. It stands before its label in the table but is drawn below it, at y 30 against y
// 10.
const AfxDialogControl kFindControls[] = {
    {IDC_SHELFBOOK_NAME, "EDIT", "", kEdit, 50, 30, 80, 14},
    {kLabel, "STATIC", "検索するアイテムの名称を入力してください", kText, 10, 10, 126, 8},
    {IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 45, 60, 50, 14},
    {IDCANCEL, "BUTTON", "ｷｬﾝｾﾙ", WS_VISIBLE | WS_TABSTOP, 100, 60, 50, 14},
};
const AfxDialogTemplate kFind = {IDD_SHELFBOOK_FIND, "検索", kDialog, 0, 0, 159, 80, kDialogFace, kDialogPoints,
                                 kFindControls};

// The folder tree's popup (its folders' work, and the find the tree offers for every folder) and the lists'.
const AfxMenuEntry kMenuEntries[] = {
    {AfxMenuEntryKind::popup, 0, "FOLDER"},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_RENAME_FOLDER, "名前の変更(R)..."},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_REMOVE_FOLDER, "削除(&D)"},
    {AfxMenuEntryKind::separator, 0, nullptr},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_ADD_PART, "部品の追加(P)..."},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_ADD_FOLDER, "フォルダの追加(&A)..."},
    {AfxMenuEntryKind::separator, 0, nullptr},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_FIND_PART, "部品の検索(F)..."},
    {AfxMenuEntryKind::end, 0, nullptr},
    {AfxMenuEntryKind::popup, 0, "VIEW"},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_RENAME_PART, "名前の変更(R)..."},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_REMOVE_PART, "削除(D)"},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_MOVE_PART, "他のフォルダに移動(M)..."},
    {AfxMenuEntryKind::separator, 0, nullptr},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_ADD_PART, "部品の追加(P)..."},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_ADD_FOLDER, "フォルダの追加(&A)..."},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_FIND_PART, "部品の検索(F)..."},
    {AfxMenuEntryKind::separator, 0, nullptr},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_ICON_LARGE, "アイコンサイズ－大"},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_ICON_MEDIUM, "アイコンサイズ－中"},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_ICON_SMALL, "アイコンサイズ－小"},
    {AfxMenuEntryKind::separator, 0, nullptr},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_SORT_NAME_UP, "名前で昇順に並べ替え"},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_SORT_NAME_UP + 1, "名前で降順に並べ替え"},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_SORT_NAME_UP + 2, "日付で昇順に並べ替え"},
    {AfxMenuEntryKind::item, ID_SHELFBOOK_SORT_DATE_DOWN, "日付で降順に並べ替え"},
    {AfxMenuEntryKind::end, 0, nullptr},
};
// The order of the two popups matters, as the folder tree uses the first and the parts lists the
// second. The sort ids run without a gap: 32776 is name ascending, + 1 (32777) name descending, +
// 2 (32778) date ascending, and 32779 date descending.
const AfxMenuResource kMenu{IDR_SHELFBOOK_MENU, kMenuEntries};

// These objects register their data while the program's static objects are built. Within one file
// that happens from top to bottom, so the templates and the menu must stay above them.
const AfxResourceRegistration s_rename(kShelfbookResourceSet, kRename);
const AfxResourceRegistration s_menu(kShelfbookResourceSet, kMenu);
const AfxResourceRegistration s_find(kShelfbookResourceSet, kFind);

}  // namespace
