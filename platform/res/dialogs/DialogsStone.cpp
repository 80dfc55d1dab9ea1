// Dialog templates: the stone numbering panels, the project information, the estimate hand-over, the
// paving stones, the joints, the guide deletion, the export options, the stone-form sheet and the attribute
// item lists.
#include "DialogStyles.h"
#include "TreeCtrl.h"

namespace {

const AfxDialogControl kDxfExportControls[] = {
    {5376, "BUTTON", "シェルの種類で出力", kRadioFirst, 8, 8, 120, 10},
    {5377, "BUTTON", "要素を選んで出力", kRadio, 8, 20, 120, 10},
    {5378, "BUTTON", "面", kCheckGroup, 20, 32, 50, 10},
    {5380, "BUTTON", "曲線", kCheck, 74, 32, 50, 10},
    {0xFFFF, "BUTTON", "面", kGroupBox, 6, 46, 150, 44},
    {5396, "BUTTON", "分割する", kRadioFirst, 12, 56, 60, 10},
    {5398, "BUTTON", "分割しない", kRadio, 76, 56, 60, 10},
    {0xFFFF, "STATIC", "分割数:", kStatic, 12, 72, 40, 8},
    {5382, "EDIT", "", kEdit, 56, 70, 40, 12},
    {0xFFFF, "BUTTON", "曲線", kGroupBox, 6, 94, 150, 76},
    {5394, "BUTTON", "分割する", kRadioFirst, 12, 104, 60, 10},
    {5389, "BUTTON", "分割しない", kRadio, 76, 104, 60, 10},
    {5388, "BUTTON", "分割数で", kRadioFirst, 12, 118, 60, 10},
    {5387, "BUTTON", "長さで", kRadio, 76, 118, 60, 10},
    {0xFFFF, "STATIC", "分割数:", kStatic, 12, 134, 40, 8},
    {5386, "EDIT", "", kEdit, 56, 132, 40, 12},
    {0xFFFF, "STATIC", "長さ:", kStatic, 12, 152, 40, 8},
    {5384, "EDIT", "", kEdit, 56, 150, 40, 12},
    {1, "BUTTON", "OK", kDefault, 56, 176, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 108, 176, 46, 14},
};
const AfxDialogTemplate kDxfExport = {1066, "DXF 出力", kPanel, 0, 0, 162, 196, kPanelFont, 9, kDxfExportControls};
const AfxResourceRegistration s_dxfExport("KORVEN", kDxfExport);

const AfxDialogControl kStlOptionsControls[] = {
    {5402, "BUTTON", "テキスト", kRadioFirst, 8, 8, 60, 10},
    {5404, "BUTTON", "バイナリ", kRadio, 72, 8, 60, 10},
    {5559, "BUTTON", "許容誤差で分割", kRadioFirst, 8, 26, 90, 10},
    {5560, "BUTTON", "分割数で分割", kRadio, 8, 40, 90, 10},
    {0xFFFF, "STATIC", "許容誤差:", kStatic, 8, 58, 44, 8},
    {5558, "EDIT", "", kEdit, 56, 56, 50, 12},
    {0xFFFF, "STATIC", "分割数:", kStatic, 8, 74, 44, 8},
    {5400, "EDIT", "", kEdit, 56, 72, 30, 12},
    {1, "BUTTON", "OK", kDefault, 26, 94, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 78, 94, 46, 14},
};
const AfxDialogTemplate kStlOptions = {1067, "STL 出力", kPanel, 0, 0, 132, 114, kPanelFont, 9, kStlOptionsControls};
const AfxResourceRegistration s_stlOptions("KORVEN", kStlOptions);

const AfxDialogControl kSelectFolderPathControls[] = {
    {0xFFFF, "STATIC", "出力先:", kStatic, 8, 10, 40, 8},
    {5360, "EDIT", "", kEdit, 50, 8, 150, 12},
    {5309, "BUTTON", "参照...", kButton, 204, 7, 40, 14},
    {0xFFFF, "STATIC", "間隔:", kStatic, 8, 28, 40, 8},
    {5361, "EDIT", "", kEdit, 50, 26, 60, 12},
    {0xFFFF, "STATIC", "許容誤差:", kStatic, 8, 46, 40, 8},
    {5362, "EDIT", "", kEdit, 50, 44, 60, 12},
    {1, "BUTTON", "OK", kDefault, 146, 64, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 198, 64, 46, 14},
};
const AfxDialogTemplate kSelectFolderPath = {1071, "SCS 出力", kPanel, 0, 0, 252, 84, kPanelFont, 9,
                                             kSelectFolderPathControls};
const AfxResourceRegistration s_selectFolderPath("KORVEN", kSelectFolderPath);

const AfxDialogControl kGuideSeamDeleteControls[] = {
    {5551, "BUTTON", "指示した補助線を削除", kRadioFirst, 8, 8, 130, 10},
    {5552, "BUTTON", "指示した補助線以外を削除", kRadio, 8, 20, 130, 10},
    {5553, "BUTTON", "平面の補助線をすべて削除", kRadio, 8, 32, 130, 10},
    {5554, "BUTTON", "空間の補助線をすべて削除", kRadio, 8, 44, 130, 10},
    {5555, "BUTTON", "すべての補助線を削除", kRadio, 8, 56, 130, 10},
    {5556, "BUTTON", "カレントグループのみ", kCheckGroup, 8, 72, 130, 10},
    {1, "BUTTON", "OK", kDefault, 40, 90, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 92, 90, 46, 14},
};
const AfxDialogTemplate kGuideSeamDelete = {1111, "補助線の削除", kPanel, 0, 0, 146, 110, kPanelFont, 9, kGuideSeamDeleteControls};
const AfxResourceRegistration s_guideSeamDelete("KORVEN", kGuideSeamDelete);

const AfxDialogControl kGuidePointDeleteControls[] = {
    {5551, "BUTTON", "指示した補助点を削除", kRadioFirst, 8, 8, 130, 10},
    {5552, "BUTTON", "指示した補助点以外を削除", kRadio, 8, 20, 130, 10},
    {5553, "BUTTON", "平面の補助点をすべて削除", kRadio, 8, 32, 130, 10},
    {5554, "BUTTON", "空間の補助点をすべて削除", kRadio, 8, 44, 130, 10},
    {5555, "BUTTON", "すべての補助点を削除", kRadio, 8, 56, 130, 10},
    {5557, "BUTTON", "カレントグループのみ", kCheckGroup, 8, 72, 130, 10},
    {1, "BUTTON", "OK", kDefault, 40, 90, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 92, 90, 46, 14},
};
const AfxDialogTemplate kGuidePointDelete = {1112, "補助点の削除", kPanel, 0, 0, 146, 110, kPanelFont, 9, kGuidePointDeleteControls};
const AfxResourceRegistration s_guidePointDelete("KORVEN", kGuidePointDelete);

const AfxDialogControl kStoneNumberStartControls[] = {
    {0xFFFF, "STATIC", "名称:", kStatic, 8, 10, 44, 8},
    {4501, "COMBOBOX", "", kCombo, 54, 8, 110, 80},
    {0xFFFF, "STATIC", "材質:", kStatic, 8, 26, 44, 8},
    {4502, "COMBOBOX", "", kCombo, 54, 24, 110, 80},
    {4001, "STATIC", "ユーザー1:", kStatic, 8, 42, 44, 8},
    {4503, "COMBOBOX", "", kCombo, 54, 40, 110, 80},
    {4002, "STATIC", "ユーザー2:", kStatic, 8, 58, 44, 8},
    {4504, "COMBOBOX", "", kCombo, 54, 56, 110, 80},
    {4003, "STATIC", "レイヤー:", kStatic, 8, 74, 44, 8},
    {4201, "BUTTON", "", kButton, 54, 72, 30, 14},
    {4202, "BUTTON", "参照(&P)", kButton, 114, 72, 50, 14},
    {1, "BUTTON", "OK", kDefault, 38, 92, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 92, 40, 14},
};
const AfxDialogTemplate kStoneNumberStart = {1517, "グループ属性", kPanel, 0, 0, 172, 112, kPanelFont, 9,
                                             kStoneNumberStartControls};
const AfxResourceRegistration s_stoneNumberStart("KORVEN", kStoneNumberStart);

const AfxDialogControl kPavingStoneControls[] = {
    {0xFFFF, "BUTTON", "割り付け", kGroupBox, 6, 4, 90, 38},
    {4401, "BUTTON", "芋目地", kRadioFirst, 12, 14, 76, 10},
    {4402, "BUTTON", "破れ目地", kRadio, 12, 26, 76, 10},
    {0xFFFF, "BUTTON", "まとめ", kGroupBox, 100, 4, 90, 38},
    {4403, "BUTTON", "1 つのグループ", kRadioFirst, 106, 14, 76, 10},
    {4404, "BUTTON", "石ごとのグループ", kRadio, 106, 26, 76, 10},
    {0xFFFF, "BUTTON", "基準", kGroupBox, 6, 46, 90, 38},
    {4405, "BUTTON", "基点から", kRadioFirst, 12, 56, 76, 10},
    {4406, "BUTTON", "中央から", kRadio, 12, 68, 76, 10},
    {0xFFFF, "BUTTON", "目地", kGroupBox, 100, 46, 90, 38},
    {4407, "BUTTON", "目地なし", kRadioFirst, 106, 56, 76, 10},
    {4408, "BUTTON", "目地あり", kRadio, 106, 68, 76, 10},
    {0xFFFF, "STATIC", "幅:", kStatic, 8, 92, 50, 8},
    {4101, "EDIT", "", kEdit, 60, 90, 60, 12},
    {0xFFFF, "STATIC", "奥行き:", kStatic, 8, 108, 50, 8},
    {4102, "EDIT", "", kEdit, 60, 106, 60, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 8, 124, 50, 8},
    {4103, "EDIT", "", kEdit, 60, 122, 60, 12},
    {0xFFFF, "STATIC", "目地幅 1:", kStatic, 8, 140, 50, 8},
    {4104, "EDIT", "", kEdit, 60, 138, 60, 12},
    {0xFFFF, "STATIC", "目地幅 2:", kStatic, 8, 156, 50, 8},
    {4105, "EDIT", "", kEdit, 60, 154, 60, 12},
    {1, "BUTTON", "OK", kDefault, 90, 174, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 142, 174, 46, 14},
};
const AfxDialogTemplate kPavingStone = {1555, "敷石", kPanel, 0, 0, 196, 194, kPanelFont, 9, kPavingStoneControls};
const AfxResourceRegistration s_pavingStone("KORVEN", kPavingStone);

const AfxDialogControl kJointWidthControls[] = {
    {0xFFFF, "STATIC", "目地幅:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 70, 12},
    {5141, "BUTTON", "読込...", kButton, 8, 30, 40, 14},
    {5142, "BUTTON", "保存...", kButton, 52, 30, 40, 14},
    {1, "BUTTON", "OK", kDefault, 18, 52, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 70, 52, 46, 14},
};
const AfxDialogTemplate kJointWidth = {1557, "目地幅", kPanel, 0, 0, 130, 72, kPanelFont, 9, kJointWidthControls};
const AfxResourceRegistration s_jointWidth("KORVEN", kJointWidth);

const AfxDialogControl kShellJoint1Controls[] = {
    {0xFFFF, "STATIC", "分割の方法を選んでください。", kStatic, 8, 8, 180, 8},
    {4401, "BUTTON", "個数で分割する", kRadioFirst, 16, 24, 150, 10},
    {4402, "BUTTON", "間隔で分割する", kRadio, 16, 38, 150, 10},
};
const AfxDialogTemplate kShellJoint1 = {1558, "分割方法", kPage, 0, 0, 200, 90, kPanelFont, 9, kShellJoint1Controls};
const AfxResourceRegistration s_shellJoint1("KORVEN", kShellJoint1);

const AfxDialogControl kShellJoint2Controls[] = {
    {0xFFFF, "STATIC", "分割数:", kStatic, 8, 10, 60, 8},
    {4101, "EDIT", "", kEdit, 70, 8, 60, 12},
    {0xFFFF, "STATIC", "目地幅:", kStatic, 8, 26, 60, 8},
    {4102, "EDIT", "", kEdit, 70, 24, 60, 12},
    {4301, "BUTTON", "端に目地を付ける", kCheckGroup, 8, 46, 150, 10},
    {4302, "BUTTON", "中央から割り付ける", kCheck, 8, 60, 150, 10},
};
const AfxDialogTemplate kShellJoint2 = {1559, "個数で分割", kPage, 0, 0, 200, 90, kPanelFont, 9, kShellJoint2Controls};
const AfxResourceRegistration s_shellJoint2("KORVEN", kShellJoint2);

const AfxDialogControl kShellJoint3Controls[] = {
    {0xFFFF, "STATIC", "分割数:", kStatic, 8, 10, 60, 8},
    {4101, "EDIT", "", kEdit, 70, 8, 60, 12},
    {0xFFFF, "STATIC", "目地幅:", kStatic, 8, 26, 60, 8},
    {4102, "EDIT", "", kEdit, 70, 24, 60, 12},
    {0xFFFF, "STATIC", "間隔:", kStatic, 8, 42, 60, 8},
    {4103, "EDIT", "", kEdit, 70, 40, 60, 12},
    {4301, "BUTTON", "端に目地を付ける", kCheckGroup, 8, 60, 150, 10},
    {4302, "BUTTON", "中央から割り付ける", kCheck, 8, 74, 150, 10},
};
const AfxDialogTemplate kShellJoint3 = {1560, "間隔で分割", kPage, 0, 0, 200, 90, kPanelFont, 9, kShellJoint3Controls};
const AfxResourceRegistration s_shellJoint3("KORVEN", kShellJoint3);

const AfxDialogControl kAttributeItemListsControls[] = {
    {8113, "SysTreeView32", "", kControl | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS, 6, 6, 120, 150},
    {4601, "SysListView32", "", kReport | LVS_SHOWSELALWAYS, 132, 6, 150, 150},
    {4201, "BUTTON", "項目名", kButton, 6, 160, 40, 14},
    {4202, "BUTTON", "項目の削除", kButton, 50, 160, 50, 14},
    {4203, "BUTTON", "追加", kButton, 132, 160, 34, 14},
    {4204, "BUTTON", "編集", kButton, 170, 160, 34, 14},
    {4205, "BUTTON", "削除", kButton, 208, 160, 34, 14},
    {4206, "BUTTON", "上へ", kButton, 246, 160, 18, 14},
    {4207, "BUTTON", "下へ", kButton, 266, 160, 18, 14},
    {4301, "BUTTON", "部材番号を続けて付ける", kCheckGroup, 6, 180, 120, 10},
    {1, "BUTTON", "OK", kDefault, 186, 178, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 236, 178, 46, 14},
};
const AfxDialogTemplate kAttributeItemLists = {1519, "属性項目", kPanel, 0, 0, 290, 198, kPanelFont, 9,
                                               kAttributeItemListsControls};
const AfxResourceRegistration s_attributeItemLists("KORVEN", kAttributeItemLists);

const AfxDialogControl kProjectInfoControls[] = {
    {0xFFFF, "STATIC", "保存先:", kStatic, 8, 10, 60, 8},
    {4108, "EDIT", "", kReadOnlyEdit, 70, 8, 170, 12},
    {4201, "BUTTON", "参照...", kButton, 244, 7, 40, 14},
    {0xFFFF, "STATIC", "物件フォルダ:", kStatic, 8, 26, 60, 8},
    {4101, "EDIT", "", kEdit, 70, 24, 120, 12},
    {0xFFFF, "STATIC", "モデル名:", kStatic, 8, 42, 60, 8},
    {4102, "EDIT", "", kEdit, 70, 40, 120, 12},
    {0xFFFF, "STATIC", "施主:", kStatic, 8, 58, 60, 8},
    {4103, "EDIT", "", kEdit, 70, 56, 120, 12},
    {0xFFFF, "STATIC", "霊園:", kStatic, 8, 74, 60, 8},
    {4104, "EDIT", "", kEdit, 70, 72, 120, 12},
    {0xFFFF, "STATIC", "作成日:", kStatic, 8, 90, 60, 8},
    {4105, "EDIT", "", kEdit, 70, 88, 30, 12},
    {4106, "EDIT", "", kEdit, 104, 88, 20, 12},
    {4107, "EDIT", "", kEdit, 128, 88, 20, 12},
    {0xFFFF, "STATIC", "更新日:", kStatic, 8, 106, 60, 8},
    {4109, "EDIT", "", kEdit, 70, 104, 30, 12},
    {4110, "EDIT", "", kEdit, 104, 104, 20, 12},
    {4111, "EDIT", "", kEdit, 128, 104, 20, 12},
    {0xFFFF, "STATIC", "施工場所住所:", kStatic, 8, 122, 60, 8},
    {4112, "EDIT", "", kEdit, 70, 120, 214, 12},
    {4004, "STATIC", "敷地", kStatic, 8, 138, 60, 8},
    {4005, "STATIC", "間口[mm]", kStatic, 70, 138, 40, 8},
    {4113, "EDIT", "", kEdit, 112, 136, 50, 12},
    {4006, "STATIC", "奥行[mm]", kStatic, 170, 138, 40, 8},
    {4114, "EDIT", "", kEdit, 212, 136, 50, 12},
    {4202, "BUTTON", "単位[mm]", kButton, 220, 152, 64, 14},
    {0xFFFF, "STATIC", "施工日:", kStatic, 8, 170, 60, 8},
    {4115, "EDIT", "", kEdit, 70, 168, 30, 12},
    {4116, "EDIT", "", kEdit, 104, 168, 20, 12},
    {4117, "EDIT", "", kEdit, 128, 168, 20, 12},
    {0xFFFF, "STATIC", "改修日:", kStatic, 8, 186, 60, 8},
    {4118, "EDIT", "", kEdit, 70, 184, 30, 12},
    {4119, "EDIT", "", kEdit, 104, 184, 20, 12},
    {4120, "EDIT", "", kEdit, 128, 184, 20, 12},
    {0xFFFF, "STATIC", "墓石タイプ:", kStatic, 8, 202, 60, 8},
    {4121, "EDIT", "", kEdit, 70, 200, 214, 12},
    {0xFFFF, "STATIC", "色・材質:", kStatic, 8, 218, 60, 8},
    {4122, "EDIT", "", kEdit, 70, 216, 214, 12},
    {0xFFFF, "STATIC", "見積価格:", kStatic, 8, 234, 60, 8},
    {4123, "EDIT", "", kEdit, 70, 232, 214, 12},
    {1, "BUTTON", "OK", kDefault, 188, 252, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 238, 252, 46, 14},
};
const AfxDialogTemplate kProjectInfo = {1523, "物件情報", kPanel, 0, 0, 292, 272, kPanelFont, 9, kProjectInfoControls};
const AfxResourceRegistration s_projectInfo("KORVEN", kProjectInfo);

const AfxDialogControl kEstimateLaunchControls[] = {
    {0xFFFF, "BUTTON", "見積り作成ソフトの起動後", kGroupBox, 6, 4, 148, 40},
    {4401, "BUTTON", "このプログラムを終了する", kRadioFirst, 12, 16, 130, 10},
    {4402, "BUTTON", "このプログラムを続ける", kRadio, 12, 28, 130, 10},
    {0xFFFF, "BUTTON", "出力形式", kGroupBox, 6, 48, 148, 40},
    {4403, "BUTTON", "部材ごと", kRadioFirst, 12, 60, 130, 10},
    {4404, "BUTTON", "グループごと", kRadio, 12, 72, 130, 10},
    {1, "BUTTON", "OK", kDefault, 30, 94, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 82, 94, 46, 14},
};
const AfxDialogTemplate kEstimateLaunch = {1535, "見積り", kPanel, 0, 0, 160, 114, kPanelFont, 9,
                                           kEstimateLaunchControls};
const AfxResourceRegistration s_estimateLaunch("KORVEN", kEstimateLaunch);

const AfxDialogControl kStoneNumberListControls[] = {
    {4301, "BUTTON", "名称:", kCheckGroup, 8, 10, 44, 10},
    {4501, "COMBOBOX", "", kCombo, 54, 8, 110, 80},
    {4302, "BUTTON", "材質:", kCheckGroup, 8, 26, 44, 10},
    {4502, "COMBOBOX", "", kCombo, 54, 24, 110, 80},
    {4303, "BUTTON", "", kCheckGroup, 8, 42, 10, 10},
    {4001, "STATIC", "ユーザー1:", kStatic, 20, 42, 32, 8},
    {4503, "COMBOBOX", "", kCombo, 54, 40, 110, 80},
    {4304, "BUTTON", "", kCheckGroup, 8, 58, 10, 10},
    {4002, "STATIC", "ユーザー2:", kStatic, 20, 58, 32, 8},
    {4504, "COMBOBOX", "", kCombo, 54, 56, 110, 80},
    {4305, "BUTTON", "レイヤー:", kCheckGroup, 8, 74, 44, 10},
    {4201, "BUTTON", "", kButton, 54, 72, 30, 14},
    {4202, "BUTTON", "参照(&P)", kButton, 114, 72, 50, 14},
    {5139, "BUTTON", "すべて適用", kButton, 8, 92, 50, 14},
    {1, "BUTTON", "OK", kDefault, 70, 92, 44, 14},
    {2, "BUTTON", "キャンセル", kButton, 120, 92, 44, 14},
};
const AfxDialogTemplate kStoneNumberList = {1595, "グループ属性", kPanel, 0, 0, 172, 112, kPanelFont, 9,
                                            kStoneNumberListControls};
const AfxResourceRegistration s_stoneNumberList("KORVEN", kStoneNumberList);

const AfxDialogControl kStoneNumberingControls[] = {
    {4301, "BUTTON", "名称:", kCheckGroup, 8, 10, 44, 10},
    {4501, "COMBOBOX", "", kCombo, 54, 8, 110, 80},
    {4302, "BUTTON", "番号:", kCheckGroup, 8, 26, 44, 10},
    {4101, "EDIT", "", kEdit, 54, 24, 50, 12},
    {4303, "BUTTON", "材質:", kCheckGroup, 8, 42, 44, 10},
    {4502, "COMBOBOX", "", kCombo, 54, 40, 110, 80},
    {4304, "BUTTON", "仕上げ:", kCheckGroup, 8, 58, 44, 10},
    {4503, "COMBOBOX", "", kCombo, 54, 56, 110, 80},
    {4306, "BUTTON", "", kCheckGroup, 8, 74, 10, 10},
    {4001, "STATIC", "ユーザー1:", kStatic, 20, 74, 32, 8},
    {4504, "COMBOBOX", "", kCombo, 54, 72, 110, 80},
    {4307, "BUTTON", "", kCheckGroup, 8, 90, 10, 10},
    {4002, "STATIC", "ユーザー2:", kStatic, 20, 90, 32, 8},
    {4505, "COMBOBOX", "", kCombo, 54, 88, 110, 80},
    {4308, "BUTTON", "レイヤー:", kCheckGroup, 8, 106, 44, 10},
    {4201, "BUTTON", "", kButton, 54, 104, 30, 14},
    {4202, "BUTTON", "参照(&P)", kButton, 114, 104, 50, 14},
    {0xFFFF, "STATIC", "寸法:", kStatic, 8, 124, 44, 8},
    {4102, "EDIT", "", kReadOnlyEdit, 54, 122, 110, 12},
    {5139, "BUTTON", "すべて適用", kButton, 8, 142, 50, 14},
    {1, "BUTTON", "OK", kDefault, 70, 142, 44, 14},
    {2, "BUTTON", "キャンセル", kButton, 120, 142, 44, 14},
};
const AfxDialogTemplate kStoneNumbering = {1596, "部材属性", kPanel, 0, 0, 172, 162, kPanelFont, 9,
                                           kStoneNumberingControls};
const AfxResourceRegistration s_stoneNumbering("KORVEN", kStoneNumbering);

const AfxDialogControl kEstimateOutputControls[] = {
    {4601, "SysListView32", "", kReport | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 6, 6, 300, 140},
    {4201, "BUTTON", "上へ", kButton, 312, 6, 40, 14},
    {4202, "BUTTON", "下へ", kButton, 312, 24, 40, 14},
    {1, "BUTTON", "OK", kDefault, 206, 152, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 260, 152, 46, 14},
};
const AfxDialogTemplate kEstimateOutput = {1611, "見積書", kPanel, 0, 0, 358, 172, kPanelFont, 9,
                                           kEstimateOutputControls};
const AfxResourceRegistration s_estimateOutput("KORVEN", kEstimateOutput);

const AfxDialogControl kStoneForm1Controls[] = {
    {65535, "STATIC", "寸法の桁数:", kStatic, 8, 10, 60, 8},
    {4101, "EDIT", "", kEdit, 70, 8, 30, 12},
    {4401, "BUTTON", "四捨五入", kRadioFirst, 110, 8, 50, 10},
    {4402, "BUTTON", "切り捨て", kRadio, 162, 8, 50, 10},
    {4403, "BUTTON", "切り上げ", kRadio, 214, 8, 50, 10},
    {4301, "BUTTON", "末尾の 0 を省く", kCheckGroup, 110, 20, 100, 10},
    {65535, "STATIC", "切数の桁数:", kStatic, 8, 38, 60, 8},
    {4102, "EDIT", "", kEdit, 70, 36, 30, 12},
    {4404, "BUTTON", "四捨五入", kRadioFirst, 110, 36, 50, 10},
    {4405, "BUTTON", "切り捨て", kRadio, 162, 36, 50, 10},
    {4406, "BUTTON", "切り上げ", kRadio, 214, 36, 50, 10},
    {4302, "BUTTON", "末尾の 0 を省く", kCheckGroup, 110, 48, 100, 10},
    {4407, "BUTTON", "ページ番号を付ける", kRadioFirst, 8, 66, 90, 10},
    {4408, "BUTTON", "付けない", kRadio, 100, 66, 60, 10},
    {4001, "STATIC", "位置:", kStatic, 8, 82, 40, 8},
    {4501, "COMBOBOX", "", kComboList, 50, 80, 90, 80},
    {4002, "STATIC", "形式:", kStatic, 150, 82, 40, 8},
    {4502, "COMBOBOX", "", kComboList, 190, 80, 80, 80},
    {4003, "STATIC", "文字の大きさ:", kStatic, 8, 100, 60, 8},
    {4103, "EDIT", "", kEdit, 70, 98, 40, 12},
    {4004, "STATIC", "開始番号:", kStatic, 150, 100, 40, 8},
    {4104, "EDIT", "", kEdit, 190, 98, 40, 12},
    {4005, "STATIC", "", kStatic, 240, 100, 30, 8},
    {4409, "BUTTON", "幅×奥行×高さ", kRadioFirst, 8, 120, 90, 10},
    {4410, "BUTTON", "幅×高さ×奥行", kRadio, 100, 120, 90, 10},
    {4411, "BUTTON", "切", kRadioFirst, 8, 136, 60, 10},
    {4412, "BUTTON", "才", kRadio, 70, 136, 60, 10},
};
const AfxDialogTemplate kStoneForm1 = {1615, "書式", kPage, 0, 0, 280, 184, kPanelFont, 9, kStoneForm1Controls};
const AfxResourceRegistration s_stoneForm1("KORVEN", kStoneForm1);

const AfxDialogControl kStoneForm2Controls[] = {
    {4301, "BUTTON", "グループ名", kCheckGroup, 8, 8, 60, 10},
    {4101, "EDIT", "", kEdit, 70, 7, 60, 12},
    {4302, "BUTTON", "番号", kCheck, 8, 22, 60, 10},
    {4102, "EDIT", "", kEdit, 70, 21, 60, 12},
    {4303, "BUTTON", "部材名称", kCheck, 8, 36, 60, 10},
    {4103, "EDIT", "", kEdit, 70, 35, 60, 12},
    {4304, "BUTTON", "材質", kCheck, 8, 50, 60, 10},
    {4104, "EDIT", "", kEdit, 70, 49, 60, 12},
    {4305, "BUTTON", "磨き・仕上げ", kCheck, 8, 64, 60, 10},
    {4105, "EDIT", "", kEdit, 70, 63, 60, 12},
    {4306, "BUTTON", "切数寸法", kCheck, 8, 78, 60, 10},
    {4106, "EDIT", "", kEdit, 70, 77, 60, 12},
    {4307, "BUTTON", "単位", kCheck, 8, 92, 60, 10},
    {4107, "EDIT", "", kEdit, 70, 91, 60, 12},
    {4308, "BUTTON", "切数", kCheck, 8, 106, 60, 10},
    {4108, "EDIT", "", kEdit, 70, 105, 60, 12},
    {4309, "BUTTON", "単位", kCheckGroup, 140, 8, 60, 10},
    {4109, "EDIT", "", kEdit, 202, 7, 60, 12},
    {4310, "BUTTON", "数量", kCheck, 140, 22, 60, 10},
    {4110, "EDIT", "", kEdit, 202, 21, 60, 12},
    {4311, "BUTTON", "切数計", kCheck, 140, 36, 60, 10},
    {4111, "EDIT", "", kEdit, 202, 35, 60, 12},
    {4312, "BUTTON", "単位", kCheck, 140, 50, 60, 10},
    {4112, "EDIT", "", kEdit, 202, 49, 60, 12},
    {4313, "BUTTON", "重量", kCheck, 140, 64, 60, 10},
    {4113, "EDIT", "", kEdit, 202, 63, 60, 12},
    {4314, "BUTTON", "単位", kCheck, 140, 78, 60, 10},
    {4114, "EDIT", "", kEdit, 202, 77, 60, 12},
    {4315, "BUTTON", "ユーザー設定１", kCheck, 140, 92, 60, 10},
    {4115, "EDIT", "", kEdit, 202, 91, 60, 12},
    {4316, "BUTTON", "ユーザー設定２", kCheck, 140, 106, 60, 10},
    {4116, "EDIT", "", kEdit, 202, 105, 60, 12},
    {4401, "BUTTON", "左", kRadioFirst, 8, 124, 40, 10},
    {4402, "BUTTON", "右", kRadio, 50, 124, 40, 10},
    {4403, "BUTTON", "番号", kRadioFirst, 8, 138, 40, 10},
    {4404, "BUTTON", "名称", kRadio, 50, 138, 40, 10},
    {4405, "BUTTON", "番号と名称", kRadio, 92, 138, 60, 10},
    {4317, "BUTTON", "1 つだけ", kCheckGroup, 160, 138, 60, 10},
    {4406, "BUTTON", "円", kRadioFirst, 8, 152, 40, 10},
    {4407, "BUTTON", "楕円", kRadio, 50, 152, 40, 10},
    {4408, "BUTTON", "角丸", kRadio, 92, 152, 40, 10},
    {8107, "BUTTON", "名前を書く", kCheckGroup, 140, 152, 60, 10},
    {8124, "BUTTON", "斜めに引く", kCheck, 204, 152, 60, 10},
    {4409, "BUTTON", "左揃え", kRadioFirst, 8, 166, 50, 10},
    {4410, "BUTTON", "中央", kRadio, 60, 166, 50, 10},
    {4411, "BUTTON", "右揃え", kRadio, 112, 166, 50, 10},
};
const AfxDialogTemplate kStoneForm2 = {1616, "部材表", kPage, 0, 0, 280, 184, kPanelFont, 9, kStoneForm2Controls};
const AfxResourceRegistration s_stoneForm2("KORVEN", kStoneForm2);

const AfxDialogControl kStoneForm3Controls[] = {
    {4301, "BUTTON", "自動で配置", kCheckGroup, 8, 8, 80, 10},
    {65535, "STATIC", "文字の大きさ:", kStatic, 8, 24, 60, 8},
    {4102, "EDIT", "", kEdit, 70, 22, 40, 12},
    {65535, "STATIC", "文字の幅:", kStatic, 120, 24, 40, 8},
    {4103, "EDIT", "", kEdit, 162, 22, 40, 12},
    {65535, "STATIC", "間隔:", kStatic, 210, 24, 30, 8},
    {4104, "EDIT", "", kEdit, 240, 22, 30, 12},
    {4501, "COMBOBOX", "", kComboList, 8, 40, 140, 80},
    {4302, "BUTTON", "日本語のみ", kCheckGroup, 154, 40, 60, 10},
    {4303, "BUTTON", "太字", kCheck, 216, 40, 30, 10},
    {4304, "BUTTON", "斜体", kCheck, 248, 40, 30, 10},
    {65535, "STATIC", "寸法文字:", kStatic, 8, 62, 60, 8},
    {4105, "EDIT", "", kEdit, 70, 60, 40, 12},
    {65535, "STATIC", "幅:", kStatic, 120, 62, 40, 8},
    {4106, "EDIT", "", kEdit, 162, 60, 40, 12},
    {65535, "STATIC", "間隔:", kStatic, 210, 62, 30, 8},
    {4107, "EDIT", "", kEdit, 240, 60, 30, 12},
    {4502, "COMBOBOX", "", kComboList, 8, 78, 140, 80},
    {4305, "BUTTON", "日本語のみ", kCheckGroup, 154, 78, 60, 10},
    {4306, "BUTTON", "太字", kCheck, 216, 78, 30, 10},
    {4307, "BUTTON", "斜体", kCheck, 248, 78, 30, 10},
    {4308, "BUTTON", "寸法を保存", kCheckGroup, 8, 98, 70, 10},
    {4309, "BUTTON", "寸法を自動で", kCheck, 80, 98, 70, 10},
    {4310, "BUTTON", "注記を書く", kCheck, 152, 98, 60, 10},
    {4311, "BUTTON", "平行寸法", kCheck, 214, 98, 60, 10},
    {4409, "BUTTON", "部材のレイヤー", kRadioFirst, 8, 114, 70, 10},
    {4410, "BUTTON", "寸法のレイヤー", kRadio, 80, 114, 70, 10},
    {4411, "BUTTON", "揃える", kRadioFirst, 8, 128, 70, 10},
    {4412, "BUTTON", "揃えない", kRadio, 80, 128, 70, 10},
    {4201, "BUTTON", "寸法の設定...", kButton, 200, 124, 70, 14},
};
const AfxDialogTemplate kStoneForm3 = {1617, "詳細", kPage, 0, 0, 280, 184, kPanelFont, 9, kStoneForm3Controls};
const AfxResourceRegistration s_stoneForm3("KORVEN", kStoneForm3);

const AfxDialogControl kModelJointControls[] = {
    {4401, "BUTTON", "目地を切り取る", kRadioFirst, 8, 8, 90, 10},
    {4402, "BUTTON", "目地幅を残す", kRadio, 8, 20, 90, 10},
    {4001, "STATIC", "", kControl | SS_BITMAP, 104, 6, 80, 54},
    {1, "BUTTON", "OK", kDefault, 84, 66, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 136, 66, 46, 14},
};
const AfxDialogTemplate kModelJoint = {1604, "モデルの目地", kPanel, 0, 0, 190, 86, kPanelFont, 9, kModelJointControls};
const AfxResourceRegistration s_modelJoint("KORVEN", kModelJoint);

}  // namespace
