// Dialog templates of the colour perspective: the zoom bar (1528), whose zoom box the frame places, the
// scenery item sheet (1513: tabs 8110) with its image page (1086: preview 8112, path 4101, size 8120 and
// 8117, unit 8114) and position page (1586: place 8115, 8116, size 8120, 8117, unit 8114, keep aspect
// 8118, transparent 8119), and the photo's reference points (1576: picture 6085 with its bars 6083 and 6084, prompt 6099, remove the last point 8106, zoom 4401
// to 4408).
#include "DialogStyles.h"
#include "ScrollBar.h"

namespace {

// Supplies the windows of the perspective view: a bare child bar, a picture dialog for picking
// points, and a tab dialog with two pages. The bar has an empty control list, so whatever appears
// in it is created at run time. The tab dialog holds only the tab control and its closing buttons;
// the pages are separate templates that have to be created and placed over the tab area by code.
// Each template is registered under "KORVEN" right after its definition.
const AfxDialogTemplate kZoomBar = {1528, "", WS_CHILD, 0, 0, 64, 160, kPanelFont, 9, {}};
const AfxResourceRegistration s_zoomBar("KORVEN", kZoomBar);

// The bars touch the picture's edges: 6083 starts at y = 20 + 232 = 252 and 6084 at x = 8 + 312 =
// 320. Resizing the picture means moving and resizing both bars as well. The zoom buttons have
// consecutive ids, so id minus 4401 gives the position in the list: 4405, actual size, is 4. The
// prompt's text fits the first point only and has to be replaced for later ones.
const AfxDialogControl kReferencePointControls[] = {
    {6099, "STATIC", "下の画像上で、1 つ目の基準点を指示してください。", kStatic, 8, 6, 300, 10},
    {6085, "STATIC", "", kControl | SS_SUNKEN, 8, 20, 312, 232},
    {6083, "SCROLLBAR", "", kControl | SBS_HORZ, 8, 252, 312, 8},
    {6084, "SCROLLBAR", "", kControl | SBS_VERT, 320, 20, 8, 232},
    {4002, "BUTTON", "表示倍率", kGroupBox, 336, 16, 70, 128},
    {4401, "BUTTON", "フィット", kRadioFirst, 342, 28, 60, 10},
    {4402, "BUTTON", "3 倍", kRadio, 342, 42, 60, 10},
    {4403, "BUTTON", "2 倍", kRadio, 342, 56, 60, 10},
    {4404, "BUTTON", "1.5 倍", kRadio, 342, 70, 60, 10},
    {4405, "BUTTON", "等倍", kRadio, 342, 84, 60, 10},
    {4406, "BUTTON", "0.75 倍", kRadio, 342, 98, 60, 10},
    {4407, "BUTTON", "0.5 倍", kRadio, 342, 112, 60, 10},
    {4408, "BUTTON", "0.25 倍", kRadio, 342, 126, 60, 10},
    {8106, "BUTTON", "1 点戻す", kButton, 336, 152, 70, 14},
    {1, "BUTTON", "OK", kDefault, 336, 228, 70, 14},
    {2, "BUTTON", "キャンセル", kButton, 336, 246, 70, 14},
};
const AfxDialogTemplate kReferencePoints = {1576, "基準点の指定", kPanel, 0, 0, 414, 268, kPanelFont, 9,
                                            kReferencePointControls};
const AfxResourceRegistration s_referencePoints("KORVEN", kReferencePoints);

const AfxDialogControl kSceneryControls[] = {
    {8110, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 212, 132},
    {1, "BUTTON", "OK", kDefault, 112, 142, 50, 14},
    {2, "BUTTON", "キャンセル", kButton, 166, 142, 50, 14},
};
// The tab control is 212 wide and a page 204, which leaves 4 units on each side; in height, 132
// less 104 leaves 28 for the tab row and borders.
const AfxDialogTemplate kScenery = {1513, "添景設定", kPanel, 0, 0, 220, 160, kPanelFont, 9, kSceneryControls};
const AfxResourceRegistration s_scenery("KORVEN", kScenery);

const AfxDialogControl kSceneryImageControls[] = {
    {8112, "STATIC", "", kControl | SS_SUNKEN, 4, 4, 80, 80},
    {4001, "STATIC", "ﾌｧｲﾙ", kStatic, 90, 4, 40, 10},
    {4101, "EDIT", "", kReadOnlyEdit, 90, 16, 108, 12},
    {4002, "STATIC", "幅", kStatic, 90, 36, 30, 10},
    {8120, "EDIT", "", kEdit, 124, 34, 50, 12},
    {4003, "STATIC", "高さ", kStatic, 90, 52, 30, 10},
    {8117, "EDIT", "", kEdit, 124, 50, 50, 12},
    {4004, "STATIC", "単位", kStatic, 90, 70, 30, 10},
    {8114, "COMBOBOX", "", kComboList, 124, 68, 50, 60},
};
// The caption is empty here and on the other page, so the tab titles have to come from code.
const AfxDialogTemplate kSceneryImage = {1086, "", kPage, 0, 0, 204, 104, kPanelFont, 9, kSceneryImageControls};
const AfxResourceRegistration s_sceneryImage("KORVEN", kSceneryImage);

// Edits 8120 and 8117 and combo 8114 repeat ids of the image page but are separate windows. They
// must be looked up through the right page, and a value typed on one page does not reach the other
// until code copies it.
const AfxDialogControl kSceneryFrameControls[] = {
    {4001, "STATIC", "X", kStatic, 6, 6, 30, 10},
    {8115, "EDIT", "", kEdit, 40, 4, 50, 12},
    {4002, "STATIC", "Y", kStatic, 6, 22, 30, 10},
    {8116, "EDIT", "", kEdit, 40, 20, 50, 12},
    {4003, "STATIC", "幅", kStatic, 6, 38, 30, 10},
    {8120, "EDIT", "", kEdit, 40, 36, 50, 12},
    {4004, "STATIC", "高さ", kStatic, 6, 54, 30, 10},
    {8117, "EDIT", "", kEdit, 40, 52, 50, 12},
    {4005, "STATIC", "単位", kStatic, 6, 70, 30, 10},
    {8114, "COMBOBOX", "", kComboList, 40, 68, 50, 60},
    {8118, "BUTTON", "縦横比を保持する", kCheckGroup, 104, 6, 96, 10},
    {8119, "BUTTON", "透過色を使う", kCheck, 104, 22, 96, 10},
};
const AfxDialogTemplate kSceneryFrame = {1586, "", kPage, 0, 0, 204, 104, kPanelFont, 9, kSceneryFrameControls};
const AfxResourceRegistration s_sceneryFrame("KORVEN", kSceneryFrame);

}  // namespace
