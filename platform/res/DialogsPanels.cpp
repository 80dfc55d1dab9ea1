// Dialog templates: the shared value and result panels, the stone attributes, the layer selection and the panels
// of the curve and dimension commands.
#include "DialogStyles.h"

namespace {

// The labels sit 2 units lower than their edits, which centres the 8-high text on the 12-high
// field. Labels and edits are numbered in step, 5057 with 4101 up to 5059 with 4103. These ids
// return in other panels, which works because a control id has to be unique only within its own
// dialog.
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
// The buttons end at 82 + 14 = 96, so the height of 106 leaves a margin of 10; a further row means
// moving the buttons and raising this height by the same amount.
const AfxDialogTemplate kHelix = {1013, "つる巻き線", kPanel, 0, 0, 130, 106, kPanelFont, 9, kHelixControls};
// Stands below its template so that kHelix is complete when this constructor runs.
const AfxResourceRegistration s_helix("KORVEN", kHelix);

// The value, angle and radius panels share their control ids, positions and size and differ in
// template id, title and label. Code that reads 4101 therefore suits each of the three, and a
// changed id here has to change in the other two.
const AfxDialogControl kInputValueControls[] = {
    {5057, "STATIC", "値:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 70, 12},
    {1, "BUTTON", "OK", kDefault, 18, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 36, 40, 14},
};
const AfxDialogTemplate kInputValue = {1047, "数値入力", kPanel, 0, 0, 130, 60, kPanelFont, 9, kInputValueControls};
const AfxResourceRegistration s_inputValue("KORVEN", kInputValue);

// Same layout as the value panel; the unit of the number is not stated in the label.
const AfxDialogControl kInputAngleControls[] = {
    {5057, "STATIC", "角度:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 70, 12},
    {1, "BUTTON", "OK", kDefault, 18, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 36, 40, 14},
};
const AfxDialogTemplate kInputAngle = {1050, "角度入力", kPanel, 0, 0, 130, 60, kPanelFont, 9, kInputAngleControls};
const AfxResourceRegistration s_inputAngle("KORVEN", kInputAngle);

// Same layout as the value panel, with 5057 naming the radius.
const AfxDialogControl kInputRadiusControls[] = {
    {5057, "STATIC", "半径:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 70, 12},
    {1, "BUTTON", "OK", kDefault, 18, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 36, 40, 14},
};
const AfxDialogTemplate kInputRadius = {1049, "半径入力", kPanel, 0, 0, 130, 60, kPanelFont, 9, kInputRadiusControls};
const AfxResourceRegistration s_inputRadius("KORVEN", kInputRadius);

// One distance followed by the three components of a direction, so 4101 is the distance and 4102
// to 4104 are X, Y and Z. Component i, counted from 0, is 4102 + i.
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

// The text field is 8001, not the 4101 of the number panels, so code written for those does not
// find it here. It is also wider, 150 units, to hold a line of text.
const AfxDialogControl kDimensionNoteControls[] = {
    {5057, "STATIC", "文字列:", kStatic, 8, 10, 40, 8},
    {8001, "EDIT", "", kEdit, 50, 8, 150, 12},
    {1, "BUTTON", "OK", kDefault, 58, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 104, 36, 40, 14},
};
const AfxDialogTemplate kDimensionNote = {1134, "引出線", kPanel, 0, 0, 210, 60, kPanelFont, 9,
                                          kDimensionNoteControls};
const AfxResourceRegistration s_dimensionNote("KORVEN", kDimensionNote);

// The ids do not follow the places on the panel: 8004 and 8005 are the check boxes in the last
// row, below 8011. Address these controls by id and do not infer one from its neighbour. Two
// columns of fields start at x 60 and 150.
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
// The end-arrow check box reaches x = 155 + 45 = 200, the full width given here, so a longer
// caption needs a wider panel.
const AfxDialogTemplate kDimensionEdit = {1135, "寸法の編集", kPanel, 0, 0, 200, 124, kPanelFont, 9,
                                          kDimensionEditControls};
const AfxResourceRegistration s_dimensionEdit("KORVEN", kDimensionEdit);

// Uses the label and edit ids of the value panel with a wider field, 50 to 160 of 170, for a name.
const AfxDialogControl kRenameControls[] = {
    {5057, "STATIC", "名前:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 110, 12},
    {1, "BUTTON", "OK", kDefault, 38, 36, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 36, 40, 14},
};
const AfxDialogTemplate kRename = {1512, "名前の変更", kPanel, 0, 0, 170, 60, kPanelFont, 9, kRenameControls};
const AfxResourceRegistration s_rename("KORVEN", kRename);

// The label stands above the edit and has nearly its width, so it has room for a longer text. The
// ids are 5144 and 5145, so code for the rename panel cannot serve this one unchanged.
const AfxDialogControl kHistoryNodeControls[] = {
    {5144, "STATIC", "名前:", kStatic, 8, 10, 150, 8},
    {5145, "EDIT", "", kEdit, 8, 22, 154, 12},
    {1, "BUTTON", "OK", kDefault, 38, 40, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 40, 40, 14},
};
const AfxDialogTemplate kHistoryNode = {1018, "履歴名", kPanel, 0, 0, 170, 60, kPanelFont, 9, kHistoryNodeControls};
const AfxResourceRegistration s_historyNode("KORVEN", kHistoryNode);

// The axis labels carry the shared id 0xFFFF and are fixed text as far as ids go. The edits run in
// the order X, Y, Z, so component i is 5437 + i.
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

// The six choices form one run of radio buttons, numbered down the left column and then down the
// right: 5209 is the ZX plane at the lower left and 5210 the X axis at the upper right. The check
// box 5219 follows with a group style of its own, which closes the run.
const AfxDialogControl kFrameSelectControls[] = {
    {5207, "BUTTON", "XY平面", kRadioFirst, 10, 8, 50, 10},
    {5208, "BUTTON", "YZ平面", kRadio, 10, 20, 50, 10},
    {5209, "BUTTON", "ZX平面", kRadio, 10, 32, 50, 10},
    {5210, "BUTTON", "X軸", kRadio, 70, 8, 50, 10},
    {5211, "BUTTON", "Y軸", kRadio, 70, 20, 50, 10},
    {5212, "BUTTON", "Z軸", kRadio, 70, 32, 50, 10},
    {5219, "BUTTON", "反転(&R)", kCheckGroup, 10, 48, 50, 10},
    {5220, "BUTTON", "選択(&S)", kCheck, 70, 48, 50, 10},
    {1, "BUTTON", "OK", kDefault, 18, 64, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 64, 40, 14},
};
const AfxDialogTemplate kFrameSelect = {1024, "基準面の選択", kPanel, 0, 0, 130, 84, kPanelFont, 9, kFrameSelectControls};
const AfxResourceRegistration s_frameSelect("KORVEN", kFrameSelect);

// Two independent parts, each headed by a check box: 4301 over the horizontal and vertical values
// 4101 and 4102, and 4302 over the zoom value 4103. The labels are indented to x 16 to show which
// box they belong to.
const AfxDialogControl kViewRotationControls[] = {
    {4301, "BUTTON", "回転(&R)", kCheckGroup, 8, 8, 110, 10},
    {0xFFFF, "STATIC", "水平:", kStatic, 16, 24, 40, 8},
    {4101, "EDIT", "", kEdit, 60, 22, 60, 12},
    {0xFFFF, "STATIC", "垂直:", kStatic, 16, 40, 40, 8},
    {4102, "EDIT", "", kEdit, 60, 38, 60, 12},
    {4302, "BUTTON", "ズーム(&Z)", kCheckGroup, 8, 56, 110, 10},
    {0xFFFF, "STATIC", "値:", kStatic, 16, 72, 40, 8},
    {4103, "EDIT", "", kEdit, 60, 70, 60, 12},
    {1, "BUTTON", "OK", kDefault, 18, 92, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 92, 40, 14},
};
const AfxDialogTemplate kViewRotation = {1082, "回転", kPanel, 0, 0, 130, 112, kPanelFont, 9, kViewRotationControls};
const AfxResourceRegistration s_viewRotation("KORVEN", kViewRotation);

// Ids 5207 to 5212 have the places they have in the reference-plane panel but other meanings: the
// X axis is 5207 here and 5210 there. Code that turns an id into a choice must know which of the
// panels it serves. 4401 starts a second run of radio buttons, so the choice between whole and
// selected elements leaves the choice of plane alone.
const AfxDialogControl kViewSectionControls[] = {
    {5207, "BUTTON", "X軸", kRadioFirst, 10, 8, 50, 10},
    {5208, "BUTTON", "Y軸", kRadio, 10, 20, 50, 10},
    {5209, "BUTTON", "Z軸", kRadio, 10, 32, 50, 10},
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

// The first eight controls match the reference-plane panel in id, text and place, so the same
// reading of 5207 to 5220 fits both. Below them 4401 opens a separate run for copy or move, which
// is chosen independently of the mirror plane.
const AfxDialogControl kGlueMirrorControls[] = {
    {5207, "BUTTON", "XY平面", kRadioFirst, 10, 8, 50, 10},
    {5208, "BUTTON", "YZ平面", kRadio, 10, 20, 50, 10},
    {5209, "BUTTON", "ZX平面", kRadio, 10, 32, 50, 10},
    {5210, "BUTTON", "X軸", kRadio, 70, 8, 50, 10},
    {5211, "BUTTON", "Y軸", kRadio, 70, 20, 50, 10},
    {5212, "BUTTON", "Z軸", kRadio, 70, 32, 50, 10},
    {5219, "BUTTON", "反転(&R)", kCheckGroup, 10, 48, 50, 10},
    {5220, "BUTTON", "選択(&S)", kCheck, 70, 48, 50, 10},
    {4301, "BUTTON", "接着", kCheck, 10, 62, 50, 10},
    {4401, "BUTTON", "コピー", kRadioFirst, 10, 76, 50, 10},
    {4402, "BUTTON", "移動", kRadio, 70, 76, 50, 10},
    {1, "BUTTON", "OK", kDefault, 18, 92, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 92, 40, 14},
};
const AfxDialogTemplate kGlueMirror = {1371, "ミラー接着", kPanel, 0, 0, 130, 112, kPanelFont, 9, kGlueMirrorControls};
const AfxResourceRegistration s_glueMirror("KORVEN", kGlueMirror);

// The five axis choices are one run although their ids jump from 5071 to 5217, so an index cannot
// be had by subtracting the first id. The check box 5220 has the group style here because it comes
// straight after the radio buttons; in the reference-plane panel 5219 comes first and has it. 5225
// then opens the second run.
const AfxDialogControl kRevolveParamsControls[] = {
    {5069, "BUTTON", "X軸", kRadioFirst, 10, 8, 40, 10},
    {5070, "BUTTON", "Y軸", kRadio, 10, 20, 40, 10},
    {5071, "BUTTON", "Z軸", kRadio, 10, 32, 40, 10},
    {5217, "BUTTON", "任意軸", kRadio, 60, 8, 50, 10},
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

// The text field touches the left, top and right edges, 200 units wide in a panel of 200. The
// panel reports a result and offers no Cancel button; OK is centred, 75 + 25 = 100.
const AfxDialogControl kResultTextControls[] = {
    {4101, "EDIT", "", kResultEdit, 0, 0, 200, 96},
    {1, "BUTTON", "OK", kDefault, 75, 102, 50, 14},
};
const AfxDialogTemplate kResultText = {1029, "結果", kPanel, 0, 0, 200, 120, kPanelFont, 9, kResultTextControls};
const AfxResourceRegistration s_resultText("KORVEN", kResultText);

// The list has no columns or rows in the template, so they have to be added at run time. OK is
// centred at 60 + 25 = 85, half of the width of 170.
const AfxDialogControl kCutVolumeControls[] = {
    {4601, "SysListView32", "", kReport, 8, 8, 154, 44},
    {1, "BUTTON", "OK", kDefault, 60, 58, 50, 14},
};
const AfxDialogTemplate kCutVolume = {1534, "切数", kPanel, 0, 0, 170, 80, kPanelFont, 9, kCutVolumeControls};
const AfxResourceRegistration s_cutVolume("KORVEN", kCutVolume);

// The combo boxes are 16 apart yet 80 high because that height includes the dropped list; closed,
// they do not cover the rows below. The labels 4001 and 4002 of the two user fields have ids of
// their own, unlike the other labels, so their text can be replaced. Button 4201, beside the layer
// label, has no caption here.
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

// The frame spans y 2 to 122 and holds the list and the buttons that add and change a layer; OK
// and Cancel lie outside it at 128. The list uses the plain layer style, without the owner drawing
// that the layer pane beside a drawing adds to it.
const AfxDialogControl kSelectLayerControls[] = {
    {5090, "BUTTON", "レイヤー", kGroupBox, 4, 2, 212, 120},
    {4601, "SysListView32", "", kLayerList, 8, 12, 204, 88},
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
// The height of 140 is that of the opened panel: 4302 and the etched frame both end at y 132. 4402
// to 4404 are listed straight after 4401, although 4301 and 4303 stand between them on the panel,
// so that the four capture methods stay one run of radio buttons. Sorting the entries by position
// would split it.
const AfxDialogTemplate kSaveImageOptions = {1610, "画像保存オプション", kPanel, 0, 0, 184, 140, kPanelFont, 9,
                                             kSaveImageOptionsControls};
const AfxResourceRegistration s_saveImageOptions("KORVEN", kSaveImageOptions);

}  // namespace
