// Dialog templates of the view sheet's pages: the view mode (1036: list 8074, extensions 4301, 4302, alpha blend
// 4303, tessellation 5498), the display switches (1035: the switch boxes and the grid 8123), the display
// attributes (1037: item list 5102, colour 5095, styles 4401-4404, widths 4405-4408) and the display options
// (1146: dialog positions 4401-4406, precision 8022 with spin 4801, compass 4410-4412), each with the file buttons
// 5141, 5142.
#include "DialogStyles.h"

namespace {

// Describes the four pages of the view sheet as data: a control table for each page, a template
// around it, and a static object that registers the template during start-up. The pages have one
// size, 220 by 170, and each ends with the same load and save buttons, 5141 and 5142, so one pair
// of handlers can serve them all if it knows which page is active. Other ids, such as 4301 and
// 4401, belong to their page alone.
constexpr DWORD kSpin = kControl | 0x0002 | 0x0004 | 0x0010;   // UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY

// Box 4301 is created without WS_VISIBLE: it exists and can be read or set by its id, but the user
// does not see it unless code shows it, and its place at y 28 stays empty. The height of 100 given
// for the combo box includes its dropped list, not just the closed field.
const AfxDialogControl kViewModeControls[] = {
    {5057, "STATIC", "表示モード:", kStatic, 8, 12, 56, 8},
    {8074, "COMBOBOX", "", kComboList, 66, 10, 110, 100},
    {4301, "BUTTON", "立体表示", kCheck & ~WS_VISIBLE, 66, 28, 110, 10},
    {4302, "BUTTON", "2Dワイヤの拡張表示", kCheck, 66, 42, 110, 10},
    {4303, "BUTTON", "半透明表示", kCheck, 66, 56, 110, 10},
    {5498, "BUTTON", "分割の詳細(&T)...", kButton, 66, 74, 80, 14},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 8, 110, 60, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 72, 110, 60, 14},
};
const AfxDialogTemplate kViewMode = {1036, "表示モード", kPage, 0, 0, 220, 170, kPanelFont, 9, kViewModeControls};
const AfxResourceRegistration s_viewMode("KORVEN", kViewMode);

// Fifteen independent switches whose ids follow neither the order on screen nor one range, so they
// have to be listed one by one. The three original dimensions are indented under 5039, and their
// order differs from their ids: length 5248, radius 5246, angle 5247.
const AfxDialogControl kDispModeControls[] = {
    {5026, "BUTTON", "システム座標系", kCheck, 10, 10, 96, 10},
    {5027, "BUTTON", "作業平面", kCheck, 10, 24, 96, 10},
    {5028, "BUTTON", "コンパス", kCheck, 10, 38, 96, 10},
    {5034, "BUTTON", "頂点", kCheck, 10, 52, 96, 10},
    {5036, "BUTTON", "補助線", kCheck, 10, 66, 96, 10},
    {5037, "BUTTON", "補助点", kCheck, 10, 80, 96, 10},
    {5029, "BUTTON", "スティック頂点", kCheck, 10, 94, 96, 10},
    {8020, "BUTTON", "3D寸法", kCheck, 10, 108, 96, 10},
    {5039, "BUTTON", "役割", kCheck, 112, 10, 96, 10},
    {5248, "BUTTON", "元の長さ", kCheck, 122, 24, 86, 10},
    {5246, "BUTTON", "元の半径", kCheck, 122, 38, 86, 10},
    {5247, "BUTTON", "元の角度", kCheck, 122, 52, 86, 10},
    {5040, "BUTTON", "不正ループ", kCheck, 112, 66, 96, 10},
    {5041, "BUTTON", "面のアイソ線", kCheck, 112, 80, 96, 10},
    {8123, "BUTTON", "グリッド", kCheck, 112, 94, 96, 10},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 8, 140, 60, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 72, 140, 60, 14},
};
const AfxDialogTemplate kDispMode = {1035, "表示切替", kPage, 0, 0, 220, 170, kPanelFont, 9, kDispModeControls};
const AfxResourceRegistration s_dispMode("KORVEN", kDispMode);

// The styles and the widths are two choices in one run of ids, divided by the kRadioFirst at 4405;
// the third width is 4407, or 4407 - 4405 = 2 counted from 0. The colour button adds BS_OWNERDRAW
// to kButton, which works only while kButton's own button type is zero, because the type is a
// value and not a set of flags.
const AfxDialogControl kAttributeControls[] = {
    {5057, "STATIC", "項目:", kStatic, 8, 12, 40, 8},
    {5102, "COMBOBOX", "", kComboList, 50, 10, 110, 140},
    {5058, "STATIC", "色:", kStatic, 8, 32, 40, 8},
    {5095, "BUTTON", "", kButton | BS_OWNERDRAW, 50, 28, 40, 16},
    {4001, "BUTTON", "線種", kGroupBox, 8, 50, 100, 70},
    {4401, "BUTTON", "", kRadioFirst, 14, 62, 90, 10},
    {4402, "BUTTON", "", kRadio, 14, 76, 90, 10},
    {4403, "BUTTON", "", kRadio, 14, 90, 90, 10},
    {4404, "BUTTON", "", kRadio, 14, 104, 90, 10},
    {4002, "BUTTON", "線幅", kGroupBox, 112, 50, 100, 70},
    {4405, "BUTTON", "", kRadioFirst, 118, 62, 90, 10},
    {4406, "BUTTON", "", kRadio, 118, 76, 90, 10},
    {4407, "BUTTON", "", kRadio, 118, 90, 90, 10},
    {4408, "BUTTON", "", kRadio, 118, 104, 90, 10},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 8, 140, 60, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 72, 140, 60, 14},
};
const AfxDialogTemplate kAttribute = {1037, "表示属性", kPage, 0, 0, 220, 170, kPanelFont, 9, kAttributeControls};
const AfxResourceRegistration s_attribute("KORVEN", kAttribute);

// The spin control must stay directly after edit 8022: UDS_AUTOBUDDY takes the window before it as
// its partner, and UDS_ALIGNRIGHT then moves it inside that edit's right end. The compass sizes
// run against their ids: small is first on screen but is 4412, and large is 4410. An index taken
// from the position gives small as 0, while 4410 subtracted from the id gives it as 2.
const AfxDialogControl kDispOptionControls[] = {
    {4001, "BUTTON", "ダイアログの位置", kGroupBox, 8, 6, 100, 96},
    {4401, "BUTTON", "マウスの位置", kRadioFirst, 14, 18, 90, 10},
    {4402, "BUTTON", "左上", kRadio, 14, 32, 90, 10},
    {4403, "BUTTON", "左下", kRadio, 14, 46, 90, 10},
    {4404, "BUTTON", "右上", kRadio, 14, 60, 90, 10},
    {4405, "BUTTON", "右下", kRadio, 14, 74, 90, 10},
    {4406, "BUTTON", "中央", kRadio, 14, 88, 90, 10},
    {4002, "BUTTON", "コンパスの大きさ", kGroupBox, 112, 6, 100, 56},
    {4412, "BUTTON", "小", kRadioFirst, 118, 18, 90, 10},
    {4411, "BUTTON", "中", kRadio, 118, 32, 90, 10},
    {4410, "BUTTON", "大", kRadio, 118, 46, 90, 10},
    {5059, "STATIC", "表示の精度:", kStatic, 112, 72, 50, 8},
    {8022, "EDIT", "", kEdit, 164, 70, 30, 12},
    {4801, "msctls_updown32", "", kSpin, 194, 70, 8, 12},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 8, 140, 60, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 72, 140, 60, 14},
};
const AfxDialogTemplate kDispOption = {1146, "表示オプション", kPage, 0, 0, 220, 170, kPanelFont, 9, kDispOptionControls};
const AfxResourceRegistration s_dispOption("KORVEN", kDispOption);

}  // namespace
