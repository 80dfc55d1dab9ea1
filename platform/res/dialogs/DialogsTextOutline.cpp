// Dialog template of the text outline command's panel: the text, its face and cell, italic and bold, the solid
// plates and the anchor of the text among its nine reference points.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kTextOutlineControls[] = {
    {5057, "STATIC", "文字列:", kStatic, 8, 10, 44, 8},
    {5455, "EDIT", "", kEdit, 56, 8, 176, 12},
    {5058, "STATIC", "フォント:", kStatic, 8, 28, 44, 8},
    {5460, "COMBOBOX", "", kCombo, 56, 26, 176, 120},
    {5059, "STATIC", "文字高さ:", kStatic, 8, 46, 44, 8},
    {5453, "EDIT", "", kEdit, 56, 44, 50, 12},
    {5060, "STATIC", "文字幅:", kStatic, 8, 64, 44, 8},
    {5454, "EDIT", "", kEdit, 56, 62, 50, 12},
    {5452, "BUTTON", "斜体", kCheck, 8, 82, 44, 12},
    {5458, "BUTTON", "太字", kCheck, 56, 82, 44, 12},
    {5459, "BUTTON", "ソリッド", kCheck, 8, 100, 44, 12},
    {5061, "STATIC", "厚さ:", kStatic, 56, 102, 24, 8},
    {5457, "EDIT", "", kEdit, 82, 100, 50, 12},
    {5062, "BUTTON", "基準位置", kGroupBox, 148, 42, 84, 74},
    {4301, "BUTTON", "左上", kCheck, 154, 54, 24, 16},
    {4302, "BUTTON", "上", kCheck, 178, 54, 24, 16},
    {4303, "BUTTON", "右上", kCheck, 202, 54, 24, 16},
    {4304, "BUTTON", "左", kCheck, 154, 72, 24, 16},
    {4305, "BUTTON", "中", kCheck, 178, 72, 24, 16},
    {4306, "BUTTON", "右", kCheck, 202, 72, 24, 16},
    {4307, "BUTTON", "左下", kCheck, 154, 90, 24, 16},
    {4308, "BUTTON", "下", kCheck, 178, 90, 24, 16},
    {4309, "BUTTON", "右下", kCheck, 202, 90, 24, 16},
    {1, "BUTTON", "OK", kDefault, 76, 124, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 122, 124, 40, 14},
};
const AfxDialogTemplate kTextOutline = {1097, "文字の輪郭", kPanel, 0, 0, 240, 146, kPanelFont, 9,
                                        kTextOutlineControls};
const AfxResourceRegistration s_textOutline("KORVEN", kTextOutline);

}  // namespace
