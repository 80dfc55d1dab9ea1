// Dialog templates of the deformed-part template editing: the start choice (1634), the template editor
// (1612: deformations 4601, buttons 4201-4212), the deformation's name and description (1613: names 4501,
// description 4102), the template comment (1635: 4101), the deformation editor (1614: reference faces 4601,
// shells 4602, faces 4603, commands 4501, buttons 4201-4216) and the move kind chooser (1632: kinds
// 4401-4410, explanation 4002).
#include "DialogStyles.h"

namespace {

constexpr DWORD kMultiList = kControl | WS_TABSTOP | WS_BORDER | LBS_NOTIFY | LBS_MULTIPLESEL;
constexpr DWORD kMemo = kControl | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_WANTRETURN;

const AfxDialogControl kStartControls[] = {
    {4201, "BUTTON", "モデルから新しいテンプレートを作る", kButtonGroup, 8, 8, 160, 16},
    {4202, "BUTTON", "テンプレートを開いて編集する", kButton, 8, 28, 160, 16},
    {4203, "BUTTON", "終了", kButton, 8, 48, 160, 16},
};
const AfxDialogTemplate kStart = {1634, "テンプレート編集", kPanel, 0, 0, 176, 72, kPanelFont, 9, kStartControls};
const AfxResourceRegistration s_start("KORVEN", kStart);

const AfxDialogControl kEditorControls[] = {
    {4601, "LISTBOX", "", kMultiList, 6, 6, 130, 150},
    {4201, "BUTTON", "新規", kButtonGroup, 142, 6, 70, 14},
    {4202, "BUTTON", "開く...", kButton, 142, 22, 70, 14},
    {4203, "BUTTON", "保存...", kButton, 142, 6, 70, 14},
    {4205, "BUTTON", "変形の追加...", kButton, 142, 26, 70, 14},
    {4206, "BUTTON", "変形の編集...", kButton, 142, 42, 70, 14},
    {4207, "BUTTON", "削除", kButton, 142, 58, 70, 14},
    {4208, "BUTTON", "名称・説明...", kButton, 142, 74, 70, 14},
    {4209, "BUTTON", "上へ", kButton, 142, 94, 34, 14},
    {4210, "BUTTON", "下へ", kButton, 178, 94, 34, 14},
    {4211, "BUTTON", "テンプレート説明...", kButton, 142, 114, 70, 14},
    {4212, "BUTTON", "試す...", kButton, 142, 130, 70, 14},
    {4204, "BUTTON", "閉じる", kButton, 142, 150, 70, 14},
};
const AfxDialogTemplate kEditor = {1612, "変形部材テンプレート", kPanel, 0, 0, 218, 170, kPanelFont, 9,
                                   kEditorControls};
const AfxResourceRegistration s_editor("KORVEN", kEditor);

const AfxDialogControl kDeformationControls[] = {
    {4001, "STATIC", "変形名称", kStatic, 6, 8, 40, 8},
    {4501, "COMBOBOX", "", kCombo, 50, 6, 130, 80},
    {4002, "STATIC", "説明", kStatic, 6, 26, 40, 8},
    {4102, "EDIT", "", kMemo, 6, 36, 174, 60},
    {1, "BUTTON", "OK", kDefault, 78, 102, 50, 14},
    {2, "BUTTON", "キャンセル", kButton, 130, 102, 50, 14},
};
const AfxDialogTemplate kDeformation = {1613, "変形の追加", kPanel, 0, 0, 186, 122, kPanelFont, 9,
                                        kDeformationControls};
const AfxResourceRegistration s_deformation("KORVEN", kDeformation);

const AfxDialogControl kCommentControls[] = {
    {4101, "EDIT", "", kMemo, 6, 6, 200, 90},
    {1, "BUTTON", "OK", kDefault, 104, 102, 50, 14},
    {2, "BUTTON", "キャンセル", kButton, 156, 102, 50, 14},
};
const AfxDialogTemplate kComment = {1635, "テンプレートの説明", kPanel, 0, 0, 212, 122, kPanelFont, 9,
                                    kCommentControls};
const AfxResourceRegistration s_comment("KORVEN", kComment);

const AfxDialogControl kDeformEditControls[] = {
    {4001, "STATIC", "基準面", kStatic, 6, 6, 60, 8},
    {4601, "LISTBOX", "", kMultiList, 6, 16, 150, 34},
    {4201, "BUTTON", "基準面指示", kButtonGroup, 160, 16, 56, 14},
    {4202, "BUTTON", "入れ替え", kButton, 160, 34, 56, 14},
    {4002, "STATIC", "コマンド", kStatic, 6, 58, 60, 8},
    {4501, "COMBOBOX", "", kComboList, 6, 68, 150, 80},
    {4203, "BUTTON", "追加...", kButton, 160, 68, 56, 14},
    {4204, "BUTTON", "削除", kButton, 160, 84, 56, 14},
    {4003, "STATIC", "シェル", kStatic, 6, 104, 60, 8},
    {4602, "LISTBOX", "", kMultiList, 6, 114, 150, 50},
    {4205, "BUTTON", "シェル指示", kButton, 160, 114, 56, 14},
    {4206, "BUTTON", "シェル除去", kButton, 160, 130, 56, 14},
    {4213, "BUTTON", "非表示", kButton, 160, 146, 27, 14},
    {4214, "BUTTON", "表示", kButton, 189, 146, 27, 14},
    {4004, "STATIC", "面", kStatic, 6, 170, 60, 8},
    {4603, "LISTBOX", "", kMultiList, 6, 180, 150, 50},
    {4209, "BUTTON", "面指示", kButton, 160, 180, 56, 14},
    {4210, "BUTTON", "面除去", kButton, 160, 196, 56, 14},
    {4215, "BUTTON", "全体表示", kButton, 6, 238, 50, 14},
    {4216, "BUTTON", "再表示", kButton, 58, 238, 50, 14},
    {1, "BUTTON", "OK", kDefault, 112, 238, 50, 14},
    {2, "BUTTON", "キャンセル", kButton, 166, 238, 50, 14},
};
const AfxDialogTemplate kDeformEdit = {1614, "変形", kPanel, 0, 0, 222, 258, kPanelFont, 9, kDeformEditControls};
const AfxResourceRegistration s_deformEdit("KORVEN", kDeformEdit);

const AfxDialogControl kMoveKindControls[] = {
    {4401, "BUTTON", "右方向（左右対称）", kRadioFirst, 6, 6, 90, 12},
    {4402, "BUTTON", "左方向（左右対称）", kRadio, 6, 20, 90, 12},
    {4403, "BUTTON", "奥方向（前後対称）", kRadio, 6, 34, 90, 12},
    {4404, "BUTTON", "手前方向（前後対称）", kRadio, 6, 48, 90, 12},
    {4405, "BUTTON", "右方向", kRadio, 6, 62, 90, 12},
    {4406, "BUTTON", "左方向", kRadio, 6, 76, 90, 12},
    {4407, "BUTTON", "奥方向", kRadio, 6, 90, 90, 12},
    {4408, "BUTTON", "手前方向", kRadio, 6, 104, 90, 12},
    {4409, "BUTTON", "上方向", kRadio, 6, 118, 90, 12},
    {4410, "BUTTON", "下方向", kRadio, 6, 132, 90, 12},
    {4002, "STATIC", "", kBar, 102, 6, 180, 140},
    {1, "BUTTON", "OK", kDefault, 178, 152, 50, 14},
    {2, "BUTTON", "キャンセル", kButton, 232, 152, 50, 14},
};
const AfxDialogTemplate kMoveKind = {1632, "移動方向", kPanel, 0, 0, 288, 172, kPanelFont, 9, kMoveKindControls};
const AfxResourceRegistration s_moveKind("KORVEN", kMoveKind);

}  // namespace
