// Dialog templates of the material window: the holder (1411), the material property page (1440), the
// aspect pages of reflectance (1415), bump (1416) and transparency (1414) (the colour page's is the
// seal page's 1412), and their panels: plain colour (1413) and colour image (1419); constant (1428),
// matte (1427), plastic (1425), mirror (1424), conductor (1423) and dielectric (1454) reflectance;
// no (1438), casting (1420), rough (1422) and image (1421) bump; no (1437), plain (1436), eroded (1435),
// mask image (1434), square image (1410) and image (1433) transparency; wood grain colour (1418); the
// mapping-method page (1417) with its auto axis (1432), plane (1431), cylinder (1430) and sphere (1429)
// panels. Each panel lies inside its page's control 6002. The material lists' dialog (1609) lists groups or shells with their materials.
#include "DialogStyles.h"
#include "RangeControls.h"

namespace {

constexpr DWORD kSlider = kControl | WS_TABSTOP | TBS_NOTICKS;
constexpr DWORD kSpin = kControl | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
constexpr DWORD kSwatch = kControl | BS_OWNERDRAW;

// A number row: its label, its box and, where the value has one, its slider.
#define NUMBER(label, text, box, top) \
    {label, "STATIC", text, kStatic, 4, (top) + 2, 50, 8}, {box, "EDIT", "", kEdit, 56, (top), 44, 12}
#define SLIDER_NUMBER(label, text, box, slider, top) \
    NUMBER(label, text, box, top), {slider, "msctls_trackbar32", "", kSlider, 104, (top), 108, 12}
// A whole number with its spin button.
#define SPIN_NUMBER(label, text, box, spin, top) \
    NUMBER(label, text, box, top), {spin, "msctls_updown32", "", kSpin, 100, (top), 10, 12}
// An image path with its browse button.
#define IMAGE_PATH(top)                                                \
    {4000, "STATIC", "画像", kStatic, 4, (top) + 2, 24, 8},            \
        {6043, "EDIT", "", kEdit, 30, (top), 140, 12},                 \
        {6042, "BUTTON", "参照...", kButton, 174, (top) - 1, 38, 14}

#define PANEL(name, id, height, ...)                                                                  \
    const AfxDialogControl name##Controls[] = {__VA_ARGS__};                                          \
    const AfxDialogTemplate name = {id, "", kPage, 0, 0, 216, height, kPanelFont, 9, name##Controls}; \
    const AfxResourceRegistration s_##name("KORVEN", name)

// A panel without values: one line saying so.
#define EMPTY_PANEL(name, id, text)                                                                   \
    const AfxDialogControl name##Controls[] = {{4000, "STATIC", text, kStatic, 4, 6, 200, 8}};       \
    const AfxDialogTemplate name = {id, "", kPage, 0, 0, 216, 20, kPanelFont, 9, name##Controls};     \
    const AfxResourceRegistration s_##name("KORVEN", name)

// ---- colour

PANEL(kColorPlain, 1413, 24,
      {4000, "STATIC", "色", kStatic, 4, 6, 24, 8},
      {6047, "BUTTON", "", kSwatch, 30, 4, 40, 14},
      {6042, "BUTTON", "色の選択...", kButton, 76, 4, 56, 14});
PANEL(kColorImage, 1419, 24, IMAGE_PATH(5));

// The wood grain: its axis, rings and colours.
#define COLOR_CHOICE(label, text, swatch, button, left, top)            \
    {label, "STATIC", text, kStatic, left, (top) + 2, 24, 8},           \
        {swatch, "BUTTON", "", kSwatch, (left) + 26, top, 30, 12},      \
        {button, "BUTTON", "色...", kButton, (left) + 58, top, 30, 12}
// A point's x, y and z on one row.
#define POINT_ROW(label, text, top)                                    \
    {label, "STATIC", text, kStatic, 4, (top) + 2, 50, 8},             \
        {6017, "EDIT", "", kEdit, 56, top, 44, 12},                     \
        {6018, "EDIT", "", kEdit, 104, top, 44, 12},                    \
        {6019, "EDIT", "", kEdit, 152, top, 44, 12}

PANEL(kColorWood, 1418, 96,
      SLIDER_NUMBER(4001, "軸の方位", 6004, 6006, 4),
      SLIDER_NUMBER(4002, "軸の仰角", 6005, 6007, 18),
      NUMBER(4003, "ゆらぎ", 6025, 32),
      NUMBER(4004, "年輪の尺度", 6021, 46),
      POINT_ROW(4005, "軸上の点", 60),
      COLOR_CHOICE(4006, "濃色", 6048, 6043, 4, 76),
      COLOR_CHOICE(4007, "淡色", 6050, 6049, 104, 76));

// ---- reflectance

#define AMBIENT_DIFFUSE(top) \
    SLIDER_NUMBER(4001, "環境光", 6051, 6052, top), SLIDER_NUMBER(4002, "拡散光", 6005, 6007, (top) + 14)
#define SPECULAR_ROUGHNESS(top) \
    SLIDER_NUMBER(4003, "鏡面光", 6008, 6009, top), SLIDER_NUMBER(4004, "粗さ", 6010, 6011, (top) + 14)

EMPTY_PANEL(kReflectanceConstant, 1428, "設定する値はありません");
PANEL(kReflectanceMatte, 1427, 34, AMBIENT_DIFFUSE(4));
PANEL(kReflectancePlastic, 1425, 80, AMBIENT_DIFFUSE(4), SPECULAR_ROUGHNESS(32),
      {4005, "STATIC", "鏡面色", kStatic, 4, 62, 50, 8},
      {6053, "BUTTON", "", kSwatch, 56, 60, 44, 14},
      {6054, "BUTTON", "色の選択...", kButton, 104, 60, 56, 14});
PANEL(kReflectanceMirror, 1424, 76, AMBIENT_DIFFUSE(4), SPECULAR_ROUGHNESS(32),
      SLIDER_NUMBER(4005, "映り込み", 6055, 6056, 60));
// The refraction and absorption boxes are kept hidden by the panel.
PANEL(kReflectanceConductor, 1423, 76, AMBIENT_DIFFUSE(4), SPECULAR_ROUGHNESS(32),
      SLIDER_NUMBER(4005, "映り込み", 6055, 6056, 60),
      {8225, "STATIC", "屈折", kStatic, 4, 78, 30, 8},
      {6057, "EDIT", "", kEdit, 36, 76, 30, 12}, {6059, "EDIT", "", kEdit, 70, 76, 30, 12},
      {6061, "EDIT", "", kEdit, 104, 76, 30, 12},
      {8226, "STATIC", "吸収", kStatic, 4, 92, 30, 8},
      {6063, "EDIT", "", kEdit, 36, 90, 30, 12}, {6065, "EDIT", "", kEdit, 70, 90, 30, 12},
      {6067, "EDIT", "", kEdit, 104, 90, 30, 12},
      {8227, "STATIC", "R", kStatic, 36, 104, 8, 8}, {8228, "STATIC", "G", kStatic, 70, 104, 8, 8},
      {8229, "STATIC", "B", kStatic, 104, 104, 8, 8}, {8230, "STATIC", "", kStatic, 140, 78, 8, 8},
      {8231, "STATIC", "", kStatic, 140, 92, 8, 8}, {8232, "STATIC", "", kStatic, 140, 104, 8, 8});
PANEL(kReflectanceDielectric, 1454, 104, AMBIENT_DIFFUSE(4), SPECULAR_ROUGHNESS(32),
      SLIDER_NUMBER(4005, "映り込み", 6055, 6056, 60),
      SLIDER_NUMBER(4006, "屈折率", 6199, 6200, 74),
      SLIDER_NUMBER(4007, "透過率", 6202, 6203, 88));

// ---- bump

EMPTY_PANEL(kBumpNone, 1438, "凹凸はありません");
PANEL(kBumpCasting, 1420, 90,
      SLIDER_NUMBER(8223, "", 6022, 6057, 4),
      SLIDER_NUMBER(4002, "くぼみ高さ", 6025, 6058, 18),
      NUMBER(4003, "尺度", 6021, 32),
      NUMBER(4004, "くぼみ尺度", 6027, 46),
      SLIDER_NUMBER(4005, "くぼみ閾値", 6029, 6070, 60),
      SPIN_NUMBER(4006, "細かさ", 6031, 6032, 74));
PANEL(kBumpRough, 1422, 62,
      SLIDER_NUMBER(4001, "高さ", 6022, 6057, 4),
      NUMBER(4002, "尺度", 6021, 18),
      SPIN_NUMBER(4003, "細かさ", 6031, 6032, 32),
      SPIN_NUMBER(4004, "鋭さ", 6033, 6034, 46));
PANEL(kBumpImage, 1421, 36, IMAGE_PATH(5), NUMBER(4001, "高さ", 6022, 20));

// ---- transparency

EMPTY_PANEL(kTransparencyNone, 1437, "透過しません");
PANEL(kTransparencyPlain, 1436, 48,
      SLIDER_NUMBER(4001, "赤", 6063, 6070, 4),
      SLIDER_NUMBER(4002, "緑", 6065, 6071, 18),
      SLIDER_NUMBER(4003, "青", 6067, 6072, 32));
PANEL(kTransparencyEroded, 1435, 48,
      SLIDER_NUMBER(4001, "被覆率", 6059, 6069, 4),
      SLIDER_NUMBER(4002, "ぼかし", 6061, 6007, 18),
      NUMBER(4003, "尺度", 6021, 32));
PANEL(kTransparencyMask, 1434, 24, IMAGE_PATH(5));
PANEL(kTransparencySquare, 1410, 118,
      SLIDER_NUMBER(4001, "s ぼかし", 6073, 6074, 4),
      NUMBER(4002, "s 最大", 6022, 18),
      NUMBER(4003, "s 最小", 6071, 32),
      SLIDER_NUMBER(4004, "t ぼかし", 6060, 6070, 46),
      NUMBER(4005, "t 最大", 6027, 60),
      NUMBER(4006, "t 最小", 6025, 74),
      SLIDER_NUMBER(4007, "内側", 6075, 6076, 88),
      SLIDER_NUMBER(4008, "外側", 6062, 6008, 102));
EMPTY_PANEL(kTransparencyImage, 1433, "画像の明るさで透過します");

// ---- the aspect pages: the type, the panel's place, the preview's place, reset and the catalogue.
#define ASPECT_PAGE(name, id)                                                                     \
    const AfxDialogControl name##Controls[] = {                                                   \
        {4001, "STATIC", "種類", kStatic, 4, 6, 24, 8},                                           \
        {6003, "COMBOBOX", "", kComboList, 30, 4, 90, 80},                                        \
        {6002, "STATIC", "", kControl, 4, 22, 216, 108},                                          \
        {6026, "BUTTON", "", kButton | BS_OWNERDRAW, 226, 4, 70, 70},                             \
        {8027, "BUTTON", "初期値", kButton, 226, 80, 70, 14},                                     \
        {6027, "BUTTON", "呼出し", kButton, 226, 98, 70, 14},                                     \
        {6093, "BUTTON", "登録", kButton, 226, 116, 70, 14},                                      \
    };                                                                                            \
    const AfxDialogTemplate name = {id, "", kPage, 0, 0, 300, 134, kPanelFont, 9, name##Controls}; \
    const AfxResourceRegistration s_##name("KORVEN", name)

ASPECT_PAGE(kTransparencyPage, 1414);
ASPECT_PAGE(kReflectancePage, 1415);
ASPECT_PAGE(kBumpPage, 1416);
ASPECT_PAGE(kTextureSpacePage, 1417);

// ---- the mapping methods: the frame of the plane, the cylinder and the sphere, then the type's own rows.
#define FRAME_ROWS                                                   \
    SLIDER_NUMBER(4001, "軸の方位", 6004, 6006, 2),                  \
        SLIDER_NUMBER(4002, "軸の仰角", 6005, 6007, 15),             \
        SLIDER_NUMBER(4003, "基準の方位", 6008, 6009, 28),           \
        SLIDER_NUMBER(4004, "基準の仰角", 6011, 6016, 41),           \
        POINT_ROW(4005, "位置", 54)

PANEL(kMappingAutoAxis, 1432, 20, NUMBER(4001, "尺度", 6021, 4));
PANEL(kMappingPlane, 1431, 108, FRAME_ROWS,
      NUMBER(4006, "幅", 6013, 67),
      {4007, "STATIC", "高さ", kStatic, 104, 69, 20, 8},
      {6010, "EDIT", "", kEdit, 126, 67, 44, 12},
      {8034, "BUTTON", "縦横比を保つ", kCheck, 56, 82, 90, 10});
PANEL(kMappingCylinder, 1430, 108, FRAME_ROWS,
      SLIDER_NUMBER(4006, "周方向の尺度", 6013, 6014, 67),
      NUMBER(4007, "軸方向の尺度", 6010, 80),
      {4008, "STATIC", "軸のずれ", kStatic, 104, 82, 34, 8},
      {8023, "EDIT", "", kEdit, 140, 80, 44, 12},
      NUMBER(4009, "ガイド半径", 8035, 93));
PANEL(kMappingSphere, 1429, 108, FRAME_ROWS,
      SLIDER_NUMBER(4006, "経度の尺度", 6013, 6014, 67),
      SLIDER_NUMBER(4007, "緯度の尺度", 6010, 6028, 80),
      NUMBER(4008, "ガイド半径", 8035, 93));

// ---- the property page: the tabs, the material's preview, the buttons it hides, register and close.
const AfxDialogControl kPropertyControls[] = {
    {6000, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 310, 160},
    {6091, "BUTTON", "", kButton | BS_OWNERDRAW, 320, 4, 90, 90},
    {6025, "BUTTON", "小", kButton, 320, 100, 40, 14},
    {6092, "BUTTON", "呼出し", kButton, 364, 100, 46, 14},
    {6032, "BUTTON", "保存", kButton, 320, 118, 40, 14},
    {1, "BUTTON", "登録", kDefault, 306, 170, 50, 14},
    {2, "BUTTON", "閉じる", kButton, 360, 170, 50, 14},
};
const AfxDialogTemplate kProperty = {1440, "", kPage, 0, 0, 416, 190, kPanelFont, 9, kPropertyControls};
const AfxResourceRegistration s_property("KORVEN", kProperty);

// The material lists: the rows, what they list (groups or shells), the catalogue's choice, OK and cancel.
const AfxDialogControl kMaterialListControls[] = {
    {4001, "STATIC", "表示", kStatic, 6, 8, 24, 8},
    {4401, "BUTTON", "グループ", kRadioFirst, 32, 7, 50, 10},
    {4402, "BUTTON", "シェル", kRadio, 86, 7, 50, 10},
    {4601, "SysListView32", "", kReport | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS, 6, 22, 448, 200},
    {4201, "BUTTON", "質感の指定...", kButton, 6, 228, 70, 14},
    {1, "BUTTON", "OK", kDefault, 350, 228, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 404, 228, 50, 14},
};
const AfxDialogTemplate kMaterialList = {1609, "質感の割り当て", kPanel, 0, 0, 460, 248, kPanelFont, 9,
                                         kMaterialListControls};
const AfxResourceRegistration s_materialList("KORVEN", kMaterialList);

const AfxDialogControl kHolderControls[] = {
    {6002, "STATIC", "", kControl, 0, 0, 416, 190},
};
const AfxDialogTemplate kHolder = {1411, "質感", kTool, 0, 0, 416, 190, kPanelFont, 9, kHolderControls};
const AfxResourceRegistration s_holder("KORVEN", kHolder);

#undef ASPECT_PAGE
#undef FRAME_ROWS
#undef POINT_ROW
#undef COLOR_CHOICE
#undef EMPTY_PANEL
#undef PANEL
#undef IMAGE_PATH
#undef SPIN_NUMBER
#undef SLIDER_NUMBER
#undef NUMBER
#undef AMBIENT_DIFFUSE
#undef SPECULAR_ROUGHNESS

}  // namespace
