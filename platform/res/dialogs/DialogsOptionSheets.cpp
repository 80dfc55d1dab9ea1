// Dialog templates of the option sheets: the camera sheet's pages, the eye point (1042: angles 5018, 5019 with their dials 4001, 4003,
// distance 5021 with slider 4701, pictures 4001-4005, file buttons 5141, 5142), the gaze point (1043: 5017 x,
// 5015 y, 5016 z), the projection (1044: near 5290, far 5291, parallel 4401, perspective 4402, file buttons) and
// the factor (1045: 5249); the search mode sheet's pages, the 2D word (1041: checks 5600-5607, all on 5608, all off
// 5609), the 3D word (1040: checks 5610-5612, 5616, 5620-5623, radio groups 5617-5619 and 5613-5615, all on 5624,
// all off 5625) and the pick aperture (1145: 8021), each with the file buttons 5141, 5142.
#include "DialogStyles.h"

namespace {

// Windows sizes an SS_BITMAP static to its bitmap, so the widths and heights in the rows only
// reserve room; a larger picture would run into its neighbours.
constexpr DWORD kPicture = kControl | SS_BITMAP;
// No TBS_ bits are added, which gives the default horizontal trackbar. The class comes from the
// common controls library, which must be initialised before the page is created or the creation
// fails.
constexpr DWORD kSlider = kControl | WS_TABSTOP;

// The vertical angle's block repeats the horizontal one 108 units lower (label 22 to 130, edit 20
// to 128, pictures 4 to 112), so a change to one block needs the same change in the other. Ids
// such as 4002 and 5057 return on other pages as different controls: look them up through their
// own page only.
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

// The ids do not follow the axes: X is 5017, Y 5015 and Z 5016, so counting up from 5015 yields Y,
// Z, X. The rows stand in X, Y, Z order because the row order is also the Tab order.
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

// The file buttons keep the position they have on the eye point page (y 250), far below the clip
// distances, so they do not jump when the user changes tabs. The two radio rows must stay next to
// each other to act as one group.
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

// 5603 and 5604 start at x 24 instead of 12 to show them as refinements of the intersection check
// 5602. The indent is only visual: the template does not tie their state to 5602. The checks run
// without a gap from 5600 to 5607; 5608 and 5609 are push buttons and must stay out of a loop over
// the checks.
const AfxDialogControl kSearch2DControls[] = {
    {5600, "BUTTON", "端点", kCheck, 12, 10, 110, 10},
    {5601, "BUTTON", "中点", kCheck, 12, 24, 110, 10},
    {5602, "BUTTON", "交点", kCheck, 12, 38, 110, 10},
    {5603, "BUTTON", "延長線上の交点", kCheck, 24, 52, 110, 10},
    {5604, "BUTTON", "仮想交点", kCheck, 24, 66, 110, 10},
    {5605, "BUTTON", "中心点", kCheck, 12, 80, 110, 10},
    {5606, "BUTTON", "線上の点", kCheck, 12, 94, 110, 10},
    {5607, "BUTTON", "グリッド", kCheck, 12, 108, 110, 10},
    {5608, "BUTTON", "すべて選択", kButton, 140, 10, 60, 14},
    {5609, "BUTTON", "すべて解除", kButton, 140, 28, 60, 14},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 140, 86, 60, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 140, 104, 60, 14},
};
const AfxDialogTemplate kSearch2D = {1041, "2D", kPage, 0, 0, 210, 126, kPanelFont, 9, kSearch2DControls};
const AfxResourceRegistration s_search2D("KORVEN", kSearch2D);

// Screen and Tab order differ from id order here: after 5611 come 5621, 5620, 5616, 5612. The
// check 5616 also sits between the radio ids 5613-5615 and 5617-5619, so a CheckRadioButton call
// spanning 5613 to 5619 would clear it along with the radios; each group needs its own range.
const AfxDialogControl kSearch3DControls[] = {
    {5610, "BUTTON", "頂点", kCheck, 12, 10, 110, 10},
    {5611, "BUTTON", "作業平面原点", kCheck, 12, 24, 110, 10},
    {5621, "BUTTON", "曲線上の点", kCheck, 12, 38, 110, 10},
    {5620, "BUTTON", "面上の点", kCheck, 12, 52, 110, 10},
    {5616, "BUTTON", "中心点", kCheck, 12, 66, 110, 10},
    {5612, "BUTTON", "中点", kCheck, 12, 80, 110, 10},
    {5622, "BUTTON", "グリッド", kCheck, 12, 94, 110, 10},
    {5623, "BUTTON", "格子点", kCheck, 12, 108, 110, 10},
    {4002, "BUTTON", "稜線", kGroupBox, 130, 4, 74, 50},
    {5617, "BUTTON", "端点", kRadioFirst, 136, 16, 64, 10},
    {5618, "BUTTON", "分割点", kRadio, 136, 28, 64, 10},
    {5619, "BUTTON", "近接点", kRadio, 136, 40, 64, 10},
    {4003, "BUTTON", "面", kGroupBox, 130, 58, 74, 50},
    {5613, "BUTTON", "中心", kRadioFirst, 136, 70, 64, 10},
    {5614, "BUTTON", "分割点", kRadio, 136, 82, 64, 10},
    {5615, "BUTTON", "近接点", kRadio, 136, 94, 64, 10},
    {5624, "BUTTON", "すべて選択", kButton, 12, 124, 56, 14},
    {5625, "BUTTON", "すべて解除", kButton, 72, 124, 56, 14},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 12, 142, 56, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 72, 142, 56, 14},
};
// This page needs 162 units of height, 36 more than the 126 of the other two search pages, so the
// sheet has to make room for this one.
const AfxDialogTemplate kSearch3D = {1040, "3D", kPage, 0, 0, 210, 162, kPanelFont, 9, kSearch3DControls};
const AfxResourceRegistration s_search3D("KORVEN", kSearch3D);

const AfxDialogControl kSearchOptionControls[] = {
    {5057, "STATIC", "ピックの範囲 (ピクセル):", kStatic, 8, 12, 100, 8},
    {8021, "EDIT", "", kEdit, 110, 10, 30, 12},
    {5141, "BUTTON", "読み込み(&R)...", kButton, 8, 40, 60, 14},
    {5142, "BUTTON", "保存(&S)...", kButton, 72, 40, 60, 14},
};
const AfxDialogTemplate kSearchOption = {1145, "モード", kPage, 0, 0, 210, 126, kPanelFont, 9, kSearchOptionControls};
const AfxResourceRegistration s_searchOption("KORVEN", kSearchOption);

}  // namespace
