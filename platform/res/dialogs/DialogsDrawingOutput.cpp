// The pages of the 2D drawing output's wizard: the output kind (1076), the hidden lines (1077), the views of a
// sheet (1078) and the drawing header (1079); the work plane page is the shared 1072.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kModeControls[] = {
    {0xFFFF, "STATIC", "出力の方法を選んでください。", kStatic, 10, 8, 180, 10},
    {4401, "BUTTON", "作業平面への投影", kRadioFirst, 20, 24, 160, 10},
    {4402, "BUTTON", "現在の視線方向への投影", kRadio, 20, 38, 160, 10},
    {4403, "BUTTON", "平面による断面", kRadio, 20, 52, 160, 10},
    {4404, "BUTTON", "三面図のレイアウト", kRadio, 20, 66, 160, 10},
};
const AfxDialogTemplate kMode = {1076, "出力:QDW形式 － 出力方法", kPage, 0, 0, 200, 90, kPanelFont, 9, kModeControls};
const AfxResourceRegistration s_mode("KORVEN", kMode);

const AfxDialogControl kHiddenControls[] = {
    {5406, "BUTTON", "隠線処理をする(&H)", kCheckGroup, 10, 8, 160, 10},
    {0xFFFF, "STATIC", "隠線の線種:", kStatic, 20, 24, 60, 10},
    {5408, "BUTTON", "点線", kRadioFirst, 30, 36, 70, 10},
    {5410, "BUTTON", "破線", kRadio, 30, 48, 70, 10},
    {5412, "BUTTON", "一点鎖線", kRadio, 110, 36, 70, 10},
    {5415, "BUTTON", "二点鎖線", kRadio, 110, 48, 70, 10},
    {5417, "BUTTON", "出力しない", kRadio, 30, 60, 70, 10},
    {0xFFFF, "STATIC", "曲面の分割数:", kStatic, 20, 78, 60, 10},
    {5351, "EDIT", "", kEdit, 84, 76, 30, 12},
};
const AfxDialogTemplate kHidden = {1077, "出力:QDW形式 － 隠線処理設定", kPage, 0, 0, 200, 96, kPanelFont, 9,
                                   kHiddenControls};
const AfxResourceRegistration s_hidden("KORVEN", kHidden);

const AfxDialogControl kLayoutControls[] = {
    {0xFFFF, "STATIC", "出力する図:", kStatic, 10, 8, 80, 10},
    {4301, "BUTTON", "平面図", kCheckGroup, 20, 20, 70, 10},
    {4302, "BUTTON", "左側面図", kCheck, 20, 32, 70, 10},
    {4303, "BUTTON", "正面図", kCheck, 20, 44, 70, 10},
    {4304, "BUTTON", "右側面図", kCheck, 100, 20, 70, 10},
    {4305, "BUTTON", "背面図", kCheck, 100, 32, 70, 10},
    {4306, "BUTTON", "底面図", kCheck, 100, 44, 70, 10},
    {4307, "BUTTON", "現在の視点の図(&I)", kCheckGroup, 10, 62, 120, 10},
    {4401, "BUTTON", "左上", kRadioFirst, 20, 76, 40, 10},
    {4402, "BUTTON", "右上", kRadio, 64, 76, 40, 10},
    {4403, "BUTTON", "左下", kRadio, 108, 76, 40, 10},
    {4404, "BUTTON", "右下", kRadio, 152, 76, 40, 10},
};
const AfxDialogTemplate kLayout = {1078, "出力:QDW形式 － レイアウト", kPage, 0, 0, 200, 94, kPanelFont, 9,
                                   kLayoutControls};
const AfxResourceRegistration s_layout("KORVEN", kLayout);

const AfxDialogControl kDrawInfoControls[] = {
    {0xFFFF, "STATIC", "図面名:", kStatic, 10, 10, 40, 10},
    {4101, "EDIT", "", kEdit, 54, 8, 140, 12},
    {0xFFFF, "STATIC", "尺度:", kStatic, 10, 28, 40, 10},
    {4102, "EDIT", "", kEdit, 54, 26, 30, 12},
    {0xFFFF, "STATIC", "/", kStatic, 88, 28, 8, 10},
    {4103, "EDIT", "", kEdit, 98, 26, 30, 12},
    {0xFFFF, "STATIC", "用紙:", kStatic, 10, 46, 40, 10},
    {4401, "BUTTON", "A0", kRadioFirst, 54, 46, 26, 10},
    {4402, "BUTTON", "A1", kRadio, 82, 46, 26, 10},
    {4403, "BUTTON", "A2", kRadio, 110, 46, 26, 10},
    {4404, "BUTTON", "A3", kRadio, 138, 46, 26, 10},
    {4405, "BUTTON", "A4", kRadio, 166, 46, 26, 10},
    {4406, "BUTTON", "A5", kRadio, 54, 58, 26, 10},
    {4407, "BUTTON", "B0", kRadio, 82, 58, 26, 10},
    {4408, "BUTTON", "B1", kRadio, 110, 58, 26, 10},
    {4409, "BUTTON", "B2", kRadio, 138, 58, 26, 10},
    {4410, "BUTTON", "B3", kRadio, 166, 58, 26, 10},
    {4411, "BUTTON", "B4", kRadio, 54, 70, 26, 10},
    {4412, "BUTTON", "B5", kRadio, 82, 70, 26, 10},
    {4413, "BUTTON", "自由", kRadio, 110, 70, 40, 10},
    {4414, "BUTTON", "横", kRadioFirst, 54, 86, 30, 10},
    {4415, "BUTTON", "縦", kRadio, 88, 86, 30, 10},
    {0xFFFF, "STATIC", "幅:", kStatic, 10, 104, 40, 10},
    {4104, "EDIT", "", kEdit, 54, 102, 40, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 100, 104, 30, 10},
    {4105, "EDIT", "", kEdit, 132, 102, 40, 12},
};
const AfxDialogTemplate kDrawInfo = {1079, "出力:QDW形式 － 図面情報", kPage, 0, 0, 200, 122, kPanelFont, 9,
                                     kDrawInfoControls};
const AfxResourceRegistration s_drawInfo("KORVEN", kDrawInfo);

}  // namespace
