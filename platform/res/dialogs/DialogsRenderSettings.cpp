// Dialog templates of the render settings: the new light, shadow, colour-perspective output, tree
// name and engraving-text panels, the catalogue registration dialog, the catalogue browser, the catalogue save dialog and
// its new group dialog.
#include "DialogStyles.h"
#include "RangeControls.h"

namespace {

constexpr DWORD kSlider = kControl | WS_TABSTOP | TBS_AUTOTICKS;

const AfxDialogControl kNewLightControls[] = {
    {4001, "BUTTON", "光源の種類", kGroupBox, 7, 7, 150, 48},
    {4401, "BUTTON", "平行光源", kRadioFirst, 15, 19, 70, 10},
    {4402, "BUTTON", "点光源", kRadio, 15, 30, 70, 10},
    {4403, "BUTTON", "スポット光源", kRadio, 15, 41, 70, 10},
    {4002, "STATIC", "名称", kStatic, 7, 63, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 61, 117, 12},
    {1, "BUTTON", "OK", kDefault, 53, 80, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 107, 80, 50, 14},
};
const AfxDialogTemplate kNewLight = {IDD_NEW_LIGHT, "新しい光源", kPanel, 0, 0, 164, 101, kPanelFont, 9,
                                    kNewLightControls};
const AfxResourceRegistration s_newLight("KORVEN", kNewLight);

const AfxDialogControl kShadowControls[] = {
    {4001, "BUTTON", "影の解像度", kGroupBox, 7, 7, 170, 26},
    {4401, "BUTTON", "なし", kRadioFirst, 15, 18, 60, 10},
    {4402, "BUTTON", "256", kRadio, 85, 18, 60, 10},
    {4002, "STATIC", "品質", kStatic, 7, 43, 30, 8},
    {5494, "msctls_trackbar32", "", kSlider, 40, 40, 100, 16},
    {5175, "EDIT", "", kEdit, 145, 41, 32, 12},
    {4003, "STATIC", "柔らかさ", kStatic, 7, 63, 30, 8},
    {5495, "msctls_trackbar32", "", kSlider, 40, 60, 100, 16},
    {5493, "EDIT", "", kEdit, 145, 61, 32, 12},
    {1, "BUTTON", "OK", kDefault, 73, 84, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 127, 84, 50, 14},
};
const AfxDialogTemplate kShadow = {IDD_SHADOW_SETTINGS, "影の設定", kPanel, 0, 0, 184, 105, kPanelFont, 9,
                                   kShadowControls};
const AfxResourceRegistration s_shadow("KORVEN", kShadow);

const AfxDialogControl kRenderOutputControls[] = {
    {4001, "BUTTON", "出力", kGroupBox, 7, 7, 190, 26},
    {4401, "BUTTON", "画面", kRadioFirst, 15, 18, 60, 10},
    {4402, "BUTTON", "用紙", kRadio, 85, 18, 60, 10},
    {4002, "BUTTON", "用紙サイズ", kGroupBox, 7, 37, 190, 26},
    {4403, "BUTTON", "A3", kRadioFirst, 15, 48, 30, 10},
    {4404, "BUTTON", "A4", kRadio, 50, 48, 30, 10},
    {4405, "BUTTON", "A5", kRadio, 85, 48, 30, 10},
    {4406, "BUTTON", "B4", kRadio, 120, 48, 30, 10},
    {4407, "BUTTON", "B5", kRadio, 155, 48, 30, 10},
    {4003, "BUTTON", "向き", kGroupBox, 7, 67, 92, 26},
    {4408, "BUTTON", "横", kRadioFirst, 15, 78, 35, 10},
    {4409, "BUTTON", "縦", kRadio, 55, 78, 35, 10},
    {4004, "BUTTON", "解像度", kGroupBox, 105, 67, 92, 26},
    {4410, "BUTTON", "180dpi", kRadioFirst, 111, 78, 40, 10},
    {4411, "BUTTON", "300dpi", kRadio, 153, 78, 40, 10},
    {4301, "BUTTON", "表示中の画像に重ねる", kCheckGroup, 7, 99, 190, 10},
    {5499, "BUTTON", "分割数", kCheck, 7, 113, 50, 10},
    {4101, "EDIT", "", kEdit, 60, 112, 30, 12},
    {4302, "BUTTON", "合成したカメラを使う", kCheck, 7, 127, 190, 10},
    {4303, "BUTTON", "保存した視点を使う", kCheck, 7, 141, 190, 10},
    {1, "BUTTON", "OK", kDefault, 93, 158, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 147, 158, 50, 14},
};
const AfxDialogTemplate kRenderOutput = {IDD_RENDER_OUTPUT, "カラーパースの出力", kPanel, 0, 0, 204, 179,
                                         kPanelFont, 9, kRenderOutputControls};
const AfxResourceRegistration s_renderOutput("KORVEN", kRenderOutput);

const AfxDialogControl kEngraveTextControls[] = {
    {4001, "STATIC", "", kStatic, 7, 7, 140, 180},
    {4002, "STATIC", "文字", kStatic, 155, 9, 28, 8},
    {4101, "EDIT", "", kEdit, 185, 7, 108, 12},
    {4003, "STATIC", "書体", kStatic, 155, 27, 28, 8},
    {4501, "COMBOBOX", "", kComboList, 185, 25, 108, 120},
    {4301, "BUTTON", "太字", kCheck, 155, 43, 60, 10},
    {4004, "BUTTON", "書き方", kGroupBox, 155, 57, 138, 26},
    {4401, "BUTTON", "縦書き", kRadioFirst, 161, 68, 50, 10},
    {4402, "BUTTON", "横書き", kRadio, 225, 68, 50, 10},
    {4005, "BUTTON", "余白", kGroupBox, 155, 87, 138, 26},
    {4403, "BUTTON", "小", kRadioFirst, 161, 98, 36, 10},
    {4404, "BUTTON", "中", kRadio, 205, 98, 36, 10},
    {4405, "BUTTON", "大", kRadio, 249, 98, 36, 10},
    {4006, "STATIC", "文字色", kStatic, 155, 123, 40, 8},
    {4201, "BUTTON", "", kButton, 200, 121, 40, 12},
    {4007, "STATIC", "背景色", kStatic, 155, 139, 40, 8},
    {4202, "BUTTON", "", kButton, 200, 137, 40, 12},
    {1, "BUTTON", "OK", kDefault, 189, 173, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 243, 173, 50, 14},
};
const AfxDialogTemplate kEngraveText = {IDD_ENGRAVE_TEXT, "文字イメージ作成", kPanel, 0, 0, 300, 194, kPanelFont, 9,
                                       kEngraveTextControls};
const AfxResourceRegistration s_engraveText("KORVEN", kEngraveText);

const AfxDialogControl kCatalogRegisterControls[] = {
    {4001, "STATIC", "グループ", kStatic, 7, 9, 40, 8},
    {6039, "COMBOBOX", "", kComboList, 50, 7, 130, 120},
    {6040, "BUTTON", "新規グループ", kButton, 184, 6, 56, 14},
    {4002, "STATIC", "名称", kStatic, 7, 27, 40, 8},
    {8220, "EDIT", "", kEdit, 50, 25, 190, 12},
    {4003, "STATIC", "画像", kStatic, 7, 45, 40, 8},
    {8221, "EDIT", "", kEdit, 50, 43, 150, 12},
    {8222, "BUTTON", "参照...", kButton, 204, 42, 36, 14},
    {8122, "BUTTON", "文字から作成...", kButton, 50, 64, 70, 14},
    {1, "BUTTON", "登録", kDefault, 136, 64, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 190, 64, 50, 14},
};
const AfxDialogTemplate kCatalogRegister = {IDD_CATALOG_REGISTER, "カタログに追加", kPanel, 0, 0, 247, 85, kPanelFont,
                                            9, kCatalogRegisterControls};
const AfxResourceRegistration s_catalogRegister("KORVEN", kCatalogRegister);

const AfxDialogControl kTreeNameControls[] = {
    {4001, "STATIC", "樹木名", kStatic, 7, 9, 30, 8},
    {8218, "EDIT", "", kEdit, 40, 7, 120, 12},
    {1, "BUTTON", "OK", kDefault, 56, 28, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 110, 28, 50, 14},
};
const AfxDialogTemplate kTreeName = {IDD_TREE_NAME, "樹木の登録", kPanel, 0, 0, 167, 49, kPanelFont, 9,
                                     kTreeNameControls};
const AfxResourceRegistration s_treeName("KORVEN", kTreeName);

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
