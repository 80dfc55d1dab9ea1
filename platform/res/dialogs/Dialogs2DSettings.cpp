// Dialog templates: the pages of the 2D settings sheets: object snaps (1362-1364), display (1318, 1319),
// the dimension style (1312-1314), the leader style (1315, 1316), the drawing generation (1320, 1321, 1588, 1627), the text attributes (1329), the circle and arc input (1326, 1327), the balloon and leader texts (1346-1348), the change of properties (1352), the drawing exchange (1353), the print settings (1349), the distance (1342), the entity information (1334-1341, 1357, 1358), the balloon settings (1375), the command values (1333, 1355, 1361) and options (1547, 1332), the layer name (1562) and scale (1563), the progress (1603), the point mark settings (1556); the drawing information (1350) and its list pages (1351).
#include "DialogStyles.h"

namespace {

// Declares dialog boxes and property pages as constant tables and registers their templates during
// static initialisation. A dialog takes three steps in a fixed order: an array of controls (id,
// window class, text, style, x, y, width, height), a template that adds the dialog's id, caption,
// frame style, size and font, and a registration object that takes the template. Control ids are
// local to a dialog, so 4101 or 4301 can mean something else in the next table, while 0xFFFF marks
// labels and frames that need no id of their own. The tables neither fill in values nor check
// input.
constexpr DWORD kSlider = kControl | WS_TABSTOP | 0x0001;           // TBS_AUTOTICKS
// UDS_AUTOBUDDY takes the previous control in the z-order as the buddy, so an up-down entry must
// stay directly after its edit box in the table; a control put between them would receive the
// number instead. UDS_SETBUDDYINT writes the position into that box as text, and UDS_ALIGNRIGHT
// places the arrows at its right edge.
constexpr DWORD kSpin = kControl | 0x0002 | 0x0004 | 0x0010;         // UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY
// The height a table gives to such a box includes the dropped list, which is why 60 to 100 units
// stand in rows that are far closer together. A smaller value shortens the list, not the closed
// field.
constexpr DWORD kComboFixed = kComboList;

// ---- object snaps

const AfxDialogControl kSnapModeControls[] = {
    {0xFFFF, "BUTTON", "サーチ対象", kGroupBox, 6, 4, 120, 96},
    {5190, "BUTTON", "交点", kCheckGroup, 14, 16, 100, 10},
    {5192, "BUTTON", "端点", kCheck, 14, 30, 100, 10},
    {5193, "BUTTON", "線上点", kCheck, 14, 44, 100, 10},
    {5194, "BUTTON", "中心点", kCheck, 14, 58, 100, 10},
    {5196, "BUTTON", "グリッド", kCheck, 14, 72, 100, 10},
    {5195, "BUTTON", "フリー点なし", kCheck, 14, 86, 100, 10},
    {0xFFFF, "STATIC", "サーチ範囲 (ドット):", kStatic, 134, 16, 70, 8},
    {4101, "EDIT", "", kEdit, 206, 14, 36, 12},
    {5139, "BUTTON", "全てON", kButtonGroup, 134, 34, 52, 14},
    {5140, "BUTTON", "全てOFF", kButton, 190, 34, 52, 14},
    {4201, "BUTTON", "１回のみ", kButton, 134, 52, 108, 14},
    {4001, "BUTTON", "初期値", kGroupBox, 134, 72, 108, 30},
    {5141, "BUTTON", "呼　出", kButtonGroup, 140, 84, 46, 14},
    {5142, "BUTTON", "登　録", kButton, 190, 84, 46, 14},
};
// The snap boxes are not numbered in screen order: 5196 comes before 5195 and there is no 5191, so
// code has to name the ids instead of counting up from 5190. 5195 also differs in meaning, since
// its label rules out free points while the others add a target. 5141 recalls and 5142 stores the
// defaults, a pair that returns with the same labels in several dialogs below.
const AfxDialogTemplate kSnapModes = {1362, "サーチ", kPage, 0, 0, 250, 108, kPanelFont, 9, kSnapModeControls};
const AfxResourceRegistration s_snapModes("KORVEN", kSnapModes);

const AfxDialogControl kSnapTargetControls[] = {
    {0xFFFF, "BUTTON", "特殊点", kGroupBox, 6, 4, 160, 60},
    {4301, "BUTTON", "原点", kCheckGroup, 14, 16, 140, 10},
    {4302, "BUTTON", "スケール線 (スケール表示中)", kCheck, 14, 30, 140, 10},
    {4303, "BUTTON", "用紙枠 (用紙枠表示中)", kCheck, 14, 44, 140, 10},
};
// The words in brackets tie 4302 and 4303 to the scale or the paper frame being shown, but the
// table itself does not disable the boxes. Page 1318 switches those displays under other ids: 4301
// for the scale and 4302 for the paper frame.
const AfxDialogTemplate kSnapTargets = {1363, "特殊点", kPage, 0, 0, 250, 108, kPanelFont, 9, kSnapTargetControls};
const AfxResourceRegistration s_snapTargets("KORVEN", kSnapTargets);

// The captions 4001 and 4002 mark the two ends of the slider 4701. SS_RIGHT makes 速い end at 202 +
// 40 = 242, the same x as the slider's right edge at 10 + 232, so a change of the slider's width
// has to move that caption too.
const AfxDialogControl kSnapCursorControls[] = {
    {0xFFFF, "BUTTON", "カーソル", kGroupBox, 6, 4, 236, 40},
    {4401, "BUTTON", "小さい十字", kRadioFirst, 14, 16, 100, 10},
    {4402, "BUTTON", "画面全体の十字", kRadio, 120, 16, 110, 10},
    {4301, "BUTTON", "サーチ範囲の円", kCheckGroup, 14, 30, 140, 10},
    {4302, "BUTTON", "サーチ点のナビゲート", kCheckGroup, 10, 52, 160, 10},
    {4701, "msctls_trackbar32", "", kSlider, 10, 66, 232, 20},
    {4001, "STATIC", "遅い", kStatic, 10, 88, 40, 8},
    {4002, "STATIC", "速い", kStatic | SS_RIGHT, 202, 88, 40, 8},
};
// The trackbar here and the up-downs on other pages are common control classes. They must be
// registered before the page is opened, otherwise creating the dialog fails.
const AfxDialogTemplate kSnapCursor = {1364, "カーソル", kPage, 0, 0, 250, 108, kPanelFont, 9, kSnapCursorControls};
const AfxResourceRegistration s_snapCursor("KORVEN", kSnapCursor);

// ---- display

const AfxDialogControl kDisplayControls[] = {
    {0xFFFF, "STATIC", "小数点以下の桁数:", kStatic, 8, 10, 70, 8},
    {4101, "EDIT", "", kEdit, 80, 8, 30, 12},
    {4801, "msctls_updown32", "0,8", kSpin, 110, 8, 10, 12},
    {0xFFFF, "BUTTON", "線種の表示", kGroupBox, 6, 26, 110, 52},
    {4401, "BUTTON", "簡易線種", kRadioFirst, 14, 38, 90, 10},
    {4402, "BUTTON", "線種", kRadio, 14, 50, 90, 10},
    {4403, "BUTTON", "線種と太さ", kRadio, 14, 62, 90, 10},
    {0xFFFF, "BUTTON", "ダイアログの位置", kGroupBox, 122, 4, 122, 74},
    {4404, "BUTTON", "カーソルの位置", kRadioFirst, 130, 16, 108, 10},
    {4405, "BUTTON", "左上", kRadio, 130, 26, 108, 10},
    {4406, "BUTTON", "左下", kRadio, 130, 36, 108, 10},
    {4407, "BUTTON", "右上", kRadio, 130, 46, 108, 10},
    {4408, "BUTTON", "右下", kRadio, 130, 56, 108, 10},
    {4409, "BUTTON", "中央", kRadio, 130, 66, 108, 10},
    {4301, "BUTTON", "スケール表示", kCheckGroup, 8, 84, 70, 10},
    {0xFFFF, "STATIC", "ピッチ:", kStatic, 80, 85, 30, 8},
    {4102, "EDIT", "", kEdit, 112, 83, 50, 12},
    {4302, "BUTTON", "用紙枠表示", kCheckGroup, 8, 98, 70, 10},
    {4303, "BUTTON", "グリッド表示", kCheckGroup, 8, 112, 70, 10},
    {0xFFFF, "STATIC", "ピッチ:", kStatic, 80, 113, 30, 8},
    {4103, "EDIT", "", kEdit, 112, 111, 50, 12},
    {4304, "BUTTON", "文字の簡易表示", kCheckGroup, 8, 126, 90, 10},
    {0xFFFF, "STATIC", "表示色:", kStatic, 8, 144, 30, 8},
    {5102, "COMBOBOX", "", kComboFixed, 40, 142, 80, 100},
    {5095, "BUTTON", "", kButtonGroup, 124, 140, 30, 14},
    {4001, "BUTTON", "初期値", kGroupBox, 166, 126, 78, 32},
    {5141, "BUTTON", "呼　出", kButtonGroup, 170, 138, 34, 14},
    {5142, "BUTTON", "登　録", kButton, 206, 138, 34, 14},
};
// The six position buttons are 10 units apart, without a gap, because the last one then ends at
// 76, just inside the frame's edge at 78; a seventh needs a larger frame. Two edits share the
// label ピッチ: 4102 is for the scale and 4103 for the grid, as their rows show. The up-down 4801
// starts at 110, where its edit box ends (80 + 30).
const AfxDialogTemplate kDisplay = {1318, "表示", kPage, 0, 0, 250, 162, kPanelFont, 9, kDisplayControls};
const AfxResourceRegistration s_display("KORVEN", kDisplay);

// The blank statics 7002 and 7004 stand beside the combo boxes 7000 and 7001. There is no 7003, so
// the second static cannot be reached by adding 1 to the first.
const AfxDialogControl kZoomControls[] = {
    {0xFFFF, "BUTTON", "ズーム", kGroupBox, 6, 4, 238, 70},
    {0xFFFF, "STATIC", "拡大・縮小1:", kStatic, 14, 18, 50, 8},
    {7000, "COMBOBOX", "", kComboFixed, 66, 16, 40, 80},
    {7002, "STATIC", "", kStatic, 112, 18, 40, 8},
    {0xFFFF, "STATIC", "拡大・縮小2:", kStatic, 14, 34, 50, 8},
    {7001, "COMBOBOX", "", kComboFixed, 66, 32, 40, 80},
    {7004, "STATIC", "", kStatic, 112, 34, 40, 8},
    {4401, "BUTTON", "画面の中心", kRadioFirst, 14, 54, 80, 10},
    {4402, "BUTTON", "カーソルの位置", kRadio, 100, 54, 80, 10},
    {0xFFFF, "BUTTON", "スクロール1 (画面の 1/n)", kGroupBox, 6, 78, 238, 26},
    {4403, "BUTTON", "2", kRadioFirst, 14, 90, 36, 10},
    {4404, "BUTTON", "4", kRadio, 56, 90, 36, 10},
    {4405, "BUTTON", "6", kRadio, 98, 90, 36, 10},
    {4406, "BUTTON", "8", kRadio, 140, 90, 36, 10},
    {4407, "BUTTON", "10", kRadio, 182, 90, 36, 10},
    {0xFFFF, "BUTTON", "スクロール2 (画面の 1/n)", kGroupBox, 6, 108, 238, 26},
    {4408, "BUTTON", "1", kRadioFirst, 14, 120, 36, 10},
    {4409, "BUTTON", "2", kRadio, 56, 120, 36, 10},
    {4410, "BUTTON", "3", kRadio, 98, 120, 36, 10},
    {4411, "BUTTON", "4", kRadio, 140, 120, 36, 10},
    {4412, "BUTTON", "5", kRadio, 182, 120, 36, 10},
};
// Both scroll choices are fractions of the screen, but the ids map to n in different ways. In the
// first run n is 2 * (id - 4402), so 4403 gives 2 and 4407 gives 10; in the second it is id -
// 4407, so 4408 gives 1 and 4412 gives 5. A larger n is a shorter scroll.
const AfxDialogTemplate kZoom = {1319, "ズーム", kPage, 0, 0, 250, 162, kPanelFont, 9, kZoomControls};
const AfxResourceRegistration s_zoom("KORVEN", kZoom);

// ---- point mark settings

const AfxDialogControl kPolyMarkControls[] = {
    {0xFFFF, "BUTTON", "マーク", kGroupBox, 6, 4, 120, 62},
    {4401, "BUTTON", "★", kRadioFirst, 14, 16, 50, 10},
    {4402, "BUTTON", "☆", kRadio, 66, 16, 50, 10},
    {4403, "BUTTON", "◆", kRadio, 14, 28, 50, 10},
    {4404, "BUTTON", "◇", kRadio, 66, 28, 50, 10},
    {4405, "BUTTON", "▲", kRadio, 14, 40, 50, 10},
    {4406, "BUTTON", "△", kRadio, 66, 40, 50, 10},
    {4407, "BUTTON", "●", kRadio, 14, 52, 50, 10},
    {4408, "BUTTON", "○", kRadio, 66, 52, 50, 10},
    {0xFFFF, "STATIC", "大きさ:", kStatic, 8, 74, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 72, 50, 12},
    {4301, "BUTTON", "引出線付き", kCheckGroup, 8, 90, 80, 10},
    {1, "BUTTON", "了　解", kDefault, 134, 8, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 134, 26, 56, 14},
    {4001, "BUTTON", "初期値", kGroupBox, 130, 62, 64, 42},
    {5141, "BUTTON", "呼　出", kButtonGroup, 134, 72, 56, 14},
    {5142, "BUTTON", "登　録", kButton, 134, 88, 56, 14},
};
// The ids run across the two columns, so a filled mark and its outline are neighbours. With i = id
// - 4401, i / 2 is the shape and i % 2 tells the outline: 4406 gives i = 5, shape 2 (the triangle)
// and outline 1, which is △. A new shape therefore needs two ids in a row.
const AfxDialogTemplate kPolyMark = {1556, "ポリゴンマーク設定", kPanel, 0, 0, 200, 110, kPanelFont, 9, kPolyMarkControls};
const AfxResourceRegistration s_polyMark("KORVEN", kPolyMark);

// ---- drawing information

const AfxDialogControl kDrawingInfoControls[] = {
    {0xFFFF, "STATIC", "物件フォルダ:", kStatic, 8, 10, 56, 8},
    {7092, "EDIT", "", kEdit, 66, 8, 120, 12},
    {4203, "BUTTON", "参照...", kButton, 190, 7, 36, 14},
    {0xFFFF, "STATIC", "図面名:", kStatic, 8, 26, 56, 8},
    {7093, "EDIT", "", kEdit, 66, 24, 160, 12},
    {0xFFFF, "STATIC", "尺度:", kStatic, 8, 42, 56, 8},
    {7094, "EDIT", "", kEdit, 66, 40, 30, 12},
    {0xFFFF, "STATIC", "/", kStatic, 100, 42, 6, 8},
    {7095, "EDIT", "", kEdit, 108, 40, 40, 12},
    {0xFFFF, "BUTTON", "用紙", kGroupBox, 6, 56, 222, 98},
    {7104, "BUTTON", "A0", kRadioFirst, 12, 68, 34, 10},
    {7105, "BUTTON", "A1", kRadio, 48, 68, 34, 10},
    {7106, "BUTTON", "A2", kRadio, 84, 68, 34, 10},
    {7107, "BUTTON", "A3", kRadio, 120, 68, 34, 10},
    {7108, "BUTTON", "A4", kRadio, 156, 68, 34, 10},
    {7109, "BUTTON", "A5", kRadio, 192, 68, 34, 10},
    {7110, "BUTTON", "B0", kRadio, 12, 80, 34, 10},
    {7111, "BUTTON", "B1", kRadio, 48, 80, 34, 10},
    {7112, "BUTTON", "B2", kRadio, 84, 80, 34, 10},
    {7113, "BUTTON", "B3", kRadio, 120, 80, 34, 10},
    {7114, "BUTTON", "B4", kRadio, 156, 80, 34, 10},
    {7115, "BUTTON", "B5", kRadio, 192, 80, 34, 10},
    {7116, "BUTTON", "任意", kRadio, 12, 92, 34, 10},
    {7117, "BUTTON", "横", kRadioFirst, 12, 108, 34, 10},
    {7118, "BUTTON", "縦", kRadio, 48, 108, 34, 10},
    {0xFFFF, "STATIC", "幅:", kStatic, 12, 126, 16, 8},
    {7096, "EDIT", "", kEdit, 30, 124, 50, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 86, 126, 20, 8},
    {7097, "EDIT", "", kEdit, 108, 124, 50, 12},
    {4001, "BUTTON", "初期値", kGroupBox, 164, 100, 60, 50},
    {4201, "BUTTON", "呼　出", kButtonGroup, 168, 112, 52, 14},
    {4202, "BUTTON", "登　録", kButton, 168, 130, 52, 14},
    {0xFFFF, "STATIC", "作成日:", kStatic, 8, 162, 40, 8},
    {7098, "EDIT", "", kEdit, 50, 160, 30, 12},
    {7099, "EDIT", "", kEdit, 84, 160, 20, 12},
    {7100, "EDIT", "", kEdit, 108, 160, 20, 12},
    {0xFFFF, "STATIC", "更新日:", kStatic, 8, 178, 40, 8},
    {7101, "EDIT", "", kEdit, 50, 176, 30, 12},
    {7102, "EDIT", "", kEdit, 84, 176, 20, 12},
    {7103, "EDIT", "", kEdit, 108, 176, 20, 12},
    {7090, "BUTTON", "改訂履歴...", kButtonGroup, 8, 196, 70, 14},
    {7091, "BUTTON", "ユーザー属性...", kButton, 84, 196, 70, 14},
    {0xFFFF, "BUTTON", "物件", kGroupBox, 234, 4, 220, 206},
    {0xFFFF, "STATIC", "施主名:", kStatic, 240, 18, 60, 8},
    {4101, "EDIT", "", kEdit, 302, 16, 146, 12},
    {0xFFFF, "STATIC", "霊園名:", kStatic, 240, 34, 60, 8},
    {4102, "EDIT", "", kEdit, 302, 32, 146, 12},
    {0xFFFF, "STATIC", "施工場所住所:", kStatic, 240, 50, 60, 8},
    {4103, "EDIT", "", kEdit, 302, 48, 146, 12},
    {0xFFFF, "STATIC", "間口:", kStatic, 240, 66, 60, 8},
    {4104, "EDIT", "", kEdit, 302, 64, 60, 12},
    {0xFFFF, "STATIC", "奥行:", kStatic, 240, 82, 60, 8},
    {4105, "EDIT", "", kEdit, 302, 80, 60, 12},
    {0xFFFF, "STATIC", "施工日:", kStatic, 240, 98, 60, 8},
    {4106, "EDIT", "", kEdit, 302, 96, 36, 12},
    {4107, "EDIT", "", kEdit, 342, 96, 24, 12},
    {4108, "EDIT", "", kEdit, 370, 96, 24, 12},
    {0xFFFF, "STATIC", "改修日:", kStatic, 240, 114, 60, 8},
    {4109, "EDIT", "", kEdit, 302, 112, 36, 12},
    {4110, "EDIT", "", kEdit, 342, 112, 24, 12},
    {4111, "EDIT", "", kEdit, 370, 112, 24, 12},
    {0xFFFF, "STATIC", "墓石タイプ:", kStatic, 240, 130, 60, 8},
    {4112, "EDIT", "", kEdit, 302, 128, 146, 12},
    {0xFFFF, "STATIC", "色・材質:", kStatic, 240, 146, 60, 8},
    {4113, "EDIT", "", kEdit, 302, 144, 146, 12},
    {0xFFFF, "STATIC", "見積価格:", kStatic, 240, 162, 60, 8},
    {4114, "EDIT", "", kEdit, 302, 160, 146, 12},
    {1, "BUTTON", "了　解", kDefault, 330, 216, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 392, 216, 56, 14},
};
// The left half holds the drawing's own data under ids from 7090 up, the frame on the right the
// property's data under 4101 to 4114. Paper sizes are numbered in sequence, A from 7104 and B from
// 7110, so B4 is 7110 + 4 = 7114; 7116 is the free size. 7117 opens a second radio run for the
// orientation, independent of the size. A date takes three edits in the order year, month, day.
// Recall and store are 4201 and 4202 here, not 5141 and 5142.
const AfxDialogTemplate kDrawingInfo = {1350, "図面情報", kPanel, 0, 0, 460, 236, kPanelFont, 9, kDrawingInfoControls};
const AfxResourceRegistration s_drawingInfo("KORVEN", kDrawingInfo);

// Ten rows of a label and an edit box. Row k, counted from 0, has the label 7131 + k, the edit
// 7121 + k and the edit's top at 8 + 16 * k: row 3 is 7134 and 7124 at 56. Code that loops over
// the rows relies on both id ranges staying without gaps.
const AfxDialogControl kInfoListControls[] = {
    {7131, "STATIC", "", kStatic, 8, 10, 70, 8},
    {7121, "EDIT", "", kEdit, 80, 8, 170, 12},
    {7132, "STATIC", "", kStatic, 8, 26, 70, 8},
    {7122, "EDIT", "", kEdit, 80, 24, 170, 12},
    {7133, "STATIC", "", kStatic, 8, 42, 70, 8},
    {7123, "EDIT", "", kEdit, 80, 40, 170, 12},
    {7134, "STATIC", "", kStatic, 8, 58, 70, 8},
    {7124, "EDIT", "", kEdit, 80, 56, 170, 12},
    {7135, "STATIC", "", kStatic, 8, 74, 70, 8},
    {7125, "EDIT", "", kEdit, 80, 72, 170, 12},
    {7136, "STATIC", "", kStatic, 8, 90, 70, 8},
    {7126, "EDIT", "", kEdit, 80, 88, 170, 12},
    {7137, "STATIC", "", kStatic, 8, 106, 70, 8},
    {7127, "EDIT", "", kEdit, 80, 104, 170, 12},
    {7138, "STATIC", "", kStatic, 8, 122, 70, 8},
    {7128, "EDIT", "", kEdit, 80, 120, 170, 12},
    {7139, "STATIC", "", kStatic, 8, 138, 70, 8},
    {7129, "EDIT", "", kEdit, 80, 136, 170, 12},
    {7140, "STATIC", "", kStatic, 8, 154, 70, 8},
    {7130, "EDIT", "", kEdit, 80, 152, 170, 12},
    {7119, "BUTTON", "<< 前頁", kButtonGroup, 8, 172, 50, 14},
    {7120, "BUTTON", "次頁 >>", kButton, 62, 172, 50, 14},
    {1, "BUTTON", "了　解", kDefault, 138, 172, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 196, 172, 54, 14},
};
// The labels are empty in the table, so their text has to be set at run time. 7119 and 7120 turn
// the pages: the same ten edits then show other entries, and what was typed must be taken out of
// them before they are filled again.
const AfxDialogTemplate kInfoList = {1351, "改訂履歴", kPanel, 0, 0, 258, 192, kPanelFont, 9, kInfoListControls};
const AfxResourceRegistration s_infoList("KORVEN", kInfoList);

// ---- dimension style

const AfxDialogControl kDimTextControls[] = {
    {0xFFFF, "STATIC", "文字高さ:", kStatic, 8, 10, 50, 8},
    {4101, "EDIT", "", kEdit, 60, 8, 40, 12},
    {0xFFFF, "STATIC", "文字幅:", kStatic, 8, 26, 50, 8},
    {4102, "EDIT", "", kEdit, 60, 24, 40, 12},
    {0xFFFF, "STATIC", "文字間隔:", kStatic, 8, 42, 50, 8},
    {4103, "EDIT", "", kEdit, 60, 40, 40, 12},
    {0xFFFF, "STATIC", "寸法線からの距離:", kStatic, 8, 58, 50, 8},
    {4104, "EDIT", "", kEdit, 60, 56, 40, 12},
    {0xFFFF, "STATIC", "小数点以下桁数:", kStatic, 8, 74, 50, 8},
    {4105, "EDIT", "", kEdit, 60, 72, 30, 12},
    {4802, "msctls_updown32", "0,6", kSpin, 90, 72, 10, 12},
    {4301, "BUTTON", "3桁区切り", kCheckGroup, 116, 8, 80, 10},
    {4302, "BUTTON", "太字", kCheckGroup, 116, 22, 80, 10},
    {4303, "BUTTON", "斜体", kCheckGroup, 116, 36, 80, 10},
    {4304, "BUTTON", "0を省略", kCheckGroup, 116, 50, 80, 10},
    {0xFFFF, "STATIC", "フォント:", kStatic, 8, 94, 50, 8},
    {4501, "COMBOBOX", "", kComboFixed, 60, 92, 140, 100},
    {4305, "BUTTON", "日本語フォントのみ", kCheckGroup, 60, 108, 100, 10},
};
// The digits box 4105 has the up-down 4802 here, while the leader page 1315 and the display page
// 1318 use 4801. Code shared between these pages cannot assume one id for the arrows.
const AfxDialogTemplate kDimText = {1312, "文字", kPage, 0, 0, 250, 124, kPanelFont, 9, kDimTextControls};
const AfxResourceRegistration s_dimText("KORVEN", kDimText);

// Eight shapes by three places: start, end and middle. The buttons carry no text and are read by
// position, with id = 4401 + 8 * column + row. The filled arrow is row 5, so at the end point
// (column 1) it is 4401 + 8 + 5 = 4414. The buttons are listed column by column because each
// column is one radio run; listed row by row, the three choices would no longer be separate.
const AfxDialogControl kDimMarkControls[] = {
    {0xFFFF, "STATIC", "始点", kStatic, 60, 6, 30, 8},
    {0xFFFF, "STATIC", "終点", kStatic, 96, 6, 30, 8},
    {0xFFFF, "STATIC", "中間", kStatic, 132, 6, 30, 8},
    {0xFFFF, "STATIC", "なし", kStatic, 8, 18, 50, 8},
    {0xFFFF, "STATIC", "○", kStatic, 8, 30, 50, 8},
    {0xFFFF, "STATIC", "・", kStatic, 8, 42, 50, 8},
    {0xFFFF, "STATIC", "矢印(開)", kStatic, 8, 54, 50, 8},
    {0xFFFF, "STATIC", "矢印(閉)", kStatic, 8, 66, 50, 8},
    {0xFFFF, "STATIC", "矢印(塗)", kStatic, 8, 78, 50, 8},
    {0xFFFF, "STATIC", "線", kStatic, 8, 90, 50, 8},
    {0xFFFF, "STATIC", "斜線", kStatic, 8, 102, 50, 8},
    {4401, "BUTTON", "", kRadioFirst, 64, 17, 12, 10},
    {4402, "BUTTON", "", kRadio, 64, 29, 12, 10},
    {4403, "BUTTON", "", kRadio, 64, 41, 12, 10},
    {4404, "BUTTON", "", kRadio, 64, 53, 12, 10},
    {4405, "BUTTON", "", kRadio, 64, 65, 12, 10},
    {4406, "BUTTON", "", kRadio, 64, 77, 12, 10},
    {4407, "BUTTON", "", kRadio, 64, 89, 12, 10},
    {4408, "BUTTON", "", kRadio, 64, 101, 12, 10},
    {4409, "BUTTON", "", kRadioFirst, 100, 17, 12, 10},
    {4410, "BUTTON", "", kRadio, 100, 29, 12, 10},
    {4411, "BUTTON", "", kRadio, 100, 41, 12, 10},
    {4412, "BUTTON", "", kRadio, 100, 53, 12, 10},
    {4413, "BUTTON", "", kRadio, 100, 65, 12, 10},
    {4414, "BUTTON", "", kRadio, 100, 77, 12, 10},
    {4415, "BUTTON", "", kRadio, 100, 89, 12, 10},
    {4416, "BUTTON", "", kRadio, 100, 101, 12, 10},
    {4417, "BUTTON", "", kRadioFirst, 136, 17, 12, 10},
    {4418, "BUTTON", "", kRadio, 136, 29, 12, 10},
    {4419, "BUTTON", "", kRadio, 136, 41, 12, 10},
    {4420, "BUTTON", "", kRadio, 136, 53, 12, 10},
    {4421, "BUTTON", "", kRadio, 136, 65, 12, 10},
    {4422, "BUTTON", "", kRadio, 136, 77, 12, 10},
    {4423, "BUTTON", "", kRadio, 136, 89, 12, 10},
    {4424, "BUTTON", "", kRadio, 136, 101, 12, 10},
    {0xFFFF, "STATIC", "円の半径:", kStatic, 168, 20, 40, 8},
    {4101, "EDIT", "", kEdit, 208, 18, 36, 12},
    {0xFFFF, "STATIC", "矢印の長さ:", kStatic, 168, 36, 40, 8},
    {4102, "EDIT", "", kEdit, 208, 34, 36, 12},
    {0xFFFF, "STATIC", "線の長さ:", kStatic, 168, 52, 40, 8},
    {4103, "EDIT", "", kEdit, 208, 50, 36, 12},
    {0xFFFF, "STATIC", "斜線の長さ:", kStatic, 168, 68, 40, 8},
    {4104, "EDIT", "", kEdit, 208, 66, 36, 12},
};
// The row labels are separate statics, placed one unit below the top of their buttons. Moving or
// adding a shape means changing the label and the buttons of all three columns together, and a
// ninth shape would shift the ids of the second and third column.
const AfxDialogTemplate kDimMark = {1313, "矢印", kPage, 0, 0, 250, 124, kPanelFont, 9, kDimMarkControls};
const AfxResourceRegistration s_dimMark("KORVEN", kDimMark);

const AfxDialogControl kDimOtherControls[] = {
    {0xFFFF, "BUTTON", "引出線", kGroupBox, 6, 4, 100, 56},
    {4301, "BUTTON", "始点", kCheckGroup, 14, 16, 80, 10},
    {4302, "BUTTON", "終点", kCheckGroup, 14, 30, 80, 10},
    {4303, "BUTTON", "中間点", kCheckGroup, 14, 44, 80, 10},
    {4304, "BUTTON", "親子寸法", kCheckGroup, 14, 68, 80, 10},
    {0xFFFF, "STATIC", "点からの間隔:", kStatic, 114, 10, 70, 8},
    {4101, "EDIT", "", kEdit, 188, 8, 50, 12},
    {0xFFFF, "STATIC", "はみ出し長さ:", kStatic, 114, 26, 70, 8},
    {4102, "EDIT", "", kEdit, 188, 24, 50, 12},
    {0xFFFF, "STATIC", "左側の長さ:", kStatic, 114, 42, 70, 8},
    {4103, "EDIT", "", kEdit, 188, 40, 50, 12},
    {0xFFFF, "STATIC", "右側の長さ:", kStatic, 114, 58, 70, 8},
    {4104, "EDIT", "", kEdit, 188, 56, 50, 12},
    {0xFFFF, "STATIC", "寸法線の間隔:", kStatic, 114, 74, 70, 8},
    {4105, "EDIT", "", kEdit, 188, 72, 50, 12},
};
// 4304 stands below the frame, which ends at 60, so it is an option of its own and not a fourth
// place for extension lines. The five lengths follow a pitch of 16 units: edit 4101 + k has its
// top at 8 + 16 * k.
const AfxDialogTemplate kDimOther = {1314, "その他", kPage, 0, 0, 250, 124, kPanelFont, 9, kDimOtherControls};
const AfxResourceRegistration s_dimOther("KORVEN", kDimOther);

// ---- leader style

const AfxDialogControl kLeaderTextControls[] = {
    {0xFFFF, "STATIC", "文字高さ:", kStatic, 8, 10, 50, 8},
    {4101, "EDIT", "", kEdit, 60, 8, 40, 12},
    {0xFFFF, "STATIC", "文字幅:", kStatic, 8, 26, 50, 8},
    {4102, "EDIT", "", kEdit, 60, 24, 40, 12},
    {0xFFFF, "STATIC", "文字間隔:", kStatic, 8, 42, 50, 8},
    {4103, "EDIT", "", kEdit, 60, 40, 40, 12},
    {0xFFFF, "STATIC", "線からの距離:", kStatic, 8, 58, 50, 8},
    {4104, "EDIT", "", kEdit, 60, 56, 40, 12},
    {0xFFFF, "STATIC", "座標の桁数:", kStatic, 8, 74, 50, 8},
    {4105, "EDIT", "", kEdit, 60, 72, 30, 12},
    {4801, "msctls_updown32", "0,6", kSpin, 90, 72, 10, 12},
    {4302, "BUTTON", "太字", kCheckGroup, 116, 8, 80, 10},
    {4303, "BUTTON", "斜体", kCheckGroup, 116, 22, 80, 10},
    {0xFFFF, "STATIC", "フォント:", kStatic, 8, 94, 50, 8},
    {4501, "COMBOBOX", "", kComboFixed, 60, 92, 140, 100},
    {4305, "BUTTON", "日本語フォントのみ", kCheckGroup, 60, 108, 100, 10},
};
// Bold, italic and the Japanese font filter keep the ids they have on the dimension page 1312:
// 4302, 4303 and 4305. 4301 and 4304, the digit grouping and the dropped zero over there, do not
// exist on this page, so code written for both pages must not expect them.
const AfxDialogTemplate kLeaderText = {1315, "文字", kPage, 0, 0, 250, 124, kPanelFont, 9, kLeaderTextControls};
const AfxResourceRegistration s_leaderText("KORVEN", kLeaderText);

// The tips are the first six shapes of the dimension page 1313 in the same order, so the index id
// - 4401 means the same shape in both; 線 and 斜線 are not offered for leaders.
const AfxDialogControl kLeaderMarkControls[] = {
    {0xFFFF, "BUTTON", "先端の形", kGroupBox, 6, 4, 100, 86},
    {4401, "BUTTON", "なし", kRadioFirst, 14, 16, 80, 10},
    {4402, "BUTTON", "○", kRadio, 14, 28, 80, 10},
    {4403, "BUTTON", "・", kRadio, 14, 40, 80, 10},
    {4404, "BUTTON", "矢印(開)", kRadio, 14, 52, 80, 10},
    {4405, "BUTTON", "矢印(閉)", kRadio, 14, 64, 80, 10},
    {4406, "BUTTON", "矢印(塗)", kRadio, 14, 76, 80, 10},
    {0xFFFF, "STATIC", "矢印の長さ:", kStatic, 116, 18, 50, 8},
    {4101, "EDIT", "", kEdit, 170, 16, 40, 12},
    {0xFFFF, "STATIC", "円の半径:", kStatic, 116, 34, 50, 8},
    {4102, "EDIT", "", kEdit, 170, 32, 40, 12},
};
// The two sizes are the other way round than on page 1313: here 4101 is the arrow length and 4102
// the circle radius, there 4101 is the radius and 4102 the arrow length. Copying values by id from
// one page to the other would swap them.
const AfxDialogTemplate kLeaderMark = {1316, "矢印", kPage, 0, 0, 250, 124, kPanelFont, 9, kLeaderMarkControls};
const AfxResourceRegistration s_leaderMark("KORVEN", kLeaderMark);

// ---- drawing generation

const AfxDialogControl kExchangeViewControls[] = {
    {0xFFFF, "BUTTON", "作成する図", kGroupBox, 6, 4, 120, 110},
    {7013, "BUTTON", "平面図", kCheckGroup, 14, 16, 100, 10},
    {7015, "BUTTON", "正面図", kCheckGroup, 14, 30, 100, 10},
    {7014, "BUTTON", "左側面図", kCheckGroup, 14, 44, 100, 10},
    {7016, "BUTTON", "右側面図", kCheckGroup, 14, 58, 100, 10},
    {7017, "BUTTON", "下面図", kCheckGroup, 14, 72, 100, 10},
    {5227, "BUTTON", "背面図", kCheckGroup, 14, 86, 100, 10},
    {7018, "BUTTON", "等角図", kCheckGroup, 14, 100, 100, 10},
    {0xFFFF, "BUTTON", "等角図の位置", kGroupBox, 132, 4, 112, 66},
    {4401, "BUTTON", "左上", kRadioFirst, 140, 16, 90, 10},
    {4402, "BUTTON", "左下", kRadio, 140, 28, 90, 10},
    {4403, "BUTTON", "右上", kRadio, 140, 40, 90, 10},
    {4404, "BUTTON", "右下", kRadio, 140, 52, 90, 10},
};
// The views have fixed ids that dialog 1353 uses for the same views, so both have to change
// together. They do not follow the screen order: 正面図 is 7015 but stands before 左側面図, 7014, and 背面図
// is 5227, outside the range 7013 to 7018. For the corner of the isometric view, i = id - 4401
// gives the right side by i / 2 and the bottom by i % 2: 4403 is i = 2, top right.
const AfxDialogTemplate kExchangeViews = {1320, "配置", kPage, 0, 0, 250, 124, kPanelFont, 9, kExchangeViewControls};
const AfxResourceRegistration s_exchangeViews("KORVEN", kExchangeViews);

// 4102 and 4103 are statics here, the label and the range note around the edit 4101, and not edit
// boxes as these numbers are on most other pages. With ids of their own they can be enabled or
// hidden together with the edit.
const AfxDialogControl kExchangeHideControls[] = {
    {4301, "BUTTON", "隠線処理をする", kCheckGroup, 8, 8, 120, 10},
    {0xFFFF, "BUTTON", "隠線の表示", kGroupBox, 6, 22, 120, 76},
    {4401, "BUTTON", "点線", kRadioFirst, 14, 34, 100, 10},
    {4402, "BUTTON", "破線", kRadio, 14, 46, 100, 10},
    {4403, "BUTTON", "一点鎖線", kRadio, 14, 58, 100, 10},
    {4404, "BUTTON", "二点鎖線", kRadio, 14, 70, 100, 10},
    {4405, "BUTTON", "表示しない", kRadio, 14, 82, 100, 10},
    {4102, "STATIC", "分割数:", kStatic, 134, 26, 40, 8},
    {4101, "EDIT", "", kEdit, 176, 24, 30, 12},
    {4103, "STATIC", "(2～20)", kStatic, 210, 26, 34, 8},
    {4302, "BUTTON", "稜線を処理する", kCheckGroup, 134, 44, 110, 10},
};
// The range 2 to 20 is just text on the page. The table puts no limit on what can be typed into
// 4101, so the number has to be checked where it is read.
const AfxDialogTemplate kExchangeHide = {1321, "隠線", kPage, 0, 0, 250, 124, kPanelFont, 9, kExchangeHideControls};
const AfxResourceRegistration s_exchangeHide("KORVEN", kExchangeHide);

const AfxDialogControl kExchangeDimensionControls[] = {
    {4301, "BUTTON", "寸法を作成する", kCheckGroup, 8, 8, 120, 10},
};
// A single check box on a page of the full 250 × 124, the size of the other three generation
// pages. The option has the id 4301 in dialog 1353 as well.
const AfxDialogTemplate kExchangeDimensions = {1588, "寸法", kPage, 0, 0, 250, 124, kPanelFont, 9, kExchangeDimensionControls};
const AfxResourceRegistration s_exchangeDimensions("KORVEN", kExchangeDimensions);

const AfxDialogControl kExchangeOtherControls[] = {
    {4301, "BUTTON", "グループにする", kCheckGroup, 8, 8, 120, 10},
    {0xFFFF, "BUTTON", "図の大きさ", kGroupBox, 6, 22, 120, 64},
    {4401, "BUTTON", "図面の尺度で", kRadioFirst, 14, 34, 100, 10},
    {4402, "BUTTON", "用紙に合わせて", kRadio, 14, 46, 100, 10},
    {4403, "BUTTON", "指定した範囲に合わせて", kRadio, 14, 58, 100, 10},
    {4404, "BUTTON", "図面の尺度で（同上）", kRadio, 14, 70, 100, 10},
};
// 4301 changes its meaning between neighbouring pages: hidden line removal on 1321, dimensions on
// 1588 and grouping here. The state of each has to be read from its own page and stored under its
// own name.
const AfxDialogTemplate kExchangeOther = {1627, "その他", kPage, 0, 0, 250, 124, kPanelFont, 9, kExchangeOtherControls};
const AfxResourceRegistration s_exchangeOther("KORVEN", kExchangeOther);

// ---- text attributes

const AfxDialogControl kTextAttrControls[] = {
    {0xFFFF, "STATIC", "文字高さ:", kStatic, 8, 10, 44, 8},
    {4101, "EDIT", "", kEdit, 54, 8, 44, 12},
    {0xFFFF, "STATIC", "文字幅:", kStatic, 8, 26, 44, 8},
    {4102, "EDIT", "", kEdit, 54, 24, 44, 12},
    {0xFFFF, "STATIC", "文字間隔:", kStatic, 8, 42, 44, 8},
    {4103, "EDIT", "", kEdit, 54, 40, 44, 12},
    {0xFFFF, "BUTTON", "角度", kGroupBox, 104, 4, 104, 52},
    {4402, "BUTTON", "入力:", kRadioFirst, 110, 16, 40, 10},
    {4104, "EDIT", "", kEdit, 152, 15, 50, 12},
    {4401, "BUTTON", "図面上で指示", kRadio, 110, 36, 90, 10},
    {0xFFFF, "STATIC", "フォント:", kStatic, 8, 64, 44, 8},
    {4501, "COMBOBOX", "", kCombo, 54, 62, 154, 100},
    {4304, "BUTTON", "日本語フォントのみ", kCheckGroup, 54, 78, 100, 10},
    {4301, "BUTTON", "縦書き", kCheckGroup, 8, 94, 50, 10},
    {4302, "BUTTON", "太字", kCheckGroup, 62, 94, 50, 10},
    {4303, "BUTTON", "斜体", kCheckGroup, 116, 94, 50, 10},
    {1, "BUTTON", "了　解", kDefault, 8, 114, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 68, 114, 56, 14},
    {4001, "BUTTON", "初期値", kGroupBox, 128, 104, 80, 28},
    {5141, "BUTTON", "呼　出", kButtonGroup, 132, 114, 36, 14},
    {5142, "BUTTON", "登　録", kButton, 170, 114, 36, 14},
};
// The angle buttons are listed against their ids: 4402, the typed angle, comes first and opens the
// run, and 4401, the angle shown in the drawing, follows. Code must go by the id and not by the
// position. The edit 4104 belongs to 4402 and stands beside it. The Japanese font filter is 4304
// here, while the style pages 1312 and 1315 have it at 4305, and the font box uses kCombo instead
// of kComboFixed.
const AfxDialogTemplate kTextAttr = {1329, "文字設定", kPanel, 0, 0, 216, 136, kPanelFont, 9, kTextAttrControls};
const AfxResourceRegistration s_textAttr("KORVEN", kTextAttr);

// ---- small dialogs

const AfxDialogControl kLayerNameControls[] = {
    {0xFFFF, "STATIC", "レイヤ名:", kStatic, 8, 10, 40, 8},
    {4101, "EDIT", "", kEdit, 50, 8, 140, 12},
    {1, "BUTTON", "了　解", kDefault, 76, 28, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 136, 28, 54, 14},
};
// 1 and 2 are the standard ids IDOK and IDCANCEL, here and in the other dialogs. The dialog
// manager sends them for Enter and Esc, so giving one of the buttons another number would cut it
// off from its key.
const AfxDialogTemplate kLayerName = {1562, "レイヤ名", kPanel, 0, 0, 198, 48, kPanelFont, 9, kLayerNameControls};
const AfxResourceRegistration s_layerName("KORVEN", kLayerName);

const AfxDialogControl kLayerScaleControls[] = {
    {0xFFFF, "STATIC", "尺度:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 36, 12},
    {0xFFFF, "STATIC", "/", kStatic, 80, 10, 6, 8},
    {4102, "EDIT", "", kEdit, 88, 8, 50, 12},
    {1, "BUTTON", "了　解", kDefault, 24, 28, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 84, 28, 54, 14},
};
// The scale is entered as two numbers, 4101 before the slash and 4102 after it: 1 and 50 stand for
// 1/50. The second one is the divisor, so a zero or an empty box there has to be caught before the
// scale is computed.
const AfxDialogTemplate kLayerScale = {1563, "レイヤ尺度", kPanel, 0, 0, 146, 48, kPanelFont, 9, kLayerScaleControls};
const AfxResourceRegistration s_layerScale("KORVEN", kLayerScale);

const AfxDialogControl kProgressControls[] = {
    {5121, "STATIC", "", kStatic, 8, 10, 150, 8},
    {2, "BUTTON", "キャンセル", kButton, 56, 26, 54, 14},
};
// Has no caption and no button 1, so cancelling is the one command it offers. The text 5121 starts
// empty and is set while the work runs. The panel style also differs from the kPanel of the other
// dialogs.
const AfxDialogTemplate kProgress = {1603, "", kProgressPanel, 0, 0, 166, 46, kPanelFont, 9, kProgressControls};
const AfxResourceRegistration s_progress("KORVEN", kProgress);

// ---- command values

const AfxDialogControl kScaleAngleControls[] = {
    {0xFFFF, "STATIC", "倍率:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 60, 12},
    {0xFFFF, "STATIC", "角度:", kStatic, 8, 26, 30, 8},
    {4102, "EDIT", "", kEdit, 40, 24, 60, 12},
    {1, "BUTTON", "了　解", kDefault, 108, 8, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 108, 24, 54, 14},
};
// Two plain edits without limits of their own: 4101 is the factor and 4102 the angle. A factor of
// 0 or text that is no number passes the dialog as it is.
const AfxDialogTemplate kScaleAngle = {1333, "倍率と角度", kPanel, 0, 0, 170, 44, kPanelFont, 9, kScaleAngleControls};
const AfxResourceRegistration s_scaleAngle("KORVEN", kScaleAngle);

const AfxDialogControl kZoomScaleControls[] = {
    {0xFFFF, "STATIC", "倍率:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 60, 12},
    {1, "BUTTON", "了　解", kDefault, 108, 8, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 108, 24, 54, 14},
};
// The same layout as 1333 without the angle row, in the same size and with the buttons in the same
// places. There is no 4102 here, so code made for both dialogs has to ask which one is open.
const AfxDialogTemplate kZoomScale = {1355, "倍率", kPanel, 0, 0, 170, 44, kPanelFont, 9, kZoomScaleControls};
const AfxResourceRegistration s_zoomScale("KORVEN", kZoomScale);

const AfxDialogControl kJointControls[] = {
    {0xFFFF, "STATIC", "許容値:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 60, 12},
    {4301, "BUTTON", "自由に移動", kCheckGroup, 8, 28, 90, 10},
    {1, "BUTTON", "了　解", kDefault, 108, 8, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 108, 24, 54, 14},
};
// The check box 4301 ends at x 98, ten units before the buttons at 108, so a longer label needs a
// wider dialog. Its row takes the place of the angle row in 1333, which keeps the height at 44.
const AfxDialogTemplate kJoint = {1361, "接続", kPanel, 0, 0, 170, 44, kPanelFont, 9, kJointControls};
const AfxResourceRegistration s_joint("KORVEN", kJoint);

// ---- command options

const AfxDialogControl kOverlapControls[] = {
    {0xFFFF, "STATIC", "レイヤ:", kStatic, 8, 10, 40, 8},
    {4401, "BUTTON", "問わない", kRadioFirst, 50, 9, 50, 10},
    {4402, "BUTTON", "同じ", kRadio, 104, 9, 40, 10},
    {0xFFFF, "STATIC", "線種:", kStatic, 8, 26, 40, 8},
    {4403, "BUTTON", "問わない", kRadioFirst, 50, 25, 50, 10},
    {4404, "BUTTON", "同じ", kRadio, 104, 25, 40, 10},
    {0xFFFF, "STATIC", "線幅:", kStatic, 8, 42, 40, 8},
    {4405, "BUTTON", "問わない", kRadioFirst, 50, 41, 50, 10},
    {4406, "BUTTON", "同じ", kRadio, 104, 41, 40, 10},
    {1, "BUTTON", "了　解", kDefault, 32, 60, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 92, 60, 54, 14},
};
// Three separate questions: layer, line type and line width. Each row opens with its own
// kRadioFirst; if they shared one run, choosing an answer in one row would clear the others. For
// row k, 4401 + 2 * k ignores the property and 4402 + 2 * k asks for the same one: 4404 (k = 1)
// wants equal line types.
const AfxDialogTemplate kOverlap = {1547, "重複図形", kPanel, 0, 0, 154, 80, kPanelFont, 9, kOverlapControls};
const AfxResourceRegistration s_overlap("KORVEN", kOverlap);

const AfxDialogControl kSelectModeControls[] = {
    {0xFFFF, "BUTTON", "選択方法", kGroupBox, 6, 4, 142, 50},
    {4401, "BUTTON", "1 つずつ", kRadioFirst, 14, 16, 120, 10},
    {4402, "BUTTON", "窓の中", kRadio, 14, 28, 120, 10},
    {4403, "BUTTON", "窓の中と窓に掛かるもの", kRadio, 14, 40, 120, 10},
    {0xFFFF, "BUTTON", "グループ", kGroupBox, 6, 58, 142, 26},
    {4404, "BUTTON", "要素ごと", kRadioFirst, 14, 70, 60, 10},
    {4405, "BUTTON", "グループごと", kRadio, 78, 70, 66, 10},
    {1, "BUTTON", "了　解", kDefault, 32, 90, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 92, 90, 54, 14},
};
// Two independent radio runs: 4401 to 4403 for the way of picking and 4404 to 4405 for single
// elements or whole groups. 4402 takes what lies inside the window, 4403 also what the window's
// edge crosses. Another way of picking would need an id outside the first run or a renumbering of
// the second.
const AfxDialogTemplate kSelectMode = {1332, "選択方法", kPanel, 0, 0, 154, 110, kPanelFont, 9, kSelectModeControls};
const AfxResourceRegistration s_selectMode("KORVEN", kSelectMode);

// ---- circle and arc input

const AfxDialogControl kCircleControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 34, 8},
    {4101, "EDIT", "", kEdit, 44, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 34, 8},
    {4102, "EDIT", "", kEdit, 44, 24, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 42, 34, 8},
    {4103, "EDIT", "", kEdit, 44, 40, 60, 12},
    {1, "BUTTON", "了　解", kDefault, 112, 8, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 112, 24, 54, 14},
};
// Centre and radius are typed as text. The sign of the radius is not restricted here, so the
// reader of 4103 has to decide about zero and negative values.
const AfxDialogTemplate kCircle = {1326, "円", kPanel, 0, 0, 174, 60, kPanelFont, 9, kCircleControls};
const AfxResourceRegistration s_circle("KORVEN", kCircle);

const AfxDialogControl kArcControls[] = {
    {0xFFFF, "STATIC", "中心 X:", kStatic, 8, 10, 34, 8},
    {4101, "EDIT", "", kEdit, 44, 8, 60, 12},
    {0xFFFF, "STATIC", "中心 Y:", kStatic, 8, 26, 34, 8},
    {4102, "EDIT", "", kEdit, 44, 24, 60, 12},
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 42, 34, 8},
    {4103, "EDIT", "", kEdit, 44, 40, 60, 12},
    {0xFFFF, "STATIC", "始角:", kStatic, 8, 58, 34, 8},
    {4104, "EDIT", "", kEdit, 44, 56, 60, 12},
    {0xFFFF, "STATIC", "終角:", kStatic, 8, 74, 34, 8},
    {4105, "EDIT", "", kEdit, 44, 72, 60, 12},
    {1, "BUTTON", "了　解", kDefault, 112, 8, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 112, 24, 54, 14},
};
// Repeats the three rows of the circle dialog 1326 with the same ids and places, then adds the
// start and end angle as 4104 and 4105. Two more rows of 16 units make the height 60 + 32 = 92.
const AfxDialogTemplate kArc = {1327, "円弧", kPanel, 0, 0, 174, 92, kPanelFont, 9, kArcControls};
const AfxResourceRegistration s_arc("KORVEN", kArc);

// ---- balloon and leader texts

const AfxDialogControl kBalloonControls[] = {
    {0xFFFF, "STATIC", "文字:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 140, 12},
    {0xFFFF, "BUTTON", "先端", kGroupBox, 6, 26, 84, 86},
    {4401, "BUTTON", "なし", kRadioFirst, 12, 38, 70, 10},
    {4402, "BUTTON", "○", kRadio, 12, 50, 70, 10},
    {4403, "BUTTON", "・", kRadio, 12, 62, 70, 10},
    {4404, "BUTTON", "矢印(開)", kRadio, 12, 74, 70, 10},
    {4405, "BUTTON", "矢印(閉)", kRadio, 12, 86, 70, 10},
    {4406, "BUTTON", "矢印(塗)", kRadio, 12, 98, 70, 10},
    {0xFFFF, "BUTTON", "枠", kGroupBox, 96, 26, 84, 74},
    {4407, "BUTTON", "円", kRadioFirst, 102, 38, 70, 10},
    {4408, "BUTTON", "三角形", kRadio, 102, 50, 70, 10},
    {4409, "BUTTON", "四角形", kRadio, 102, 62, 70, 10},
    {4410, "BUTTON", "菱形", kRadio, 102, 74, 70, 10},
    {4411, "BUTTON", "六角形", kRadio, 102, 86, 70, 10},
    {1, "BUTTON", "了　解", kDefault, 64, 118, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 124, 118, 56, 14},
};
// 4401 to 4406 choose the tip and 4407 to 4411 the shape of the frame, as two radio runs. The tips
// stand in the order of the leader page 1316, so id - 4401 is the same index in both. Adding a tip
// shifts the frame ids, which have the index id - 4407.
const AfxDialogTemplate kBalloon = {1346, "バルーン", kPanel, 0, 0, 188, 138, kPanelFont, 9, kBalloonControls};
const AfxResourceRegistration s_balloon("KORVEN", kBalloon);

const AfxDialogControl kLeaderControls[] = {
    {0xFFFF, "STATIC", "文字:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 140, 12},
    {0xFFFF, "BUTTON", "先端", kGroupBox, 6, 26, 84, 86},
    {4401, "BUTTON", "なし", kRadioFirst, 12, 38, 70, 10},
    {4402, "BUTTON", "○", kRadio, 12, 50, 70, 10},
    {4403, "BUTTON", "・", kRadio, 12, 62, 70, 10},
    {4404, "BUTTON", "矢印(開)", kRadio, 12, 74, 70, 10},
    {4405, "BUTTON", "矢印(閉)", kRadio, 12, 86, 70, 10},
    {4406, "BUTTON", "矢印(塗)", kRadio, 12, 98, 70, 10},
    {1, "BUTTON", "了　解", kDefault, 124, 80, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 124, 98, 56, 14},
};
// The text box and the tip run match the balloon dialog 1346 in id and place, but there is no
// frame choice and 4407 to 4411 are missing. The buttons move up into the free space beside the
// tips, which saves 20 units of height.
const AfxDialogTemplate kLeader = {1347, "引出線", kPanel, 0, 0, 188, 118, kPanelFont, 9, kLeaderControls};
const AfxResourceRegistration s_leader("KORVEN", kLeader);

const AfxDialogControl kLeaderEditControls[] = {
    {0xFFFF, "STATIC", "文字:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 140, 12},
    {4401, "BUTTON", "指示した位置に置く", kRadioFirst, 12, 28, 110, 10},
    {4402, "BUTTON", "肩の延長線上に置く", kRadio, 12, 40, 110, 10},
    {1, "BUTTON", "了　解", kDefault, 64, 58, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 124, 58, 56, 14},
};
// The text keeps the id 4101 of the dialogs that create it, but 4401 and 4402 mean something else:
// they choose where the changed text goes, at the point shown or on the extension of the shoulder
// line. They must not be read as tip shapes.
const AfxDialogTemplate kLeaderEdit = {1348, "文字の変更", kPanel, 0, 0, 188, 78, kPanelFont, 9, kLeaderEditControls};
const AfxResourceRegistration s_leaderEdit("KORVEN", kLeaderEdit);

// ---- change of properties

const AfxDialogControl kChangePropertiesControls[] = {
    {0xFFFF, "STATIC", "レイヤ:", kStatic, 8, 10, 34, 8},
    {4501, "COMBOBOX", "", kComboFixed, 44, 8, 130, 100},
    {0xFFFF, "STATIC", "線種:", kStatic, 8, 26, 34, 8},
    {4502, "COMBOBOX", "", kComboFixed, 44, 24, 130, 100},
    {0xFFFF, "STATIC", "線幅:", kStatic, 8, 42, 34, 8},
    {4503, "COMBOBOX", "", kComboFixed, 44, 40, 130, 100},
    {4201, "BUTTON", "図形から", kButtonGroup, 8, 60, 52, 14},
    {1, "BUTTON", "了　解", kDefault, 64, 60, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 120, 60, 54, 14},
};
// The three lists 4501 to 4503 are filled at run time, in the order layer, line type, line width.
// Their 100 units of height reach over the buttons when a list is open. 4201 takes the values from
// a figure, so the dialog has to give way to a pick in the drawing and then show what was found.
const AfxDialogTemplate kChangeProperties = {1352, "属性変更", kPanel, 0, 0, 182, 80, kPanelFont, 9, kChangePropertiesControls};
const AfxResourceRegistration s_changeProperties("KORVEN", kChangeProperties);

// ---- drawing exchange

const AfxDialogControl kExchangeControls[] = {
    {0xFFFF, "STATIC", "投影法:", kStatic, 8, 10, 34, 8},
    {4501, "COMBOBOX", "", kComboFixed, 44, 8, 80, 60},
    {7013, "BUTTON", "平面図", kCheckGroup, 62, 28, 56, 10},
    {7014, "BUTTON", "左側面図", kCheckGroup, 8, 44, 56, 10},
    {7015, "BUTTON", "正面図", kCheckGroup, 62, 44, 56, 10},
    {7016, "BUTTON", "右側面図", kCheckGroup, 116, 44, 56, 10},
    {5227, "BUTTON", "背面図", kCheckGroup, 170, 44, 50, 10},
    {7017, "BUTTON", "下面図", kCheckGroup, 62, 60, 56, 10},
    {7018, "BUTTON", "等角図", kCheckGroup, 8, 78, 56, 10},
    {4401, "BUTTON", "左上", kRadioFirst, 70, 78, 36, 10},
    {4402, "BUTTON", "左下", kRadio, 108, 78, 36, 10},
    {4403, "BUTTON", "右上", kRadio, 146, 78, 36, 10},
    {4404, "BUTTON", "右下", kRadio, 184, 78, 36, 10},
    {0xFFFF, "STATIC", "間隔 X:", kStatic, 8, 96, 34, 8},
    {4101, "EDIT", "", kEdit, 44, 94, 50, 12},
    {0xFFFF, "STATIC", "Y:", kStatic, 100, 96, 10, 8},
    {4102, "EDIT", "", kEdit, 112, 94, 50, 12},
    {4301, "BUTTON", "寸法を作成する", kCheckGroup, 8, 112, 100, 10},
    {1, "BUTTON", "了　解", kDefault, 112, 128, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 170, 128, 54, 14},
};
// The view boxes are laid out like the views on the sheet: the plan above the front view, the
// bottom view below it, the sides to its left and right and the back view at the far right. The
// ids are those of page 1320, and so is the order of the corners 4401 to 4404, which apply to the
// isometric view beside them. Moving a box changes the picture the user reads, not the meaning of
// its id.
const AfxDialogTemplate kExchange = {1353, "図面作成", kPanel, 0, 0, 232, 148, kPanelFont, 9, kExchangeControls};
const AfxResourceRegistration s_exchange("KORVEN", kExchange);

// ---- print settings

const AfxDialogControl kPrintControls[] = {
    {0xFFFF, "STATIC", "プリンタ:", kStatic, 8, 10, 40, 8},
    {7079, "STATIC", "", kStatic, 50, 10, 120, 8},
    {7086, "BUTTON", "設定...", kButtonGroup, 176, 7, 50, 14},
    {0xFFFF, "STATIC", "用紙:", kStatic, 8, 26, 40, 8},
    {7083, "STATIC", "", kStatic, 50, 26, 40, 8},
    {0xFFFF, "STATIC", "×", kStatic, 92, 26, 8, 8},
    {7084, "STATIC", "", kStatic, 102, 26, 40, 8},
    {0xFFFF, "STATIC", "図面:", kStatic, 8, 40, 40, 8},
    {4001, "STATIC", "", kStatic, 50, 40, 40, 8},
    {0xFFFF, "STATIC", "×", kStatic, 92, 40, 8, 8},
    {4002, "STATIC", "", kStatic, 102, 40, 40, 8},
    {0xFFFF, "STATIC", "尺度 (%):", kStatic, 8, 58, 40, 8},
    {7080, "EDIT", "", kEdit, 50, 56, 50, 12},
    {4301, "BUTTON", "用紙に合わせる", kCheckGroup, 106, 57, 90, 10},
    {0xFFFF, "STATIC", "余白 X:", kStatic, 8, 74, 40, 8},
    {7081, "EDIT", "", kEdit, 50, 72, 50, 12},
    {0xFFFF, "STATIC", "Y:", kStatic, 106, 74, 10, 8},
    {7082, "EDIT", "", kEdit, 118, 72, 50, 12},
    {0xFFFF, "STATIC", "部数:", kStatic, 8, 90, 40, 8},
    {7088, "EDIT", "", kEdit, 50, 88, 30, 12},
    {7087, "BUTTON", "90 度回転", kCheckGroup, 8, 106, 80, 10},
    {7085, "BUTTON", "白黒で印刷", kCheckGroup, 96, 106, 80, 10},
    {7089, "BUTTON", "プレビュー", kButtonGroup, 8, 124, 56, 14},
    {1, "BUTTON", "印　刷", kDefault, 112, 124, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 172, 124, 56, 14},
};
// Button 1 is labelled 印刷, so Enter starts printing instead of just closing the dialog with its
// settings. The statics 7079, 7083 and 7084 (printer, paper width and height) and 4001 and 4002
// (drawing size) are empty and need filling, again after 7086 has changed the printer setup. The
// scale 7080 is in percent, so 50 means half size. The ids 7079 to 7089 do not follow the screen
// order.
const AfxDialogTemplate kPrint = {1349, "印刷", kPanel, 0, 0, 236, 144, kPanelFont, 9, kPrintControls};
const AfxResourceRegistration s_print("KORVEN", kPrint);

// ---- distance

const AfxDialogControl kDistanceControls[] = {
    {0xFFFF, "STATIC", "距離", kStatic, 8, 10, 40, 8},
    {7023, "STATIC", "", kStatic, 50, 10, 90, 8},
    {0xFFFF, "STATIC", "角度", kStatic, 8, 24, 40, 8},
    {7024, "STATIC", "", kStatic, 50, 24, 90, 8},
    {0xFFFF, "STATIC", "X 方向", kStatic, 8, 38, 40, 8},
    {7025, "STATIC", "", kStatic, 50, 38, 90, 8},
    {0xFFFF, "STATIC", "Y 方向", kStatic, 8, 52, 40, 8},
    {7026, "STATIC", "", kStatic, 50, 52, 90, 8},
    {1, "BUTTON", "了　解", kDefault, 86, 68, 54, 14},
};
// Shows results and takes no input: the values go into the statics 7023 to 7026. There is no
// cancel button, but Esc still sends IDCANCEL, so closing must work the same for both commands.
const AfxDialogTemplate kDistance = {1342, "距離", kPanel, 0, 0, 148, 88, kPanelFont, 9, kDistanceControls};
const AfxResourceRegistration s_distance("KORVEN", kDistance);


// ---- balloon settings

const AfxDialogControl kBalloonSettingsControls[] = {
    {0xFFFF, "STATIC", "半径:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 50, 12},
    {0xFFFF, "STATIC", "色:", kStatic, 100, 10, 20, 8},
    {5095, "BUTTON", "", kButtonGroup, 122, 7, 30, 14},
    {0xFFFF, "BUTTON", "線の太さ", kGroupBox, 6, 26, 146, 40},
    {4401, "BUTTON", "極細", kRadioFirst, 14, 38, 40, 10},
    {4402, "BUTTON", "細線", kRadio, 58, 38, 40, 10},
    {4403, "BUTTON", "中線", kRadio, 102, 38, 40, 10},
    {4404, "BUTTON", "太線", kRadio, 14, 50, 40, 10},
    {4405, "BUTTON", "極太", kRadio, 58, 50, 40, 10},
    {4301, "BUTTON", "円を描く", kCheckGroup, 8, 72, 80, 10},
    {1, "BUTTON", "了　解", kDefault, 8, 90, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 56, 90, 46, 14},
    {4001, "BUTTON", "初期値", kGroupBox, 160, 4, 54, 48},
    {5141, "BUTTON", "呼　出", kButtonGroup, 164, 16, 46, 14},
    {5142, "BUTTON", "登　録", kButton, 164, 32, 46, 14},
};
// The widths run from thin to thick over two rows, three and two, so id - 4401 is the index 0 to
// 4. It is the order of the line page 1301, where the same widths are 4409 to 4413. 5095 is the
// colour button, as on the display page 1318.
const AfxDialogTemplate kBalloonSettings = {1375, "バルーン設定", kPanel, 0, 0, 220, 110, kPanelFont, 9,
                                            kBalloonSettingsControls};
const AfxResourceRegistration s_balloonSettings("KORVEN", kBalloonSettings);

// ---- entity information: a row a value ("：" and the value in the static after the label), then the pen
// type, pen width, the layer's colour swatch and number.

#define INFO_ROW(label, id, y) {0xFFFF, "STATIC", label, kStatic, 8, y, 56, 8}, {id, "STATIC", "", kStatic, 66, y, 130, 8}
// Like INFO_ROW, but the label has an id too, so code can rename or hide it together with its
// value. It serves rows whose meaning depends on the figure.
#define INFO_LABELLED_ROW(labelId, label, id, y) \
    {labelId, "STATIC", label, kStatic, 8, y, 56, 8}, {id, "STATIC", "", kStatic, 66, y, 130, 8}
// The closing rows that the information dialogs share. y is the first of them; the others follow
// at 12, 24 and 36, and the button at 52. The swatch starts one unit higher and is 10 high, so it
// is centred on its 8 unit label. The uses below follow two sums: y is the last row plus 16, and
// the dialog's height is y + 72. For the line, 44 + 16 = 60 and 60 + 72 = 132. The tail takes 7027
// to 7030, which leaves 7019 to 7026, eight values, for the figure itself.
#define INFO_TAIL(y)                                                                                          \
    INFO_ROW("線種", 7027, y), INFO_ROW("線の太さ", 7028, y + 12),                                              \
        {0xFFFF, "STATIC", "色", kStatic, 8, y + 24, 56, 8}, {7029, "STATIC", "", kStatic | SS_SUNKEN, 66, y + 23, 30, 10}, \
        INFO_ROW("レイヤ", 7030, y + 36), {1, "BUTTON", "了　解", kDefault, 142, y + 52, 54, 14}
// Makes the three objects of a dialog from one call, in the order they depend on each other. The
// names are pasted from the first argument: kInfoLine gives kInfoLineControls and s_kInfoLine. The
// last line has no semicolon because the call supplies it. The height is not computed from the
// rows, so adding a row means changing the tail's y and the height in the call as well.
#define INFO_TEMPLATE(name, id, caption, rows, height)                                                      \
    const AfxDialogControl name##Controls[] = {rows};                                                        \
    const AfxDialogTemplate name = {id, caption, kPanel, 0, 0, 204, height, kPanelFont, 9, name##Controls};  \
    const AfxResourceRegistration s_##name("KORVEN", name)
// Passes a list of rows as one macro argument. The preprocessor splits arguments at commas outside
// parentheses, and braces do not protect them, so without this wrapper the second row would
// already count as the next parameter. INFO_TEMPLATE uses the list without # or ##, so it is
// expanded into plain entries before it lands between the braces.
#define ROWS(...) __VA_ARGS__

// The value ids count the rows and carry no fixed meaning: 7019 is the start point here and the
// centre in the circle dialog. Each kind of figure has to fill its own dialog in its own order.
INFO_TEMPLATE(kInfoLine, 1334, "図形情報-線",
              ROWS(INFO_ROW("始点", 7019, 8), INFO_ROW("終点", 7020, 20), INFO_ROW("長さ", 7021, 32),
                   INFO_ROW("角度", 7022, 44), INFO_TAIL(60)),
              132);
// Has the four rows of the line dialog with other labels. Filling it with the line's code would
// raise no error and show the values under the wrong names.
INFO_TEMPLATE(kInfoCircle, 1335, "図形情報-円",
              ROWS(INFO_ROW("中心点", 7019, 8), INFO_ROW("半径", 7020, 20), INFO_ROW("円周", 7021, 32),
                   INFO_ROW("面積", 7022, 44), INFO_TAIL(60)),
              132);
// Uses all eight value ids, so a ninth row would collide with the line type at 7027. The last row
// is at 92, the tail starts at 108 and the height is 108 + 72 = 180.
INFO_TEMPLATE(kInfoArc, 1336, "図形情報-円弧",
              ROWS(INFO_ROW("中心点", 7019, 8), INFO_ROW("半径", 7020, 20), INFO_ROW("始角", 7021, 32),
                   INFO_ROW("終角", 7022, 44), INFO_ROW("弦長", 7023, 56), INFO_ROW("弧長", 7024, 68),
                   INFO_ROW("開き角", 7025, 80), INFO_ROW("扇形の面積", 7026, 92), INFO_TAIL(108)),
              180);
// The kind of curve comes first, which moves the points and the length one id further than in the
// line dialog: the length is 7022 here and 7021 there.
INFO_TEMPLATE(kInfoCurve, 1337, "図形情報-自由曲線",
              ROWS(INFO_ROW("種類", 7019, 8), INFO_ROW("始点", 7020, 20), INFO_ROW("終点", 7021, 32),
                   INFO_ROW("長さ", 7022, 44), INFO_TAIL(60)),
              132);
// Full as well, with eight rows up to 7026. The value fields are 130 units wide and one line high,
// so a long string in 7019 does not show completely.
INFO_TEMPLATE(kInfoText, 1338, "図形情報-文字",
              ROWS(INFO_ROW("文字列", 7019, 8), INFO_ROW("文字高さ", 7020, 20), INFO_ROW("文字幅", 7021, 32),
                   INFO_ROW("文字間隔", 7022, 44), INFO_ROW("挿入点", 7023, 56), INFO_ROW("太字", 7024, 68),
                   INFO_ROW("縦書き", 7025, 80), INFO_ROW("フォント", 7026, 92), INFO_TAIL(108)),
              180);
// Four labels have ids, 4001 to 4004, because base point, second point and angles do not suit
// every kind of dimension. The kind, the value and the first definition point keep fixed labels.
// Label and value ids run apart: 4002 belongs to 7023, since 7022 has a plain label. A row that is
// hidden leaves its place empty, as the tail stays at 96.
INFO_TEMPLATE(kInfoDimension, 1339, "図形情報-寸法",
              ROWS(INFO_ROW("種類", 7019, 8), INFO_ROW("寸法値", 7020, 20),
                   INFO_LABELLED_ROW(4001, "基準点", 7021, 32), INFO_ROW("定義点1", 7022, 44),
                   INFO_LABELLED_ROW(4002, "定義点2", 7023, 56), INFO_LABELLED_ROW(4003, "角度1", 7024, 68),
                   INFO_LABELLED_ROW(4004, "角度2", 7025, 80), INFO_TAIL(96)),
              168);
// The shortest of these dialogs: two rows, the tail at 20 + 16 = 36 and a height of 108. 7021 to
// 7026 do not exist here, so GetDlgItem returns null for them.
INFO_TEMPLATE(kInfoLeader, 1340, "図形情報-引出線",
              ROWS(INFO_ROW("文字列", 7019, 8), INFO_ROW("先端", 7020, 20), INFO_TAIL(36)), 108);
// The leader's two rows with the same ids, plus the angle as 7021. The extra row adds 12 units to
// the tail and to the height: 48 and 120.
INFO_TEMPLATE(kInfoBalloon, 1341, "図形情報-バルーン",
              ROWS(INFO_ROW("文字列", 7019, 8), INFO_ROW("先端", 7020, 20), INFO_ROW("角度", 7021, 32),
                   INFO_TAIL(48)),
              120);
// Two axes stand where the circle has radius and circumference, and 7022 is the rotation angle
// instead of the area. The centre is 7019 in both.
INFO_TEMPLATE(kInfoEllipse, 1357, "図形情報-楕円",
              ROWS(INFO_ROW("中心点", 7019, 8), INFO_ROW("長径", 7020, 20), INFO_ROW("短径", 7021, 32),
                   INFO_ROW("回転角", 7022, 44), INFO_TAIL(60)),
              132);
// The first four rows equal those of the ellipse, so both can be filled by the same steps. The
// start and end angle follow as 7023 and 7024, unlike the circular arc, which has them at 7021 and
// 7022. Six rows put the tail at 68 + 16 = 84 and the height at 156.
INFO_TEMPLATE(kInfoEllipticArc, 1358, "図形情報-楕円弧",
              ROWS(INFO_ROW("中心点", 7019, 8), INFO_ROW("長径", 7020, 20), INFO_ROW("短径", 7021, 32),
                   INFO_ROW("回転角", 7022, 44), INFO_ROW("始角", 7023, 56), INFO_ROW("終角", 7024, 68),
                   INFO_TAIL(84)),
              156);

#undef ROWS
#undef INFO_TEMPLATE
#undef INFO_TAIL
#undef INFO_LABELLED_ROW
#undef INFO_ROW

}  // namespace
