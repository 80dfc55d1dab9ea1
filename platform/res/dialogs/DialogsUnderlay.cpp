// Dialog templates: the five pages of an underlay picture's properties.
#include "DialogStyles.h"

namespace {

// The trackbar's top end is its minimum: dark above, bright below.
constexpr DWORD kVerticalSlider = kControl | WS_TABSTOP | 0x0002 | 0x0010;   // TBS_VERT | TBS_NOTICKS

// The file name pair 5057 and 8063 opens each of the five pages at the same place, so it does not
// move when the user changes tabs. Button 8061 is owner-drawn: Windows paints nothing in it, and
// the page must answer WM_DRAWITEM to fill its 170 by 110 area. The trackbar's class comes from
// the common controls library and must be registered before the page is created; its range is not
// set here.
const AfxDialogControl kBrightnessControls[] = {
    {5057, "STATIC", "ファイル:", kStatic, 8, 8, 30, 8},
    {8063, "EDIT", "", kReadOnlyEdit, 40, 6, 170, 12},
    {8061, "BUTTON", "", kControl | BS_OWNERDRAW, 8, 24, 170, 110},
    {5058, "STATIC", "暗い", kStatic, 184, 24, 26, 8},
    {8089, "msctls_trackbar32", "", kVerticalSlider, 186, 34, 20, 90},
    {5059, "STATIC", "明るい", kStatic, 184, 126, 26, 8},
};
const AfxDialogTemplate kBrightness = {1485, "明るさ", kPage, 0, 0, 218, 142, kPanelFont, 9, kBrightnessControls};
const AfxResourceRegistration s_brightness("KORVEN", kBrightness);

// Each way of giving the size has its own width and height, and only the leading one accepts
// typing: width 8071 under 8065, height 8078 under 8066. The partner fields 8068 and 8075 are
// read-only, so their values must come from code.
const AfxDialogControl kDisplaySizeControls[] = {
    {5057, "STATIC", "ファイル:", kStatic, 8, 8, 30, 8},
    {8063, "EDIT", "", kReadOnlyEdit, 40, 6, 170, 12},
    {8065, "BUTTON", "幅で指定", kRadioFirst, 8, 28, 80, 10},
    {5058, "STATIC", "幅:", kStatic, 20, 44, 20, 8},
    {8071, "EDIT", "", kEdit, 42, 42, 60, 12},
    {5059, "STATIC", "高さ:", kStatic, 110, 44, 20, 8},
    {8068, "EDIT", "", kReadOnlyEdit, 132, 42, 60, 12},
    {8066, "BUTTON", "高さで指定", kRadio, 8, 64, 80, 10},
    {5060, "STATIC", "幅:", kStatic, 20, 80, 20, 8},
    {8075, "EDIT", "", kReadOnlyEdit, 42, 78, 60, 12},
    {5061, "STATIC", "高さ:", kStatic, 110, 80, 20, 8},
    {8078, "EDIT", "", kEdit, 132, 78, 60, 12},
};
const AfxDialogTemplate kDisplaySize = {1486, "表示サイズ", kPage, 0, 0, 218, 142, kPanelFont, 9,
                                        kDisplaySizeControls};
const AfxResourceRegistration s_displaySize("KORVEN", kDisplaySize);

// Each anchor has a radio button and two edits, but the ids follow no formula. The edits run in
// pairs from 8090 to 8096 and then go on at 8081, so the lower right corner uses 8096 with 8081.
// The next number, 8097, is the check box of the page below. Code needs an explicit list of the
// ids, and the edits between the buttons must not start a new group.
const AfxDialogControl kAnchorControls[] = {
    {5057, "STATIC", "ファイル:", kStatic, 8, 8, 30, 8},
    {8063, "EDIT", "", kReadOnlyEdit, 40, 6, 170, 12},
    {8065, "BUTTON", "中心", kRadioFirst, 8, 26, 50, 10},
    {8090, "EDIT", "", kEdit, 70, 24, 60, 12},
    {8091, "EDIT", "", kEdit, 136, 24, 60, 12},
    {8066, "BUTTON", "左下", kRadio, 8, 46, 50, 10},
    {8092, "EDIT", "", kEdit, 70, 44, 60, 12},
    {8093, "EDIT", "", kEdit, 136, 44, 60, 12},
    {8069, "BUTTON", "左上", kRadio, 8, 66, 50, 10},
    {8094, "EDIT", "", kEdit, 70, 64, 60, 12},
    {8095, "EDIT", "", kEdit, 136, 64, 60, 12},
    {8072, "BUTTON", "右下", kRadio, 8, 86, 50, 10},
    {8096, "EDIT", "", kEdit, 70, 84, 60, 12},
    {8081, "EDIT", "", kEdit, 136, 84, 60, 12},
    {8076, "BUTTON", "右上", kRadio, 8, 106, 50, 10},
    {8082, "EDIT", "", kEdit, 70, 104, 60, 12},
    {8083, "EDIT", "", kEdit, 136, 104, 60, 12},
};
const AfxDialogTemplate kAnchor = {1490, "基準点", kPage, 0, 0, 218, 142, kPanelFont, 9, kAnchorControls};
const AfxResourceRegistration s_anchor("KORVEN", kAnchor);

const AfxDialogControl kTwoSidedControls[] = {
    {5057, "STATIC", "ファイル:", kStatic, 8, 8, 30, 8},
    {8063, "EDIT", "", kReadOnlyEdit, 40, 6, 170, 12},
    {8097, "BUTTON", "裏側からも表示する", kCheckGroup, 8, 28, 120, 10},
};
const AfxDialogTemplate kTwoSided = {1491, "表示面", kPage, 0, 0, 218, 142, kPanelFont, 9, kTwoSidedControls};
const AfxResourceRegistration s_twoSided("KORVEN", kTwoSided);

// The angle is the row's position times 90, not a distance between ids: 8069 is the third row, 2 ×
// 90 = 180, although it is 4 above 8065. The same ids stand for anchors on the page 1490.
const AfxDialogControl kRotationControls[] = {
    {5057, "STATIC", "ファイル:", kStatic, 8, 8, 30, 8},
    {8063, "EDIT", "", kReadOnlyEdit, 40, 6, 170, 12},
    {8065, "BUTTON", "0°", kRadioFirst, 8, 28, 60, 10},
    {8066, "BUTTON", "90°", kRadio, 8, 44, 60, 10},
    {8069, "BUTTON", "180°", kRadio, 8, 60, 60, 10},
    {8072, "BUTTON", "270°", kRadio, 8, 76, 60, 10},
};
const AfxDialogTemplate kRotation = {1492, "回転", kPage, 0, 0, 218, 142, kPanelFont, 9, kRotationControls};
const AfxResourceRegistration s_rotation("KORVEN", kRotation);

}  // namespace
