// Dialog templates of the system environment sheet's pages: folders (1502: edits 4101-4106 with their browse
// buttons 4201-4206, the estimate program's label 4001), autosave (1503: folder 4101 and 4201, ask 4301, after
// commands 4302 with count 4102, after a time 4303 with minutes 4103), editing (1553: move preview 4401-4403,
// units 4404-4409, shell groups 4413, 4414), mouse (1544: wheel 4401, 4402, picture 4001), other (1504: backup
// 4401, 4402, coordinates 4403, 4404, 2D keys 4405-4408, history 4301, preview 4302), OpenGL (1505: checks
// 4301-4306), parts catalogue (1554: browser 4401, 4402, sort 4301 with 4403-4406, icons 4407-4409),
// compatibility (1568: 4301, 4302) and rendering (1585: foreground 4301, antialiasing 5499, sampling 4101,
// background colour 5288).
#include "DialogStyles.h"

namespace {

// Describes the nine pages of one property sheet as data. For each page a control table feeds a
// template, and a static object registers that template during start-up, before any page can be
// asked for. The pages share one width and height, so a row added to any of them has to fit the
// common area. Control ids start again on each page: 4301 or 4401 means something different on
// every page that has it, so values must be read from the page that owns them.
constexpr DWORD kPicture = kControl | SS_BITMAP;
constexpr int kWidth = 252;
// The folder page sets the need: its last browse button ends at 147 + 14 = 161, leaving 9 units.
// Across, the widest group boxes end at 246 of 252, which matches the 6 units at the left.
constexpr int kHeight = 170;

// Six rows at a pitch of 26 units: the edit of row n, counted from 0, is at 18 + 26n, so the sixth
// is at 148. A browse button's id is its edit's plus 100, as 4203 for 4103. Rows one to three name
// folders, while the last three name a file or a program, so their buttons need a different kind
// of chooser.
const AfxDialogControl kFolderControls[] = {
    {4011, "STATIC", "データフォルダ:", kStatic, 8, 8, 120, 8},
    {4101, "EDIT", "", kEdit, 8, 18, 196, 12},
    {4201, "BUTTON", "参照...", kButton, 208, 17, 36, 14},
    {4012, "STATIC", "部品フォルダ:", kStatic, 8, 34, 120, 8},
    {4102, "EDIT", "", kEdit, 8, 44, 196, 12},
    {4202, "BUTTON", "参照...", kButton, 208, 43, 36, 14},
    {4013, "STATIC", "一時フォルダ:", kStatic, 8, 60, 120, 8},
    {4103, "EDIT", "", kEdit, 8, 70, 196, 12},
    {4203, "BUTTON", "参照...", kButton, 208, 69, 36, 14},
    {4014, "STATIC", "初期値ファイル:", kStatic, 8, 86, 120, 8},
    {4104, "EDIT", "", kEdit, 8, 96, 196, 12},
    {4204, "BUTTON", "参照...", kButton, 208, 95, 36, 14},
    {4015, "STATIC", "カスタマイズファイル:", kStatic, 8, 112, 120, 8},
    {4105, "EDIT", "", kEdit, 8, 122, 196, 12},
    {4205, "BUTTON", "参照...", kButton, 208, 121, 36, 14},
    {4001, "STATIC", "見積プログラム:", kStatic, 8, 138, 120, 8},
    {4106, "EDIT", "", kEdit, 8, 148, 196, 12},
    {4206, "BUTTON", "参照...", kButton, 208, 147, 36, 14},
};
const AfxDialogTemplate kFolder = {1502, "フォルダ", kPage, 0, 0, kWidth, kHeight, kPanelFont, 9, kFolderControls};
const AfxResourceRegistration s_folder("KORVEN", kFolder);

// The two triggers are check boxes and not radio buttons, so saving by count and saving by time
// can both be on. Each has its number in the edit 200 below it, 4302 with 4102 and 4303 with 4103.
// The pattern stops there: 4101 is the folder and has nothing to do with 4301.
const AfxDialogControl kAutosaveControls[] = {
    {4011, "STATIC", "自動保存フォルダ:", kStatic, 8, 8, 120, 8},
    {4101, "EDIT", "", kEdit, 8, 18, 196, 12},
    {4201, "BUTTON", "参照...", kButton, 208, 17, 36, 14},
    {4301, "BUTTON", "自動保存の前に確認する", kCheck, 8, 40, 200, 10},
    {4302, "BUTTON", "コマンドの実行回数で保存する", kCheck, 8, 58, 150, 10},
    {4102, "EDIT", "", kEdit, 162, 56, 40, 12},
    {4012, "STATIC", "回", kStatic, 206, 58, 30, 8},
    {4303, "BUTTON", "経過時間で保存する", kCheck, 8, 76, 150, 10},
    {4103, "EDIT", "", kEdit, 162, 74, 40, 12},
    {4013, "STATIC", "分", kStatic, 206, 76, 30, 8},
};
const AfxDialogTemplate kAutosave = {1503, "自動保存", kPage, 0, 0, kWidth, kHeight, kPanelFont, 9, kAutosaveControls};
const AfxResourceRegistration s_autosave("KORVEN", kAutosave);

// A group box only draws a frame. The buttons inside it are its siblings, and it is the
// kRadioFirst rows that separate the three choices. The ids jump from 4409 to 4413 between the
// units and the shell choice, so one running index over all the radio buttons would be wrong.
const AfxDialogControl kEditControls[] = {
    {4011, "BUTTON", "移動・複写のプレビュー", kGroupBox, 6, 4, 116, 52},
    {4401, "BUTTON", "形状", kRadioFirst, 12, 16, 100, 10},
    {4402, "BUTTON", "箱", kRadio, 12, 28, 100, 10},
    {4403, "BUTTON", "なし", kRadio, 12, 40, 100, 10},
    {4012, "BUTTON", "長さの単位", kGroupBox, 130, 4, 116, 88},
    {4404, "BUTTON", "メートル", kRadioFirst, 136, 16, 100, 10},
    {4405, "BUTTON", "センチ", kRadio, 136, 28, 100, 10},
    {4406, "BUTTON", "ミリ", kRadio, 136, 40, 100, 10},
    {4407, "BUTTON", "尺", kRadio, 136, 52, 100, 10},
    {4408, "BUTTON", "寸", kRadio, 136, 64, 100, 10},
    {4409, "BUTTON", "分", kRadio, 136, 76, 100, 10},
    {4013, "BUTTON", "移動・複写したシェル", kGroupBox, 6, 96, 240, 40},
    {4413, "BUTTON", "新しいグループにする", kRadioFirst, 12, 108, 220, 10},
    {4414, "BUTTON", "元のグループに残す", kRadio, 12, 120, 220, 10},
};
// The trailing underscore keeps this name apart from kEdit, the style that the edit controls in
// these tables use.
const AfxDialogTemplate kEdit_ = {1553, "編集", kPage, 0, 0, kWidth, kHeight, kPanelFont, 9, kEditControls};
const AfxResourceRegistration s_edit("KORVEN", kEdit_);

// The picture 4001 is a static control of type SS_BITMAP with no bitmap named in its row, so the
// image has to be set at run time. By default such a control takes the size of its bitmap, which
// makes the 64 by 64 here a place holder for the layout.
const AfxDialogControl kMouseControls[] = {
    {4011, "BUTTON", "ホイールで拡大する向き", kGroupBox, 6, 4, 116, 40},
    {4401, "BUTTON", "奥に回して拡大", kRadioFirst, 12, 16, 104, 10},
    {4402, "BUTTON", "手前に回して拡大", kRadio, 12, 28, 104, 10},
    {4001, "STATIC", "", kPicture, 132, 6, 64, 64},
};
const AfxDialogTemplate kMouse = {1544, "マウス", kPage, 0, 0, kWidth, kHeight, kPanelFont, 9, kMouseControls};
const AfxResourceRegistration s_mouse("KORVEN", kMouse);

// Three separate choices lie in one unbroken run of ids, 4401 to 4408, so each must be set within
// its own range. The key modes count from 4405: mode 3 is 4408. Box 4302 is worded in the
// negative, so a tick means that the preview image is not saved.
const AfxDialogControl kOtherControls[] = {
    {4011, "BUTTON", "保存時のバックアップ", kGroupBox, 6, 4, 116, 40},
    {4401, "BUTTON", "作らない", kRadioFirst, 12, 16, 100, 10},
    {4402, "BUTTON", "作る", kRadio, 12, 28, 100, 10},
    {4012, "BUTTON", "座標系", kGroupBox, 130, 4, 116, 40},
    {4403, "BUTTON", "標準", kRadioFirst, 136, 16, 100, 10},
    {4404, "BUTTON", "入れ替え", kRadio, 136, 28, 100, 10},
    {4013, "BUTTON", "2D のキー入力", kGroupBox, 6, 48, 240, 64},
    {4405, "BUTTON", "モード 0", kRadioFirst, 12, 60, 200, 10},
    {4406, "BUTTON", "モード 1", kRadio, 12, 72, 200, 10},
    {4407, "BUTTON", "モード 2", kRadio, 12, 84, 200, 10},
    {4408, "BUTTON", "モード 3", kRadio, 12, 96, 200, 10},
    {4301, "BUTTON", "", kCheck, 8, 120, 200, 10},
    {4302, "BUTTON", "プレビュー画像を保存しない", kCheck, 8, 134, 200, 10},
};
const AfxDialogTemplate kOther = {1504, "その他", kPage, 0, 0, kWidth, kHeight, kPanelFont, 9, kOtherControls};
const AfxResourceRegistration s_other("KORVEN", kOther);

// Six independent switches. The line of text below them tells the user that they take effect at
// the next start, so the page promises no change to windows that are already open.
const AfxDialogControl kOpenGLControls[] = {
    {4301, "BUTTON", "アクセラレータを使う", kCheck, 8, 10, 200, 10},
    {4302, "BUTTON", "表示リストを共有する", kCheck, 8, 26, 200, 10},
    {4303, "BUTTON", "頂点配列を使う", kCheck, 8, 42, 200, 10},
    {4304, "BUTTON", "三角形ストリップを使う", kCheck, 8, 58, 200, 10},
    {4305, "BUTTON", "ピクセルブレンドを使う", kCheck, 8, 74, 200, 10},
    {4306, "BUTTON", "アンチエイリアスを使う", kCheck, 8, 90, 200, 10},
    {4011, "STATIC", "次の起動から有効になります。", kStatic, 8, 110, 220, 8},
};
const AfxDialogTemplate kOpenGL = {1505, "OpenGL", kPage, 0, 0, kWidth, kHeight, kPanelFont, 9, kOpenGLControls};
const AfxResourceRegistration s_openGL("KORVEN", kOpenGL);

// Sorting needs two answers, the key in 4403 and 4404 and the direction in 4405 and 4406, and the
// second kRadioFirst keeps them apart. A CheckRadioButton call over 4403 to 4406 would clear one
// answer while setting the other. The icon sizes run downwards, from large at 4407 to small at
// 4409.
const AfxDialogControl kShelfbookControls[] = {
    {4011, "BUTTON", "パーツブラウザ", kGroupBox, 6, 4, 116, 40},
    {4401, "BUTTON", "表示する", kRadioFirst, 12, 16, 100, 10},
    {4402, "BUTTON", "表示しない", kRadio, 12, 28, 100, 10},
    {4301, "BUTTON", "並べ替える", kCheckGroup, 8, 52, 100, 10},
    {4403, "BUTTON", "名前順", kRadioFirst, 20, 66, 90, 10},
    {4404, "BUTTON", "日付順", kRadio, 20, 78, 90, 10},
    {4405, "BUTTON", "昇順", kRadioFirst, 130, 66, 90, 10},
    {4406, "BUTTON", "降順", kRadio, 130, 78, 90, 10},
    {4012, "BUTTON", "アイコンの大きさ", kGroupBox, 6, 96, 116, 52},
    {4407, "BUTTON", "大", kRadioFirst, 12, 108, 100, 10},
    {4408, "BUTTON", "中", kRadio, 12, 120, 100, 10},
    {4409, "BUTTON", "小", kRadio, 12, 132, 100, 10},
};
const AfxDialogTemplate kShelfbook = {1554, "パーツ", kPage, 0, 0, kWidth, kHeight, kPanelFont, 9, kShelfbookControls};
const AfxResourceRegistration s_shelfbook("KORVEN", kShelfbook);

// Both boxes concern data in the old format and are independent of each other, so all four
// combinations can be chosen.
const AfxDialogControl kCompatibilityControls[] = {
    {4301, "BUTTON", "旧形式のモデルの縮尺を合わせる", kCheck, 8, 10, 220, 10},
    {4302, "BUTTON", "旧形式の部品と互換にする", kCheck, 8, 26, 220, 10},
};
const AfxDialogTemplate kCompatibility = {1568, "互換性", kPage, 0, 0, kWidth, kHeight, kPanelFont, 9,
                                          kCompatibilityControls};
const AfxResourceRegistration s_compatibility("KORVEN", kCompatibility);

// The sampling edit is indented under the antialiasing box 5499 because it belongs to it. The
// table does not disable it when the box is cleared.
const AfxDialogControl kRenderControls[] = {
    {4301, "BUTTON", "前景を無視する", kCheck, 8, 10, 200, 10},
    {5499, "BUTTON", "アンチエイリアスをかける", kCheck, 8, 26, 200, 10},
    {4011, "STATIC", "サンプリング:", kStatic, 20, 42, 60, 8},
    {4101, "EDIT", "", kEdit, 84, 40, 40, 12},
    {4012, "STATIC", "背景色:", kStatic, 8, 62, 60, 8},
    {5288, "BUTTON", "", kButton, 84, 58, 40, 16},
};
const AfxDialogTemplate kRender = {1585, "レンダリング", kPage, 0, 0, kWidth, kHeight, kPanelFont, 9, kRenderControls};
const AfxResourceRegistration s_render("KORVEN", kRender);

}  // namespace
