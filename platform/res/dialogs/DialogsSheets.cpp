// Dialog templates: the pages of the body-creation sheet.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kBodyCreate1Controls[] = {
    {0xFFFF, "STATIC", "名称:", kStatic, 8, 10, 54, 8},
    {4501, "COMBOBOX", "", kCombo, 64, 8, 120, 80},
    {0xFFFF, "STATIC", "材質:", kStatic, 8, 26, 54, 8},
    {4502, "COMBOBOX", "", kCombo, 64, 24, 120, 80},
    {4001, "STATIC", "ユーザー1:", kStatic, 8, 42, 54, 8},
    {4503, "COMBOBOX", "", kCombo, 64, 40, 120, 80},
    {4002, "STATIC", "ユーザー2:", kStatic, 8, 58, 54, 8},
    {4504, "COMBOBOX", "", kCombo, 64, 56, 120, 80},
    {0xFFFF, "STATIC", "レイヤー:", kStatic, 8, 76, 54, 8},
    {4201, "BUTTON", "", kButton, 64, 74, 30, 14},
};
const AfxDialogTemplate kBodyCreate1 = {1515, "属性", kPage, 0, 0, 192, 96, kPanelFont, 9, kBodyCreate1Controls};
const AfxResourceRegistration s_bodyCreate1("KORVEN", kBodyCreate1);

const AfxDialogControl kBodyCreate2Controls[] = {
    {5207, "BUTTON", "XY平面", kRadioFirst, 10, 8, 80, 10},
    {5208, "BUTTON", "YZ平面", kRadio, 10, 22, 80, 10},
    {5209, "BUTTON", "ZX平面", kRadio, 10, 36, 80, 10},
    {5210, "BUTTON", "面を選択", kRadio, 10, 50, 80, 10},
    {5219, "BUTTON", "反転(&R)", kCheckGroup, 100, 8, 80, 10},
    {5220, "BUTTON", "原点(&B)", kCheck, 100, 22, 80, 10},
};
const AfxDialogTemplate kBodyCreate2 = {1516, "基準面", kPage, 0, 0, 192, 96, kPanelFont, 9, kBodyCreate2Controls};
const AfxResourceRegistration s_bodyCreate2("KORVEN", kBodyCreate2);

}  // namespace
