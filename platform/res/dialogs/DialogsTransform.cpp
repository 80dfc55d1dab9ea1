// Dialog templates of the work-frame rotation (1003), the type conversion of an edge (1128) and of a face
// (1129), the method pages of the body and edge division wizards (1073, 1075; their plane page is 1072) and
// the copy along a path (1552).
#include "DialogStyles.h"

namespace {

// Holds the dialogs of several transform commands as data: complete panels with their own OK and
// Cancel, and two wizard pages without them, since a wizard brings its own buttons. Each control
// table is wrapped by a template, and a static object registers the template during start-up.
// Choices are radio buttons with consecutive ids, so a choice can be read as the distance from the
// first id; the Z axis, 5071, is 2 from 5069. Reordering rows or ids therefore changes what a
// stored or compared number means.
const AfxDialogControl kFrameRotateControls[] = {
    {0xFFFF, "STATIC", "回転角度:", kStatic, 10, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 52, 8, 70, 12},
    {5069, "BUTTON", "X軸(&X)", kRadioFirst, 10, 28, 36, 10},
    {5070, "BUTTON", "Y軸(&Y)", kRadio, 48, 28, 36, 10},
    {5071, "BUTTON", "Z軸(&Z)", kRadio, 86, 28, 36, 10},
    {1, "BUTTON", "OK", kDefault, 18, 46, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 46, 40, 14},
};
const AfxDialogTemplate kFrameRotate = {1003, "作業平面の回転", kPanel, 0, 0, 130, 66, kPanelFont, 9,
                                        kFrameRotateControls};
const AfxResourceRegistration s_frameRotate("KORVEN", kFrameRotate);

// The seven kinds form one choice although they stand in two columns. Only 5700 is kRadioFirst; a
// second one at 5704 would split the choice, and a button could then stay set in each column. The
// static 5719 is the place for the edge's present kind.
const AfxDialogControl kTypeConvertCurveControls[] = {
    {0xFFFF, "STATIC", "現在の種類:", kStatic, 10, 8, 50, 8},
    {5719, "STATIC", "", kStatic, 62, 8, 100, 8},
    {5700, "BUTTON", "直線(&L)", kRadioFirst, 10, 24, 76, 10},
    {5701, "BUTTON", "円弧(&A)", kRadio, 10, 36, 76, 10},
    {5702, "BUTTON", "ベジェ曲線(&B)", kRadio, 10, 48, 76, 10},
    {5703, "BUTTON", "有理ベジェ曲線(&R)", kRadio, 10, 60, 76, 10},
    {5704, "BUTTON", "Bスプライン曲線(&S)", kRadio, 90, 24, 80, 10},
    {5705, "BUTTON", "有理Bスプライン曲線(&N)", kRadio, 90, 36, 80, 10},
    {5706, "BUTTON", "複合曲線(&C)", kRadio, 90, 48, 80, 10},
    {1, "BUTTON", "OK", kDefault, 44, 80, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 90, 80, 40, 14},
};
const AfxDialogTemplate kTypeConvertCurve = {1128, "稜線の種類変換", kPanel, 0, 0, 176, 100, kPanelFont, 9,
                                             kTypeConvertCurveControls};
const AfxResourceRegistration s_typeConvertCurve("KORVEN", kTypeConvertCurve);

// The twelve kinds continue the numbering of the edge kinds, from 5707 to 5718, and 5720 shows the
// present kind. Counted from 5707, the rational Bezier surface 5712 is 5. The access keys are all
// different within the dialog, so a new kind needs an unused letter.
const AfxDialogControl kTypeConvertFaceControls[] = {
    {0xFFFF, "STATIC", "現在の種類:", kStatic, 10, 8, 50, 8},
    {5720, "STATIC", "", kStatic, 62, 8, 140, 8},
    {5707, "BUTTON", "平面(&P)", kRadioFirst, 10, 24, 80, 10},
    {5708, "BUTTON", "球面(&S)", kRadio, 10, 36, 80, 10},
    {5709, "BUTTON", "円柱面(&C)", kRadio, 10, 48, 80, 10},
    {5710, "BUTTON", "円錐面(&O)", kRadio, 10, 60, 80, 10},
    {5711, "BUTTON", "ベジェ曲面(&B)", kRadio, 10, 72, 80, 10},
    {5712, "BUTTON", "有理ベジェ曲面(&R)", kRadio, 10, 84, 80, 10},
    {5713, "BUTTON", "グレゴリー曲面(&G)", kRadio, 96, 24, 110, 10},
    {5714, "BUTTON", "G2グレゴリー曲面(&V)", kRadio, 96, 36, 110, 10},
    {5715, "BUTTON", "有理境界グレゴリー曲面(&E)", kRadio, 96, 48, 110, 10},
    {5716, "BUTTON", "Bスプライン曲面(&U)", kRadio, 96, 60, 110, 10},
    {5717, "BUTTON", "有理Bスプライン曲面(&N)", kRadio, 96, 72, 110, 10},
    {5718, "BUTTON", "一般境界グレゴリー曲面(&M)", kRadio, 96, 84, 110, 10},
    {1, "BUTTON", "OK", kDefault, 63, 104, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 109, 104, 40, 14},
};
const AfxDialogTemplate kTypeConvertFace = {1129, "面の種類変換", kPanel, 0, 0, 214, 124, kPanelFont, 9,
                                            kTypeConvertFaceControls};
const AfxResourceRegistration s_typeConvertFace("KORVEN", kTypeConvertFace);

// The ids match those of the edge division page below, but 4402 means a set of faces here and a
// surface there. Code that handles both pages must know which one it is reading.
const AfxDialogControl kDivBodyModePageControls[] = {
    {4401, "BUTTON", "平面で分割(&P)", kRadioFirst, 10, 8, 100, 10},
    {4402, "BUTTON", "面集合で分割(&S)", kRadio, 10, 20, 100, 10},
};
const AfxDialogTemplate kDivBodyModePage = {1073, "分割設定", kPage, 0, 0, 170, 70, kPanelFont, 9,
                                            kDivBodyModePageControls};
const AfxResourceRegistration s_divBodyModePage("KORVEN", kDivBodyModePage);

// Each edit stands next to the radio button it serves: 5021 is the length for 4403 and 5222 the
// count for 4404. They also lie between the buttons in the table, so kEdit must not carry
// WS_GROUP. If it did, 4404 would fall outside the group begun at 4401.
const AfxDialogControl kDivEdgeModePageControls[] = {
    {4401, "BUTTON", "平面で分割(&P)", kRadioFirst, 10, 8, 100, 10},
    {4402, "BUTTON", "曲面で分割(&S)", kRadio, 10, 20, 100, 10},
    {4403, "BUTTON", "長さで分割(&L)", kRadio, 10, 32, 100, 10},
    {5021, "EDIT", "", kEdit, 112, 31, 50, 12},
    {4404, "BUTTON", "個数で分割(&N)", kRadio, 10, 44, 100, 10},
    {5222, "EDIT", "", kEdit, 112, 43, 50, 12},
};
const AfxDialogTemplate kDivEdgeModePage = {1075, "分割設定", kPage, 0, 0, 170, 70, kPanelFont, 9,
                                            kDivEdgeModePageControls};
const AfxResourceRegistration s_divEdgeModePage("KORVEN", kDivEdgeModePage);

}  // namespace

namespace {

// Boxes 4302 and 4303 are indented as details of 4301, but they are plain check boxes. The table
// neither makes inside and outside exclude each other nor ties them to 4301; that is left to the
// dialog's code. The picture 4001 spells out its style, because the constant for it on the
// environment pages is local to that file.
const AfxDialogControl kCopyAlongPathControls[] = {
    {0xFFFF, "STATIC", "コピー数:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 40, 12},
    {4301, "BUTTON", "両端に配置する(&B)", kCheckGroup, 8, 28, 90, 10},
    {4302, "BUTTON", "端点の内側(&I)", kCheck, 20, 40, 80, 10},
    {4303, "BUTTON", "端点の外側(&O)", kCheck, 20, 52, 80, 10},
    {4304, "BUTTON", "基準点を指示する(&P)", kCheckGroup, 8, 66, 90, 10},
    {0xFFFF, "STATIC", "始点オフセット:", kStatic, 8, 84, 60, 8},
    {4102, "EDIT", "", kEdit, 70, 82, 50, 12},
    {0xFFFF, "STATIC", "終点オフセット:", kStatic, 8, 100, 60, 8},
    {4103, "EDIT", "", kEdit, 70, 98, 50, 12},
    {4001, "STATIC", "", kControl | SS_BITMAP, 110, 8, 96, 40},
    {1, "BUTTON", "OK", kDefault, 60, 120, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 106, 120, 40, 14},
};
// This block reopens the same unnamed namespace as the one above, so its names must not clash with
// any of the earlier ones.
const AfxDialogTemplate kCopyAlongPath = {1552, "分割コピー", kPanel, 0, 0, 214, 140, kPanelFont, 9,
                                          kCopyAlongPathControls};
const AfxResourceRegistration s_copyAlongPath("KORVEN", kCopyAlongPath);

}  // namespace
