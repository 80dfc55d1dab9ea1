// Dialog templates: the panels of the curve and surface analysis displays: tangents (1008), Frenet frames (1009),
// curvature and cross sections (1012), principal directions (1015) and the normal direction check (1118).
#include "DialogStyles.h"
#include "ResourceIds.h"

namespace {

const AfxDialogControl kTangentControls[] = {
    {5057, "STATIC", "分割数:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 56, 8, 60, 12},
    {5058, "STATIC", "倍率:", kStatic, 8, 28, 44, 8},
    {4102, "EDIT", "", kEdit, 56, 26, 60, 12},
    {5059, "STATIC", "長さ:", kStatic, 8, 46, 44, 8},
    {4103, "EDIT", "", kEdit, 56, 44, 60, 12},
    {1, "BUTTON", "OK", kDefault, 126, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 126, 26, 46, 14},
};
const AfxDialogTemplate kTangent = {IDD_TANGENT_DISPLAY, "接線表示", kPanel, 0, 0, 180, 64, kPanelFont, 9,
                                    kTangentControls};
const AfxResourceRegistration s_tangent("KORVEN", kTangent);

const AfxDialogControl kFrenetControls[] = {
    {5057, "STATIC", "分割数:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 56, 8, 60, 12},
    {5058, "STATIC", "長さ:", kStatic, 8, 28, 44, 8},
    {4102, "EDIT", "", kEdit, 56, 26, 60, 12},
    {1, "BUTTON", "OK", kDefault, 126, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 126, 26, 46, 14},
};
const AfxDialogTemplate kFrenet = {IDD_FRENET_DISPLAY, "フレネ標構表示", kPanel, 0, 0, 180, 46, kPanelFont, 9,
                                   kFrenetControls};
const AfxResourceRegistration s_frenet("KORVEN", kFrenet);

const AfxDialogControl kCurvatureControls[] = {
    {5057, "STATIC", "分割数:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 56, 8, 60, 12},
    {5058, "STATIC", "倍率:", kStatic, 8, 28, 44, 8},
    {4102, "EDIT", "", kEdit, 56, 26, 60, 12},
    {5059, "STATIC", "長さ:", kStatic, 8, 46, 44, 8},
    {4103, "EDIT", "", kEdit, 56, 44, 60, 12},
    {4002, "BUTTON", "表示方法", kGroupBox, 6, 62, 112, 50},
    {4401, "BUTTON", "曲率中心側", kRadioFirst, 12, 74, 100, 10},
    {4402, "BUTTON", "反対側", kRadio, 12, 86, 100, 10},
    {4403, "BUTTON", "両側", kRadio, 12, 98, 100, 10},
    {1, "BUTTON", "OK", kDefault, 126, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 126, 26, 46, 14},
};
const AfxDialogTemplate kCurvature = {IDD_CURVATURE_DISPLAY, "曲率表示", kPanel, 0, 0, 180, 118, kPanelFont, 9,
                                      kCurvatureControls};
const AfxResourceRegistration s_curvature("KORVEN", kCurvature);

const AfxDialogControl kPrincipalControls[] = {
    {5057, "STATIC", "分割数:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 56, 8, 60, 12},
    {5058, "STATIC", "長さ:", kStatic, 8, 28, 44, 8},
    {4102, "EDIT", "", kEdit, 56, 26, 60, 12},
    {4002, "BUTTON", "表示方法", kGroupBox, 6, 44, 112, 38},
    {4401, "BUTTON", "最大方向", kRadioFirst, 12, 56, 100, 10},
    {4402, "BUTTON", "最大と最小の方向", kRadio, 12, 68, 100, 10},
    {1, "BUTTON", "OK", kDefault, 126, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 126, 26, 46, 14},
};
const AfxDialogTemplate kPrincipal = {IDD_PRINCIPAL_DIRECTION, "主方向表示", kPanel, 0, 0, 180, 88, kPanelFont, 9,
                                      kPrincipalControls};
const AfxResourceRegistration s_principal("KORVEN", kPrincipal);

const AfxDialogControl kNormalControls[] = {
    {5057, "STATIC", "分割数:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 56, 8, 60, 12},
    {4002, "BUTTON", "方向", kGroupBox, 6, 26, 112, 62},
    {5058, "STATIC", "X:", kStatic, 12, 40, 20, 8},
    {4102, "EDIT", "", kEdit, 36, 38, 76, 12},
    {5059, "STATIC", "Y:", kStatic, 12, 56, 20, 8},
    {4103, "EDIT", "", kEdit, 36, 54, 76, 12},
    {5060, "STATIC", "Z:", kStatic, 12, 72, 20, 8},
    {4104, "EDIT", "", kEdit, 36, 70, 76, 12},
    {1, "BUTTON", "OK", kDefault, 126, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 126, 26, 46, 14},
};
const AfxDialogTemplate kNormal = {IDD_NORMAL_DIRECTION, "法線方向チェック", kPanel, 0, 0, 180, 94, kPanelFont, 9,
                                   kNormalControls};
const AfxResourceRegistration s_normal("KORVEN", kNormal);

}  // namespace
