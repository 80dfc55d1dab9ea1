// Dialog templates of the render settings: the catalogue browser.
#include "DialogStyles.h"

namespace {

constexpr DWORD kIconList = kControl | WS_TABSTOP | WS_BORDER | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                            LVS_AUTOARRANGE;
constexpr DWORD kGroupTree = kControl | WS_TABSTOP | WS_BORDER;

// The groups on the left, the items' thumbnails in the middle, the preview on the right (6079 is its
// place), the scale and the buttons below.
const AfxDialogControl kRenderCatalogControls[] = {
    {4001, "STATIC", "グループ", kStatic, 7, 7, 80, 8},
    {6090, "SysTreeView32", "", kGroupTree, 7, 17, 90, 196},
    {4002, "STATIC", "アイテム", kStatic, 103, 7, 80, 8},
    {6089, "SysListView32", "", kIconList, 103, 17, 260, 196},
    {6079, "STATIC", "", kControl | SS_BLACKFRAME, 369, 17, 130, 130},
    {8032, "STATIC", "倍率", kStatic, 369, 155, 30, 8},
    {8030, "EDIT", "", kEdit, 403, 153, 50, 12},
    {8028, "STATIC", "", kStatic, 369, 171, 130, 8},
    {6077, "BUTTON", "アイテム削除", kButtonGroup, 7, 219, 60, 14},
    {6078, "BUTTON", "グループ削除", kButton, 71, 219, 60, 14},
    {8031, "BUTTON", "編集", kButton, 159, 219, 50, 14},
    {8033, "BUTTON", "新規作成", kButton, 213, 219, 50, 14},
    {1, "BUTTON", "OK", kDefault, 395, 219, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 449, 219, 50, 14},
};
const AfxDialogTemplate kRenderCatalog = {IDD_RENDER_CATALOG, "カタログ", kPanel, 0, 0, 506, 240, kPanelFont, 9,
                                          kRenderCatalogControls};
const AfxResourceRegistration s_renderCatalog("KORVEN", kRenderCatalog);

}  // namespace
