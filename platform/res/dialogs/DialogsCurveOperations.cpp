// Dialog templates of the projection and curve operations: the projection direction of a projected curve (1110)
// and of a face divided by projection (1095), the kind of an intersection curve (1085) and the extension of a 3D
// curve (1150).

#include "DialogStyles.h"

namespace {

const AfxDialogControl kProjectCurveControls[] = {
    {0xFFFF, "STATIC", "投影方向:", kStatic, 8, 8, 80, 8},
    {5544, "BUTTON", "作業平面の X 軸", kRadioFirst, 16, 20, 100, 10},
    {5545, "BUTTON", "作業平面の Y 軸", kRadio, 16, 32, 100, 10},
    {5546, "BUTTON", "作業平面の Z 軸", kRadio, 16, 44, 100, 10},
    {5547, "BUTTON", "２点指示", kRadio, 16, 56, 100, 10},
    {5548, "BUTTON", "ベクトル入力", kRadio, 16, 68, 100, 10},
    {5549, "BUTTON", "作業平面を選択", kCheckGroup, 8, 84, 100, 10},
    {1, "BUTTON", "OK", kDefault, 20, 102, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 66, 102, 40, 14},
};
const AfxDialogTemplate kProjectCurve = {1110, "曲線の投影", kPanel, 0, 0, 126, 124, kPanelFont, 9, kProjectCurveControls};
const AfxResourceRegistration s_projectCurve("KORVEN", kProjectCurve);

const AfxDialogControl kDivideFaceByProjectionControls[] = {
    {0xFFFF, "STATIC", "投影方向:", kStatic, 8, 8, 80, 8},
    {5431, "BUTTON", "作業平面の X 軸", kRadioFirst, 16, 20, 100, 10},
    {5432, "BUTTON", "作業平面の Y 軸", kRadio, 16, 32, 100, 10},
    {5433, "BUTTON", "作業平面の Z 軸", kRadio, 16, 44, 100, 10},
    {5434, "BUTTON", "２点指示", kRadio, 16, 56, 100, 10},
    {5436, "BUTTON", "ベクトル入力", kRadio, 16, 68, 100, 10},
    {5435, "BUTTON", "作業平面を選択", kCheckGroup, 8, 84, 100, 10},
    {1, "BUTTON", "OK", kDefault, 20, 102, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 66, 102, 40, 14},
};
const AfxDialogTemplate kDivideFaceByProjection = {1095, "投影による面の分割", kPanel, 0, 0, 126, 124, kPanelFont, 9,
                                                   kDivideFaceByProjectionControls};
const AfxResourceRegistration s_divideFaceByProjection("KORVEN", kDivideFaceByProjection);

const AfxDialogControl kIntersectionCurveControls[] = {
    {4401, "BUTTON", "形状要素間", kRadioFirst, 8, 8, 120, 10},
    {4402, "BUTTON", "形状と平面", kRadio, 8, 22, 120, 10},
    {1, "BUTTON", "OK", kDefault, 24, 40, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 70, 40, 40, 14},
};
const AfxDialogTemplate kIntersectionCurve = {1085, "干渉線", kPanel, 0, 0, 136, 62, kPanelFont, 9,
                                              kIntersectionCurveControls};
const AfxResourceRegistration s_intersectionCurve("KORVEN", kIntersectionCurve);

// The two kinds of extension (4401 straight, 4404 along the end's arc) each with their two ways.
const AfxDialogControl kExtendCurve3DControls[] = {
    {4401, "BUTTON", "直線で延長", kRadioFirst, 8, 8, 80, 10},
    {4404, "BUTTON", "円弧で延長", kRadio, 8, 86, 80, 10},
    {4402, "BUTTON", "長さ指定", kRadioFirst, 16, 22, 60, 10},
    {4403, "BUTTON", "平面まで", kRadio, 16, 36, 60, 10},
    {4001, "STATIC", "長さ:", kStatic, 80, 23, 30, 8},
    {4101, "EDIT", "", kEdit, 110, 21, 60, 12},
    {4002, "STATIC", "平面:", kStatic, 24, 50, 30, 8},
    {5207, "BUTTON", "XY平面", kRadioFirst, 54, 50, 40, 10},
    {5208, "BUTTON", "YZ平面", kRadio, 96, 50, 40, 10},
    {5209, "BUTTON", "ZX平面", kRadio, 138, 50, 40, 10},
    {5210, "BUTTON", "面", kRadio, 54, 62, 40, 10},
    {5212, "BUTTON", "３点", kRadio, 96, 62, 40, 10},
    {5220, "BUTTON", "作業平面を選択", kCheckGroup, 54, 74, 90, 10},
    {4405, "BUTTON", "円弧長指定", kRadioFirst, 16, 100, 60, 10},
    {4406, "BUTTON", "角度指定", kRadio, 16, 114, 60, 10},
    {4003, "STATIC", "円弧長:", kStatic, 80, 101, 30, 8},
    {4102, "EDIT", "", kEdit, 110, 99, 60, 12},
    {4004, "STATIC", "角度:", kStatic, 80, 115, 30, 8},
    {4103, "EDIT", "", kEdit, 110, 113, 60, 12},
    {1, "BUTTON", "OK", kDefault, 46, 134, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 92, 134, 40, 14},
};
const AfxDialogTemplate kExtendCurve3D = {1150, "3D曲線の延長", kPanel, 0, 0, 180, 156, kPanelFont, 9,
                                          kExtendCurve3DControls};
const AfxResourceRegistration s_extendCurve3D("KORVEN", kExtendCurve3D);

}  // namespace
