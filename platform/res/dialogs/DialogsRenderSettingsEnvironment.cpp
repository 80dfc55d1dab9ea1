// Dialog templates of the environment holder (1467), its sheet (1468) with the pages, background (1476) and
// foreground (1483), the compact sheet (1469) with its pages (1475, 1482), and the panels: plain (1470), graduated (1472), clouds (1473) and
// image (1474) backgrounds, and
// the depth cue (1477), fog (1478), snow (1479), fog light (1480) and ground fog (1481) foregrounds.
// Each lies inside its page's control 6002.
#include "DialogStyles.h"
#include "RangeControls.h"

namespace {

constexpr DWORD kChannelSlider = kControl | WS_TABSTOP | TBS_NOTICKS;

// One RGB row per channel: label, slider, box; the colour button beside them.
#define RGB_BLOCK(top, r, g, b, rb, gb, bb, button)                                                       \
    {4001, "STATIC", "R", kStatic, 4, (top) + 2, 8, 8}, {r, "msctls_trackbar32", "", kChannelSlider, 14, (top), 110, 12},  \
        {rb, "EDIT", "", kEdit, 126, (top), 24, 12}, {4002, "STATIC", "G", kStatic, 4, (top) + 16, 8, 8},                \
        {g, "msctls_trackbar32", "", kChannelSlider, 14, (top) + 14, 110, 12}, {gb, "EDIT", "", kEdit, 126, (top) + 14, 24, 12}, \
        {4003, "STATIC", "B", kStatic, 4, (top) + 30, 8, 8}, {b, "msctls_trackbar32", "", kChannelSlider, 14, (top) + 28, 110, 12}, \
        {bb, "EDIT", "", kEdit, 126, (top) + 28, 24, 12}, {button, "BUTTON", "", kButton | BS_OWNERDRAW, 156, (top), 30, 40}

const AfxDialogControl kPlainControls[] = {RGB_BLOCK(4, 5501, 5502, 5503, 5171, 5172, 5173, 5103)};
const AfxDialogTemplate kPlain = {1470, "", kPage, 0, 0, 192, 48, kPanelFont, 9, kPlainControls};
const AfxResourceRegistration s_plain("KORVEN", kPlain);

const AfxDialogControl kGraduatedControls[] = {
    RGB_BLOCK(4, 5505, 5506, 5507, 5468, 5469, 5470, 5466),
    RGB_BLOCK(50, 5508, 5509, 5510, 5471, 5472, 5473, 5467),
};
const AfxDialogTemplate kGraduated = {1472, "", kPage, 0, 0, 192, 94, kPanelFont, 9, kGraduatedControls};
const AfxResourceRegistration s_graduated("KORVEN", kGraduated);

const AfxDialogControl kCloudsControls[] = {
    {4001, "STATIC", "空の色", kStatic, 4, 6, 40, 8},
    {5574, "BUTTON", "", kButton | BS_OWNERDRAW, 48, 4, 30, 14},
    {4002, "STATIC", "雲の色", kStatic, 90, 6, 40, 8},
    {5575, "BUTTON", "", kButton | BS_OWNERDRAW, 134, 4, 30, 14},
    {4003, "STATIC", "尺度", kStatic, 4, 26, 40, 8},
    {4101, "EDIT", "", kEdit, 48, 24, 40, 12},
    {4004, "STATIC", "細かさ", kStatic, 90, 26, 40, 8},
    {4102, "EDIT", "", kEdit, 134, 24, 30, 12},
};
const AfxDialogTemplate kClouds = {1473, "", kPage, 0, 0, 192, 42, kPanelFont, 9, kCloudsControls};
const AfxResourceRegistration s_clouds("KORVEN", kClouds);

const AfxDialogControl kImageControls[] = {
    {4001, "STATIC", "画像", kStatic, 4, 6, 24, 8},
    {4101, "EDIT", "", kEdit, 30, 4, 120, 12},
    {5309, "BUTTON", "参照...", kButton, 154, 3, 34, 14},
    {4401, "BUTTON", "等倍", kRadioFirst, 4, 24, 50, 10},
    {4402, "BUTTON", "拡大縮小", kRadio, 58, 24, 50, 10},
    {4301, "BUTTON", "縦横比を保つ", kCheckGroup, 112, 24, 76, 10},
};
const AfxDialogTemplate kImage = {1474, "", kPage, 0, 0, 192, 40, kPanelFont, 9, kImageControls};
const AfxResourceRegistration s_image("KORVEN", kImage);

const AfxDialogControl kDepthCueControls[] = {
    RGB_BLOCK(4, 5501, 5502, 5503, 5171, 5172, 5173, 5103),
    {4004, "STATIC", "開始距離", kStatic, 4, 52, 40, 8},
    {8047, "EDIT", "", kEdit, 48, 50, 50, 12},
    {4005, "STATIC", "終了距離", kStatic, 104, 52, 40, 8},
    {8046, "EDIT", "", kEdit, 140, 50, 46, 12},
};
const AfxDialogTemplate kDepthCue = {1477, "", kPage, 0, 0, 192, 66, kPanelFont, 9, kDepthCueControls};
const AfxResourceRegistration s_depthCue("KORVEN", kDepthCue);

const AfxDialogControl kFogControls[] = {
    RGB_BLOCK(4, 5501, 5502, 5503, 5171, 5172, 5173, 5103),
    {4004, "STATIC", "距離", kStatic, 4, 52, 40, 8},
    {8045, "EDIT", "", kEdit, 48, 50, 50, 12},
};
const AfxDialogTemplate kFog = {1478, "", kPage, 0, 0, 192, 66, kPanelFont, 9, kFogControls};
const AfxResourceRegistration s_fog("KORVEN", kFog);

const AfxDialogControl kSnowControls[] = {
    {4001, "STATIC", "雪の色", kStatic, 4, 6, 40, 8},
    {5103, "BUTTON", "", kButton | BS_OWNERDRAW, 48, 4, 30, 14},
    {4002, "STATIC", "近くの大きさ", kStatic, 4, 24, 56, 8},
    {8049, "EDIT", "", kEdit, 62, 22, 40, 12},
    {4003, "STATIC", "遠くの大きさ", kStatic, 106, 24, 44, 8},
    {8048, "EDIT", "", kEdit, 150, 22, 40, 12},
    {4004, "STATIC", "粒の大きさ", kStatic, 4, 40, 56, 8},
    {8050, "EDIT", "", kEdit, 62, 38, 40, 12},
    {4005, "STATIC", "粒の密度", kStatic, 106, 40, 44, 8},
    {8051, "EDIT", "", kEdit, 150, 38, 40, 12},
    {4006, "STATIC", "ノイズの強さ", kStatic, 4, 56, 56, 8},
    {8052, "EDIT", "", kEdit, 62, 54, 40, 12},
    {4007, "STATIC", "ノイズの尺度", kStatic, 106, 56, 44, 8},
    {8053, "EDIT", "", kEdit, 150, 54, 40, 12},
};
const AfxDialogTemplate kSnow = {1479, "", kPage, 0, 0, 194, 70, kPanelFont, 9, kSnowControls};
const AfxResourceRegistration s_snow("KORVEN", kSnow);

const AfxDialogControl kFogLightControls[] = {
    {4001, "STATIC", "霧の濃さ", kStatic, 4, 6, 40, 8},
    {8044, "EDIT", "", kEdit, 48, 4, 50, 12},
};
const AfxDialogTemplate kFogLight = {1480, "", kPage, 0, 0, 192, 20, kPanelFont, 9, kFogLightControls};
const AfxResourceRegistration s_fogLight("KORVEN", kFogLight);

const AfxDialogControl kGroundFogControls[] = {
    {4001, "STATIC", "霧の色", kStatic, 4, 6, 40, 8},
    {8037, "BUTTON", "", kButton | BS_OWNERDRAW, 48, 4, 30, 14},
    {4002, "STATIC", "距離", kStatic, 4, 24, 30, 8},
    {8045, "EDIT", "", kEdit, 36, 22, 40, 12},
    {4003, "STATIC", "高さ", kStatic, 84, 24, 30, 8},
    {8036, "EDIT", "", kEdit, 116, 22, 40, 12},
    {4004, "STATIC", "地面の点", kStatic, 4, 40, 40, 8},
    {8038, "EDIT", "", kEdit, 48, 38, 44, 12},
    {8039, "EDIT", "", kEdit, 96, 38, 44, 12},
    {8040, "EDIT", "", kEdit, 144, 38, 44, 12},
    {4005, "STATIC", "地面の向き", kStatic, 4, 56, 40, 8},
    {8041, "EDIT", "", kEdit, 48, 54, 44, 12},
    {8042, "EDIT", "", kEdit, 96, 54, 44, 12},
    {8043, "EDIT", "", kEdit, 144, 54, 44, 12},
};
const AfxDialogTemplate kGroundFog = {1481, "", kPage, 0, 0, 192, 70, kPanelFont, 9, kGroundFogControls};
const AfxResourceRegistration s_groundFog("KORVEN", kGroundFog);

// The pages: the type, the panel's place, the preview's place, reset and register.
#define ENVIRONMENT_PAGE(name, id)                                                                        \
    const AfxDialogControl name##Controls[] = {                                                           \
        {4001, "STATIC", "種類", kStatic, 4, 6, 24, 8},                                                   \
        {6003, "COMBOBOX", "", kComboList, 30, 4, 90, 80},                                                \
        {6002, "STATIC", "", kControl, 4, 22, 194, 100},                                                  \
        {6026, "BUTTON", "", kButton | BS_OWNERDRAW, 204, 4, 70, 70},                                     \
        {8027, "BUTTON", "初期値", kButton, 204, 80, 70, 14},                                             \
        {6093, "BUTTON", "登録", kButton, 204, 98, 70, 14},                                               \
    };                                                                                                    \
    const AfxDialogTemplate name = {id, "", kPage, 0, 0, 280, 126, kPanelFont, 9, name##Controls};      \
    const AfxResourceRegistration s_##name("KORVEN", name)

ENVIRONMENT_PAGE(kBackgroundPage, 1476);
ENVIRONMENT_PAGE(kForegroundPage, 1483);

#undef ENVIRONMENT_PAGE

// The sheet: the tabs, the preview's place, the buttons the environment holder hides, register and cancel.
const AfxDialogControl kEnvironmentSheetControls[] = {
    {6000, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 290, 150},
    {6091, "BUTTON", "", kButton | BS_OWNERDRAW, 300, 4, 90, 90},
    {6025, "BUTTON", "小", kButton, 300, 100, 40, 14},
    {6092, "BUTTON", "呼出し", kButton, 344, 100, 46, 14},
    {6032, "BUTTON", "保存", kButton, 300, 118, 40, 14},
    {1, "BUTTON", "登録", kDefault, 286, 160, 50, 14},
    {2, "BUTTON", "閉じる", kButton, 340, 160, 50, 14},
};
const AfxDialogTemplate kEnvironmentSheet = {1468, "", kPage, 0, 0, 396, 180, kPanelFont, 9,
                                             kEnvironmentSheetControls};
const AfxResourceRegistration s_environmentSheet("KORVEN", kEnvironmentSheet);

// The compact sheet's pages: the preview alone.
#define ENVIRONMENT_PAGE_SMALL(name, id)                                                                  \
    const AfxDialogControl name##Controls[] = {                                                           \
        {6026, "BUTTON", "", kButton | BS_OWNERDRAW, 4, 4, 70, 70},                                       \
    };                                                                                                    \
    const AfxDialogTemplate name = {id, "", kPage, 0, 0, 78, 78, kPanelFont, 9, name##Controls};        \
    const AfxResourceRegistration s_##name("KORVEN", name)

ENVIRONMENT_PAGE_SMALL(kBackgroundPageSmall, 1475);
ENVIRONMENT_PAGE_SMALL(kForegroundPageSmall, 1482);

#undef ENVIRONMENT_PAGE_SMALL

// The compact sheet: the tabs, the preview's place, the way to the full sheet, OK and cancel.
const AfxDialogControl kEnvironmentSheetSmallControls[] = {
    {6021, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 86, 98},
    {6091, "BUTTON", "", kButton | BS_OWNERDRAW, 96, 4, 70, 70},
    {6023, "BUTTON", "大", kButton, 96, 80, 40, 14},
    {1, "BUTTON", "OK", kDefault, 62, 106, 50, 14},
    {2, "BUTTON", "閉じる", kButton, 116, 106, 50, 14},
};
const AfxDialogTemplate kEnvironmentSheetSmall = {1469, "", kPage, 0, 0, 170, 124, kPanelFont, 9,
                                                  kEnvironmentSheetSmallControls};
const AfxResourceRegistration s_environmentSheetSmall("KORVEN", kEnvironmentSheetSmall);

// The holder: the sheet's place.
const AfxDialogControl kEnvironmentHolderControls[] = {
    {6002, "STATIC", "", kControl, 0, 0, 396, 180},
};
const AfxDialogTemplate kEnvironmentHolder = {1467, "背景／前景", kTool, 0, 0, 396, 180, kPanelFont, 9,
                                              kEnvironmentHolderControls};
const AfxResourceRegistration s_environmentHolder("KORVEN", kEnvironmentHolder);
#undef RGB_BLOCK

}  // namespace
