// Dialog templates and popups of the presentation drawing's settings (paper 1520, views 1620, groups 1521, parts
// table 1522 with its menu 181, the view menus 183 and 184, the group menu 169), the representing shell's choice
// (1621), the parts list dialog (1539, and 1618 for the parts
// list and numbering commands, with its row menu 177), the number check's result box (1619), and the column
// choices of the parts list CSV (1374) and of the parts table (1524).
#include "DialogStyles.h"

namespace {

using Kind = AfxMenuEntryKind;

// Holds the dialogs and popup menus for setting up an assembly drawing's output and its parts
// list. Four dialogs form a chain: paper opens it without a back button, views and groups have
// both back (4201) and next, and the parts table ends it. Id 1, the standard OK, means next in the
// first three and finish in the last, so the caller must interpret OK by dialog. Some popup items
// reuse the id of a button, which lets one command handler serve both.
const AfxDialogControl kPaperControls[] = {
    {0xFFFF, "BUTTON", "用紙サイズ", kGroupBox, 6, 4, 120, 108},
    {4401, "BUTTON", "A3", kRadioFirst, 14, 16, 50, 10},
    {4402, "BUTTON", "A4", kRadio, 14, 28, 50, 10},
    {4403, "BUTTON", "A5", kRadio, 14, 40, 50, 10},
    {4404, "BUTTON", "B3", kRadio, 70, 16, 50, 10},
    {4405, "BUTTON", "B4", kRadio, 70, 28, 50, 10},
    {4406, "BUTTON", "B5", kRadio, 70, 40, 50, 10},
    {4407, "BUTTON", "自由サイズ", kRadio, 14, 54, 80, 10},
    {0xFFFF, "STATIC", "幅(mm):", kStatic, 14, 72, 40, 8},
    {4101, "EDIT", "", kEdit, 58, 70, 56, 12},
    {0xFFFF, "STATIC", "高さ(mm):", kStatic, 14, 90, 40, 8},
    {4102, "EDIT", "", kEdit, 58, 88, 56, 12},
    {0xFFFF, "BUTTON", "用紙の向き", kGroupBox, 132, 4, 80, 42},
    {4408, "BUTTON", "縦", kRadioFirst, 140, 16, 60, 10},
    {4409, "BUTTON", "横", kRadio, 140, 28, 60, 10},
    {4301, "BUTTON", "部材表を別の用紙に出力", kCheckGroup, 6, 118, 150, 10},
    {1, "BUTTON", "次  へ", kDefault, 112, 136, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 164, 136, 48, 14},
};
// Two separate radio sets share one run of ids: 4401 to 4407 choose the size, 4408 and 4409 the
// orientation. The second kRadioFirst divides them, so that choosing an orientation leaves the
// size selected. Code that checks or clears a range must stop at 4407, or it would mix the two
// sets.
const AfxDialogTemplate kPaper = {1520, "組図の出力 - 用紙", kPanel, 0, 0, 220, 156, kPanelFont, 9, kPaperControls};
const AfxResourceRegistration s_paper("KORVEN", kPaper);

// The options of the second view count downwards while those of the first count upwards: 4311
// matches 8109, 4312 matches 8108 and 4313 matches 8107. A fixed offset therefore cannot lead from
// one view to the other; the ids have to be paired one by one. The per-shell option is indented by
// 8 under the option to draw the parts apart. Buttons 4212 and 4222 are owner-drawn, so they have
// no caption and the dialog must paint them.
const AfxDialogControl kViewsControls[] = {
    {0xFFFF, "BUTTON", "ビュー1", kGroupBox, 6, 4, 110, 108},
    {4211, "BUTTON", "アイソメ図", kButton, 14, 16, 94, 14},
    {4212, "BUTTON", "", kButton | BS_OWNERDRAW, 14, 34, 32, 30},
    {4311, "BUTTON", "部材を離して描く", kCheckGroup, 14, 70, 96, 10},
    {4312, "BUTTON", "シェルごとに描く", kCheck, 22, 82, 88, 10},
    {4313, "BUTTON", "バルーンを付ける", kCheck, 14, 94, 96, 10},
    {4301, "BUTTON", "ビュー2を描く", kCheckGroup, 124, 4, 96, 10},
    {0xFFFF, "BUTTON", "ビュー2", kGroupBox, 122, 16, 110, 96},
    {4221, "BUTTON", "正面図", kButton, 130, 28, 94, 14},
    {4222, "BUTTON", "", kButton | BS_OWNERDRAW, 130, 46, 32, 30},
    {8109, "BUTTON", "部材を離して描く", kCheckGroup, 130, 80, 96, 10},
    {8108, "BUTTON", "シェルごとに描く", kCheck, 138, 90, 88, 10},
    {8107, "BUTTON", "バルーンを付ける", kCheck, 130, 100, 96, 10},
    {4201, "BUTTON", "戻  る", kButton, 78, 120, 48, 14},
    {1, "BUTTON", "次  へ", kDefault, 130, 120, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 182, 120, 48, 14},
};
const AfxDialogTemplate kViews = {1620, "組図の出力 - ビュー", kPanel, 0, 0, 240, 140, kPanelFont, 9, kViewsControls};
const AfxResourceRegistration s_views("KORVEN", kViews);

// The popup entry opens the menu and gives its title, and the end entry closes it; items added
// after the end entry would fall outside the popup.
constexpr AfxMenuEntry kViewMenu1[] = {
    {Kind::popup, 0, "ビュー1"}, {Kind::item, 50101, "平面図"}, {Kind::item, 50102, "正面図"},
    {Kind::item, 50103, "左側面図"}, {Kind::item, 50104, "右側面図"}, {Kind::item, 50105, "アイソメ図"},
    {Kind::end, 0, nullptr},
};
const AfxMenuResource kViewMenu1Resource = {183, kViewMenu1};
const AfxResourceRegistration s_viewMenu1("KORVEN", kViewMenu1Resource);
// Same five views in the same order, with ids 5 higher, so the command alone tells which view is
// meant: 50107 - 5 = 50102, the front view. A view added to one menu needs a counterpart in the
// other and new ids, as 50106 already follows 50105 directly.
constexpr AfxMenuEntry kViewMenu2[] = {
    {Kind::popup, 0, "ビュー2"}, {Kind::item, 50106, "平面図"}, {Kind::item, 50107, "正面図"},
    {Kind::item, 50108, "左側面図"}, {Kind::item, 50109, "右側面図"}, {Kind::item, 50110, "アイソメ図"},
    {Kind::end, 0, nullptr},
};
const AfxMenuResource kViewMenu2Resource = {184, kViewMenu2};
const AfxResourceRegistration s_viewMenu2("KORVEN", kViewMenu2Resource);

// LVS_SHOWSELALWAYS keeps the selected rows visible when the focus moves to a button. Check boxes
// in a list view are an extended style, set on the live control and not through the style bits of
// this row.
const AfxDialogControl kGroupControls[] = {
    {4001, "STATIC", "図面に出力するグループにチェックを付けてください。", kStatic, 6, 6, 220, 8},
    {4601, "SysListView32", "", kReport | LVS_SHOWSELALWAYS, 6, 18, 228, 130},
    {5139, "BUTTON", "すべて選択", kButton, 6, 154, 56, 14},
    {5140, "BUTTON", "すべて解除", kButton, 66, 154, 56, 14},
    {4201, "BUTTON", "戻  る", kButton, 78, 176, 48, 14},
    {1, "BUTTON", "次  へ", kDefault, 130, 176, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 182, 176, 48, 14},
};
const AfxDialogTemplate kGroups = {1521, "組図の出力 - グループ", kPanel, 0, 0, 240, 196, kPanelFont, 9, kGroupControls};
const AfxResourceRegistration s_groups("KORVEN", kGroups);

// These two items act on the selected rows, unlike buttons 5139 and 5140, whose captions cover all
// groups; hence the separate ids.
constexpr AfxMenuEntry kGroupMenu[] = {
    {Kind::popup, 0, "グループ"}, {Kind::item, 5131, "選択したグループを出力"},
    {Kind::item, 5132, "選択したグループを出力しない"}, {Kind::end, 0, nullptr},
};
const AfxMenuResource kGroupMenuResource = {169, kGroupMenu};
const AfxResourceRegistration s_groupMenu("KORVEN", kGroupMenuResource);

const AfxDialogControl kTableControls[] = {
    {0xFFFF, "STATIC", "目地の欄をクリックして入力します。", kStatic, 6, 6, 300, 8},
    {4601, "SysListView32", "", kReport | LVS_SHOWSELALWAYS, 6, 18, 420, 150},
    {4202, "BUTTON", "代表部材...", kButton, 6, 176, 64, 14},
    {4201, "BUTTON", "戻  る", kButton, 270, 176, 48, 14},
    {1, "BUTTON", "完  了", kDefault, 322, 176, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 374, 176, 48, 14},
};
const AfxDialogTemplate kTable = {1522, "組図の出力 - 部材表", kPanel, 0, 0, 432, 196, kPanelFont, 9, kTableControls};
const AfxResourceRegistration s_table("KORVEN", kTable);

// The item has the same id, 4202, as the button below the parts table, so both send the same
// command. Renumbering one means renumbering the other.
constexpr AfxMenuEntry kShellMenu[] = {
    {Kind::popup, 0, "部材表"}, {Kind::item, 4202, "代表部材の選択..."}, {Kind::end, 0, nullptr},
};
const AfxMenuResource kShellMenuResource = {181, kShellMenu};
const AfxResourceRegistration s_shellMenu("KORVEN", kShellMenuResource);

// The representing shell: the embedded view on the left (7, 7 to 264, 207), the part's shells on the right.
const AfxDialogControl kChooseVariantControls[] = {
    {0xFFFF, "STATIC", "部材表に出力する部材を選択してください。", kStatic, 272, 7, 240, 8},
    {4601, "SysListView32", "", kReport | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 272, 18, 300, 189},
    {1, "BUTTON", "OK", kDefault, 470, 214, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 524, 214, 48, 14},
};
// LVS_SINGLESEL limits the list to one selected row, since one shell stands for the part in the
// table. The list ends at 18 + 189 = 207, level with the bottom of the view, so the two should be
// resized together.
const AfxDialogTemplate kChooseVariant = {1621, "代表部材の選択", kPanel, 0, 0, 580, 234, kPanelFont, 9,
                                          kChooseVariantControls};
const AfxResourceRegistration s_chooseVariant("KORVEN", kChooseVariant);

const AfxDialogControl kPartsListControls[] = {
    {4601, "SysListView32", "", kReport | LVS_SHOWSELALWAYS, 6, 6, 370, 170},
    {4201, "BUTTON", "番号チェック", kButton, 384, 6, 64, 14},
    {4202, "BUTTON", "自動番号付与", kButton, 384, 24, 64, 14},
    {4301, "BUTTON", "体積で比較", kCheck, 388, 40, 60, 10},
    {4203, "BUTTON", "CSV 出力...", kButton, 384, 56, 64, 14},
    {4204, "BUTTON", "属性編集...", kButton, 384, 80, 64, 14},
    {4205, "BUTTON", "上へ", kButton, 384, 98, 64, 14},
    {4206, "BUTTON", "下へ", kButton, 384, 116, 64, 14},
    {1, "BUTTON", "OK", kDefault, 348, 184, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 400, 184, 48, 14},
};
const AfxDialogTemplate kPartsList = {1539, "部材表", kPanel, 0, 0, 456, 204, kPanelFont, 9, kPartsListControls};
const AfxResourceRegistration s_partsList("KORVEN", kPartsList);
// Uses the same control table as 1539, so a control added or moved there changes both dialogs.
// Only the id and the caption differ; any difference in behaviour has to come from code that knows
// which template it opened.
const AfxDialogTemplate kPartsListEdit = {1618, "部材表の編集", kPanel, 0, 0, 456, 204, kPanelFont, 9,
                                          kPartsListControls};
const AfxResourceRegistration s_partsListEdit("KORVEN", kPartsListEdit);

// The three items repeat ids 4204 to 4206 of the buttons beside the list, so menu and button reach
// the same handler.
constexpr AfxMenuEntry kRowMenu[] = {
    {Kind::popup, 0, "部材"}, {Kind::item, 4204, "属性編集..."}, {Kind::item, 4205, "上へ"},
    {Kind::item, 4206, "下へ"}, {Kind::end, 0, nullptr},
};
const AfxMenuResource kRowMenuResource = {177, kRowMenu};
const AfxResourceRegistration s_rowMenu("KORVEN", kRowMenuResource);

// Next has id 1 and stop has id 2, so Enter continues and Esc ends the check. The three message
// labels start empty; 4001 is 20 high and has room for a second line, while 4002 and 4003 are 8
// high and hold one line each.
const AfxDialogControl kCheckResultControls[] = {
    {4010, "STATIC", "!", kStatic, 8, 8, 12, 12},
    {4001, "STATIC", "", kStatic, 26, 8, 230, 20},
    {4002, "STATIC", "", kStatic, 26, 32, 230, 8},
    {4003, "STATIC", "", kStatic, 26, 44, 230, 8},
    {1, "BUTTON", "次へ", kDefault, 154, 60, 48, 14},
    {2, "BUTTON", "中止", kButton, 206, 60, 48, 14},
};
const AfxDialogTemplate kCheckResult = {1619, "番号チェック", kPanel, 0, 0, 262, 80, kPanelFont, 9, kCheckResultControls};
const AfxResourceRegistration s_checkResult("KORVEN", kCheckResult);

// Each edit sits on the row of its check box, but the distance between their ids changes. From
// 4302 to 4310 the edit is the check box id less 201, so 4302 goes with 4101 and 4310 with 4109.
// Check box 4311 has no edit, so from 4312 to 4314 the distance is 202: 4312 goes with 4110. Check
// boxes 4301 and 4315 have no edit either, and 4315 stands between 4308 and 4309 on screen. A loop
// over the ids must allow for all of this.
const AfxDialogControl kCsvControls[] = {
    {4301, "BUTTON", "タイトル行を出力", kCheckGroup, 6, 6, 100, 10},
    {4302, "BUTTON", "部材番号", kCheck, 12, 22, 90, 10},
    {4101, "EDIT", "", kEdit, 106, 20, 100, 12},
    {4303, "BUTTON", "グループ名", kCheck, 12, 36, 90, 10},
    {4102, "EDIT", "", kEdit, 106, 34, 100, 12},
    {4304, "BUTTON", "部材名称", kCheck, 12, 50, 90, 10},
    {4103, "EDIT", "", kEdit, 106, 48, 100, 12},
    {4305, "BUTTON", "材質", kCheck, 12, 64, 90, 10},
    {4104, "EDIT", "", kEdit, 106, 62, 100, 12},
    {4306, "BUTTON", "磨き・仕上げ", kCheck, 12, 78, 90, 10},
    {4105, "EDIT", "", kEdit, 106, 76, 100, 12},
    {4307, "BUTTON", "切数寸法", kCheck, 12, 92, 90, 10},
    {4106, "EDIT", "", kEdit, 106, 90, 100, 12},
    {4308, "BUTTON", "単位", kCheck, 22, 106, 80, 10},
    {4107, "EDIT", "", kEdit, 106, 104, 100, 12},
    {4315, "BUTTON", "3列に分ける", kCheck, 22, 120, 80, 10},
    {4309, "BUTTON", "切数", kCheck, 12, 134, 90, 10},
    {4108, "EDIT", "", kEdit, 106, 132, 100, 12},
    {4310, "BUTTON", "単位", kCheck, 22, 148, 80, 10},
    {4109, "EDIT", "", kEdit, 106, 146, 100, 12},
    {4311, "BUTTON", "番号ごとに1行", kCheck, 12, 162, 90, 10},
    {4312, "BUTTON", "数量", kCheck, 22, 176, 80, 10},
    {4110, "EDIT", "", kEdit, 106, 174, 100, 12},
    {4313, "BUTTON", "切数計", kCheck, 22, 190, 80, 10},
    {4111, "EDIT", "", kEdit, 106, 188, 100, 12},
    {4314, "BUTTON", "単位", kCheck, 32, 204, 70, 10},
    {4112, "EDIT", "", kEdit, 106, 202, 100, 12},
    {1, "BUTTON", "OK", kDefault, 106, 222, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 158, 222, 48, 14},
};
// The indent shows which option belongs to which: quantity and total at 22 come under one row per
// number at 12, and the total's unit at 32 comes under the total.
const AfxDialogTemplate kCsv = {1374, "部材表の CSV 出力", kPanel, 0, 0, 214, 242, kPanelFont, 9, kCsvControls};
const AfxResourceRegistration s_csv("KORVEN", kCsv);

// The ids do not mean the same as in the CSV dialog: 4301 is the group name here and the title row
// there, and 4304 is the material here and the part name there. Settings for the two must not
// share one id table. Four check boxes have the same caption for the unit, so only the id tells
// them apart; each belongs to the box just above it, as 4307 does to 4306, and is indented by 10.
const AfxDialogControl kColumnsControls[] = {
    {4301, "BUTTON", "グループ名", kCheckGroup, 8, 8, 90, 10},
    {4302, "BUTTON", "番号", kCheck, 8, 20, 90, 10},
    {4303, "BUTTON", "部材名称", kCheck, 8, 32, 90, 10},
    {4304, "BUTTON", "材質", kCheck, 8, 44, 90, 10},
    {4305, "BUTTON", "磨き・仕上げ", kCheck, 8, 56, 90, 10},
    {4306, "BUTTON", "切数寸法", kCheck, 8, 68, 90, 10},
    {4307, "BUTTON", "単位", kCheck, 18, 80, 80, 10},
    {4308, "BUTTON", "切数", kCheck, 8, 92, 90, 10},
    {4309, "BUTTON", "単位", kCheck, 18, 104, 80, 10},
    {4310, "BUTTON", "数量", kCheck, 104, 8, 90, 10},
    {4311, "BUTTON", "切数計", kCheck, 104, 20, 90, 10},
    {4312, "BUTTON", "単位", kCheck, 114, 32, 80, 10},
    {4313, "BUTTON", "目地", kCheck, 104, 44, 90, 10},
    {4314, "BUTTON", "単位", kCheck, 114, 56, 80, 10},
    {4315, "BUTTON", "ユーザー1", kCheck, 104, 68, 90, 10},
    {4316, "BUTTON", "ユーザー2", kCheck, 104, 80, 90, 10},
    {1, "BUTTON", "OK", kDefault, 94, 122, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 146, 122, 48, 14},
};
const AfxDialogTemplate kColumns = {1524, "部材表の出力項目", kPanel, 0, 0, 202, 142, kPanelFont, 9, kColumnsControls};
const AfxResourceRegistration s_columns("KORVEN", kColumns);

}  // namespace
