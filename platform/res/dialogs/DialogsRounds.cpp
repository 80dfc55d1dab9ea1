// Dialog templates of the round and chamfer commands: the edge round panel with its tabs, the line-round
// options, the vertex round panel, the law panel of the edge-chain rounds, the sections of the hollows; and the glue option panel, which shares the vertex panel's run.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kEdgeRoundControls[] = {
    {5356, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 192, 88},
    {5057, "STATIC", "", kStatic, 12, 26, 80, 8},
    {4101, "EDIT", "", kEdit, 96, 24, 90, 12},
    {5058, "STATIC", "", kStatic, 12, 42, 80, 8},
    {4102, "EDIT", "", kEdit, 96, 40, 90, 12},
    {5059, "STATIC", "", kStatic, 12, 58, 80, 8},
    {4103, "EDIT", "", kEdit, 96, 56, 90, 12},
    {5060, "STATIC", "", kStatic, 12, 74, 80, 8},
    {4104, "EDIT", "", kEdit, 96, 72, 90, 12},
    {5061, "BUTTON", "丸めﾀｲﾌﾟ(&T)", kGroupBox, 4, 96, 94, 50},
    {4401, "BUTTON", "円弧", kRadioFirst, 10, 108, 80, 10},
    {4402, "BUTTON", "円錐曲線", kRadio, 10, 120, 80, 10},
    {4403, "BUTTON", "自由曲線", kRadio, 10, 132, 80, 10},
    {0xFFFF, "BUTTON", "はみ出し", kGroupBox, 102, 96, 94, 50},
    {4404, "BUTTON", "設定しない", kRadioFirst, 108, 108, 80, 10},
    {4405, "BUTTON", "面を延長", kRadio, 108, 120, 80, 10},
    {4406, "BUTTON", "稜線に沿う", kRadio, 108, 132, 80, 10},
    {8067, "BUTTON", "オプション(&O)...", kButtonGroup, 4, 152, 70, 14},
    {1, "BUTTON", "OK", kDefault, 96, 152, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 148, 152, 48, 14},
};
const AfxDialogTemplate kEdgeRound = {1069, "稜線の丸め", kPanel, 0, 0, 200, 172, kPanelFont, 9, kEdgeRoundControls};
const AfxResourceRegistration s_edgeRound("KORVEN", kEdgeRound);

const AfxDialogControl kGlueOptionControls[] = {
    {4401, "BUTTON", "シェルで接着", kRadioFirst, 10, 8, 110, 10},
    {4402, "BUTTON", "サーフェスで接着", kRadio, 10, 20, 110, 10},
    {4403, "BUTTON", "曲線で接着", kRadio, 10, 32, 110, 10},
    {1, "BUTTON", "OK", kDefault, 18, 50, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 50, 40, 14},
};
const AfxDialogTemplate kGlueOption = {1084, "接着オプション", kPanel, 0, 0, 130, 72, kPanelFont, 9, kGlueOptionControls};
const AfxResourceRegistration s_glueOption("KORVEN", kGlueOption);

const AfxDialogControl kVertexRoundControls[] = {
    {4401, "BUTTON", "丸め値を重視", kRadioFirst, 10, 8, 110, 10},
    {4402, "BUTTON", "滑らかに接続", kRadio, 10, 20, 110, 10},
    {4403, "BUTTON", "球面で接続", kRadio, 10, 32, 110, 10},
    {4404, "BUTTON", "頂点で止める", kRadio, 10, 44, 110, 10},
    {1, "BUTTON", "OK", kDefault, 18, 62, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 62, 40, 14},
};
const AfxDialogTemplate kVertexRound = {1147, "頂点丸め設定", kPanel, 0, 0, 130, 84, kPanelFont, 9, kVertexRoundControls};
const AfxResourceRegistration s_vertexRound("KORVEN", kVertexRound);

const AfxDialogControl kLineRoundOptionsControls[] = {
    {8068, "BUTTON", "制御線モード(&M)", kCheckGroup, 10, 8, 110, 10},
    {4302, "BUTTON", "制御線を座標で指定(&C)", kCheck, 10, 20, 110, 10},
    {0xFFFF, "BUTTON", "制御線の軸", kGroupBox, 4, 34, 122, 48},
    {4401, "BUTTON", "X軸", kRadioFirst, 10, 46, 60, 10},
    {4402, "BUTTON", "Y軸", kRadio, 10, 58, 60, 10},
    {4403, "BUTTON", "Z軸", kRadio, 10, 70, 60, 10},
    {1, "BUTTON", "OK", kDefault, 18, 88, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 64, 88, 40, 14},
};
const AfxDialogTemplate kLineRoundOptions = {1501, "制御線オプション", kPanel, 0, 0, 130, 110, kPanelFont, 9,
                                             kLineRoundOptionsControls};
const AfxResourceRegistration s_lineRoundOptions("KORVEN", kLineRoundOptions);

const AfxDialogControl kRoundLawControls[] = {
    {5802, "SysListView32", "", kLayerList, 4, 4, 150, 96},
    {5062, "BUTTON", "丸め値(&V)", kGroupBox, 160, 4, 116, 96},
    {5057, "STATIC", "", kStatic, 166, 18, 50, 8},
    {5803, "EDIT", "", kEdit, 218, 16, 52, 12},
    {5058, "STATIC", "", kStatic, 166, 34, 50, 8},
    {5804, "EDIT", "", kEdit, 218, 32, 52, 12},
    {5363, "BUTTON", "追加(&A)", kButtonGroup, 166, 52, 104, 13},
    {5364, "BUTTON", "変更(&C)", kButton, 166, 67, 104, 13},
    {5090, "BUTTON", "削除(&D)", kButton, 166, 82, 104, 13},
    {5061, "BUTTON", "", kGroupBox, 4, 104, 150, 24},
    {4401, "BUTTON", "円弧", kRadioFirst, 10, 114, 40, 10},
    {4402, "BUTTON", "円錐曲線", kRadio, 52, 114, 50, 10},
    {4403, "BUTTON", "自由曲線", kRadio, 104, 114, 48, 10},
    {1, "BUTTON", "OK", kDefault, 176, 112, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 228, 112, 48, 14},
};
const AfxDialogTemplate kRoundLaw = {1137, "連続稜線の丸め", kPanel, 0, 0, 280, 134, kPanelFont, 9, kRoundLawControls};
const AfxResourceRegistration s_roundLaw("KORVEN", kRoundLaw);

const AfxDialogControl kHollowRoundControls[] = {
    {0xFFFF, "STATIC", "左側丸め(&L)", kStatic, 8, 10, 56, 8},
    {4101, "EDIT", "", kEdit, 68, 8, 56, 12},
    {0xFFFF, "STATIC", "右側丸め(&R)", kStatic, 8, 26, 56, 8},
    {4102, "EDIT", "", kEdit, 68, 24, 56, 12},
    {0xFFFF, "BUTTON", "断面", kGroupBox, 4, 42, 124, 24},
    {4401, "BUTTON", "円弧", kRadioFirst, 10, 52, 34, 10},
    {4402, "BUTTON", "半径", kRadio, 48, 52, 34, 10},
    {4403, "BUTTON", "段差", kRadio, 86, 52, 34, 10},
    {4002, "STATIC", "半径(&A)", kStatic, 8, 74, 56, 8},
    {4003, "STATIC", "", kStatic, 8, 74, 56, 8},
    {4103, "EDIT", "", kEdit, 68, 72, 56, 12},
    {4004, "STATIC", "", kStatic, 8, 90, 56, 8},
    {4104, "EDIT", "", kEdit, 68, 88, 56, 12},
    {4005, "STATIC", "角を円弧でえぐります", kStatic, 134, 62, 80, 8},
    {4006, "STATIC", "左右の値で彫ります", kStatic, 134, 62, 80, 8},
    {4001, "STATIC", "", kControl | SS_BITMAP, 146, 8, 60, 48},
    {4301, "BUTTON", "頂点で止める(&V)", kCheckGroup, 134, 76, 80, 10},
    {1, "BUTTON", "OK", kDefault, 112, 108, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 164, 108, 48, 14},
};
const AfxDialogTemplate kHollowRound = {1511, "丸しゃくり", kPanel, 0, 0, 218, 128, kPanelFont, 9, kHollowRoundControls};
const AfxResourceRegistration s_hollowRound("KORVEN", kHollowRound);

const AfxDialogControl kHollowControls[] = {
    {0xFFFF, "STATIC", "左側丸め(&L)", kStatic, 8, 10, 56, 8},
    {4101, "EDIT", "", kEdit, 68, 8, 56, 12},
    {0xFFFF, "STATIC", "右側丸め(&R)", kStatic, 8, 26, 56, 8},
    {4102, "EDIT", "", kEdit, 68, 24, 56, 12},
    {0xFFFF, "STATIC", "左側角度(&A)", kStatic, 8, 42, 56, 8},
    {4103, "EDIT", "", kEdit, 68, 40, 56, 12},
    {0xFFFF, "STATIC", "右側角度(&B)", kStatic, 8, 58, 56, 8},
    {4104, "EDIT", "", kEdit, 68, 56, 56, 12},
    {0xFFFF, "STATIC", "角度は 0～45 度", kStatic, 134, 42, 76, 8},
    {4301, "BUTTON", "頂点で止める(&V)", kCheckGroup, 134, 58, 76, 10},
    {1, "BUTTON", "OK", kDefault, 108, 78, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 160, 78, 48, 14},
};
const AfxDialogTemplate kHollow = {1148, "しゃくり", kPanel, 0, 0, 214, 98, kPanelFont, 9, kHollowControls};
const AfxResourceRegistration s_hollow("KORVEN", kHollow);

const AfxDialogControl kHollowRadiusControls[] = {
    {0xFFFF, "BUTTON", "断面", kGroupBox, 4, 4, 124, 24},
    {4401, "BUTTON", "一つの半径", kRadioFirst, 10, 14, 56, 10},
    {4402, "BUTTON", "左右の半径", kRadio, 68, 14, 56, 10},
    {5057, "STATIC", "", kStatic, 8, 38, 56, 8},
    {5058, "STATIC", "左側半径(&L)", kStatic, 8, 38, 56, 8},
    {4101, "EDIT", "", kEdit, 68, 36, 56, 12},
    {5059, "STATIC", "右側半径(&R)", kStatic, 8, 54, 56, 8},
    {4102, "EDIT", "", kEdit, 68, 52, 56, 12},
    {4301, "BUTTON", "頂点で止める(&V)", kCheckGroup, 134, 38, 76, 10},
    {1, "BUTTON", "OK", kDefault, 108, 74, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 160, 74, 48, 14},
};
const AfxDialogTemplate kHollowRadius = {1567, "しゃくり(半径)", kPanel, 0, 0, 214, 94, kPanelFont, 9, kHollowRadiusControls};
const AfxResourceRegistration s_hollowRadius("KORVEN", kHollowRadius);

const AfxDialogControl kHollow2Controls[] = {
    {0xFFFF, "STATIC", "左側丸め(&L)", kStatic, 8, 10, 56, 8},
    {4101, "EDIT", "", kEdit, 68, 8, 56, 12},
    {0xFFFF, "STATIC", "右側丸め(&R)", kStatic, 8, 26, 56, 8},
    {4102, "EDIT", "", kEdit, 68, 24, 56, 12},
    {1, "BUTTON", "OK", kDefault, 24, 46, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 76, 46, 48, 14},
};
const AfxDialogTemplate kHollow2 = {1571, "しゃくり", kPanel, 0, 0, 130, 66, kPanelFont, 9, kHollow2Controls};
const AfxResourceRegistration s_hollow2("KORVEN", kHollow2);

const AfxDialogControl kHollow3Controls[] = {
    {0xFFFF, "STATIC", "左側丸め(&L)", kStatic, 8, 10, 56, 8},
    {4101, "EDIT", "", kEdit, 68, 8, 56, 12},
    {0xFFFF, "STATIC", "右側丸め(&R)", kStatic, 8, 26, 56, 8},
    {4102, "EDIT", "", kEdit, 68, 24, 56, 12},
    {0xFFFF, "BUTTON", "曲線の張り", kGroupBox, 4, 42, 124, 24},
    {4401, "BUTTON", "浅い", kRadioFirst, 10, 52, 34, 10},
    {4402, "BUTTON", "標準", kRadio, 48, 52, 34, 10},
    {4403, "BUTTON", "深い", kRadio, 86, 52, 34, 10},
    {1, "BUTTON", "OK", kDefault, 24, 72, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 76, 72, 48, 14},
};
const AfxDialogTemplate kHollow3 = {1572, "段しゃくり", kPanel, 0, 0, 130, 92, kPanelFont, 9, kHollow3Controls};
const AfxResourceRegistration s_hollow3("KORVEN", kHollow3);

const AfxDialogControl kHollowRadius2Controls[] = {
    {5057, "STATIC", "", kStatic, 8, 10, 56, 8},
    {4101, "EDIT", "", kEdit, 68, 8, 56, 12},
    {4301, "BUTTON", "頂点で止める(&V)", kCheckGroup, 8, 26, 76, 10},
    {1, "BUTTON", "OK", kDefault, 24, 42, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 76, 42, 48, 14},
};
const AfxDialogTemplate kHollowRadius2 = {1573, "しゃくり(半径)", kPanel, 0, 0, 130, 62, kPanelFont, 9,
                                          kHollowRadius2Controls};
const AfxResourceRegistration s_hollowRadius2("KORVEN", kHollowRadius2);

const AfxDialogControl kHollow4Controls[] = {
    {0xFFFF, "STATIC", "左側丸め(&L)", kStatic, 8, 10, 56, 8},
    {4101, "EDIT", "", kEdit, 68, 8, 56, 12},
    {0xFFFF, "STATIC", "右側丸め(&R)", kStatic, 8, 26, 56, 8},
    {4102, "EDIT", "", kEdit, 68, 24, 56, 12},
    {0xFFFF, "STATIC", "平の高さ(&H)", kStatic, 8, 42, 56, 8},
    {4103, "EDIT", "", kEdit, 68, 40, 56, 12},
    {0xFFFF, "STATIC", "平の幅(&W)", kStatic, 8, 58, 56, 8},
    {4104, "EDIT", "", kEdit, 68, 56, 56, 12},
    {0xFFFF, "BUTTON", "曲線の張り", kGroupBox, 4, 74, 124, 24},
    {4401, "BUTTON", "浅い", kRadioFirst, 10, 84, 34, 10},
    {4402, "BUTTON", "標準", kRadio, 48, 84, 34, 10},
    {4403, "BUTTON", "深い", kRadio, 86, 84, 34, 10},
    {0xFFFF, "BUTTON", "平の側", kGroupBox, 134, 58, 76, 40},
    {4404, "BUTTON", "右側に平", kRadioFirst, 140, 70, 64, 10},
    {4405, "BUTTON", "左側に平", kRadio, 140, 82, 64, 10},
    {4001, "STATIC", "", kControl | SS_BITMAP, 142, 6, 60, 48},
    {1, "BUTTON", "OK", kDefault, 108, 104, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 160, 104, 48, 14},
};
const AfxDialogTemplate kHollow4 = {1574, "平しゃくり", kPanel, 0, 0, 214, 124, kPanelFont, 9, kHollow4Controls};
const AfxResourceRegistration s_hollow4("KORVEN", kHollow4);

}  // namespace
