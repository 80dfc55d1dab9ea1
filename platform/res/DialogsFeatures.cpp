// Dialog templates of the feature commands: the shelling, hole and hole-table panels.
#include "DialogStyles.h"

namespace {

// Each entry gives id, window class, text, style, then x, y, width and height. The labels with
// 0xFFFF share that id and cannot be told apart by it; 1 and 2 are the standard OK and Cancel ids.
const AfxDialogControl kShellingControls[] = {
    {0xFFFF, "STATIC", "肉厚:", kStatic, 8, 10, 40, 8},
    {5379, "EDIT", "", kEdit, 50, 8, 80, 12},
    {5381, "BUTTON", "面を除去して肉厚化", kRadioFirst, 8, 28, 120, 10},
    {5383, "BUTTON", "面を開口して肉厚化", kRadio, 8, 40, 120, 10},
    {4301, "BUTTON", "外側に肉付け(&O)", kCheckGroup, 8, 56, 120, 10},
    {1, "BUTTON", "OK", kDefault, 24, 74, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 74, 74, 40, 14},
};
const AfxDialogTemplate kShelling = {1080, "シェル化", kPanel, 0, 0, 140, 96, kPanelFont, 9, kShellingControls};
// Placed after its template because objects at namespace scope in one file are built from top to
// bottom.
const AfxResourceRegistration s_shelling("KORVEN", kShelling);

// The group box spans y 56 to 106 and encloses the three direction buttons, the last ending at
// 102. Another direction needs a taller box and lower OK and Cancel buttons.
const AfxDialogControl kHoleControls[] = {
    {0xFFFF, "STATIC", "深さ:", kStatic, 8, 10, 50, 8},
    {5421, "EDIT", "", kEdit, 60, 8, 80, 12},
    {0xFFFF, "STATIC", "上側の長さ:", kStatic, 8, 26, 50, 8},
    {5430, "EDIT", "", kEdit, 60, 24, 80, 12},
    {5425, "BUTTON", "貫通(&P)", kCheckGroup, 8, 42, 100, 10},
    {0xFFFF, "BUTTON", "穴の方向", kGroupBox, 4, 56, 140, 50},
    {5422, "BUTTON", "Z軸方向", kRadioFirst, 10, 68, 120, 10},
    {5423, "BUTTON", "2点で指示", kRadio, 10, 80, 120, 10},
    {5424, "BUTTON", "ベクトルで指示", kRadio, 10, 92, 120, 10},
    {1, "BUTTON", "OK", kDefault, 28, 112, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 80, 112, 40, 14},
};
const AfxDialogTemplate kHole = {1090, "穴", kPanel, 0, 0, 150, 134, kPanelFont, 9, kHoleControls};
const AfxResourceRegistration s_hole("KORVEN", kHole);

// A label with a mnemonic passes the focus to the control after it, so the &D and &H labels must
// stay directly before their edits. The box 4003 and labels 4001 and 4002 have no text here but do
// have ids of their own, by which a caption can be set. The combo boxes' height of 60 includes the
// dropped list.
const AfxDialogControl kHoleTableControls[] = {
    {0xFFFF, "STATIC", "穴の種類:", kStatic, 8, 10, 50, 8},
    {5255, "COMBOBOX", "", kComboList, 60, 8, 90, 60},
    {0xFFFF, "STATIC", "穴の径(&D):", kStatic, 8, 28, 50, 8},
    {5253, "EDIT", "", kEdit, 60, 26, 90, 12},
    {5257, "STATIC", "穴の深さ(&H):", kStatic, 8, 44, 50, 8},
    {5254, "EDIT", "", kEdit, 60, 42, 90, 12},
    {5251, "BUTTON", "貫通(&B)", kCheckGroup, 8, 60, 60, 10},
    {5252, "BUTTON", "先端(&T)", kCheck, 8, 74, 60, 10},
    {5258, "STATIC", "先端角度:", kStatic, 72, 76, 40, 8},
    {5256, "COMBOBOX", "", kComboList, 112, 74, 38, 60},
    {4003, "BUTTON", "", kGroupBox, 4, 90, 150, 44},
    {4001, "STATIC", "", kStatic, 10, 104, 60, 8},
    {4101, "EDIT", "", kEdit, 72, 102, 76, 12},
    {4002, "STATIC", "", kStatic, 10, 120, 60, 8},
    {4102, "EDIT", "", kEdit, 72, 118, 76, 12},
    {1, "BUTTON", "OK", kDefault, 30, 140, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 140, 48, 14},
};
const AfxDialogTemplate kHoleTable = {1373, "穴テーブル", kPanel, 0, 0, 158, 162, kPanelFont, 9, kHoleTableControls};
const AfxResourceRegistration s_holeTable("KORVEN", kHoleTable);

}  // namespace
