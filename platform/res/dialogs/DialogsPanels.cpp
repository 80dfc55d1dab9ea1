// Dialog templates: the shared value and result panels, the catalogue placement panel, the stone attributes,
// the layer selection and the panels of the curve and dimension commands.
#include "DialogStyles.h"

namespace {

// Only the labels tell the edits apart: 4101 is the height, 4102 the number of turns, 4103 the
// number of divisions. 4401 is right-handed and 4402 left-handed; a click clears the other button,
// but BM_SETCHECK sent from code does not, so code must set both.
const AfxDialogControl kHelixControls[] = {
    {5057, "STATIC", "高さ:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 60, 8, 60, 12},
    {5058, "STATIC", "巻き数:", kStatic, 8, 28, 40, 8},
    {4102, "EDIT", "", kEdit, 60, 26, 60, 12},
    {5059, "STATIC", "分割数:", kStatic, 8, 46, 40, 8},
    {4103, "EDIT", "", kEdit, 60, 44, 60, 12},
    {4401, "BUTTON", "右回り", kRadioFirst, 8, 62, 50, 12},
    {4402, "BUTTON", "左回り", kRadio, 60, 62, 50, 12},
    {1, "BUTTON", "OK", kDefault, 18, 82, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 82, 40, 14},
};
// Positions and sizes are dialog units, which Windows derives from the font: a quarter of the
// average character width across, an eighth of the character height down. Changing the font or its
// size therefore rescales the whole panel. The row array is passed without a count, so a row can
// be added without changing a number here.
const AfxDialogTemplate kHelix = {1013, "つる巻き線", kPanel, 0, 0, 130, 106, kPanelFont, 9, kHelixControls};
// The object looks unused but must stay, as its constructor is what registers the template. If
// this code is linked from a static library, the linker may leave out an object file that nothing
// refers to, and the registrations would go with it.
const AfxResourceRegistration s_helix("KORVEN", kHelix);

// The value, angle (1050) and radius (1049) panels share this layout and the edit id 4101; only
// label and title differ. Code that reads 4101 can therefore serve all three, provided the id
// stays the same in each. The unit and the valid range are not stated here and have to be checked
// by the caller.
const AfxDialogControl kInputValueControls[] = {
    {5057, "STATIC", "値:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 70, 12},
    {1, "BUTTON", "OK", kDefault, 18, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 36, 40, 14},
};
const AfxDialogTemplate kInputValue = {1047, "数値入力", kPanel, 0, 0, 130, 60, kPanelFont, 9, kInputValueControls};
const AfxResourceRegistration s_inputValue("KORVEN", kInputValue);

const AfxDialogControl kInputAngleControls[] = {
    {5057, "STATIC", "角度:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 70, 12},
    {1, "BUTTON", "OK", kDefault, 18, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 36, 40, 14},
};
const AfxDialogTemplate kInputAngle = {1050, "角度入力", kPanel, 0, 0, 130, 60, kPanelFont, 9, kInputAngleControls};
const AfxResourceRegistration s_inputAngle("KORVEN", kInputAngle);

const AfxDialogControl kInputRadiusControls[] = {
    {5057, "STATIC", "半径:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 70, 12},
    {1, "BUTTON", "OK", kDefault, 18, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 36, 40, 14},
};
const AfxDialogTemplate kInputRadius = {1049, "半径入力", kPanel, 0, 0, 130, 60, kPanelFont, 9, kInputRadiusControls};
const AfxResourceRegistration s_inputRadius("KORVEN", kInputRadius);

// 4101 is the distance, and 4102, 4103 and 4104 are the X, Y and Z of the direction. Nothing in
// the template prevents a direction of 0, 0, 0, which has no length to normalise.
const AfxDialogControl kOffsetCurveControls[] = {
    {5057, "STATIC", "距離:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 60, 8, 60, 12},
    {5058, "STATIC", "方向 X:", kStatic, 8, 28, 40, 8},
    {4102, "EDIT", "", kEdit, 60, 26, 60, 12},
    {5059, "STATIC", "方向 Y:", kStatic, 8, 44, 40, 8},
    {4103, "EDIT", "", kEdit, 60, 42, 60, 12},
    {5060, "STATIC", "方向 Z:", kStatic, 8, 60, 40, 8},
    {4104, "EDIT", "", kEdit, 60, 58, 60, 12},
    {1, "BUTTON", "OK", kDefault, 18, 80, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 80, 40, 14},
};
const AfxDialogTemplate kOffsetCurve = {1063, "オフセット曲線", kPanel, 0, 0, 130, 104, kPanelFont, 9,
                                        kOffsetCurveControls};
const AfxResourceRegistration s_offsetCurve("KORVEN", kOffsetCurve);

const AfxDialogControl kDimensionNoteControls[] = {
    {5057, "STATIC", "文字列:", kStatic, 8, 10, 40, 8},
    {8001, "EDIT", "", kEdit, 50, 8, 150, 12},
    {1, "BUTTON", "OK", kDefault, 58, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 104, 36, 40, 14},
};
const AfxDialogTemplate kDimensionNote = {1134, "引出線", kPanel, 0, 0, 210, 60, kPanelFont, 9,
                                          kDimensionNoteControls};
const AfxResourceRegistration s_dimensionNote("KORVEN", kDimensionNote);

// The ids are not in row order: the two text flips, 8004 and 8005, stand last on the panel, after
// the text edit 8011. The Tab key follows the rows, so moving a row changes keyboard order even if
// its coordinates stay the same. The checks 8007 and 8008 switch the start and end arrows
// separately, while 8006 is a single size for both.
const AfxDialogControl kDimensionEditControls[] = {
    {5057, "STATIC", "文字高さ:", kStatic, 8, 10, 50, 8},
    {8002, "EDIT", "", kEdit, 60, 8, 40, 12},
    {5058, "STATIC", "文字幅:", kStatic, 108, 10, 40, 8},
    {8003, "EDIT", "", kEdit, 150, 8, 40, 12},
    {5059, "STATIC", "矢印サイズ:", kStatic, 8, 28, 50, 8},
    {8006, "EDIT", "", kEdit, 60, 26, 40, 12},
    {8007, "BUTTON", "始点矢印", kCheck, 108, 26, 45, 12},
    {8008, "BUTTON", "終点矢印", kCheck, 155, 26, 45, 12},
    {5060, "STATIC", "引出しすき間:", kStatic, 8, 46, 50, 8},
    {8009, "EDIT", "", kEdit, 60, 44, 40, 12},
    {5061, "STATIC", "はみ出し:", kStatic, 108, 46, 40, 8},
    {8010, "EDIT", "", kEdit, 150, 44, 40, 12},
    {5062, "STATIC", "文字列:", kStatic, 8, 64, 50, 8},
    {8011, "EDIT", "", kEdit, 60, 62, 130, 12},
    {8004, "BUTTON", "文字の向きを反転", kCheck, 8, 80, 90, 12},
    {8005, "BUTTON", "文字の表裏を反転", kCheck, 100, 80, 90, 12},
    {1, "BUTTON", "OK", kDefault, 52, 100, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 98, 100, 40, 14},
};
const AfxDialogTemplate kDimensionEdit = {1135, "寸法の編集", kPanel, 0, 0, 200, 124, kPanelFont, 9,
                                          kDimensionEditControls};
const AfxResourceRegistration s_dimensionEdit("KORVEN", kDimensionEdit);

const AfxDialogControl kRenameControls[] = {
    {5057, "STATIC", "名前:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 110, 12},
    {1, "BUTTON", "OK", kDefault, 38, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 36, 40, 14},
};
const AfxDialogTemplate kRename = {1512, "名前の変更", kPanel, 0, 0, 170, 60, kPanelFont, 9, kRenameControls};
const AfxResourceRegistration s_rename("KORVEN", kRename);

// The label has an id of its own, 5144, and is 150 units wide for a short caption, so code can
// replace it with a longer prompt. The edit stands below it for that reason, not beside it as in
// the rename panel.
const AfxDialogControl kHistoryNodeControls[] = {
    {5144, "STATIC", "名前:", kStatic, 8, 10, 150, 8},
    {5145, "EDIT", "", kEdit, 8, 22, 154, 12},
    {1, "BUTTON", "OK", kDefault, 38, 40, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 40, 40, 14},
};
const AfxDialogTemplate kHistoryNode = {1018, "履歴名", kPanel, 0, 0, 170, 60, kPanelFont, 9, kHistoryNodeControls};
const AfxResourceRegistration s_historyNode("KORVEN", kHistoryNode);

// Labels with id 0xFFFF share that id, so GetDlgItem cannot tell them apart; a label whose text or
// state must change needs its own id. The edits 5437, 5438 and 5439 are X, Y and Z, the same ids
// as in the extrusion direction panel 1127.
const AfxDialogControl kDirectionVectorControls[] = {
    {0xFFFF, "STATIC", "X:", kStatic, 8, 10, 20, 8},
    {5437, "EDIT", "", kEdit, 30, 8, 90, 12},
    {0xFFFF, "STATIC", "Y:", kStatic, 8, 26, 20, 8},
    {5438, "EDIT", "", kEdit, 30, 24, 90, 12},
    {0xFFFF, "STATIC", "Z:", kStatic, 8, 42, 20, 8},
    {5439, "EDIT", "", kEdit, 30, 40, 90, 12},
    {1, "BUTTON", "OK", kDefault, 18, 60, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 60, 40, 14},
};
const AfxDialogTemplate kDirectionVector = {1096, "方向ベクトル", kPanel, 0, 0, 130, 84, kPanelFont, 9, kDirectionVectorControls};
const AfxResourceRegistration s_directionVector("KORVEN", kDirectionVector);

// The six radios form one group although they are drawn in two columns: the rows go down the left
// column (5207-5209), then down the right (5210-5212). Keep them consecutive in the array, since
// Windows forms radio groups by row order, not by position. The checks 5219 and 5220 are
// independent of the choice.
const AfxDialogControl kFrameSelectControls[] = {
    {5207, "BUTTON", "XY平面", kRadioFirst, 10, 8, 50, 10},
    {5208, "BUTTON", "YZ平面", kRadio, 10, 20, 50, 10},
    {5209, "BUTTON", "ZX平面", kRadio, 10, 32, 50, 10},
    {5210, "BUTTON", "面", kRadio, 70, 8, 50, 10},
    {5211, "BUTTON", "稜線", kRadio, 70, 20, 50, 10},
    {5212, "BUTTON", "3点", kRadio, 70, 32, 50, 10},
    {5219, "BUTTON", "反転(&R)", kCheckGroup, 10, 48, 50, 10},
    {5220, "BUTTON", "選択(&S)", kCheck, 70, 48, 50, 10},
    {1, "BUTTON", "OK", kDefault, 18, 64, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 64, 40, 14},
};
const AfxDialogTemplate kFrameSelect = {1024, "基準面の選択", kPanel, 0, 0, 130, 84, kPanelFont, 9, kFrameSelectControls};
const AfxResourceRegistration s_frameSelect("KORVEN", kFrameSelect);

// Each check heads the fields it covers: 4301 the horizontal and vertical angles (4101, 4102),
// 4302 the zoom value (4103). Both checks can be on at once. The zoom label has its own id, 4001,
// so code can reach it, unlike the two angle labels.
const AfxDialogControl kViewRotationControls[] = {
    {4301, "BUTTON", "回転(&R)", kCheckGroup, 8, 8, 110, 10},
    {0xFFFF, "STATIC", "水平:", kStatic, 16, 24, 40, 8},
    {4101, "EDIT", "", kEdit, 60, 22, 60, 12},
    {0xFFFF, "STATIC", "垂直:", kStatic, 16, 40, 40, 8},
    {4102, "EDIT", "", kEdit, 60, 38, 60, 12},
    {4302, "BUTTON", "ズーム(&Z)", kCheckGroup, 8, 56, 110, 10},
    {4001, "STATIC", "値:", kStatic, 16, 72, 40, 8},
    {4103, "EDIT", "", kEdit, 60, 70, 60, 12},
    {1, "BUTTON", "OK", kDefault, 18, 92, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 92, 40, 14},
};
const AfxDialogTemplate kViewRotation = {1082, "回転", kPanel, 0, 0, 130, 112, kPanelFont, 9, kViewRotationControls};
const AfxResourceRegistration s_viewRotation("KORVEN", kViewRotation);

// BS_OWNERDRAW makes the parent paint the three 48 by 48 buttons in answer to WM_DRAWITEM; without
// that handler they stay blank. There is no button with id 1, so the choice has to be taken from
// the clicks on 4201 to 4203 themselves.
const AfxDialogControl kSkinTrajectoryControls[] = {
    {4201, "BUTTON", "", kControl | WS_TABSTOP | BS_OWNERDRAW, 8, 8, 48, 48},
    {4202, "BUTTON", "", kControl | WS_TABSTOP | BS_OWNERDRAW, 62, 8, 48, 48},
    {4203, "BUTTON", "", kControl | WS_TABSTOP | BS_OWNERDRAW, 116, 8, 48, 48},
    {2, "BUTTON", "キャンセル", kButton, 124, 64, 40, 14},
};
const AfxDialogTemplate kSkinTrajectory = {1083, "スキニング", kPanel, 0, 0, 172, 84, kPanelFont, 9, kSkinTrajectoryControls};
const AfxResourceRegistration s_skinTrajectory("KORVEN", kSkinTrajectory);

const AfxDialogControl kDraftHeightControls[] = {
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 70, 12},
    {4401, "BUTTON", "角を尖らせる", kRadioFirst, 8, 28, 60, 10},
    {4402, "BUTTON", "角を丸める", kRadio, 70, 28, 60, 10},
    {1, "BUTTON", "OK", kDefault, 18, 46, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 46, 40, 14},
};
const AfxDialogTemplate kDraftHeight = {1093, "抜き勾配押出し", kPanel, 0, 0, 136, 68, kPanelFont, 9, kDraftHeightControls};
const AfxResourceRegistration s_draftHeight("KORVEN", kDraftHeight);

// Clearing WS_VISIBLE creates 4301 hidden, and the Tab key skips it until ShowWindow reveals it.
// Its line, y 62 to 72, stays reserved in the 76-unit page, so showing it moves nothing. 4302
// comes before 4301 in the rows, against the order of their ids. OK and Cancel are absent because
// a page leaves them to the window that holds it.
const AfxDialogControl kDivPlanePageControls[] = {
    {5207, "BUTTON", "XY平面", kRadioFirst, 10, 8, 60, 10},
    {5208, "BUTTON", "YZ平面", kRadio, 10, 20, 60, 10},
    {5209, "BUTTON", "ZX平面", kRadio, 10, 32, 60, 10},
    {5210, "BUTTON", "面", kRadio, 90, 8, 60, 10},
    {5211, "BUTTON", "エッジ", kRadio, 90, 20, 60, 10},
    {5212, "BUTTON", "3点", kRadio, 90, 32, 60, 10},
    {4302, "BUTTON", "", kCheckGroup, 10, 50, 140, 10},
    // Shown by the pages that take it.
    {4301, "BUTTON", "", kCheckGroup & ~WS_VISIBLE, 10, 62, 140, 10},
};
const AfxDialogTemplate kDivPlanePage = {1072, "平面設定", kPage, 0, 0, 170, 76, kPanelFont, 9, kDivPlanePageControls};
const AfxResourceRegistration s_divPlanePage("KORVEN", kDivPlanePage);

// The edit 5021 stands on the line of 4404 and gives the length for that choice alone; the plane,
// surface and two-vertex choices have no field on this page. The eye point page uses the id 5021
// too, for its distance.
const AfxDialogControl kDivLoopModePageControls[] = {
    {4401, "BUTTON", "平面で分割(&P)", kRadioFirst, 10, 8, 100, 10},
    {4402, "BUTTON", "曲面で分割(&S)", kRadio, 10, 20, 100, 10},
    {4403, "BUTTON", "2頂点で分割(&V)", kRadio, 10, 32, 100, 10},
    {4404, "BUTTON", "長さで分割(&L)", kRadio, 10, 44, 100, 10},
    {5021, "EDIT", "", kEdit, 112, 43, 50, 12},
};
const AfxDialogTemplate kDivLoopModePage = {1074, "分割設定", kPage, 0, 0, 170, 70, kPanelFont, 9, kDivLoopModePageControls};
const AfxResourceRegistration s_divLoopModePage("KORVEN", kDivLoopModePage);

// 4401 to 4403 stand for the X, Y and Z axes, 4404 for a free vector. The template does not
// connect them to the edits 5437-5439, so code must keep the numbers and the chosen axis in step,
// also after 4201 reverses the direction.
const AfxDialogControl kThickenDirectionControls[] = {
    {4401, "BUTTON", "X軸", kRadioFirst, 8, 8, 40, 10},
    {4402, "BUTTON", "Y軸", kRadio, 50, 8, 40, 10},
    {4403, "BUTTON", "Z軸", kRadio, 92, 8, 40, 10},
    {4404, "BUTTON", "任意", kRadio, 134, 8, 40, 10},
    {0xFFFF, "STATIC", "X:", kStatic, 8, 26, 20, 8},
    {5437, "EDIT", "", kEdit, 30, 24, 90, 12},
    {0xFFFF, "STATIC", "Y:", kStatic, 8, 42, 20, 8},
    {5438, "EDIT", "", kEdit, 30, 40, 90, 12},
    {0xFFFF, "STATIC", "Z:", kStatic, 8, 58, 20, 8},
    {5439, "EDIT", "", kEdit, 30, 56, 90, 12},
    {4201, "BUTTON", "反転(&R)", kButtonGroup, 128, 40, 46, 14},
    {1, "BUTTON", "OK", kDefault, 44, 78, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 90, 78, 40, 14},
};
const AfxDialogTemplate kThickenDirection = {1127, "方向ベクトル", kPanel, 0, 0, 182, 100, kPanelFont, 9, kThickenDirectionControls};
const AfxResourceRegistration s_thickenDirection("KORVEN", kThickenDirection);

// The radios make four separate groups: 4403-4404 extrude by length or up to a target, 4405-4407
// one side, the other or both, 4408-4412 the direction or the kind of target, 4401-4402 the faces.
// The group with the lowest ids comes last, so a range starting at 4401 must end at 4402. To a
// plane (4411) and to a face (4412) exclude the direction choices by sharing their group, but
// nothing here ties them to 4404; code has to keep the pair consistent.
const AfxDialogControl kThickenProfileControls[] = {
    {4403, "BUTTON", "長さで押し出す", kRadioFirst, 8, 8, 90, 10},
    {4404, "BUTTON", "目標まで押し出す", kRadio, 100, 8, 90, 10},
    {0xFFFF, "STATIC", "厚み1:", kStatic, 8, 26, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 24, 60, 12},
    {0xFFFF, "STATIC", "厚み2:", kStatic, 8, 42, 40, 8},
    {4102, "EDIT", "", kEdit, 50, 40, 60, 12},
    {4301, "BUTTON", "同じ厚み", kCheckGroup, 118, 41, 70, 10},
    {4405, "BUTTON", "片側", kRadioFirst, 8, 60, 55, 10},
    {4406, "BUTTON", "反対側", kRadio, 66, 60, 55, 10},
    {4407, "BUTTON", "両側", kRadio, 124, 60, 55, 10},
    {4408, "BUTTON", "断面の法線", kRadioFirst, 8, 78, 90, 10},
    {4409, "BUTTON", "ベクトル入力", kRadio, 100, 78, 90, 10},
    {4410, "BUTTON", "2点指定", kRadio, 8, 90, 90, 10},
    {4411, "BUTTON", "平面まで", kRadio, 100, 90, 90, 10},
    {4412, "BUTTON", "面まで", kRadio, 8, 102, 90, 10},
    {4401, "BUTTON", "面を作る", kRadioFirst, 8, 120, 90, 10},
    {4402, "BUTTON", "面を補間する", kRadio, 100, 120, 90, 10},
    {1, "BUTTON", "OK", kDefault, 52, 140, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 98, 140, 40, 14},
};
const AfxDialogTemplate kThickenProfile = {1506, "押し出し", kPanel, 0, 0, 196, 162, kPanelFont, 9, kThickenProfileControls};
const AfxResourceRegistration s_thickenProfile("KORVEN", kThickenProfile);

const AfxDialogControl kThickenFaceControls[] = {
    {4401, "BUTTON", "厚みを指定", kRadioFirst, 8, 8, 80, 10},
    {4402, "BUTTON", "目標まで", kRadio, 90, 8, 80, 10},
    {0xFFFF, "STATIC", "厚み:", kStatic, 8, 26, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 24, 70, 12},
    {4403, "BUTTON", "平面まで", kRadioFirst, 8, 44, 80, 10},
    {4404, "BUTTON", "面まで", kRadio, 90, 44, 80, 10},
    {1, "BUTTON", "OK", kDefault, 42, 64, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 88, 64, 40, 14},
};
const AfxDialogTemplate kThickenFace = {1525, "面の厚み付け", kPanel, 0, 0, 176, 86, kPanelFont, 9, kThickenFaceControls};
const AfxResourceRegistration s_thickenFace("KORVEN", kThickenFace);

// The axis ids come in two runs, 5069-5071 and 5217-5218, so the choice cannot be computed from
// the first id: 5069 + 3 is 5072, not 5217. The angle 5128 pairs with the divisions 5222, the
// reverse angle 5806 with 5805; in the second pair the angle has the higher id.
const AfxDialogControl kRevolveProfileControls[] = {
    {5069, "BUTTON", "X軸", kRadioFirst, 8, 8, 44, 10},
    {5070, "BUTTON", "Y軸", kRadio, 54, 8, 44, 10},
    {5071, "BUTTON", "Z軸", kRadio, 100, 8, 44, 10},
    {5217, "BUTTON", "補助線", kRadio, 8, 20, 44, 10},
    {5218, "BUTTON", "2点", kRadio, 54, 20, 44, 10},
    {5220, "BUTTON", "選択(&S)", kCheckGroup, 100, 20, 50, 10},
    {0xFFFF, "STATIC", "回転角:", kStatic, 8, 38, 44, 8},
    {5128, "EDIT", "", kEdit, 54, 36, 44, 12},
    {0xFFFF, "STATIC", "分割数:", kStatic, 104, 38, 34, 8},
    {5222, "EDIT", "", kEdit, 140, 36, 30, 12},
    {0xFFFF, "STATIC", "逆回転角:", kStatic, 8, 54, 44, 8},
    {5806, "EDIT", "", kEdit, 54, 52, 44, 12},
    {0xFFFF, "STATIC", "分割数:", kStatic, 104, 54, 34, 8},
    {5805, "EDIT", "", kEdit, 140, 52, 30, 12},
    {5225, "BUTTON", "分割面を残す", kRadioFirst, 8, 72, 80, 10},
    {5226, "BUTTON", "滑らかにする", kRadio, 90, 72, 80, 10},
    {1, "BUTTON", "OK", kDefault, 46, 90, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 92, 90, 40, 14},
};
const AfxDialogTemplate kRevolveProfile = {1354, "回転", kPanel, 0, 0, 178, 112, kPanelFont, 9, kRevolveProfileControls};
const AfxResourceRegistration s_revolveProfile("KORVEN", kRevolveProfile);

// Both ends offer free, tangent and curvature in the same order, so an end choice is the start
// choice plus 3: tangent is 4402 at the start and 4405 at the end. The second group must open with
// its own first-radio style, or a click at one end would clear the other.
const AfxDialogControl kSkinningEndsControls[] = {
    {0xFFFF, "STATIC", "始端:", kStatic, 8, 8, 40, 8},
    {4401, "BUTTON", "自由", kRadioFirst, 8, 20, 50, 10},
    {4402, "BUTTON", "接線", kRadio, 60, 20, 50, 10},
    {4403, "BUTTON", "曲率", kRadio, 112, 20, 50, 10},
    {0xFFFF, "STATIC", "終端:", kStatic, 8, 38, 40, 8},
    {4404, "BUTTON", "自由", kRadioFirst, 8, 50, 50, 10},
    {4405, "BUTTON", "接線", kRadio, 60, 50, 50, 10},
    {4406, "BUTTON", "曲率", kRadio, 112, 50, 50, 10},
    {1, "BUTTON", "OK", kDefault, 40, 70, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 86, 70, 40, 14},
};
const AfxDialogTemplate kSkinningEnds = {1005, "スキニングの端", kPanel, 0, 0, 168, 92, kPanelFont, 9, kSkinningEndsControls};
const AfxResourceRegistration s_skinningEnds("KORVEN", kSkinningEnds);

// Here 5207, 5208 and 5209 mean the YZ, ZX and XY planes, whereas the plane panels 1024, 1072 and
// 1371 use the same ids for XY, YZ and ZX. Code that maps these ids to a plane cannot be shared
// without a translation: 5207 is XY there and YZ here. 4401 and 4402 are a second group, cutting
// the whole model or chosen elements.
const AfxDialogControl kViewSectionControls[] = {
    {5207, "BUTTON", "YZ平面", kRadioFirst, 10, 8, 50, 10},
    {5208, "BUTTON", "ZX平面", kRadio, 10, 20, 50, 10},
    {5209, "BUTTON", "XY平面", kRadio, 10, 32, 50, 10},
    {5210, "BUTTON", "面", kRadio, 70, 8, 50, 10},
    {5211, "BUTTON", "エッジ", kRadio, 70, 20, 50, 10},
    {5212, "BUTTON", "3点", kRadio, 70, 32, 50, 10},
    {5219, "BUTTON", "反転(&R)", kCheckGroup, 10, 48, 50, 10},
    {5220, "BUTTON", "選択(&S)", kCheck, 70, 48, 50, 10},
    {4401, "BUTTON", "全体", kRadioFirst, 10, 62, 50, 10},
    {4402, "BUTTON", "要素選択", kRadio, 70, 62, 50, 10},
    {1, "BUTTON", "OK", kDefault, 18, 80, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 80, 40, 14},
};
const AfxDialogTemplate kViewSection = {1541, "断面", kPanel, 0, 0, 130, 100, kPanelFont, 9, kViewSectionControls};
const AfxResourceRegistration s_viewSection("KORVEN", kViewSection);

const AfxDialogControl kCatalogPlacementControls[] = {
    {0xFFFF, "STATIC", "大きさ:", kStatic, 8, 10, 40, 8},
    {4104, "EDIT", "", kEdit, 50, 8, 70, 12},
    {0xFFFF, "STATIC", "回転角度:", kStatic, 8, 26, 40, 8},
    {4105, "EDIT", "", kEdit, 50, 24, 70, 12},
    {1, "BUTTON", "OK", kDefault, 18, 44, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 44, 40, 14},
};
const AfxDialogTemplate kCatalogPlacement = {1569, "配置", kPanel, 0, 0, 130, 66, kPanelFont, 9,
                                             kCatalogPlacementControls};
const AfxResourceRegistration s_catalogPlacement("KORVEN", kCatalogPlacement);

// The upper part repeats the reference plane panel 1024 with the same ids and positions, so the
// same plane-picking code fits both. Added are the glue check 4301 and the group 4401-4402, which
// sends the result to the current body or to the original group.
const AfxDialogControl kGlueMirrorControls[] = {
    {5207, "BUTTON", "XY平面", kRadioFirst, 10, 8, 50, 10},
    {5208, "BUTTON", "YZ平面", kRadio, 10, 20, 50, 10},
    {5209, "BUTTON", "ZX平面", kRadio, 10, 32, 50, 10},
    {5210, "BUTTON", "面", kRadio, 70, 8, 50, 10},
    {5211, "BUTTON", "稜線", kRadio, 70, 20, 50, 10},
    {5212, "BUTTON", "3点", kRadio, 70, 32, 50, 10},
    {5219, "BUTTON", "反転(&R)", kCheckGroup, 10, 48, 50, 10},
    {5220, "BUTTON", "選択(&S)", kCheck, 70, 48, 50, 10},
    {4301, "BUTTON", "接着", kCheck, 10, 62, 50, 10},
    {4401, "BUTTON", "現在のボディ", kRadioFirst, 10, 76, 56, 10},
    {4402, "BUTTON", "元のグループ", kRadio, 70, 76, 56, 10},
    {1, "BUTTON", "OK", kDefault, 18, 92, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 92, 40, 14},
};
const AfxDialogTemplate kGlueMirror = {1371, "ミラー接着", kPanel, 0, 0, 130, 112, kPanelFont, 9, kGlueMirrorControls};
const AfxResourceRegistration s_glueMirror("KORVEN", kGlueMirror);

// This panel shares its axis, angle and division ids with 1354 but has no reverse angle pair: code
// written for 1354 finds neither 5806 nor 5805 here. 5225 and 5226 are labelled only as methods 1
// and 2.
const AfxDialogControl kRevolveParamsControls[] = {
    {5069, "BUTTON", "X軸", kRadioFirst, 10, 8, 40, 10},
    {5070, "BUTTON", "Y軸", kRadio, 10, 20, 40, 10},
    {5071, "BUTTON", "Z軸", kRadio, 10, 32, 40, 10},
    {5217, "BUTTON", "補助線", kRadio, 60, 8, 50, 10},
    {5218, "BUTTON", "2点", kRadio, 60, 20, 50, 10},
    {5220, "BUTTON", "選択(&S)", kCheckGroup, 60, 32, 50, 10},
    {0xFFFF, "STATIC", "回転角度:", kStatic, 10, 50, 44, 8},
    {5128, "EDIT", "", kEdit, 56, 48, 60, 12},
    {0xFFFF, "STATIC", "分割数:", kStatic, 10, 66, 44, 8},
    {5222, "EDIT", "", kEdit, 56, 64, 60, 12},
    {5225, "BUTTON", "方式1", kRadioFirst, 10, 80, 50, 10},
    {5226, "BUTTON", "方式2", kRadio, 70, 80, 50, 10},
    {1, "BUTTON", "OK", kDefault, 28, 94, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 74, 94, 40, 14},
};
const AfxDialogTemplate kRevolveParams = {1026, "回転", kPanel, 0, 0, 150, 112, kPanelFont, 9, kRevolveParamsControls};
const AfxResourceRegistration s_revolveParams("KORVEN", kRevolveParams);

// The edit fills the panel's width from the top edge, and OK is centred below it: 75 + 50 leaves
// 75 of 200. There is no Cancel button, yet Escape still sends IDCANCEL, so the dialog has to
// accept both ids as closing.
const AfxDialogControl kResultTextControls[] = {
    {4101, "EDIT", "", kResultEdit, 0, 0, 200, 96},
    {1, "BUTTON", "OK", kDefault, 75, 102, 50, 14},
};
const AfxDialogTemplate kResultText = {1029, "結果", kPanel, 0, 0, 200, 120, kPanelFont, 9, kResultTextControls};
const AfxResourceRegistration s_resultText("KORVEN", kResultText);

// A dialog template cannot describe list columns, so code must insert them before rows can show in
// report view.
const AfxDialogControl kCutVolumeControls[] = {
    {4601, "SysListView32", "", kReport, 8, 8, 154, 44},
    {1, "BUTTON", "OK", kDefault, 60, 58, 50, 14},
};
const AfxDialogTemplate kCutVolume = {1534, "切数", kPanel, 0, 0, 170, 80, kPanelFont, 9, kCutVolumeControls};
const AfxResourceRegistration s_cutVolume("KORVEN", kCutVolume);

// The height of 80 of each drop-down combo includes its opened list; closed, it is only one line
// high. That is why rows 16 units apart work although 4501 nominally reaches from 8 to 88, across
// the four combos below. A smaller height would shorten the list, not the field. The two user
// labels, 4001 and 4002, have ids of their own so that code can rename them.
const AfxDialogControl kStoneAttributeControls[] = {
    {0xFFFF, "STATIC", "名称:", kStatic, 8, 10, 44, 8},
    {4501, "COMBOBOX", "", kCombo, 54, 8, 110, 80},
    {0xFFFF, "STATIC", "材質:", kStatic, 8, 26, 44, 8},
    {4502, "COMBOBOX", "", kCombo, 54, 24, 110, 80},
    {0xFFFF, "STATIC", "仕上げ:", kStatic, 8, 42, 44, 8},
    {4503, "COMBOBOX", "", kCombo, 54, 40, 110, 80},
    {4001, "STATIC", "ユーザー1:", kStatic, 8, 58, 44, 8},
    {4504, "COMBOBOX", "", kCombo, 54, 56, 110, 80},
    {4002, "STATIC", "ユーザー2:", kStatic, 8, 74, 44, 8},
    {4505, "COMBOBOX", "", kCombo, 54, 72, 110, 80},
    {0xFFFF, "STATIC", "番号:", kStatic, 8, 90, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 88, 50, 12},
    {0xFFFF, "STATIC", "レイヤー:", kStatic, 8, 106, 44, 8},
    {4201, "BUTTON", "", kButton, 54, 104, 30, 14},
    {4202, "BUTTON", "参照(&P)", kButton, 114, 104, 50, 14},
    {1, "BUTTON", "OK", kDefault, 38, 124, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 124, 40, 14},
};
const AfxDialogTemplate kStoneAttribute = {1518, "石材属性", kPanel, 0, 0, 172, 144, kPanelFont, 9, kStoneAttributeControls};
const AfxResourceRegistration s_stoneAttribute("KORVEN", kStoneAttribute);

// LVS_OWNERDRAWFIXED leaves the drawing of each row to the parent through WM_DRAWITEM, with one
// height for all rows; Windows honours it only in report view. The frame 5090 spans 4 to 216 by 2
// to 122 and encloses the list and both edit buttons, while OK and Cancel stand below it. In the
// design history, 5090 is a push button instead.
const AfxDialogControl kSelectLayerControls[] = {
    {5090, "BUTTON", "レイヤー", kGroupBox, 4, 2, 212, 120},
    {4601, "SysListView32", "", kLayerList | LVS_OWNERDRAWFIXED, 8, 12, 204, 88},
    {5363, "BUTTON", "追加", kButton, 8, 104, 40, 14},
    {5543, "BUTTON", "修正", kButton, 52, 104, 40, 14},
    {1, "BUTTON", "OK", kDefault, 120, 128, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 166, 128, 40, 14},
};
const AfxDialogTemplate kSelectLayer = {1132, "レイヤーの選択", kPanel, 0, 0, 220, 150, kPanelFont, 9, kSelectLayerControls};
const AfxResourceRegistration s_selectLayer("KORVEN", kSelectLayer);

// The lower part (4402-4404, 4302, 4001) lies below the 191-pixel height the panel keeps while 4303 is off.
const AfxDialogControl kSaveImageOptionsControls[] = {
    {4405, "BUTTON", "画面と同じサイズ", kRadioFirst, 8, 8, 110, 10},
    {4406, "BUTTON", "画面の2倍のサイズ", kRadio, 8, 20, 110, 10},
    {4401, "BUTTON", "取り込み方式 1", kRadioFirst, 8, 38, 110, 10},
    {4402, "BUTTON", "取り込み方式 2", kRadio, 8, 84, 80, 10},
    {4403, "BUTTON", "取り込み方式 3", kRadio, 8, 96, 80, 10},
    {4404, "BUTTON", "取り込み方式 4", kRadio, 8, 108, 80, 10},
    {4301, "BUTTON", "取り込みオプション 1", kCheckGroup, 8, 50, 110, 10},
    {4303, "BUTTON", "詳細設定(&Z)", kCheck, 8, 62, 110, 10},
    {4302, "BUTTON", "取り込みオプション 2", kCheck, 8, 122, 80, 10},
    {4001, "STATIC", "", kControl | SS_ETCHEDFRAME, 96, 84, 80, 48},
    {1, "BUTTON", "OK", kDefault, 130, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 130, 26, 46, 14},
};
// The rows above are not in screen order: 4402-4404 (y 84 to 118) directly follow 4401 (y 38), and
// only then comes 4301 (y 50). This keeps the four capture methods consecutive, so they stay one
// radio group; a row opening a new group among them would split it, and 4401 could remain checked
// beside another. The height of 140 units covers the lower part too, so code has to shrink the
// panel when the details are closed.
const AfxDialogTemplate kSaveImageOptions = {1610, "画像保存オプション", kPanel, 0, 0, 184, 140, kPanelFont, 9,
                                             kSaveImageOptionsControls};
const AfxResourceRegistration s_saveImageOptions("KORVEN", kSaveImageOptions);

}  // namespace
