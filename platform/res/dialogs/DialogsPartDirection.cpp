// The viewing direction of a processing drawing's part: its dialog (1624: the embedded view at 7, 7 to 264, 207,
// the variant text 4001 and label 4002, previous and next variant 4203 and 4202) with its context menu (174: the
// view angle panel 4201, the variants), and the view angle panel (1602: angles 5018 and 5019, dials 4001 and 4002,
// quarter turn 4201, isometric mode 4301).
#include "DialogStyles.h"
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

constexpr DWORD kDial = kControl | SS_BITMAP;

const AfxDialogControl kPartDirectionControls[] = {
    {0xFFFF, "STATIC", "矢印をクリックして正面を選んでください（右ボタンのドラッグで回転）。", kStatic, 7, 212, 257, 8},
    {4001, "STATIC", "", kStatic, 7, 226, 150, 8},
    {4002, "STATIC", "部材の切替:", kStatic, 160, 226, 40, 8},
    {4203, "BUTTON", "< 前へ", kButton, 202, 223, 30, 14},
    {4202, "BUTTON", "次へ >", kButton, 234, 223, 30, 14},
    {1, "BUTTON", "OK", kDefault, 162, 242, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 216, 242, 48, 14},
};
const AfxDialogTemplate kPartDirection = {1624, "方向確認", kPanel, 0, 0, 271, 262, kPanelFont, 9,
                                          kPartDirectionControls};
const AfxResourceRegistration s_partDirection("KORVEN", kPartDirection);

// clang-format off
constexpr AfxMenuEntry kPartDirectionMenu[] = {
    {Kind::popup, 0, "方向確認"},
    {Kind::item, 4201, "角度パネル"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 4202, "次の部材"},
    {Kind::item, 4203, "前の部材"},
    {Kind::end, 0, nullptr},
};
// clang-format on
const AfxMenuResource kPartDirectionMenuResource = {174, kPartDirectionMenu};
const AfxResourceRegistration s_partDirectionMenu("KORVEN", kPartDirectionMenuResource);

const AfxDialogControl kViewAngleControls[] = {
    {0xFFFF, "STATIC", "水平角:", kStatic, 7, 8, 60, 8},
    {5018, "EDIT", "", kEdit, 7, 18, 60, 12},
    {4201, "BUTTON", "90°回転", kButton, 7, 34, 60, 14},
    {0xFFFF, "STATIC", "垂直角:", kStatic, 7, 72, 60, 8},
    {5019, "EDIT", "", kEdit, 7, 82, 60, 12},
    {4301, "BUTTON", "アイソメ", kCheck, 7, 100, 60, 10},
    {4001, "STATIC", "", kDial, 96, 15, 37, 43},
    {4002, "STATIC", "", kDial, 96, 81, 37, 43},
};
const AfxDialogTemplate kViewAngle = {1602, "視点角度", kTool, 0, 0, 140, 132, kPanelFont, 9, kViewAngleControls};
const AfxResourceRegistration s_viewAngle("KORVEN", kViewAngle);

}  // namespace
