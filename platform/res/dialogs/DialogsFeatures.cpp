// Dialog templates of the feature commands: the shelling, rib, boss, hole, face hole, hole-table and sash feature
// panels.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kShellingControls[] = {
    {0xFFFF, "STATIC", "肉厚:", kStatic, 8, 10, 40, 8},
    {5379, "EDIT", "", kEdit, 50, 8, 80, 12},
    {5381, "BUTTON", "面を除去して肉厚化", kRadioFirst, 8, 28, 120, 10},
    {5383, "BUTTON", "面を開口して肉厚化", kRadio, 8, 40, 120, 10},
    {4301, "BUTTON", "外側に肉付け(&O)", kCheckGroup, 8, 56, 120, 10},
    {1, "BUTTON", "OK", kDefault, 24, 74, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 74, 74, 40, 14},
};
const AfxDialogTemplate kShelling = {1080, "シェル化", kPanel, 0, 0, 140, 96, kPanelFont, 9, kShellingControls};
const AfxResourceRegistration s_shelling("KORVEN", kShelling);

const AfxDialogControl kRibControls[] = {
    {0xFFFF, "STATIC", "厚さ:", kStatic, 8, 10, 56, 8},
    {5385, "EDIT", "", kEdit, 66, 8, 60, 12},
    {0xFFFF, "STATIC", "抜き勾配 1:", kStatic, 8, 26, 56, 8},
    {5392, "EDIT", "", kEdit, 66, 24, 60, 12},
    {0xFFFF, "STATIC", "抜き勾配 2:", kStatic, 8, 42, 56, 8},
    {5393, "EDIT", "", kEdit, 66, 40, 60, 12},
    {0xFFFF, "BUTTON", "方向", kGroupBox, 4, 58, 126, 82},
    {5395, "BUTTON", "X軸方向", kRadioFirst, 10, 70, 110, 10},
    {5397, "BUTTON", "Y軸方向", kRadio, 10, 82, 110, 10},
    {5399, "BUTTON", "Z軸方向", kRadio, 10, 94, 110, 10},
    {5401, "BUTTON", "2点で指示", kRadio, 10, 106, 110, 10},
    {5403, "BUTTON", "逆方向(&M)", kCheckGroup, 10, 118, 56, 10},
    {5405, "BUTTON", "作業平面を選択(&S)", kCheck, 10, 128, 110, 10},
    {0xFFFF, "BUTTON", "先端", kGroupBox, 134, 58, 86, 82},
    {4401, "BUTTON", "形状まで", kRadioFirst, 140, 70, 76, 10},
    {4402, "BUTTON", "形状に沿わせる", kRadio, 140, 82, 76, 10},
    {4001, "STATIC", "", kControl | SS_BITMAP, 134, 6, 40, 48},
    {4002, "STATIC", "", kControl | SS_BITMAP, 178, 6, 40, 48},
    {1, "BUTTON", "OK", kDefault, 60, 146, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 116, 146, 48, 14},
};
const AfxDialogTemplate kRib = {1088, "リブ", kPanel, 0, 0, 226, 166, kPanelFont, 9, kRibControls};
const AfxResourceRegistration s_rib("KORVEN", kRib);

const AfxDialogControl kBossControls[] = {
    {0xFFFF, "BUTTON", "抜き勾配", kGroupBox, 4, 2, 126, 52},
    {5407, "BUTTON", "なし", kRadioFirst, 10, 14, 60, 10},
    {5409, "BUTTON", "あり", kRadio, 10, 26, 60, 10},
    {0xFFFF, "STATIC", "角度:", kStatic, 10, 40, 40, 8},
    {5411, "EDIT", "", kEdit, 52, 38, 70, 12},
    {0xFFFF, "BUTTON", "方向", kGroupBox, 4, 56, 126, 82},
    {5413, "BUTTON", "X軸方向", kRadioFirst, 10, 68, 110, 10},
    {5414, "BUTTON", "Y軸方向", kRadio, 10, 80, 110, 10},
    {5416, "BUTTON", "Z軸方向", kRadio, 10, 92, 110, 10},
    {5418, "BUTTON", "2点で指示", kRadio, 10, 104, 110, 10},
    {5419, "BUTTON", "逆方向(&M)", kCheckGroup, 10, 116, 56, 10},
    {5420, "BUTTON", "作業平面を選択(&S)", kCheck, 10, 126, 110, 10},
    {0xFFFF, "BUTTON", "先端", kGroupBox, 134, 2, 96, 34},
    {4401, "BUTTON", "平ら", kRadioFirst, 140, 12, 80, 10},
    {4402, "BUTTON", "形状に沿わせる", kRadio, 140, 24, 80, 10},
    {0xFFFF, "BUTTON", "穴", kGroupBox, 134, 38, 96, 64},
    {4403, "BUTTON", "なし", kRadioFirst, 140, 48, 80, 10},
    {4404, "BUTTON", "あり", kRadio, 140, 60, 80, 10},
    {0xFFFF, "STATIC", "半径:", kStatic, 140, 74, 30, 8},
    {4101, "EDIT", "", kEdit, 172, 72, 52, 12},
    {0xFFFF, "STATIC", "深さ:", kStatic, 140, 88, 30, 8},
    {4102, "EDIT", "", kEdit, 172, 86, 52, 12},
    {4001, "STATIC", "", kControl | SS_BITMAP, 160, 104, 48, 36},
    {1, "BUTTON", "OK", kDefault, 64, 144, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 120, 144, 48, 14},
};
const AfxDialogTemplate kBoss = {1089, "ボス", kPanel, 0, 0, 236, 164, kPanelFont, 9, kBossControls};
const AfxResourceRegistration s_boss("KORVEN", kBoss);

const AfxDialogControl kHoleControls[] = {
    {0xFFFF, "STATIC", "深さ:", kStatic, 8, 10, 50, 8},
    {5421, "EDIT", "", kEdit, 60, 8, 80, 12},
    {0xFFFF, "STATIC", "上側の長さ:", kStatic, 8, 26, 50, 8},
    {5430, "EDIT", "", kEdit, 60, 24, 80, 12},
    {5425, "BUTTON", "貫通(&P)", kCheckGroup, 8, 42, 100, 10},
    {0xFFFF, "BUTTON", "穴の方向", kGroupBox, 4, 56, 140, 50},
    {5422, "BUTTON", "Z軸方向", kRadioFirst, 10, 68, 120, 10},
    {5423, "BUTTON", "2点で指示", kRadio, 10, 80, 120, 10},
    {5424, "BUTTON", "ベクトルで指示", kRadio, 10, 92, 120, 10},
    {1, "BUTTON", "OK", kDefault, 28, 112, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 80, 112, 40, 14},
};
const AfxDialogTemplate kHole = {1090, "穴", kPanel, 0, 0, 150, 134, kPanelFont, 9, kHoleControls};
const AfxResourceRegistration s_hole("KORVEN", kHole);

const AfxDialogControl kFaceHoleControls[] = {
    {5448, "BUTTON", "深さを指定(&D)", kCheckGroup, 8, 8, 70, 10},
    {5440, "EDIT", "", kEdit, 80, 6, 70, 12},
    {5441, "BUTTON", "貫通(&P)", kCheck, 8, 22, 70, 10},
    {0xFFFF, "BUTTON", "穴の方向", kGroupBox, 4, 36, 150, 76},
    {5443, "BUTTON", "X軸方向", kRadioFirst, 10, 48, 120, 10},
    {5444, "BUTTON", "Y軸方向", kRadio, 10, 60, 120, 10},
    {5445, "BUTTON", "Z軸方向", kRadio, 10, 72, 120, 10},
    {5446, "BUTTON", "2点で指示", kRadio, 10, 84, 120, 10},
    {5447, "BUTTON", "ベクトルで指示", kRadio, 10, 96, 120, 10},
    {5442, "BUTTON", "作業平面を選択(&S)", kCheckGroup, 8, 116, 100, 10},
    {1, "BUTTON", "OK", kDefault, 30, 132, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 132, 48, 14},
};
const AfxDialogTemplate kFaceHole = {1094, "面の穴", kPanel, 0, 0, 158, 152, kPanelFont, 9, kFaceHoleControls};
const AfxResourceRegistration s_faceHole("KORVEN", kFaceHole);

const AfxDialogControl kHoleTableControls[] = {
    {0xFFFF, "STATIC", "穴の種類:", kStatic, 8, 10, 50, 8},
    {5255, "COMBOBOX", "", kComboList, 60, 8, 90, 60},
    {0xFFFF, "STATIC", "穴の径(&D):", kStatic, 8, 28, 50, 8},
    {5253, "EDIT", "", kEdit, 60, 26, 90, 12},
    {5257, "STATIC", "穴の深さ(&H):", kStatic, 8, 44, 50, 8},
    {5254, "EDIT", "", kEdit, 60, 42, 90, 12},
    {5251, "BUTTON", "貫通(&B)", kCheckGroup, 8, 60, 60, 10},
    {5252, "BUTTON", "先端(&T)", kCheck, 8, 74, 60, 10},
    {5258, "STATIC", "先端角度:", kStatic, 72, 76, 40, 8},
    {5256, "COMBOBOX", "", kComboList, 112, 74, 38, 60},
    {4003, "BUTTON", "", kGroupBox, 4, 90, 150, 44},
    {4001, "STATIC", "", kStatic, 10, 104, 60, 8},
    {4101, "EDIT", "", kEdit, 72, 102, 76, 12},
    {4002, "STATIC", "", kStatic, 10, 120, 60, 8},
    {4102, "EDIT", "", kEdit, 72, 118, 76, 12},
    {1, "BUTTON", "OK", kDefault, 30, 140, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 140, 48, 14},
};
const AfxDialogTemplate kHoleTable = {1373, "穴テーブル", kPanel, 0, 0, 158, 162, kPanelFont, 9, kHoleTableControls};
const AfxResourceRegistration s_holeTable("KORVEN", kHoleTable);

const AfxDialogControl kSashFeatureControls[] = {
    {0xFFFF, "BUTTON", "方向", kGroupBox, 4, 2, 76, 34},
    {4401, "BUTTON", "水平", kRadioFirst, 10, 12, 60, 10},
    {4402, "BUTTON", "垂直", kRadio, 10, 24, 60, 10},
    {0xFFFF, "BUTTON", "形状", kGroupBox, 84, 2, 76, 34},
    {4403, "BUTTON", "角", kRadioFirst, 90, 12, 60, 10},
    {4404, "BUTTON", "丸", kRadio, 90, 24, 60, 10},
    {0xFFFF, "BUTTON", "種類", kGroupBox, 4, 38, 76, 34},
    {4405, "BUTTON", "彫り込み", kRadioFirst, 10, 48, 60, 10},
    {4406, "BUTTON", "浮き出し", kRadio, 10, 60, 60, 10},
    {0xFFFF, "BUTTON", "角の処理", kGroupBox, 84, 38, 76, 34},
    {4410, "BUTTON", "角のまま", kRadioFirst, 90, 48, 60, 10},
    {4411, "BUTTON", "丸める", kRadio, 90, 60, 60, 10},
    {0xFFFF, "BUTTON", "位置の基準", kGroupBox, 4, 74, 156, 22},
    {4407, "BUTTON", "上端", kRadioFirst, 10, 84, 44, 10},
    {4408, "BUTTON", "中心", kRadio, 58, 84, 44, 10},
    {4409, "BUTTON", "下端", kRadio, 106, 84, 44, 10},
    {0xFFFF, "STATIC", "幅:", kStatic, 8, 102, 50, 8},
    {4101, "EDIT", "", kEdit, 60, 100, 96, 12},
    {4002, "STATIC", "深さ", kStatic, 8, 118, 50, 8},
    {4102, "EDIT", "", kEdit, 60, 116, 96, 12},
    {4301, "BUTTON", "繰り返し(&I)", kCheckGroup, 8, 134, 50, 10},
    {4103, "EDIT", "", kEdit, 60, 132, 96, 12},
    {1, "BUTTON", "OK", kDefault, 34, 150, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 88, 150, 48, 14},
};
const AfxDialogTemplate kSashFeature = {1587, "帯", kPanel, 0, 0, 164, 170, kPanelFont, 9, kSashFeatureControls};
const AfxResourceRegistration s_sashFeature("KORVEN", kSashFeature);

}  // namespace
