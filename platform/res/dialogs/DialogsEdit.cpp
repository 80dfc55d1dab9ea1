// Dialog templates of the edit and transform panels: the rotation of the move, copy and rotate commands
// (1025) and its form with the destination of moved shells (1372), the rectangular (1369) and rotational (1370)
// arrays, the copy array (1021), the scale (1114), the shell moves' ratio and angle (1023) and the position by
// planes (1510, modeless).
#include "DialogStyles.h"

namespace {

const AfxDialogControl kMoveRotateControls[] = {
    {4301, "BUTTON", "回転する(&T)", kCheckGroup, 10, 6, 100, 10},
    {4002, "STATIC", "回転", kStatic, 10, 20, 110, 8},
    {5057, "STATIC", "角度:", kStatic, 10, 34, 30, 8},
    {4102, "EDIT", "", kEdit, 44, 32, 76, 12},
    {5213, "BUTTON", "X軸", kRadioFirst, 10, 50, 36, 10},
    {5214, "BUTTON", "Y軸", kRadio, 48, 50, 36, 10},
    {5215, "BUTTON", "Z軸", kRadio, 86, 50, 36, 10},
    {5217, "BUTTON", "補助線", kRadio, 10, 62, 50, 10},
    {5218, "BUTTON", "2点", kRadio, 70, 62, 50, 10},
    {5219, "BUTTON", "反転(&R)", kCheckGroup, 10, 76, 50, 10},
    {5220, "BUTTON", "選択(&S)", kCheck, 70, 76, 50, 10},
    {1, "BUTTON", "OK", kDefault, 18, 92, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 92, 40, 14},
};
const AfxDialogTemplate kMoveRotate = {1025, "回転", kPanel, 0, 0, 130, 112, kPanelFont, 9, kMoveRotateControls};
const AfxResourceRegistration s_moveRotate("KORVEN", kMoveRotate);

const AfxDialogControl kMoveRotateDragControls[] = {
    {4301, "BUTTON", "回転する(&T)", kCheckGroup, 10, 6, 100, 10},
    {4002, "STATIC", "回転", kStatic, 10, 20, 110, 8},
    {5057, "STATIC", "角度:", kStatic, 10, 34, 30, 8},
    {4102, "EDIT", "", kEdit, 44, 32, 76, 12},
    {5213, "BUTTON", "X軸", kRadioFirst, 10, 50, 36, 10},
    {5214, "BUTTON", "Y軸", kRadio, 48, 50, 36, 10},
    {5215, "BUTTON", "Z軸", kRadio, 86, 50, 36, 10},
    {5217, "BUTTON", "補助線", kRadio, 10, 62, 50, 10},
    {5218, "BUTTON", "2点", kRadio, 70, 62, 50, 10},
    {5219, "BUTTON", "反転(&R)", kCheckGroup, 10, 76, 50, 10},
    {5220, "BUTTON", "選択(&S)", kCheck, 70, 76, 50, 10},
    {4001, "STATIC", "コピー先", kStatic, 10, 92, 110, 8},
    {4401, "BUTTON", "現在のボディ", kRadioFirst, 10, 104, 56, 10},
    {4402, "BUTTON", "元のグループ", kRadio, 70, 104, 56, 10},
    {1, "BUTTON", "OK", kDefault, 18, 120, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 120, 40, 14},
};
const AfxDialogTemplate kMoveRotateDrag = {1372, "回転", kPanel, 0, 0, 130, 140, kPanelFont, 9,
                                           kMoveRotateDragControls};
const AfxResourceRegistration s_moveRotateDrag("KORVEN", kMoveRotateDrag);

}  // namespace

namespace {

const AfxDialogControl kRectArrayControls[] = {
    {5057, "STATIC", "X 方向の数:", kStatic, 8, 10, 50, 8},
    {4101, "EDIT", "", kEdit, 62, 8, 60, 12},
    {5058, "STATIC", "Y 方向の数:", kStatic, 8, 28, 50, 8},
    {4102, "EDIT", "", kEdit, 62, 26, 60, 12},
    {5059, "STATIC", "X 方向の間隔:", kStatic, 8, 46, 50, 8},
    {4105, "EDIT", "", kEdit, 62, 44, 60, 12},
    {5060, "STATIC", "Y 方向の間隔:", kStatic, 8, 64, 50, 8},
    {4106, "EDIT", "", kEdit, 62, 62, 60, 12},
    {4401, "BUTTON", "現在のボディ", kRadioFirst, 8, 80, 56, 10},
    {4402, "BUTTON", "元のグループ", kRadio, 66, 80, 56, 10},
    {1, "BUTTON", "OK", kDefault, 18, 96, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 96, 40, 14},
};
const AfxDialogTemplate kRectArray = {1369, "矩形配列", kPanel, 0, 0, 130, 116, kPanelFont, 9, kRectArrayControls};
const AfxResourceRegistration s_rectArray("KORVEN", kRectArray);

const AfxDialogControl kRotArrayControls[] = {
    {5057, "STATIC", "数:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 52, 8, 70, 12},
    {5058, "STATIC", "角度:", kStatic, 8, 28, 40, 8},
    {4102, "EDIT", "", kEdit, 52, 26, 70, 12},
    {5069, "BUTTON", "X軸", kRadioFirst, 8, 44, 36, 10},
    {5070, "BUTTON", "Y軸", kRadio, 46, 44, 36, 10},
    {5071, "BUTTON", "Z軸", kRadio, 84, 44, 36, 10},
    {5217, "BUTTON", "補助線", kRadio, 8, 56, 50, 10},
    {5218, "BUTTON", "2点", kRadio, 66, 56, 50, 10},
    {4401, "BUTTON", "現在のボディ", kRadioFirst, 8, 72, 56, 10},
    {4402, "BUTTON", "元のグループ", kRadio, 66, 72, 56, 10},
    {1, "BUTTON", "OK", kDefault, 18, 88, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 88, 40, 14},
};
const AfxDialogTemplate kRotArray = {1370, "回転配列", kPanel, 0, 0, 130, 108, kPanelFont, 9, kRotArrayControls};
const AfxResourceRegistration s_rotArray("KORVEN", kRotArray);

}  // namespace

namespace {

const AfxDialogControl kScaleControls[] = {
    {4004, "STATIC", "", kStatic, 8, 6, 150, 8},
    {4001, "STATIC", "", kStatic, 8, 20, 80, 8},
    {5562, "EDIT", "", kEdit, 92, 18, 66, 12},
    {4002, "STATIC", "", kStatic, 8, 36, 80, 8},
    {5563, "EDIT", "", kEdit, 92, 34, 66, 12},
    {4003, "STATIC", "", kStatic, 8, 52, 80, 8},
    {5564, "EDIT", "", kEdit, 92, 50, 66, 12},
    {4401, "BUTTON", "外形サイズ", kRadioFirst, 8, 68, 50, 10},
    {4402, "BUTTON", "軸ごとの率", kRadio, 60, 68, 50, 10},
    {4403, "BUTTON", "一律の率", kRadio, 112, 68, 50, 10},
    {1, "BUTTON", "OK", kDefault, 34, 84, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 84, 40, 14},
};
const AfxDialogTemplate kScale = {1114, "拡大縮小", kPanel, 0, 0, 166, 104, kPanelFont, 9, kScaleControls};
const AfxResourceRegistration s_scale("KORVEN", kScale);

}  // namespace

namespace {

const AfxDialogControl kCopyArrayControls[] = {
    {5057, "STATIC", "X 方向の数:", kStatic, 8, 10, 50, 8},
    {4101, "EDIT", "", kEdit, 62, 8, 60, 12},
    {5058, "STATIC", "Y 方向の数:", kStatic, 8, 28, 50, 8},
    {4102, "EDIT", "", kEdit, 62, 26, 60, 12},
    {5059, "STATIC", "X 方向の間隔:", kStatic, 8, 46, 50, 8},
    {4105, "EDIT", "", kEdit, 62, 44, 60, 12},
    {5060, "STATIC", "Y 方向の間隔:", kStatic, 8, 64, 50, 8},
    {4106, "EDIT", "", kEdit, 62, 62, 60, 12},
    {1, "BUTTON", "OK", kDefault, 18, 82, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 82, 40, 14},
};
const AfxDialogTemplate kCopyArray = {1021, "配列コピー", kPanel, 0, 0, 130, 102, kPanelFont, 9, kCopyArrayControls};
const AfxResourceRegistration s_copyArray("KORVEN", kCopyArray);

}  // namespace

namespace {

const AfxDialogControl kCopyMoveParamsControls[] = {
    {5057, "STATIC", "倍率:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 52, 8, 70, 12},
    {5058, "STATIC", "回転角度:", kStatic, 8, 28, 40, 8},
    {4102, "EDIT", "", kEdit, 52, 26, 70, 12},
    {1, "BUTTON", "OK", kDefault, 18, 46, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 46, 40, 14},
};
const AfxDialogTemplate kCopyMoveParams = {1023, "移動の設定", kPanel, 0, 0, 130, 66, kPanelFont, 9,
                                           kCopyMoveParamsControls};
const AfxResourceRegistration s_copyMoveParams("KORVEN", kCopyMoveParams);

}  // namespace

namespace {

const AfxDialogControl kPositionByPlanesControls[] = {
    {4001, "BUTTON", "基準", kGroupBox, 6, 4, 138, 42},
    {4401, "BUTTON", "面(&F)", kRadioFirst, 14, 16, 56, 10},
    {4402, "BUTTON", "円弧稜線(&E)", kRadio, 76, 16, 64, 10},
    {4301, "BUTTON", "法線を反転(&R)", kCheckGroup, 14, 30, 120, 10},
    {5057, "STATIC", "回転角度:", kStatic, 8, 56, 42, 8},
    {4101, "EDIT", "", kEdit, 52, 54, 56, 12},
    {4201, "BUTTON", "確定(&A)", kButton, 112, 53, 32, 14},
    {5058, "STATIC", "オフセット:", kStatic, 8, 74, 42, 8},
    {4102, "EDIT", "", kEdit, 52, 72, 56, 12},
    {4202, "BUTTON", "確定(&D)", kButton, 112, 71, 32, 14},
};
const AfxDialogTemplate kPositionByPlanes = {1510, "面合わせ配置", kTool, 0, 0, 150, 92, kPanelFont, 9,
                                             kPositionByPlanesControls};
const AfxResourceRegistration s_positionByPlanes("KORVEN", kPositionByPlanes);

}  // namespace
