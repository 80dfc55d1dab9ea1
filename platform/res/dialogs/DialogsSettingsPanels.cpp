// Dialog templates: the settings panels with Load and Save of their configuration-file section: the 3D dimension
// style (1136), the display grid (1001) and the pick options (1028).
#include "DialogStyles.h"

namespace {

const AfxDialogControl kDimension3DControls[] = {
    {0xFFFF, "STATIC", "文字の高さ:", kStatic, 8, 10, 62, 8},
    {8012, "EDIT", "", kEdit, 72, 8, 60, 12},
    {0xFFFF, "STATIC", "文字の幅:", kStatic, 8, 26, 62, 8},
    {8013, "EDIT", "", kEdit, 72, 24, 60, 12},
    {0xFFFF, "STATIC", "矢印の大きさ:", kStatic, 8, 42, 62, 8},
    {8016, "EDIT", "", kEdit, 72, 40, 60, 12},
    {0xFFFF, "STATIC", "補助線の隙間:", kStatic, 8, 58, 62, 8},
    {8014, "EDIT", "", kEdit, 72, 56, 60, 12},
    {0xFFFF, "STATIC", "補助線の延長:", kStatic, 8, 74, 62, 8},
    {8015, "EDIT", "", kEdit, 72, 72, 60, 12},
    {8017, "BUTTON", "始点に矢印", kCheckGroup, 8, 92, 124, 10},
    {8018, "BUTTON", "終点に矢印", kCheck, 8, 106, 124, 10},
    {8019, "BUTTON", "寸法値を表示する", kCheck, 8, 120, 124, 10},
    {5141, "BUTTON", "読込...", kButtonGroup, 8, 138, 40, 14},
    {5142, "BUTTON", "保存...", kButton, 52, 138, 40, 14},
    {1, "BUTTON", "OK", kDefault, 142, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 142, 26, 46, 14},
};
const AfxDialogTemplate kDimension3D = {1136, "3D 寸法スタイル", kPanel, 0, 0, 196, 160, kPanelFont, 9,
                                        kDimension3DControls};
const AfxResourceRegistration s_dimension3D("KORVEN", kDimension3D);

const AfxDialogControl kGridControls[] = {
    {4002, "BUTTON", "グリッドの表示", kGroupBox, 6, 4, 126, 50},
    {5098, "BUTTON", "表示しない", kRadioFirst, 12, 16, 110, 10},
    {5099, "BUTTON", "点で表示する", kRadio, 12, 28, 110, 10},
    {5100, "BUTTON", "線で表示する", kRadio, 12, 40, 110, 10},
    {0xFFFF, "STATIC", "横の間隔:", kStatic, 8, 64, 56, 8},
    {5096, "EDIT", "", kEdit, 66, 62, 66, 12},
    {0xFFFF, "STATIC", "縦の間隔:", kStatic, 8, 80, 56, 8},
    {5097, "EDIT", "", kEdit, 66, 78, 66, 12},
    {0xFFFF, "STATIC", "横の本数:", kStatic, 8, 96, 56, 8},
    {5176, "EDIT", "", kEdit, 66, 94, 66, 12},
    {0xFFFF, "STATIC", "縦の本数:", kStatic, 8, 112, 56, 8},
    {5177, "EDIT", "", kEdit, 66, 110, 66, 12},
    {5141, "BUTTON", "読込...", kButtonGroup, 8, 130, 40, 14},
    {5142, "BUTTON", "保存...", kButton, 52, 130, 40, 14},
    {1, "BUTTON", "OK", kDefault, 142, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 142, 26, 46, 14},
};
const AfxDialogTemplate kGrid = {1001, "グリッド", kPanel, 0, 0, 196, 152, kPanelFont, 9, kGridControls};
const AfxResourceRegistration s_grid("KORVEN", kGrid);

const AfxDialogControl kPickControls[] = {
    {5289, "BUTTON", "ナビゲータを使う", kCheckGroup, 8, 8, 150, 10},
    {5372, "BUTTON", "選択を確認するダイアログを出す", kCheck, 8, 22, 150, 10},
    {5316, "BUTTON", "面の集まりで選ぶ", kCheck, 8, 40, 150, 10},
    {5318, "BUTTON", "ループを自動で選ぶ", kCheck, 20, 54, 138, 10},
    {5317, "BUTTON", "稜線のつながりで選ぶ", kCheck, 8, 72, 150, 10},
    {5319, "BUTTON", "稜線を自動で選ぶ", kCheck, 20, 86, 138, 10},
    {5141, "BUTTON", "読込...", kButtonGroup, 8, 106, 40, 14},
    {5142, "BUTTON", "保存...", kButton, 52, 106, 40, 14},
    {1, "BUTTON", "OK", kDefault, 166, 8, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 166, 26, 46, 14},
};
const AfxDialogTemplate kPick = {1028, "選択オプション", kPanel, 0, 0, 220, 128, kPanelFont, 9, kPickControls};
const AfxResourceRegistration s_pick("KORVEN", kPick);

}  // namespace
