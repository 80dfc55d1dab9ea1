// The templates of Letterpane's five dialogs, registered under the library's resource set.
#include "Controls.h"
#include "LetterpaneResource.h"
#include "MessageService.h"
#include "Resources.h"

namespace {

// The id of labels and group boxes that no code looks up. Many controls share it, so a lookup by
// id could not tell them apart; a control that a dialog has to reach needs an id of its own.
constexpr UINT kLabel = UINT(-1);
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// The coordinates below are dialog units, which Windows derives from the dialog's font, so another
// face or point size rescales the layouts as well as their lettering.
constexpr const char* kDialogFace = "ＭＳ Ｐゴシック";
constexpr WORD kDialogPoints = 9;

constexpr DWORD kShown = WS_VISIBLE;
// Without WS_GROUP the control stays in the group begun before it: Tab stops here, and the arrow
// keys move among the group's members.
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
// WS_GROUP begins a group that runs up to the next control carrying it. For radio buttons this
// bounds what BS_AUTORADIOBUTTON unchecks: the first button of a set takes this style, the others
// take kShown, and the control after the last one has to begin a new group.
constexpr DWORD kFirstTab = WS_VISIBLE | WS_TABSTOP | WS_GROUP;
// The WS_GROUP here also closes a radio group that ends just before the frame.
constexpr DWORD kGroupBox = WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
// ES_AUTOHSCROLL lets typing go on past the right border; without it the edit stops taking
// characters at its visible width.
constexpr DWORD kSizeEdit = kFirstTab | WS_BORDER | ES_AUTOHSCROLL;
// CBS_DROPDOWNLIST admits listed entries only, so the selected index is enough to read the choice.
constexpr DWORD kDropList = kFirstTab | CBS_DROPDOWNLIST;

// Row order is tab order, and the & key of a STATIC goes to the control after it, so such a label
// stands right before its edit or list. The face list may be sorted because its choice is read
// back as text; the unit list must not be, as the entry's index is the unit. The colour buttons
// are owner-drawn, and CFontColorButton paints them without their captions. A combo box's height
// includes its opened list, hence 120 for the faces.
const AfxDialogControl kFontControls[] = {
    {kLabel, "BUTTON", " フォント ", kGroupBox, 7, 4, 120, 74},
    {IDC_FONT_FACE, "COMBOBOX", "", kDropList | CBS_SORT, 14, 18, 106, 120},
    {IDC_FONT_BOLD, "BUTTON", "太字(&B)", kFirstTab | BS_AUTOCHECKBOX, 14, 40, 50, 10},
    {IDC_FONT_ITALIC, "BUTTON", "斜体(&I)", kTab | BS_AUTOCHECKBOX, 68, 40, 50, 10},
    {IDC_FONT_SHADOW, "BUTTON", "影(&S)", kTab | BS_AUTOCHECKBOX, 14, 58, 50, 10},
    {IDC_FONT_EDGE, "BUTTON", "縁取(&E)", kTab | BS_AUTOCHECKBOX, 68, 58, 50, 10},
    {kLabel, "BUTTON", " 大きさ ", kGroupBox, 134, 4, 112, 74},
    {IDC_FONT_WIDTH_LABEL, "STATIC", "文字幅(&W)", kShown, 141, 20, 40, 8},
    {IDC_FONT_WIDTH, "EDIT", "", kSizeEdit, 184, 18, 54, 12},
    {IDC_FONT_HEIGHT_LABEL, "STATIC", "文字高(&H)", kShown, 141, 38, 40, 8},
    {IDC_FONT_HEIGHT, "EDIT", "", kSizeEdit, 184, 36, 54, 12},
    {kLabel, "STATIC", "単位(&U)", kShown, 141, 58, 40, 8},
    {IDC_FONT_UNIT, "COMBOBOX", "", kDropList, 184, 56, 54, 60},
    {kLabel, "BUTTON", " 色設定", kGroupBox, 7, 82, 239, 32},
    {kLabel, "STATIC", "文字色", kShown, 14, 98, 28, 8},
    {IDC_FONT_COLOR, "BUTTON", "色", kFirstTab | BS_OWNERDRAW, 44, 95, 30, 14},
    {kLabel, "STATIC", "縁取色", kShown, 90, 98, 28, 8},
    {IDC_FONT_EDGE_COLOR, "BUTTON", "縁取色", kTab | BS_OWNERDRAW, 120, 95, 30, 14},
    {kLabel, "STATIC", "影色", kShown, 166, 98, 28, 8},
    {IDC_FONT_SHADOW_COLOR, "BUTTON", "影色", kTab | BS_OWNERDRAW, 196, 95, 30, 14},
    {IDOK, "BUTTON", "了 解", kFirstTab | BS_DEFPUSHBUTTON, 134, 120, 52, 14},
    {IDCANCEL, "BUTTON", "取 消", kTab, 194, 120, 52, 14},
};
// The size leaves 7 units beyond the outermost controls: 134 + 112 + 7 = 253 across and 120 + 14 +
// 7 = 141 down.
const AfxDialogTemplate kFontSetup = {IDD_FONT_SETUP, "フォント設定", kDialog, 0, 0, 253, 141,
                                      kDialogFace, kDialogPoints, kFontControls};

// Within a radio group the ids rise by one in the order of the stored values: 右詰め is
// IDC_TEXT_HORZ_FIRST + 2 and stands for 2. Reordering ids would change the meaning of stored
// records. ES_WANTRETURN gives Enter to the text; otherwise it would press the default button.
const AfxDialogControl kTextControls[] = {
    {IDC_TEXT_TEXT, "EDIT", "", kFirstTab | WS_BORDER | ES_MULTILINE | ES_WANTRETURN, 7, 7, 236, 60},
    {kLabel, "BUTTON", "横位置", kGroupBox, 7, 72, 76, 62},
    {IDC_TEXT_HORZ_FIRST, "BUTTON", "左詰め", kFirstTab | BS_AUTORADIOBUTTON, 14, 84, 60, 10},
    {IDC_TEXT_HORZ_FIRST + 1, "BUTTON", "中央", kShown | BS_AUTORADIOBUTTON, 14, 96, 60, 10},
    {IDC_TEXT_HORZ_FIRST + 2, "BUTTON", "右詰め", kShown | BS_AUTORADIOBUTTON, 14, 108, 60, 10},
    {IDC_TEXT_HORZ_LAST, "BUTTON", "均等", kShown | BS_AUTORADIOBUTTON, 14, 120, 60, 10},
    {kLabel, "BUTTON", "縦位置", kGroupBox, 88, 72, 76, 62},
    {IDC_TEXT_VERT_FIRST, "BUTTON", "上詰め", kFirstTab | BS_AUTORADIOBUTTON, 95, 84, 60, 10},
    {IDC_TEXT_VERT_FIRST + 1, "BUTTON", "中央", kShown | BS_AUTORADIOBUTTON, 95, 96, 60, 10},
    {IDC_TEXT_VERT_FIRST + 2, "BUTTON", "下詰め", kShown | BS_AUTORADIOBUTTON, 95, 108, 60, 10},
    {IDC_TEXT_VERT_LAST, "BUTTON", "均等", kShown | BS_AUTORADIOBUTTON, 95, 120, 60, 10},
    {kLabel, "BUTTON", "方向", kGroupBox, 169, 72, 74, 62},
    {IDC_TEXT_WRITING_FIRST, "BUTTON", "横書き", kFirstTab | BS_AUTORADIOBUTTON, 176, 84, 60, 10},
    {IDC_TEXT_WRITING_LAST, "BUTTON", "縦書き", kShown | BS_AUTORADIOBUTTON, 176, 96, 60, 10},
    {IDOK, "BUTTON", "了 解", kFirstTab | BS_DEFPUSHBUTTON, 131, 140, 52, 14},
    {IDCANCEL, "BUTTON", "取 消", kTab, 191, 140, 52, 14},
};
const AfxDialogTemplate kTextSetup = {IDD_TEXT_SETUP, "テキスト設定", kDialog, 0, 0, 250, 161,
                                      kDialogFace, kDialogPoints, kTextControls};

// The by-mouse box is created visible, and CFramesizeSetupDlg hides it unless m_bMouseUI is set.
// The size edits and the unit list have the same id numbers as in the font dialog; each dialog
// looks them up among its own controls.
const AfxDialogControl kFramesizeControls[] = {
    {kLabel, "STATIC", "幅(&W)", kShown, 7, 9, 30, 8},
    {IDC_FRAMESIZE_WIDTH, "EDIT", "", kSizeEdit, 40, 7, 60, 12},
    {kLabel, "STATIC", "高さ(&H)", kShown, 7, 25, 30, 8},
    {IDC_FRAMESIZE_HEIGHT, "EDIT", "", kSizeEdit, 40, 23, 60, 12},
    {IDC_FRAMESIZE_UNIT, "COMBOBOX", "", kDropList, 106, 7, 48, 60},
    {IDC_FRAMESIZE_FIT_TEXT, "BUTTON", "文字にフィットさせる(&F)", kFirstTab | BS_AUTOCHECKBOX, 7, 42, 120, 10},
    {IDC_FRAMESIZE_BY_MOUSE, "BUTTON", "マウスで指定する(&M)", kTab | BS_AUTOCHECKBOX, 7, 56, 120, 10},
    {IDOK, "BUTTON", "了 解", kFirstTab | BS_DEFPUSHBUTTON, 164, 7, 52, 14},
    {IDCANCEL, "BUTTON", "取 消", kTab, 164, 25, 52, 14},
};
const AfxDialogTemplate kFramesizeSetup = {IDD_FRAMESIZE_SETUP, "文字枠設定", kDialog, 0, 0, 223, 73,
                                           kDialogFace, kDialogPoints, kFramesizeControls};

// CCompanyInfoDlg::DoDataExchange counts up from IDC_COMPANY_FIRST, so an edit's id decides which
// string it holds: 備考１, at + 4, gets the fifth. Label and edit have to be moved together.
const AfxDialogControl kCompanyInfoControls[] = {
    {kLabel, "STATIC", "会社名", kShown, 7, 9, 40, 8},
    {IDC_COMPANY_FIRST, "EDIT", "", kSizeEdit, 50, 7, 200, 12},
    {kLabel, "STATIC", "住所", kShown, 7, 25, 40, 8},
    {IDC_COMPANY_FIRST + 1, "EDIT", "", kSizeEdit, 50, 23, 200, 12},
    {kLabel, "STATIC", "TEL", kShown, 7, 41, 40, 8},
    {IDC_COMPANY_FIRST + 2, "EDIT", "", kSizeEdit, 50, 39, 200, 12},
    {kLabel, "STATIC", "FAX", kShown, 7, 57, 40, 8},
    {IDC_COMPANY_FIRST + 3, "EDIT", "", kSizeEdit, 50, 55, 200, 12},
    {kLabel, "STATIC", "備考１", kShown, 7, 73, 40, 8},
    {IDC_COMPANY_FIRST + 4, "EDIT", "", kSizeEdit, 50, 71, 200, 12},
    {kLabel, "STATIC", "備考２", kShown, 7, 89, 40, 8},
    {IDC_COMPANY_FIRST + 5, "EDIT", "", kSizeEdit, 50, 87, 200, 12},
    {IDOK, "BUTTON", "了 解", kFirstTab | BS_DEFPUSHBUTTON, 138, 107, 52, 14},
    {IDCANCEL, "BUTTON", "取 消", kTab, 198, 107, 52, 14},
};
const AfxDialogTemplate kCompanyInfo = {IDD_COMPANY_INFO, "会社情報設定", kDialog, 0, 0, 257, 128,
                                        kDialogFace, kDialogPoints, kCompanyInfoControls};

// LVS_SHOWSELALWAYS keeps the selected rows marked while the focus is on the controls that act on
// them. The text box is CBS_DROPDOWN, which takes typed text besides the listed entries. The
// places are numbered down each column, and the picture's middle has no button, so 中央下 is + 4 and
// not + 5.
const AfxDialogControl kCompanyBoxControls[] = {
    {IDC_BOX_LINES, "SysListView32", "", kFirstTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 7, 7, 250, 86},
    {IDC_BOX_LINE_TEXT, "COMBOBOX", "", kFirstTab | CBS_DROPDOWN | CBS_SORT, 7, 98, 250, 80},
    {kLabel, "BUTTON", "文字の位置", kGroupBox, 7, 115, 130, 28},
    {IDC_BOX_ALIGN_FIRST, "BUTTON", "左寄せ", kFirstTab | BS_AUTORADIOBUTTON, 14, 127, 36, 10},
    {IDC_BOX_ALIGN_FIRST + 1, "BUTTON", "中央", kShown | BS_AUTORADIOBUTTON, 54, 127, 36, 10},
    {IDC_BOX_ALIGN_LAST, "BUTTON", "右寄せ", kShown | BS_AUTORADIOBUTTON, 94, 127, 36, 10},
    {IDC_BOX_CHANGE_FONT, "BUTTON", "フォント変更", kFirstTab, 146, 124, 60, 14},
    {kLabel, "BUTTON", "文字枠の位置", kGroupBox, 7, 147, 250, 54},
    // The places as they lie in the picture: left, centre and right columns.
    {IDC_BOX_PLACE_FIRST, "BUTTON", "左端上", kFirstTab | BS_AUTORADIOBUTTON, 14, 159, 70, 10},
    {IDC_BOX_PLACE_FIRST + 1, "BUTTON", "左端中央", kShown | BS_AUTORADIOBUTTON, 14, 172, 70, 10},
    {IDC_BOX_PLACE_FIRST + 2, "BUTTON", "左端下", kShown | BS_AUTORADIOBUTTON, 14, 185, 70, 10},
    {IDC_BOX_PLACE_FIRST + 3, "BUTTON", "中央上", kShown | BS_AUTORADIOBUTTON, 96, 159, 70, 10},
    {IDC_BOX_PLACE_FIRST + 4, "BUTTON", "中央下", kShown | BS_AUTORADIOBUTTON, 96, 185, 70, 10},
    {IDC_BOX_PLACE_FIRST + 5, "BUTTON", "右端上", kShown | BS_AUTORADIOBUTTON, 178, 159, 70, 10},
    {IDC_BOX_PLACE_FIRST + 6, "BUTTON", "右端中央", kShown | BS_AUTORADIOBUTTON, 178, 172, 70, 10},
    {IDC_BOX_PLACE_LAST, "BUTTON", "右端下", kShown | BS_AUTORADIOBUTTON, 178, 185, 70, 10},
    // The box's writing direction passes through the dialog unchanged; the user does not see it.
    {kLabel, "BUTTON", "方向", WS_GROUP | WS_DISABLED | BS_GROUPBOX, 7, 205, 130, 24},
    {IDC_BOX_WRITING_FIRST, "BUTTON", "横書き", WS_GROUP | WS_DISABLED | BS_AUTORADIOBUTTON, 14, 216, 50, 10},
    {IDC_BOX_WRITING_LAST, "BUTTON", "縦書き", WS_DISABLED | BS_AUTORADIOBUTTON, 70, 216, 50, 10},
    {IDOK, "BUTTON", "了 解", kFirstTab | BS_DEFPUSHBUTTON, 145, 207, 52, 14},
    {IDCANCEL, "BUTTON", "取 消", kTab, 205, 207, 52, 14},
};
// The height follows the visible buttons, 207 + 14 + 7 = 228; the hidden writing group does not
// count.
const AfxDialogTemplate kCompanyBox = {IDD_COMPANY_BOX, "会社情報挿入", kDialog, 0, 0, 264, 228,
                                       kDialogFace, kDialogPoints, kCompanyBoxControls};

// No code here names these objects; constructing them during start-up does the registering. They
// stand below the templates because objects of one source file are initialised in the order of
// their definition.
const AfxResourceRegistration s_fontSetup(kLetterpaneResourceSet, kFontSetup);
const AfxResourceRegistration s_textSetup(kLetterpaneResourceSet, kTextSetup);
const AfxResourceRegistration s_framesizeSetup(kLetterpaneResourceSet, kFramesizeSetup);
const AfxResourceRegistration s_companyInfo(kLetterpaneResourceSet, kCompanyInfo);
const AfxResourceRegistration s_companyBox(kLetterpaneResourceSet, kCompanyBox);

}  // namespace
