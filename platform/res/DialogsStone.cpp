// Dialog templates: the stone numbering panels.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kStoneNumberStartControls[] = {
    {0xFFFF, "STATIC", "名称:", kStatic, 8, 10, 44, 8},
    {4501, "COMBOBOX", "", kCombo, 54, 8, 110, 80},
    {0xFFFF, "STATIC", "材質:", kStatic, 8, 26, 44, 8},
    {4502, "COMBOBOX", "", kCombo, 54, 24, 110, 80},
    {4001, "STATIC", "ユーザー1:", kStatic, 8, 42, 44, 8},
    {4503, "COMBOBOX", "", kCombo, 54, 40, 110, 80},
    {4002, "STATIC", "ユーザー2:", kStatic, 8, 58, 44, 8},
    {4504, "COMBOBOX", "", kCombo, 54, 56, 110, 80},
    {4003, "STATIC", "レイヤー:", kStatic, 8, 74, 44, 8},
    {4201, "BUTTON", "", kButton, 54, 72, 30, 14},
    {4202, "BUTTON", "参照(&P)", kButton, 114, 72, 50, 14},
    {1, "BUTTON", "OK", kDefault, 38, 92, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 92, 40, 14},
};
const AfxDialogTemplate kStoneNumberStart = {1517, "グループ属性", kPanel, 0, 0, 172, 112, kPanelFont, 9,
                                             kStoneNumberStartControls};
const AfxResourceRegistration s_stoneNumberStart("KORVEN", kStoneNumberStart);

const AfxDialogControl kStoneNumberListControls[] = {
    {4301, "BUTTON", "名称:", kCheckGroup, 8, 10, 44, 10},
    {4501, "COMBOBOX", "", kCombo, 54, 8, 110, 80},
    {4302, "BUTTON", "材質:", kCheckGroup, 8, 26, 44, 10},
    {4502, "COMBOBOX", "", kCombo, 54, 24, 110, 80},
    {4303, "BUTTON", "", kCheckGroup, 8, 42, 10, 10},
    {4001, "STATIC", "ユーザー1:", kStatic, 20, 42, 32, 8},
    {4503, "COMBOBOX", "", kCombo, 54, 40, 110, 80},
    {4304, "BUTTON", "", kCheckGroup, 8, 58, 10, 10},
    {4002, "STATIC", "ユーザー2:", kStatic, 20, 58, 32, 8},
    {4504, "COMBOBOX", "", kCombo, 54, 56, 110, 80},
    {4305, "BUTTON", "レイヤー:", kCheckGroup, 8, 74, 44, 10},
    {4201, "BUTTON", "", kButton, 54, 72, 30, 14},
    {4202, "BUTTON", "参照(&P)", kButton, 114, 72, 50, 14},
    {5139, "BUTTON", "すべて適用", kButton, 8, 92, 50, 14},
    {1, "BUTTON", "OK", kDefault, 70, 92, 44, 14},
    {2, "BUTTON", "キャンセル", kButton, 120, 92, 44, 14},
};
const AfxDialogTemplate kStoneNumberList = {1595, "グループ属性", kPanel, 0, 0, 172, 112, kPanelFont, 9,
                                            kStoneNumberListControls};
const AfxResourceRegistration s_stoneNumberList("KORVEN", kStoneNumberList);

const AfxDialogControl kStoneNumberingControls[] = {
    {4301, "BUTTON", "名称:", kCheckGroup, 8, 10, 44, 10},
    {4501, "COMBOBOX", "", kCombo, 54, 8, 110, 80},
    {4302, "BUTTON", "番号:", kCheckGroup, 8, 26, 44, 10},
    {4101, "EDIT", "", kEdit, 54, 24, 50, 12},
    {4303, "BUTTON", "材質:", kCheckGroup, 8, 42, 44, 10},
    {4502, "COMBOBOX", "", kCombo, 54, 40, 110, 80},
    {4304, "BUTTON", "仕上げ:", kCheckGroup, 8, 58, 44, 10},
    {4503, "COMBOBOX", "", kCombo, 54, 56, 110, 80},
    {4306, "BUTTON", "", kCheckGroup, 8, 74, 10, 10},
    {4001, "STATIC", "ユーザー1:", kStatic, 20, 74, 32, 8},
    {4504, "COMBOBOX", "", kCombo, 54, 72, 110, 80},
    {4307, "BUTTON", "", kCheckGroup, 8, 90, 10, 10},
    {4002, "STATIC", "ユーザー2:", kStatic, 20, 90, 32, 8},
    {4505, "COMBOBOX", "", kCombo, 54, 88, 110, 80},
    {4308, "BUTTON", "レイヤー:", kCheckGroup, 8, 106, 44, 10},
    {4201, "BUTTON", "", kButton, 54, 104, 30, 14},
    {4202, "BUTTON", "参照(&P)", kButton, 114, 104, 50, 14},
    {0xFFFF, "STATIC", "寸法:", kStatic, 8, 124, 44, 8},
    {4102, "EDIT", "", kReadOnlyEdit, 54, 122, 110, 12},
    {5139, "BUTTON", "すべて適用", kButton, 8, 142, 50, 14},
    {1, "BUTTON", "OK", kDefault, 70, 142, 44, 14},
    {2, "BUTTON", "キャンセル", kButton, 120, 142, 44, 14},
};
const AfxDialogTemplate kStoneNumbering = {1596, "部材属性", kPanel, 0, 0, 172, 162, kPanelFont, 9,
                                           kStoneNumberingControls};
const AfxResourceRegistration s_stoneNumbering("KORVEN", kStoneNumbering);

}  // namespace
