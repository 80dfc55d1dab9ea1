// Dialog templates: the keyboard value window (1000) of the 3D and 2D commands and the layer pane (1561)
// beside a 2D drawing.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kValueInputControls[] = {
    {5178, "EDIT", "", kReadOnlyEdit, 4, 4, 30, 12},
    {5179, "EDIT", "", kEdit, 38, 4, 110, 12},
};
const AfxDialogTemplate kValueInput = {1000, "", kTool, 0, 0, 152, 20, kPanelFont, 9, kValueInputControls};
const AfxResourceRegistration s_valueInput("KORVEN", kValueInput);

const AfxDialogControl kLayerPaneControls[] = {
    {4201, "BUTTON", "全表示", kButton, 0, 0, 40, 14},
    {4202, "BUTTON", "現在のみ", kButton, 42, 0, 40, 14},
    {4601, "SysListView32", "", kLayerList | LVS_OWNERDRAWFIXED, 0, 16, 135, 234},
};
const AfxDialogTemplate kLayerPane = {1561, "", kPage, 0, 0, 135, 250, kPanelFont, 9, kLayerPaneControls};
const AfxResourceRegistration s_layerPane("KORVEN", kLayerPane);

}  // namespace

// The dimension text dialogs: single dimensions (1343) and angles (1344, without the angle row, with the
// unturned-text check in the placement group): the text and its symbol, the text placement, the marks and
// extension lines at both ends and the marks' side.
namespace {

#define DIM_MARK_RADIOS(first, x, y)                                                                      \
    {first, "BUTTON", "なし", kRadioFirst, x, y, 40, 10}, {first + 1, "BUTTON", "白丸", kRadio, x, y + 11, 40, 10}, \
        {first + 2, "BUTTON", "黒丸", kRadio, x, y + 22, 40, 10},                                          \
        {first + 3, "BUTTON", "開矢印", kRadio, x, y + 33, 40, 10},                                        \
        {first + 4, "BUTTON", "白矢印", kRadio, x, y + 44, 40, 10},                                        \
        {first + 5, "BUTTON", "黒矢印", kRadio, x, y + 55, 40, 10},                                        \
        {first + 6, "BUTTON", "直線", kRadio, x, y + 66, 40, 10},                                          \
        {first + 7, "BUTTON", "斜線", kRadio, x, y + 77, 40, 10}

#define DIM_TEXT_HEAD                                                                  \
    {0xFFFF, "STATIC", "寸法値", kStatic, 8, 9, 34, 8}, {7031, "EDIT", "", kEdit, 44, 7, 110, 12}, \
        {7032, "STATIC", "文字位置保持", kStatic, 162, 9, 52, 8},                        \
        {7033, "BUTTON", "", kCheck, 216, 8, 12, 10},                                   \
        {7015, "BUTTON", "前", kRadioFirst, 44, 25, 24, 10},                             \
        {5227, "BUTTON", "後", kRadio, 70, 25, 24, 10},                                  \
        {7035, "COMBOBOX", "", kComboList, 98, 23, 56, 100},                           \
        {7066, "BUTTON", "寸法設定...", kButtonGroup, 162, 22, 66, 14}

// The placement group, the two mark groups and the side group from y down.
#define DIM_TEXT_BODY(y)                                                                                   \
    {7040, "BUTTON", "文字位置", kGroupBox, 8, y, 220, 26},                                                \
        {7041, "BUTTON", "自動", kRadioFirst, 16, y + 12, 40, 10},                                         \
        {7042, "BUTTON", "指定１", kRadio, 60, y + 12, 40, 10},                                            \
        {7043, "BUTTON", "指定２", kRadio, 104, y + 12, 40, 10},                                           \
        {4001, "BUTTON", "始点記号", kGroupBox, 8, y + 32, 70, 118}, DIM_MARK_RADIOS(7044, 16, y + 44),     \
        {7052, "BUTTON", "引出線", kCheckGroup, 16, y + 134, 50, 10},                                      \
        {4002, "BUTTON", "終点記号", kGroupBox, 84, y + 32, 70, 118}, DIM_MARK_RADIOS(7053, 92, y + 44),    \
        {7061, "BUTTON", "引出線", kCheckGroup, 92, y + 134, 50, 10},                                      \
        {0xFFFF, "BUTTON", "記号の位置", kGroupBox, 160, y + 32, 68, 48},                                  \
        {7063, "BUTTON", "自動", kRadioFirst, 168, y + 44, 50, 10},                                        \
        {7064, "BUTTON", "内側", kRadio, 168, y + 55, 50, 10},                                             \
        {7065, "BUTTON", "外側", kRadio, 168, y + 66, 50, 10},                                             \
        {1, "BUTTON", "OK", kDefault, 160, y + 116, 68, 14},                                               \
        {2, "BUTTON", "キャンセル", kButtonGroup, 160, y + 134, 68, 14}

const AfxDialogControl kDimTextControls[] = {
    DIM_TEXT_HEAD,
    {7036, "STATIC", "寸法線角度", kStatic, 8, 45, 48, 8},
    {7037, "EDIT", "", kEdit, 58, 43, 50, 12},
    {7038, "STATIC", "引出線角度", kStatic, 118, 45, 48, 8},
    {7039, "EDIT", "", kEdit, 168, 43, 50, 12},
    DIM_TEXT_BODY(62),
};
const AfxDialogTemplate kDimText = {1343, "寸法値", kPanel, 0, 0, 236, 218, kPanelFont, 9, kDimTextControls};
const AfxResourceRegistration s_dimText("KORVEN", kDimText);

const AfxDialogControl kDimAngleTextControls[] = {
    DIM_TEXT_HEAD,
    DIM_TEXT_BODY(42),
    {4301, "BUTTON", "水平", kCheck, 160, 54, 50, 10},
};
const AfxDialogTemplate kDimAngleText = {1344, "角度寸法値", kPanel, 0, 0, 236, 198, kPanelFont, 9,
                                         kDimAngleTextControls};
const AfxResourceRegistration s_dimAngleText("KORVEN", kDimAngleText);

// The series dialog (1345): one text per member in the list, the angles, the pitch of a parallel series, and
// the marks and extension lines at the start, the end and the inside points.
const AfxDialogControl kDimSeriesTextControls[] = {
    DIM_TEXT_HEAD,
    {7036, "STATIC", "寸法線角度", kStatic, 8, 45, 48, 8},
    {7037, "EDIT", "", kEdit, 58, 43, 50, 12},
    {7038, "STATIC", "引出線角度", kStatic, 118, 45, 48, 8},
    {7039, "EDIT", "", kEdit, 168, 43, 50, 12},
    {7067, "LISTBOX", "", kControl | WS_TABSTOP | WS_BORDER | LBS_NOTIFY, 8, 60, 146, 40},
    {7068, "STATIC", "ピッチ", kStatic, 162, 62, 30, 8},
    {7069, "EDIT", "", kEdit, 192, 60, 36, 12},
    {4001, "BUTTON", "始点記号", kGroupBox, 8, 106, 70, 118},
    DIM_MARK_RADIOS(7044, 16, 118),
    {7052, "BUTTON", "引出線", kCheckGroup, 16, 208, 50, 10},
    {4002, "BUTTON", "終点記号", kGroupBox, 84, 106, 70, 118},
    DIM_MARK_RADIOS(7053, 92, 118),
    {7061, "BUTTON", "引出線", kCheckGroup, 92, 208, 50, 10},
    {4003, "BUTTON", "中間記号", kGroupBox, 160, 106, 70, 118},
    DIM_MARK_RADIOS(7070, 168, 118),
    {7078, "BUTTON", "引出線", kCheckGroup, 168, 208, 50, 10},
    {1, "BUTTON", "OK", kDefault, 92, 230, 66, 14},
    {2, "BUTTON", "キャンセル", kButtonGroup, 164, 230, 66, 14},
};
const AfxDialogTemplate kDimSeriesText = {1345, "直列寸法値", kPanel, 0, 0, 238, 252, kPanelFont, 9,
                                          kDimSeriesTextControls};
const AfxResourceRegistration s_dimSeriesText("KORVEN", kDimSeriesText);

#undef DIM_TEXT_BODY
#undef DIM_TEXT_HEAD
#undef DIM_MARK_RADIOS

}  // namespace

// The direction of a multiple continuous dimension (1626): horizontal or vertical.
namespace {

const AfxDialogControl kDimOrientationControls[] = {
    {0xFFFF, "BUTTON", "寸法の方向", kGroupBox, 8, 6, 100, 40},
    {4401, "BUTTON", "水平", kRadioFirst, 16, 18, 80, 10},
    {4402, "BUTTON", "垂直", kRadio, 16, 30, 80, 10},
    {1, "BUTTON", "OK", kDefault, 116, 8, 50, 14},
    {2, "BUTTON", "キャンセル", kButtonGroup, 116, 26, 50, 14},
};
const AfxDialogTemplate kDimOrientation = {1626, "寸法の方向", kPanel, 0, 0, 174, 54, kPanelFont, 9,
                                           kDimOrientationControls};
const AfxResourceRegistration s_dimOrientation("KORVEN", kDimOrientation);

}  // namespace

// The pages of the dimension attribute sheet: text (1589), marks (1590) and the other lengths (1591); each
// length, the font and each mark group with its apply box, the yes/no attributes as three-state boxes.
namespace {

constexpr DWORD kThreeState = kControl | WS_TABSTOP | BS_AUTO3STATE;

#define ATTR_LENGTH(apply, id, label, y)                                   \
    {apply, "BUTTON", label, kCheck, 8, y, 70, 10}, {id, "EDIT", "", kEdit, 82, y - 1, 50, 12}

const AfxDialogControl kDimTextAttrControls[] = {
    ATTR_LENGTH(4307, 4101, "文字高さ", 10),
    ATTR_LENGTH(4308, 4102, "文字幅", 26),
    ATTR_LENGTH(4309, 4103, "文字間隔", 42),
    ATTR_LENGTH(4310, 4104, "オフセット", 58),
    {4302, "BUTTON", "太字", kThreeState, 150, 10, 60, 10},
    {4303, "BUTTON", "斜体", kThreeState, 150, 26, 60, 10},
    {4306, "BUTTON", "フォント", kCheck, 8, 80, 70, 10},
    {4501, "COMBOBOX", "", kComboList, 82, 78, 128, 100},
    {4305, "BUTTON", "日本語フォントのみ", kCheck, 82, 96, 100, 10},
};
const AfxDialogTemplate kDimTextAttr = {1589, "文字", kPage, 0, 0, 290, 120, kPanelFont, 9, kDimTextAttrControls};
const AfxResourceRegistration s_dimTextAttr("KORVEN", kDimTextAttr);

#define ATTR_MARKS(apply, first, label, x)                                                                  \
    {apply, "BUTTON", label, kCheck, x, 6, 60, 10}, {first, "BUTTON", "なし", kRadioFirst, x + 4, 20, 50, 10},   \
        {first + 1, "BUTTON", "白丸", kRadio, x + 4, 31, 50, 10}, {first + 2, "BUTTON", "黒丸", kRadio, x + 4, 42, 50, 10}, \
        {first + 3, "BUTTON", "開矢印", kRadio, x + 4, 53, 50, 10},                                           \
        {first + 4, "BUTTON", "白矢印", kRadio, x + 4, 64, 50, 10},                                           \
        {first + 5, "BUTTON", "黒矢印", kRadio, x + 4, 75, 50, 10},                                           \
        {first + 6, "BUTTON", "直線", kRadio, x + 4, 86, 50, 10}, {first + 7, "BUTTON", "斜線", kRadio, x + 4, 97, 50, 10}

const AfxDialogControl kDimMarkAttrControls[] = {
    ATTR_MARKS(4301, 4401, "始点記号", 8),
    ATTR_MARKS(4302, 4409, "終点記号", 74),
    ATTR_MARKS(4303, 4417, "中間記号", 140),
    ATTR_LENGTH(4304, 4101, "丸の半径", 116),
    ATTR_LENGTH(4305, 4102, "矢印の長さ", 132),
    ATTR_LENGTH(4306, 4103, "直線の長さ", 148),
    ATTR_LENGTH(4307, 4104, "斜線の長さ", 164),
};
const AfxDialogTemplate kDimMarkAttr = {1590, "記号", kPage, 0, 0, 290, 182, kPanelFont, 9, kDimMarkAttrControls};
const AfxResourceRegistration s_dimMarkAttr("KORVEN", kDimMarkAttr);

const AfxDialogControl kDimOtherAttrControls[] = {
    {4301, "BUTTON", "始点引出線", kThreeState, 150, 10, 64, 10},
    {4302, "BUTTON", "終点引出線", kThreeState, 150, 26, 64, 10},
    {4303, "BUTTON", "中間引出線", kThreeState, 150, 42, 64, 10},
    ATTR_LENGTH(4304, 4101, "引出線の隙間", 10),
    ATTR_LENGTH(4305, 4102, "引出線の延長", 26),
    ATTR_LENGTH(4306, 4103, "左の長さ", 42),
    ATTR_LENGTH(4307, 4104, "右の長さ", 58),
    ATTR_LENGTH(4308, 4105, "並列の間隔", 74),
};
const AfxDialogTemplate kDimOtherAttr = {1591, "その他", kPage, 0, 0, 290, 96, kPanelFont, 9, kDimOtherAttrControls};
const AfxResourceRegistration s_dimOtherAttr("KORVEN", kDimOtherAttr);

// The pages of the leader attribute sheet: text (1592), tip mark (1593) and balloon (1594).
const AfxDialogControl kLeaderTextAttrControls[] = {
    ATTR_LENGTH(4307, 4101, "文字高さ", 10),
    ATTR_LENGTH(4308, 4102, "文字幅", 26),
    ATTR_LENGTH(4309, 4103, "文字間隔", 42),
    ATTR_LENGTH(4310, 4104, "オフセット", 58),
    {4302, "BUTTON", "太字", kThreeState, 150, 10, 60, 10},
    {4303, "BUTTON", "斜体", kThreeState, 150, 26, 60, 10},
    {4306, "BUTTON", "フォント", kCheck, 8, 80, 70, 10},
    {4501, "COMBOBOX", "", kComboList, 82, 78, 128, 100},
    {4305, "BUTTON", "日本語フォントのみ", kThreeState, 82, 96, 100, 10},
};
const AfxDialogTemplate kLeaderTextAttr = {1592, "文字", kPage, 0, 0, 290, 120, kPanelFont, 9,
                                           kLeaderTextAttrControls};
const AfxResourceRegistration s_leaderTextAttr("KORVEN", kLeaderTextAttr);

const AfxDialogControl kLeaderMarkAttrControls[] = {
    {4303, "BUTTON", "先端の形", kCheck, 8, 6, 70, 10},
    {4401, "BUTTON", "なし", kRadioFirst, 12, 20, 60, 10},
    {4402, "BUTTON", "○", kRadio, 12, 31, 60, 10},
    {4403, "BUTTON", "・", kRadio, 12, 42, 60, 10},
    {4404, "BUTTON", "矢印(開)", kRadio, 12, 53, 60, 10},
    {4405, "BUTTON", "矢印(閉)", kRadio, 12, 64, 60, 10},
    {4406, "BUTTON", "矢印(塗)", kRadio, 12, 75, 60, 10},
    {4301, "BUTTON", "矢印の長さ", kCheck, 86, 20, 60, 10},
    {4101, "EDIT", "", kEdit, 150, 19, 50, 12},
    {4302, "BUTTON", "円の半径", kCheck, 86, 36, 60, 10},
    {4102, "EDIT", "", kEdit, 150, 35, 50, 12},
};
const AfxDialogTemplate kLeaderMarkAttr = {1593, "矢印", kPage, 0, 0, 290, 120, kPanelFont, 9,
                                           kLeaderMarkAttrControls};
const AfxResourceRegistration s_leaderMarkAttr("KORVEN", kLeaderMarkAttr);

const AfxDialogControl kBalloonAttrControls[] = {
    {4302, "BUTTON", "枠の形", kCheck, 8, 6, 70, 10},
    {4401, "BUTTON", "円", kRadioFirst, 12, 20, 60, 10},
    {4402, "BUTTON", "三角形", kRadio, 12, 31, 60, 10},
    {4403, "BUTTON", "四角形", kRadio, 12, 42, 60, 10},
    {4404, "BUTTON", "ひし形", kRadio, 12, 53, 60, 10},
    {4405, "BUTTON", "長六角形", kRadio, 12, 64, 60, 10},
    {4301, "BUTTON", "半径を数値で指定", kCheckGroup, 86, 20, 90, 10},
    {0xFFFF, "STATIC", "半径:", kStatic, 98, 36, 30, 8},
    {4101, "EDIT", "", kEdit, 130, 34, 50, 12},
};
const AfxDialogTemplate kBalloonAttr = {1594, "バルーン", kPage, 0, 0, 290, 120, kPanelFont, 9, kBalloonAttrControls};
const AfxResourceRegistration s_balloonAttr("KORVEN", kBalloonAttr);

// The change of the picked texts' attributes (1368): each length, the angle and the font with its apply box,
// the writing direction, bold and italic as three-state boxes, the sample button 5309.
const AfxDialogControl kTextAttrChangeControls[] = {
    ATTR_LENGTH(4301, 4101, "文字高さ", 10),
    ATTR_LENGTH(4302, 4102, "文字幅", 26),
    ATTR_LENGTH(4303, 4103, "文字間隔", 42),
    ATTR_LENGTH(4309, 4104, "角度", 58),
    {4305, "BUTTON", "フォント", kCheck, 8, 80, 70, 10},
    {4501, "COMBOBOX", "", kCombo, 82, 78, 128, 100},
    {4306, "BUTTON", "日本語フォントのみ", kCheck, 82, 96, 100, 10},
    {4304, "BUTTON", "縦書き", kThreeState, 150, 10, 60, 10},
    {4307, "BUTTON", "太字", kThreeState, 150, 26, 60, 10},
    {4308, "BUTTON", "斜体", kThreeState, 150, 42, 60, 10},
    {5309, "BUTTON", "属性参照", kButtonGroup, 8, 120, 50, 14},
    {1, "BUTTON", "了　解", kDefault, 62, 120, 46, 14},
    {2, "BUTTON", "キャンセル", kButton, 110, 120, 46, 14},
    {4001, "BUTTON", "初期値", kGroupBox, 160, 110, 54, 44},
    {5141, "BUTTON", "呼　出", kButtonGroup, 164, 120, 46, 14},
    {5142, "BUTTON", "登　録", kButton, 164, 136, 46, 14},
};
const AfxDialogTemplate kTextAttrChange = {1368, "文字属性", kPanel, 0, 0, 220, 160, kPanelFont, 9,
                                           kTextAttrChangeControls};
const AfxResourceRegistration s_textAttrChange("KORVEN", kTextAttrChange);

#undef ATTR_MARKS
#undef ATTR_LENGTH

}  // namespace
