// Dialog templates of the light holder (1453), its sheet (1449), the compact sheet (1446) and the light
// pages: ambient (1448), eye (1451), distant (1450), point (1452) and spot (1447). The pages lie inside the
// sheet's static 6010.
#include "DialogStyles.h"
#include "RangeControls.h"

namespace {

constexpr DWORD kSpin = kControl | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
constexpr DWORD kSlider = kControl | WS_TABSTOP | TBS_NOTICKS;

// Intensity (edit, spin, slider) and the colour swatch with its button, at the top of every page.
#define INTENSITY_ROW                                                                                 \
    {4001, "STATIC", "強さ", kStatic, 4, 6, 24, 8}, {6012, "EDIT", "", kEdit, 30, 4, 44, 12},           \
        {6013, "msctls_updown32", "0,1000", kSpin, 74, 4, 10, 12},                                     \
        {5514, "msctls_trackbar32", "", kSlider, 86, 4, 100, 12}, {4002, "STATIC", "色", kStatic, 4, 22, 24, 8}, \
        {6010, "BUTTON", "", kControl | BS_OWNERDRAW, 30, 20, 30, 14}, {6011, "BUTTON", "色...", kButton, 64, 20, 30, 14}

#define LOCATION_ROW(top)                                                                             \
    {4003, "STATIC", "位置", kStatic, 4, (top) + 2, 24, 8}, {6015, "EDIT", "", kEdit, 30, (top), 40, 12}, \
        {6018, "msctls_updown32", "-100000,100000", kSpin, 70, (top), 10, 12},                         \
        {6016, "EDIT", "", kEdit, 82, (top), 40, 12},                                                  \
        {6019, "msctls_updown32", "-100000,100000", kSpin, 122, (top), 10, 12},                        \
        {6017, "EDIT", "", kEdit, 134, (top), 40, 12},                                                 \
        {6020, "msctls_updown32", "-100000,100000", kSpin, 174, (top), 10, 12}

#define TARGET_ROW(top)                                                                               \
    {4004, "STATIC", "目標", kStatic, 4, (top) + 2, 24, 8}, {6021, "EDIT", "", kEdit, 30, (top), 40, 12}, \
        {6024, "msctls_updown32", "-100000,100000", kSpin, 70, (top), 10, 12},                         \
        {6022, "EDIT", "", kEdit, 82, (top), 40, 12},                                                  \
        {6025, "msctls_updown32", "-100000,100000", kSpin, 122, (top), 10, 12},                        \
        {6023, "EDIT", "", kEdit, 134, (top), 40, 12},                                                 \
        {6026, "msctls_updown32", "-100000,100000", kSpin, 174, (top), 10, 12}

#define SHADOW_ROW(top)                                                                                     \
    {8025, "BUTTON", "影を付ける", kCheckGroup, 4, (top), 70, 10}, {6031, "BUTTON", "影の設定...", kButton, 80, (top) - 2, 60, 14}

#define FALL_OFF_ROW(top)                                                                             \
    {4005, "STATIC", "減衰", kStatic, 4, (top) + 2, 24, 8}, {6014, "COMBOBOX", "", kComboList, 30, (top), 110, 80}

const AfxDialogControl kAmbientControls[] = {INTENSITY_ROW};
const AfxDialogTemplate kAmbient = {1448, "", kPage, 0, 0, 190, 40, kPanelFont, 9, kAmbientControls};
const AfxResourceRegistration s_ambient("KORVEN", kAmbient);

const AfxDialogControl kEyeControls[] = {INTENSITY_ROW};
const AfxDialogTemplate kEye = {1451, "", kPage, 0, 0, 190, 40, kPanelFont, 9, kEyeControls};
const AfxResourceRegistration s_eye("KORVEN", kEye);

const AfxDialogControl kDistantControls[] = {INTENSITY_ROW, LOCATION_ROW(40), TARGET_ROW(56), SHADOW_ROW(74)};
const AfxDialogTemplate kDistant = {1450, "", kPage, 0, 0, 190, 90, kPanelFont, 9, kDistantControls};
const AfxResourceRegistration s_distant("KORVEN", kDistant);

const AfxDialogControl kPointControls[] = {INTENSITY_ROW, LOCATION_ROW(40), FALL_OFF_ROW(56), SHADOW_ROW(74)};
const AfxDialogTemplate kPoint = {1452, "", kPage, 0, 0, 190, 90, kPanelFont, 9, kPointControls};
const AfxResourceRegistration s_point("KORVEN", kPoint);

const AfxDialogControl kSpotControls[] = {
    INTENSITY_ROW,
    LOCATION_ROW(40),
    TARGET_ROW(56),
    FALL_OFF_ROW(72),
    {4006, "STATIC", "照射角", kStatic, 4, 92, 30, 8},
    {6029, "EDIT", "", kEdit, 36, 90, 40, 12},
    {6030, "msctls_trackbar32", "", kSlider, 80, 90, 104, 12},
    {4007, "STATIC", "集光度", kStatic, 4, 108, 30, 8},
    {6027, "EDIT", "", kEdit, 36, 106, 40, 12},
    {6028, "msctls_trackbar32", "", kSlider, 80, 106, 104, 12},
    SHADOW_ROW(124),
};
const AfxDialogTemplate kSpot = {1447, "", kPage, 0, 0, 190, 140, kPanelFont, 9, kSpotControls};
const AfxResourceRegistration s_spot("KORVEN", kSpot);

#undef INTENSITY_ROW
#undef LOCATION_ROW
#undef TARGET_ROW
#undef SHADOW_ROW
#undef FALL_OFF_ROW

// The sheet: the light list, the page's place, the preview's place, new and delete, the buttons the
// holder hides, register and close.
const AfxDialogControl kLightSheetControls[] = {
    {6008, "SysListView32", "", kLayerList | LVS_NOCOLUMNHEADER, 4, 4, 100, 100},
    {6094, "BUTTON", "新規...", kButton, 4, 108, 48, 14},
    {6098, "BUTTON", "削除", kButton, 56, 108, 48, 14},
    {6010, "STATIC", "", kControl, 110, 4, 190, 140},
    {6096, "BUTTON", "", kButton | BS_OWNERDRAW, 306, 4, 90, 90},
    {6097, "BUTTON", "呼出し", kButton, 306, 100, 46, 14},
    {6033, "BUTTON", "小", kButton, 356, 100, 40, 14},
    {6032, "BUTTON", "保存", kButton, 306, 118, 40, 14},
    {1, "BUTTON", "登録", kDefault, 292, 150, 50, 14},
    {2, "BUTTON", "閉じる", kButton, 346, 150, 50, 14},
};
const AfxDialogTemplate kLightSheet = {1449, "", kPage, 0, 0, 400, 170, kPanelFont, 9, kLightSheetControls};
const AfxResourceRegistration s_lightSheet("KORVEN", kLightSheet);

// The compact sheet: the light list, new and delete, the preview, the light catalogue, back to the full
// size, OK and close.
const AfxDialogControl kSmallLightSheetControls[] = {
    {6008, "SysListView32", "", kLayerList | LVS_NOCOLUMNHEADER, 4, 4, 100, 100},
    {6094, "BUTTON", "新規...", kButton, 4, 108, 48, 14},
    {6098, "BUTTON", "削除", kButton, 56, 108, 48, 14},
    {6096, "BUTTON", "", kButton | BS_OWNERDRAW, 110, 4, 90, 90},
    {6097, "BUTTON", "呼出し", kButton, 110, 100, 46, 14},
    {6009, "BUTTON", "大", kButton, 160, 100, 40, 14},
    {1, "BUTTON", "OK", kDefault, 96, 130, 50, 14},
    {2, "BUTTON", "閉じる", kButton, 150, 130, 50, 14},
};
const AfxDialogTemplate kSmallLightSheet = {1446, "", kPage, 0, 0, 204, 148, kPanelFont, 9, kSmallLightSheetControls};
const AfxResourceRegistration s_smallLightSheet("KORVEN", kSmallLightSheet);

// The holder: the sheet's place.
const AfxDialogControl kLightHolderControls[] = {
    {6010, "STATIC", "", kControl, 0, 0, 400, 170},
};
const AfxDialogTemplate kLightHolder = {1453, "", kTool, 0, 0, 400, 170, kPanelFont, 9, kLightHolderControls};
const AfxResourceRegistration s_lightHolder("KORVEN", kLightHolder);

}  // namespace
