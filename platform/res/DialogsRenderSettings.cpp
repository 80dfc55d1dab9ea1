// Dialog templates of the render settings: the catalogue browser, the catalogue save dialog and its new
// group dialog.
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

const AfxDialogControl kCatalogSaveControls[] = {
    {4001, "STATIC", "グループ", kStatic, 7, 9, 40, 8},
    {6039, "COMBOBOX", "", kComboList, 50, 7, 120, 120},
    {6040, "BUTTON", "新規グループ", kButton, 174, 6, 56, 14},
    {4002, "STATIC", "名称", kStatic, 7, 27, 40, 8},
    {6038, "EDIT", "", kEdit, 50, 25, 180, 12},
    {1, "BUTTON", "登録", kDefault, 126, 46, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 180, 46, 50, 14},
};
const AfxDialogTemplate kCatalogSave = {IDD_CATALOG_SAVE, "カタログへ登録", kPanel, 0, 0, 237, 67, kPanelFont, 9,
                                        kCatalogSaveControls};
const AfxResourceRegistration s_catalogSave("KORVEN", kCatalogSave);

const AfxDialogControl kCatalogGroupNameControls[] = {
    {4001, "STATIC", "グループ名", kStatic, 7, 9, 44, 8},
    {6041, "EDIT", "", kEdit, 54, 7, 120, 12},
    {1, "BUTTON", "OK", kDefault, 70, 28, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 124, 28, 50, 14},
};
const AfxDialogTemplate kCatalogGroupName = {IDD_CATALOG_GROUP_NAME, "新規グループ", kPanel, 0, 0, 181, 49, kPanelFont,
                                             9, kCatalogGroupNameControls};
const AfxResourceRegistration s_catalogGroupName("KORVEN", kCatalogGroupName);

}  // namespace
