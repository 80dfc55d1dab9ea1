// Dialog templates of the catalogue part's placement: the part's view on the left (7, 7 to 215, 255) with the
// resize modes, the bounding block, the base point, the joints and the volume line under it; its variables, turn,
// mirror copies, the choice to keep the variables, measurements and stone attributes on the right; the measured
// value's prompt.
#include "DialogStyles.h"

namespace {

// Lays out the placement dialog and the small prompt that shows measured values, each as a control
// table, a template and a registration. The table of the large dialog lists the right side first,
// then the left side under the view, then the closing buttons; Windows takes the keyboard order
// from this sequence, so moving a row also moves its tab stop. The area reserved for the view has
// no control here, and the left side's controls start below it at 262.
const AfxDialogControl kPartPut3Controls[] = {
    {4601, "SysListView32", "", kLayerList, 222, 7, 206, 110},
    {0xFFFF, "STATIC", "回転角度(&A):", kStatic, 222, 126, 56, 10},
    {4101, "EDIT", "", kEdit, 280, 124, 50, 13},
    {4202, "BUTTON", "－回転", kButton, 336, 123, 44, 14},
    {4203, "BUTTON", "＋回転", kButton, 384, 123, 44, 14},
    {4301, "BUTTON", "敷地の左右に鏡像も配置(&L)", kCheckGroup, 222, 140, 160, 11},
    {4302, "BUTTON", "敷地の前後に鏡像も配置(&F)", kCheck, 222, 151, 160, 11},
    {4303, "BUTTON", "変数を保持して配置(&V)", kCheck, 222, 162, 160, 11},
    {31103, "BUTTON", "計測(&M)", kButtonGroup, 222, 175, 64, 14},
    {5128, "BUTTON", "参照角度(&R)", kButton, 290, 175, 64, 14},
    {0xFFFF, "STATIC", "部材名:", kStatic, 222, 194, 44, 10},
    {5145, "EDIT", "", kEdit, 270, 192, 158, 13},
    {0xFFFF, "STATIC", "石種:", kStatic, 222, 210, 44, 10},
    {4501, "COMBOBOX", "", kCombo, 270, 208, 96, 100},
    {0xFFFF, "STATIC", "番号:", kStatic, 370, 210, 24, 10},
    {7088, "EDIT", "", kEdit, 396, 208, 32, 13},
    {0xFFFF, "STATIC", "材質:", kStatic, 222, 226, 44, 10},
    {4502, "COMBOBOX", "", kCombo, 270, 224, 158, 100},
    {0xFFFF, "STATIC", "仕上:", kStatic, 222, 242, 44, 10},
    {4503, "COMBOBOX", "", kCombo, 270, 240, 158, 100},
    {4001, "STATIC", "", kStatic, 222, 258, 46, 10},
    {4504, "COMBOBOX", "", kCombo, 270, 256, 158, 100},
    {4002, "STATIC", "", kStatic, 222, 274, 46, 10},
    {4505, "COMBOBOX", "", kCombo, 270, 272, 158, 100},
    {4205, "BUTTON", "", kButtonGroup | BS_OWNERDRAW, 222, 290, 40, 14},
    {4206, "BUTTON", "属性適用(&S)", kButton, 270, 290, 76, 14},
    {4207, "BUTTON", "属性参照(&P)", kButton, 352, 290, 76, 14},
    {4401, "BUTTON", "サイズ(&Z)", kRadioFirst, 7, 262, 60, 12},
    {4402, "BUTTON", "比率(&O)", kRadio, 70, 262, 60, 12},
    {4403, "BUTTON", "全体比率(&E)", kRadio, 133, 262, 70, 12},
    {4304, "BUTTON", "外形ブロック(&K)", kCheckGroup, 7, 279, 90, 12},
    {4201, "BUTTON", "基点指示(&B)", kButtonGroup, 141, 278, 74, 14},
    {4204, "BUTTON", "目地指示(&J)", kButtonGroup, 7, 296, 60, 14},
    {4003, "STATIC", "目地幅:", kStatic, 72, 299, 30, 10},
    {4102, "EDIT", "", kEdit, 104, 297, 44, 13},
    {4208, "BUTTON", "目地幅選択(&W)", kButton, 153, 296, 62, 14},
    {4004, "STATIC", "", kStatic, 7, 316, 208, 10},
    {4209, "BUTTON", "修正後配置(&T)", kButton, 240, 318, 64, 14},
    {1, "BUTTON", "配  置", kDefault, 310, 318, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 372, 318, 56, 14},
};
// The letters after & are all different in this dialog; a repeated one would make Windows move the
// focus between the two controls instead of pressing a button. The & of a label acts on the
// control that follows it, so Alt+A reaches 4101 only while that edit comes directly after its
// label. The combo height of 100 includes the dropped list, which is why rows 16 apart do not
// collide.
const AfxDialogTemplate kPartPut3 = {IDD_PART_PUT3, "部材配置", kPanel, 0, 0, 435, 339, kPanelFont, 9,
                                     kPartPut3Controls};
const AfxResourceRegistration s_partPut3("KORVEN", kPartPut3);

// Labels 4001 and 4002 are empty and need their text at run time. Ids 1 and 2 are the standard OK
// and Cancel, which Enter and Esc trigger in a Windows dialog; measuring again has its own id,
// 4201, so that it can be told from both. The same number means the base point button in the
// dialog above.
const AfxDialogControl kPartPlaceOptionsControls[] = {
    {4001, "STATIC", "", kStatic, 10, 10, 180, 10},
    {4002, "STATIC", "", kStatic, 10, 26, 180, 10},
    {4003, "STATIC", "※部材は参照した角度に合わせて回転します。", kStatic, 10, 42, 180, 10},
    {1, "BUTTON", "ＯＫ", kDefault, 10, 60, 56, 14},
    {4201, "BUTTON", "再計測(&R)", kButton, 72, 60, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 134, 60, 56, 14},
};
const AfxDialogTemplate kPartPlaceOptions = {IDD_PART_PLACE_OPTIONS, "計測値", kPanel, 0, 0, 200, 82, kPanelFont, 9,
                                             kPartPlaceOptionsControls};
const AfxResourceRegistration s_partPlaceOptions("KORVEN", kPartPlaceOptions);

}  // namespace
