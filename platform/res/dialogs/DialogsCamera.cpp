// Dialog templates: the camera sheet's pages, the eye point (1042: angles 5018, 5019 with their dials 4001, 4003,
// distance 5021 with slider 4701, pictures 4001-4005, file buttons 5141, 5142), the gaze point (1043: 5017 x,
// 5015 y, 5016 z), the projection (1044: near 5290, far 5291, parallel 4401, perspective 4402, file buttons) and
// the factor (1045: 5249).
#include "DialogStyles.h"

namespace {

constexpr DWORD kPicture = kControl | SS_BITMAP;
constexpr DWORD kSlider = kControl | WS_TABSTOP;

const AfxDialogControl kEyepointControls[] = {
    {5057, "STATIC", "水平角度:", kStatic, 8, 22, 60, 8},
    {5018, "EDIT", "", kEdit, 72, 20, 60, 12},
    {4002, "STATIC", "", kPicture, 150, 4, 48, 43},
    {4001, "STATIC", "", kPicture, 209, 4, 37, 43},
    {5058, "STATIC", "垂直角度:", kStatic, 8, 130, 60, 8},
    {5019, "EDIT", "", kEdit, 72, 128, 60, 12},
    {4004, "STATIC", "", kPicture, 150, 112, 48, 43},
    {4003, "STATIC", "", kPicture, 209, 112, 37, 43},
    {5059, "STATIC", "距離:", kStatic, 8, 230, 60, 8},
    {5021, "EDIT", "", kEdit, 72, 228, 74, 12},
    {4005, "STATIC", "", kPicture, 154, 200, 100, 40},
    {4701, "msctls_trackbar32", "", kSlider, 154, 245, 100, 15},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 8, 250, 60, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 72, 250, 60, 14},
};
const AfxDialogTemplate kEyepoint = {1042, "視点", kPage, 0, 0, 262, 270, kPanelFont, 9, kEyepointControls};
const AfxResourceRegistration s_eyepoint("KORVEN", kEyepoint);

const AfxDialogControl kGazpointControls[] = {
    {5057, "STATIC", "X:", kStatic, 8, 12, 30, 8},
    {5017, "EDIT", "", kEdit, 40, 10, 80, 12},
    {5058, "STATIC", "Y:", kStatic, 8, 32, 30, 8},
    {5015, "EDIT", "", kEdit, 40, 30, 80, 12},
    {5059, "STATIC", "Z:", kStatic, 8, 52, 30, 8},
    {5016, "EDIT", "", kEdit, 40, 50, 80, 12},
};
const AfxDialogTemplate kGazpoint = {1043, "注視点", kPage, 0, 0, 262, 270, kPanelFont, 9, kGazpointControls};
const AfxResourceRegistration s_gazpoint("KORVEN", kGazpoint);

const AfxDialogControl kProjectionControls[] = {
    {4002, "BUTTON", "投影方法", kGroupBox, 6, 4, 140, 38},
    {4401, "BUTTON", "平行投影", kRadioFirst, 12, 16, 120, 10},
    {4402, "BUTTON", "透視投影", kRadio, 12, 28, 120, 10},
    {5057, "STATIC", "前方クリップ:", kStatic, 8, 54, 60, 8},
    {5290, "EDIT", "", kEdit, 72, 52, 74, 12},
    {5058, "STATIC", "後方クリップ:", kStatic, 8, 74, 60, 8},
    {5291, "EDIT", "", kEdit, 72, 72, 74, 12},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 8, 250, 60, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 72, 250, 60, 14},
};
const AfxDialogTemplate kProjection = {1044, "投影", kPage, 0, 0, 262, 270, kPanelFont, 9, kProjectionControls};
const AfxResourceRegistration s_projection("KORVEN", kProjection);

const AfxDialogControl kFactorControls[] = {
    {5057, "STATIC", "倍率:", kStatic, 8, 12, 40, 8},
    {5249, "EDIT", "", kEdit, 52, 10, 60, 12},
};
const AfxDialogTemplate kFactor = {1045, "倍率", kPage, 0, 0, 262, 270, kPanelFont, 9, kFactorControls};
const AfxResourceRegistration s_factor("KORVEN", kFactor);

}  // namespace
