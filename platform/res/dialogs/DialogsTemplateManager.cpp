// Dialog template: the template manager (1633): the folder jumps 4201-4206, the folder's name 4001, the templates
// and subfolders 4601 in large icons, the place 4002 of the description, the delete button 4207.
#include "DialogStyles.h"

namespace {

constexpr DWORD kTemplates = kControl | WS_TABSTOP | WS_BORDER | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE;

const AfxDialogControl kTemplateManagerControls[] = {
    {4201, "BUTTON", "フォルダ選択...", kButtonGroup, 6, 18, 64, 16},
    {4202, "BUTTON", "上のフォルダへ", kButton, 6, 38, 64, 16},
    {4203, "BUTTON", "テンプレート", kButton, 6, 58, 64, 16},
    {4204, "BUTTON", "データ", kButton, 6, 78, 64, 16},
    {4205, "BUTTON", "マイ ドキュメント", kButton, 6, 98, 64, 16},
    {4206, "BUTTON", "デスクトップ", kButton, 6, 118, 64, 16},
    {4207, "BUTTON", "削除", kButton, 6, 146, 64, 16},
    {4001, "STATIC", "", kStatic, 78, 6, 260, 8},
    {4601, "SysListView32", "", kTemplates, 78, 18, 260, 190},
    {4002, "STATIC", "", kBar, 78, 214, 260, 40},
    {1, "BUTTON", "OK", kDefault, 238, 260, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 290, 260, 48, 14},
};
const AfxDialogTemplate kTemplateManager = {1633, "テンプレート", kPanel, 0, 0, 346, 280, kPanelFont, 9,
                                            kTemplateManagerControls};
const AfxResourceRegistration s_templateManager("KORVEN", kTemplateManager);

}  // namespace
