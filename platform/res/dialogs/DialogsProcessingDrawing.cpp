// Dialog templates and context menus of the processing drawings: the paper size (1622), the part settings list
// (1623) with its column menus (170, 171, 172, 173, 178, 179), the defaults of new rows (1631), the output
// confirmation list (1538), and the view layouts (1630: per cell a picture button, the view and line-type names or
// buttons) with their cell menu (180) and name strings.
#include "DialogStyles.h"
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

constexpr DWORD kPictureButton = kControl | BS_OWNERDRAW;

const AfxDialogControl kPaperSizeControls[] = {
    {0xFFFF, "BUTTON", "用紙サイズ", kGroupBox, 6, 4, 168, 104},
    {4401, "BUTTON", "A3 (420 x 297)", kRadioFirst, 14, 16, 80, 10},
    {4402, "BUTTON", "A4 (297 x 210)", kRadio, 14, 30, 80, 10},
    {4403, "BUTTON", "A5 (210 x 148)", kRadio, 14, 44, 80, 10},
    {4404, "BUTTON", "B3 (514 x 368)", kRadio, 96, 16, 76, 10},
    {4405, "BUTTON", "B4 (364 x 257)", kRadio, 96, 30, 76, 10},
    {4406, "BUTTON", "B5 (257 x 182)", kRadio, 96, 44, 76, 10},
    {4407, "BUTTON", "自由サイズ", kRadio, 14, 60, 80, 10},
    {0xFFFF, "STATIC", "幅:", kStatic, 24, 76, 20, 8},
    {4101, "EDIT", "", kEdit, 46, 74, 44, 12},
    {0xFFFF, "STATIC", "高さ:", kStatic, 96, 76, 24, 8},
    {4102, "EDIT", "", kEdit, 122, 74, 44, 12},
    {0xFFFF, "STATIC", "mm", kStatic, 146, 92, 20, 8},
    {1, "BUTTON", "次  へ", kDefault, 72, 114, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 126, 114, 48, 14},
};
const AfxDialogTemplate kPaperSize = {1622, "部材図 - 用紙", kPanel, 0, 0, 180, 134, kPanelFont, 9,
                                      kPaperSizeControls};
const AfxResourceRegistration s_paperSize("KORVEN", kPaperSize);

const AfxDialogControl kPartDrawingListControls[] = {
    {4601, "SysListView32", "", kReport | LVS_SHOWSELALWAYS, 6, 6, 440, 170},
    {4205, "BUTTON", "戻  る", kButton, 288, 182, 48, 14},
    {1, "BUTTON", "次  へ", kDefault, 342, 182, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 396, 182, 50, 14},
};
const AfxDialogTemplate kPartDrawingList = {1623, "部材図 - 部材の設定", kPanel, 0, 0, 452, 202, kPanelFont, 9,
                                            kPartDrawingListControls};
const AfxResourceRegistration s_partDrawingList("KORVEN", kPartDrawingList);

const AfxDialogControl kPartDrawingOutputControls[] = {
    {4601, "SysListView32", "", kReport | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED, 6, 6, 240, 150},
    {4201, "BUTTON", "戻  る", kButton, 88, 162, 48, 14},
    {1, "BUTTON", "出  力", kDefault, 142, 162, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 196, 162, 50, 14},
};
const AfxDialogTemplate kPartDrawingOutput = {1538, "部材図 - 出力の確認", kPanel, 0, 0, 252, 182, kPanelFont, 9,
                                              kPartDrawingOutputControls};
const AfxResourceRegistration s_partDrawingOutput("KORVEN", kPartDrawingOutput);

const AfxDialogControl kDetailOptionsControls[] = {
    {0xFFFF, "BUTTON", "レイアウト", kGroupBox, 6, 4, 96, 64},
    {4401, "BUTTON", "１部材", kRadioFirst, 12, 16, 40, 10},
    {4402, "BUTTON", "２部材", kRadio, 12, 32, 40, 10},
    {4403, "BUTTON", "３部材", kRadio, 12, 48, 40, 10},
    {4404, "BUTTON", "４部材", kRadio, 56, 16, 40, 10},
    {4405, "BUTTON", "６部材", kRadio, 56, 32, 40, 10},
    {4406, "BUTTON", "９部材", kRadio, 56, 48, 40, 10},
    {0xFFFF, "BUTTON", "隠線の種類", kGroupBox, 108, 4, 96, 64},
    {4411, "BUTTON", "なし", kRadioFirst, 114, 16, 40, 10},
    {4412, "BUTTON", "点線", kRadio, 114, 32, 40, 10},
    {4413, "BUTTON", "破線", kRadio, 114, 48, 40, 10},
    {4414, "BUTTON", "1点鎖線", kRadio, 158, 16, 44, 10},
    {4415, "BUTTON", "2点鎖線", kRadio, 158, 32, 44, 10},
    {0xFFFF, "BUTTON", "配置内容", kGroupBox, 6, 72, 96, 30},
    {4421, "BUTTON", "アイソメ", kRadioFirst, 12, 84, 40, 10},
    {4422, "BUTTON", "３面図", kRadio, 56, 84, 40, 10},
    {0xFFFF, "BUTTON", "用紙の向き", kGroupBox, 108, 72, 96, 30},
    {4423, "BUTTON", "横", kRadioFirst, 114, 84, 40, 10},
    {4424, "BUTTON", "縦", kRadio, 158, 84, 40, 10},
    {1, "BUTTON", "OK", kDefault, 102, 108, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 156, 108, 48, 14},
};
const AfxDialogTemplate kDetailOptions = {1631, "部材図の初期値", kPanel, 0, 0, 210, 128, kPanelFont, 9,
                                          kDetailOptionsControls};
const AfxResourceRegistration s_detailOptions("KORVEN", kDetailOptions);

const AfxDialogControl kLayoutListControls[] = {
    {4501, "COMBOBOX", "", kComboList, 8, 8, 140, 120},
    {4230, "BUTTON", "登録...", kButton, 154, 7, 46, 14},
    {4231, "BUTTON", "編集...", kButton, 204, 7, 46, 14},
    {4232, "BUTTON", "削除", kButton, 254, 7, 46, 14},
    {0xFFFF, "BUTTON", "", kGroupBox, 4, 26, 300, 134},
    {4221, "BUTTON", "", kPictureButton, 8, 32, 26, 28},
    {4001, "STATIC", "", kStatic, 38, 36, 66, 8},
    {4011, "STATIC", "", kStatic, 38, 50, 66, 8},
    {4201, "BUTTON", "", kButton, 38, 34, 66, 12},
    {4211, "BUTTON", "", kButton, 38, 48, 66, 12},
    {4222, "BUTTON", "", kPictureButton, 108, 32, 26, 28},
    {4002, "STATIC", "", kStatic, 138, 36, 66, 8},
    {4012, "STATIC", "", kStatic, 138, 50, 66, 8},
    {4202, "BUTTON", "", kButton, 138, 34, 66, 12},
    {4212, "BUTTON", "", kButton, 138, 48, 66, 12},
    {4223, "BUTTON", "", kPictureButton, 208, 32, 26, 28},
    {4003, "STATIC", "", kStatic, 238, 36, 66, 8},
    {4013, "STATIC", "", kStatic, 238, 50, 66, 8},
    {4203, "BUTTON", "", kButton, 238, 34, 66, 12},
    {4213, "BUTTON", "", kButton, 238, 48, 66, 12},
    {4224, "BUTTON", "", kPictureButton, 8, 76, 26, 28},
    {4004, "STATIC", "", kStatic, 38, 80, 66, 8},
    {4014, "STATIC", "", kStatic, 38, 94, 66, 8},
    {4204, "BUTTON", "", kButton, 38, 78, 66, 12},
    {4214, "BUTTON", "", kButton, 38, 92, 66, 12},
    {4225, "BUTTON", "", kPictureButton, 108, 76, 26, 28},
    {4005, "STATIC", "", kStatic, 138, 80, 66, 8},
    {4015, "STATIC", "", kStatic, 138, 94, 66, 8},
    {4205, "BUTTON", "", kButton, 138, 78, 66, 12},
    {4215, "BUTTON", "", kButton, 138, 92, 66, 12},
    {4226, "BUTTON", "", kPictureButton, 208, 76, 26, 28},
    {4006, "STATIC", "", kStatic, 238, 80, 66, 8},
    {4016, "STATIC", "", kStatic, 238, 94, 66, 8},
    {4206, "BUTTON", "", kButton, 238, 78, 66, 12},
    {4216, "BUTTON", "", kButton, 238, 92, 66, 12},
    {4227, "BUTTON", "", kPictureButton, 8, 120, 26, 28},
    {4007, "STATIC", "", kStatic, 38, 124, 66, 8},
    {4017, "STATIC", "", kStatic, 38, 138, 66, 8},
    {4207, "BUTTON", "", kButton, 38, 122, 66, 12},
    {4217, "BUTTON", "", kButton, 38, 136, 66, 12},
    {4228, "BUTTON", "", kPictureButton, 108, 120, 26, 28},
    {4008, "STATIC", "", kStatic, 138, 124, 66, 8},
    {4018, "STATIC", "", kStatic, 138, 138, 66, 8},
    {4208, "BUTTON", "", kButton, 138, 122, 66, 12},
    {4218, "BUTTON", "", kButton, 138, 136, 66, 12},
    {4229, "BUTTON", "", kPictureButton, 208, 120, 26, 28},
    {4009, "STATIC", "", kStatic, 238, 124, 66, 8},
    {4019, "STATIC", "", kStatic, 238, 138, 66, 8},
    {4209, "BUTTON", "", kButton, 238, 122, 66, 12},
    {4219, "BUTTON", "", kButton, 238, 136, 66, 12},
    {1, "BUTTON", "OK", kDefault, 200, 166, 50, 14},
    {2, "BUTTON", "キャンセル", kButton, 254, 166, 50, 14},
};
const AfxDialogTemplate kLayoutList = {1630, "レイアウト", kPanel, 0, 0, 310, 186, kPanelFont, 9, kLayoutListControls};
const AfxResourceRegistration s_layoutList("KORVEN", kLayoutList);

// clang-format off
constexpr AfxMenuEntry kRowMenu[] = {
    {Kind::popup, 0, "部材"},
    {Kind::item, 5131, "チェックする"},
    {Kind::item, 5132, "チェックを外す"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 5139, "すべてチェックする"},
    {Kind::item, 5140, "すべてチェックを外す"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 4222, "追加"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 4223, "初期値の設定..."},
    {Kind::end, 0, nullptr},
};
constexpr AfxMenuEntry kLayoutMenu[] = {
    {Kind::popup, 0, "レイアウト"},
    {Kind::item, 4201, "１部材"},
    {Kind::item, 4202, "２部材"},
    {Kind::item, 4203, "３部材"},
    {Kind::item, 4204, "４部材"},
    {Kind::item, 4206, "６部材"},
    {Kind::item, 4209, "９部材"},
    {Kind::end, 0, nullptr},
};
constexpr AfxMenuEntry kViewsMenu[] = {
    {Kind::popup, 0, "配置内容"},
    {Kind::item, 4207, "アイソメ"},
    {Kind::item, 4208, "３面図"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 4218, "レイアウトの適用..."},
    {Kind::item, 4219, "レイアウトの編集..."},
    {Kind::end, 0, nullptr},
};
constexpr AfxMenuEntry kCellViewMenu[] = {
    {Kind::popup, 0, "ビュー"},
    {Kind::item, 37604, "平面図"},
    {Kind::item, 37605, "正面図"},
    {Kind::item, 37606, "左側面図"},
    {Kind::item, 37607, "背面図"},
    {Kind::item, 37608, "下面図"},
    {Kind::item, 37609, "右側面図"},
    {Kind::item, 37610, "アイソメ図"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 37612, "出力なし"},
    {Kind::end, 0, nullptr},
};
constexpr AfxMenuEntry kDirectionMenu[] = {
    {Kind::popup, 0, "方向確認"},
    {Kind::item, 4210, "方向の設定..."},
    {Kind::item, 4217, "方向の設定を解除"},
    {Kind::end, 0, nullptr},
};
constexpr AfxMenuEntry kHiddenMenu[] = {
    {Kind::popup, 0, "隠線の種類"},
    {Kind::item, 50101, "実線"},
    {Kind::item, 50102, "点線"},
    {Kind::item, 50103, "破線"},
    {Kind::item, 50104, "1点鎖線"},
    {Kind::item, 50105, "2点鎖線"},
    {Kind::item, 50106, "なし"},
    {Kind::end, 0, nullptr},
};
constexpr AfxMenuEntry kPaperMenu[] = {
    {Kind::popup, 0, "用紙の向き"},
    {Kind::item, 4220, "横"},
    {Kind::item, 4221, "縦"},
    {Kind::end, 0, nullptr},
};
// clang-format on

const AfxMenuResource kRowMenuResource = {179, kRowMenu};
const AfxMenuResource kLayoutMenuResource = {170, kLayoutMenu};
const AfxMenuResource kViewsMenuResource = {171, kViewsMenu};
const AfxMenuResource kDirectionMenuResource = {172, kDirectionMenu};
const AfxMenuResource kHiddenMenuResource = {173, kHiddenMenu};
const AfxMenuResource kPaperMenuResource = {178, kPaperMenu};
const AfxMenuResource kCellViewMenuResource = {180, kCellViewMenu};
const AfxResourceRegistration s_cellViewMenu("KORVEN", kCellViewMenuResource);
const AfxStringTableRegistration s_layoutStrings("KORVEN", {
    {51115, "レイアウトの登録"},
    {51116, "レイアウト名:"},
});
const AfxResourceRegistration s_rowMenu("KORVEN", kRowMenuResource);
const AfxResourceRegistration s_layoutMenu("KORVEN", kLayoutMenuResource);
const AfxResourceRegistration s_viewsMenu("KORVEN", kViewsMenuResource);
const AfxResourceRegistration s_directionMenu("KORVEN", kDirectionMenuResource);
const AfxResourceRegistration s_hiddenMenu("KORVEN", kHiddenMenuResource);
const AfxResourceRegistration s_paperMenu("KORVEN", kPaperMenuResource);

}  // namespace
