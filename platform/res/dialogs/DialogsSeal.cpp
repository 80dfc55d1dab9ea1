// Dialog templates of the seal window: the holder (1403), the big seal page (1457) with its seal page
// (1412), the small seal page (1458) with its picture (1445) and placement (1465) pages, the
// placement page (1464), the seal picture panel (1527), the placement panel (1463) and the picture's
// colour-pick dialog (1405). Pages lie inside their holder's control 6002, panels inside their page's.
#include "DialogStyles.h"
#include "RangeControls.h"

namespace {

constexpr DWORD kAngleSlider = kControl | WS_TABSTOP | TBS_NOTICKS;
constexpr DWORD kSpin = kControl | 0x0002 | 0x0004 | 0x0010;   // UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY
constexpr DWORD kVerticalBar = kControl | TBS_VERT | TBS_NOTICKS;
constexpr DWORD kHorizontalBar = kControl | TBS_NOTICKS;

// The placement rows the two seal panels share, from the row's top.
#define SEAL_PLACEMENT(top)                                                                                   \
    {4011, "STATIC", "原点 X", kStatic, 4, (top) + 2, 28, 8}, {6017, "EDIT", "", kEdit, 34, (top), 46, 12},         \
        {4012, "STATIC", "Y", kStatic, 84, (top) + 2, 8, 8}, {6018, "EDIT", "", kEdit, 94, (top), 46, 12},          \
        {4013, "STATIC", "Z", kStatic, 144, (top) + 2, 8, 8}, {6019, "EDIT", "", kEdit, 154, (top), 46, 12},        \
        {4014, "STATIC", "幅", kStatic, 4, (top) + 18, 28, 8}, {6013, "EDIT", "", kEdit, 34, (top) + 16, 46, 12},   \
        {4015, "STATIC", "高さ", kStatic, 84, (top) + 18, 18, 8}, {6010, "EDIT", "", kEdit, 104, (top) + 16, 46, 12}, \
        {8034, "BUTTON", "縦横比を保つ", kCheck, 154, (top) + 17, 60, 10},                                          \
        {4016, "STATIC", "回転", kStatic, 4, (top) + 34, 28, 8},                                                    \
        {6009, "msctls_trackbar32", "", kAngleSlider, 32, (top) + 32, 120, 12},                                    \
        {6008, "EDIT", "", kEdit, 154, (top) + 32, 46, 12}

const AfxDialogControl kSealImageControls[] = {
    {4001, "STATIC", "画像", kStatic, 4, 6, 24, 8},
    {6082, "EDIT", "", kEdit, 30, 4, 88, 12},
    {8122, "BUTTON", "文字作成...", kButton, 122, 3, 46, 14},
    {6201, "BUTTON", "参照...", kButton, 170, 3, 40, 14},
    {6081, "BUTTON", "透過色を指定", kCheck, 4, 22, 70, 10},
    {6204, "BUTTON", "白黒反転", kCheck, 78, 22, 56, 10},
    {4201, "BUTTON", "フィット", kButton, 170, 20, 40, 14},
    SEAL_PLACEMENT(40),
};
const AfxDialogTemplate kSealImage = {1527, "", kPage, 0, 0, 216, 90, kPanelFont, 9, kSealImageControls};
const AfxResourceRegistration s_sealImage("KORVEN", kSealImage);

const AfxDialogControl kSealImageColourControls[] = {
    {4001, "STATIC", "画像", kStatic, 4, 6, 24, 8},
    {6082, "EDIT", "", kEdit, 30, 4, 136, 12},
    {6201, "BUTTON", "参照...", kButton, 170, 3, 40, 14},
    {6081, "BUTTON", "透過色を指定", kCheck, 4, 22, 70, 10},
    {8026, "BUTTON", "透過色...", kButton, 78, 20, 50, 14},
    {6085, "BUTTON", "", kButton | BS_OWNERDRAW | WS_DISABLED, 132, 20, 30, 14},
};
const AfxDialogTemplate kSealImageColour = {1404, "", kPage, 0, 0, 216, 40, kPanelFont, 9, kSealImageColourControls};
const AfxResourceRegistration s_sealImageColour("KORVEN", kSealImageColour);

const AfxDialogControl kSealImagePickControls[] = {
    {4001, "STATIC", "画像", kStatic, 4, 6, 24, 8},
    {6082, "EDIT", "", kEdit, 30, 4, 136, 12},
    {6201, "BUTTON", "参照...", kButton, 170, 3, 40, 14},
    {6081, "BUTTON", "透過色を指定", kCheck, 4, 22, 70, 10},
};
const AfxDialogTemplate kSealImagePick = {1466, "", kPage, 0, 0, 216, 38, kPanelFont, 9, kSealImagePickControls};
const AfxResourceRegistration s_sealImagePick("KORVEN", kSealImagePick);

const AfxDialogControl kSealPlacementControls[] = {
    {4011, "STATIC", "原点 X", kStatic, 4, 6, 28, 8},
    {6017, "EDIT", "", kEdit, 34, 4, 40, 12},
    {6020, "msctls_updown32", "", kSpin, 74, 4, 8, 12},
    {4012, "STATIC", "Y", kStatic, 86, 6, 8, 8},
    {6018, "EDIT", "", kEdit, 94, 4, 40, 12},
    {6022, "msctls_updown32", "", kSpin, 134, 4, 8, 12},
    {4013, "STATIC", "Z", kStatic, 146, 6, 8, 8},
    {6019, "EDIT", "", kEdit, 154, 4, 40, 12},
    {6024, "msctls_updown32", "", kSpin, 194, 4, 8, 12},
    {4014, "STATIC", "幅", kStatic, 4, 22, 28, 8},
    {6013, "EDIT", "", kEdit, 34, 20, 40, 12},
    {6012, "msctls_updown32", "", kSpin, 74, 20, 8, 12},
    {4015, "STATIC", "高さ", kStatic, 86, 22, 18, 8},
    {6010, "EDIT", "", kEdit, 104, 20, 40, 12},
    {6015, "msctls_updown32", "", kSpin, 144, 20, 8, 12},
    {8034, "BUTTON", "縦横比を保つ", kCheck, 154, 21, 60, 10},
    {4016, "STATIC", "回転", kStatic, 4, 38, 28, 8},
    {6009, "msctls_trackbar32", "", kAngleSlider, 32, 36, 120, 12},
    {6008, "EDIT", "", kEdit, 154, 36, 46, 12},
};
const AfxDialogTemplate kSealPlacement = {1463, "", kPage, 0, 0, 216, 54, kPanelFont, 9, kSealPlacementControls};
const AfxResourceRegistration s_sealPlacement("KORVEN", kSealPlacement);

// A page with a kind, a panel's place, its preview, reset and the catalogue buttons.
#define SEAL_KIND_PAGE(name, id, height)                                                                      \
    const AfxDialogControl name##Controls[] = {                                                               \
        {4001, "STATIC", "種類", kStatic, 4, 6, 24, 8},                                                       \
        {6003, "COMBOBOX", "", kComboList, 30, 4, 90, 60},                                                    \
        {6002, "STATIC", "", kControl, 4, 22, 216, (height) - 26},                                            \
        {6026, "BUTTON", "", kButton | BS_OWNERDRAW, 226, 4, 70, 70},                                         \
        {8027, "BUTTON", "初期値", kButton, 226, 80, 70, 14},                                                 \
        {6027, "BUTTON", "呼出し", kButton, 226, 98, 70, 14},                                                 \
        {6093, "BUTTON", "登録", kButton, 226, 116, 70, 14},                                                  \
    };                                                                                                        \
    const AfxDialogTemplate name = {id, "", kPage, 0, 0, 300, height, kPanelFont, 9, name##Controls};        \
    const AfxResourceRegistration s_##name("KORVEN", name)

SEAL_KIND_PAGE(kSealPage, 1412, 134);
SEAL_KIND_PAGE(kSealPlacementPage, 1464, 134);
#undef SEAL_KIND_PAGE

// The small pages' previews with their catalogue button.
#define SEAL_SMALL_PAGE(name, id)                                                                             \
    const AfxDialogControl name##Controls[] = {                                                               \
        {6003, "COMBOBOX", "", kComboList, 4, 4, 70, 60},                                                     \
        {6026, "BUTTON", "", kButton | BS_OWNERDRAW, 4, 20, 70, 70},                                          \
        {6027, "BUTTON", "呼出し", kButton, 4, 94, 70, 14},                                                   \
    };                                                                                                        \
    const AfxDialogTemplate name = {id, "", kPage, 0, 0, 78, 112, kPanelFont, 9, name##Controls};            \
    const AfxResourceRegistration s_##name("KORVEN", name)

SEAL_SMALL_PAGE(kSealSmallPage, 1445);
SEAL_SMALL_PAGE(kSealSmallPlacementPage, 1465);
#undef SEAL_SMALL_PAGE

const AfxDialogControl kSealPropertyControls[] = {
    {6000, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 310, 160},
    {6091, "BUTTON", "", kButton | BS_OWNERDRAW, 320, 4, 90, 90},
    {6025, "BUTTON", "小", kButton, 320, 100, 40, 14},
    {6092, "BUTTON", "呼出し", kButton, 364, 100, 46, 14},
    {6032, "BUTTON", "保存", kButton, 320, 118, 40, 14},
    {1, "BUTTON", "OK", kDefault, 306, 170, 50, 14},
    {2, "BUTTON", "閉じる", kButton, 360, 170, 50, 14},
};
const AfxDialogTemplate kSealProperty = {1457, "", kPage, 0, 0, 416, 190, kPanelFont, 9, kSealPropertyControls};
const AfxResourceRegistration s_sealProperty("KORVEN", kSealProperty);

const AfxDialogControl kSealSmallPropertyControls[] = {
    {6021, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 96, 132},
    {6091, "BUTTON", "", kButton | BS_OWNERDRAW, 104, 4, 70, 70},
    {6023, "BUTTON", "大", kButton, 104, 80, 34, 14},
    {6092, "BUTTON", "呼出し", kButton, 140, 80, 34, 14},
    {1, "BUTTON", "OK", kDefault, 104, 104, 70, 14},
    {2, "BUTTON", "閉じる", kButton, 104, 122, 70, 14},
};
const AfxDialogTemplate kSealSmallProperty = {1458, "", kPage, 0, 0, 178, 200, kPanelFont, 9,
                                              kSealSmallPropertyControls};
const AfxResourceRegistration s_sealSmallProperty("KORVEN", kSealSmallProperty);

const AfxDialogControl kSealHolderControls[] = {
    {6002, "STATIC", "", kControl, 0, 0, 416, 190},
};
const AfxDialogTemplate kSealHolder = {1403, "シール", kTool, 0, 0, 416, 190, kPanelFont, 9, kSealHolderControls};
const AfxResourceRegistration s_sealHolder("KORVEN", kSealHolder);

const AfxDialogControl kColourPickControls[] = {
    {6085, "STATIC", "", kControl | SS_NOTIFY, 4, 4, 240, 180},
    {6083, "msctls_trackbar32", "", kVerticalBar, 246, 4, 12, 180},
    {6084, "msctls_trackbar32", "", kHorizontalBar, 4, 186, 240, 12},
    {6100, "BUTTON", "1/4", kRadioFirst, 264, 6, 40, 10},
    {6101, "BUTTON", "1/2", kRadio, 264, 18, 40, 10},
    {6086, "BUTTON", "等倍", kRadio, 264, 30, 40, 10},
    {6087, "BUTTON", "2 倍", kRadio, 264, 42, 40, 10},
    {6088, "BUTTON", "4 倍", kRadio, 264, 54, 40, 10},
    {6102, "BUTTON", "8 倍", kRadio, 264, 66, 40, 10},
    {4001, "STATIC", "透過色", kStatic, 264, 86, 40, 8},
    {5288, "BUTTON", "", kButton | BS_OWNERDRAW, 264, 96, 40, 16},
    {8109, "BUTTON", "透過表示", kCheck, 264, 118, 50, 10},
    {1, "BUTTON", "OK", kDefault, 264, 166, 50, 14},
    {2, "BUTTON", "キャンセル", kButton, 264, 184, 50, 14},
};
const AfxDialogTemplate kColourPick = {1405, "透過色の指定", kPanel, 0, 0, 320, 204, kPanelFont, 9,
                                       kColourPickControls};
const AfxResourceRegistration s_colourPick("KORVEN", kColourPick);

}  // namespace
