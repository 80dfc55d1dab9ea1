// The strings of the commands of the library's menu 2000: the prompt the status bar shows and the tool tip.
#include "Resources.h"
#include "ShelfbookResource.h"

namespace {

const AfxStringTableRegistration s_strings(kShelfbookResourceSet, {
    {ID_SHELFBOOK_ADD_FOLDER, "フォルダ追加\nフォルダの追加"},
    {ID_SHELFBOOK_REMOVE_FOLDER, "フォルダ削除\nフォルダの削除"},
    {ID_SHELFBOOK_ICON_LARGE, "大\nアイコンサイズを大に設定します"},
    {ID_SHELFBOOK_ICON_MEDIUM, "中\nアイコンサイズを中に設定します"},
    {ID_SHELFBOOK_ICON_SMALL, "小\nアイコンサイズを小に設定します"},
    {ID_SHELFBOOK_SORT_NAME_UP, "昇順\n名前で昇順に並べ替え"},
    {ID_SHELFBOOK_SORT_NAME_UP + 1, "降順\n名前で降順に並べ替え"},
    {ID_SHELFBOOK_SORT_NAME_UP + 2, "昇順\n日付で昇順に並べ替え"},
    {ID_SHELFBOOK_SORT_DATE_DOWN, "降順\n日付で降順に並べ替え"},
    {ID_SHELFBOOK_RENAME_FOLDER, "名前変更\n名前の変更"},
    {ID_SHELFBOOK_ADD_PART, "部品追加\n部品の追加"},
    {ID_SHELFBOOK_RENAME_PART, "名前の変更\n名前の変更"},
    {ID_SHELFBOOK_REMOVE_PART, "部品削除\n部品の削除"},
    {ID_SHELFBOOK_MOVE_PART, "部品移動\n部品の移動"},
    {ID_SHELFBOOK_FIND_PART, "部品の検索\n部品の検索"},
});

}  // namespace
