// Dialog templates of the feature commands: the shelling and hole panels.
#include "DialogStyles.h"

namespace {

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
const AfxResourceRegistration s_shelling("KORVEN", kShelling);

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

}  // namespace
