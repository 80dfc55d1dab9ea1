// The menus, accelerators, toolbars, strings and dialog templates of the resource set "GlyphForge".
#include "AboutDlg.h"
#include "AfxRes.h"
#include "Controls.h"
#include "GlyphForgeResource.h"
#include "MessageService.h"
#include "Resources.h"
#include "StatusBar.h"
#include "ToolBar.h"

#include <array>

namespace {

using K = AfxMenuEntryKind;

// The menu bar of the main frame's id, without the picture commands. The list is flat: a popup
// entry opens a menu and the next end entry closes it, so each popup needs its end. Text after \t
// only displays a shortcut; the key itself is bound in kKeys. The one recent-file entry marks
// where the framework puts its list.
const AfxMenuEntry kMainMenu[] = {
    {K::popup, 0, "ﾌｧｲﾙ(&F)"},
    {K::item, ID_FILE_NEW, "新規作成(&N)\tCtrl+N"},
    {K::item, ID_FILE_OPEN, "開く(&O)...\tCtrl+O"},
    {K::separator, 0, nullptr},
    {K::item, ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."},
    {K::separator, 0, nullptr},
    {K::item, ID_FILE_MRU_FILE1, "最近使ったﾌｧｲﾙ"},
    {K::separator, 0, nullptr},
    {K::item, ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
    {K::end, 0, nullptr},
    {K::popup, 0, "表示(&V)"},
    {K::item, ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"},
    {K::item, ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"},
    {K::end, 0, nullptr},
    {K::popup, 0, "ﾍﾙﾌﾟ(&H)"},
    {K::item, ID_APP_ABOUT, "GlyphForge のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
    {K::end, 0, nullptr},
};

// The fuller menu bar, registered under the same id as the document template, so it belongs to
// picture windows. Entries shared with kMainMenu are repeated here, so a change to one of them has
// to be made in both tables.
const AfxMenuEntry kImageMenu[] = {
    {K::popup, 0, "ﾌｧｲﾙ(&F)"},
    {K::item, ID_FILE_NEW, "新規作成(&N)\tCtrl+N"},
    {K::item, ID_FILE_OPEN, "開く(&O)...\tCtrl+O"},
    {K::item, ID_FILE_CLOSE, "閉じる(&C)"},
    {K::item, ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"},
    {K::item, ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."},
    {K::separator, 0, nullptr},
    {K::item, ID_FILE_PRINT, "印刷(&P)...\tCtrl+P"},
    {K::item, ID_FILE_PRINT_PREVIEW, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)"},
    {K::item, ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."},
    {K::separator, 0, nullptr},
    {K::item, ID_FILE_MRU_FILE1, "最近使ったﾌｧｲﾙ"},
    {K::separator, 0, nullptr},
    {K::item, ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
    {K::end, 0, nullptr},
    {K::popup, 0, "ｲﾒｰｼﾞ(&I)"},
    {K::item, ID_IMAGE_SIZE, "ｻｲｽﾞ変更(&R)..."},
    {K::separator, 0, nullptr},
    {K::item, ID_BACKGROUND_COLOR, "背景色設定(&B)..."},
    {K::end, 0, nullptr},
    {K::popup, 0, "文字枠(&T)"},
    {K::item, ID_BURN_FRAMES, "文字枠画像変換(&T)"},
    {K::separator, 0, nullptr},
    {K::item, ID_SELECT_MODE, "選択(&S)"},
    {K::item, ID_FRAME_ADD, "文字枠追加(&C)"},
    {K::item, ID_FRAME_SIZE, "文字枠ｻｲｽﾞ変更(&R)"},
    {K::separator, 0, nullptr},
    {K::item, ID_FRAME_DELETE, "文字枠削除(&D)"},
    {K::item, ID_FRAME_DELETE_ALL, "文字枠全削除(&A)"},
    {K::separator, 0, nullptr},
    {K::item, ID_FRAME_FONT, "文字枠ﾌｫﾝﾄ設定(&F)..."},
    {K::item, ID_FRAME_FORMAT, "文字枠書式設定(&W)..."},
    {K::end, 0, nullptr},
    {K::popup, 0, "表示(&V)"},
    {K::item, ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"},
    {K::item, ID_VIEW_FRAME_BAR, "文字枠 ﾊﾞｰ(&M)"},
    {K::item, ID_VIEW_FONT_BAR, "ﾌｫﾝﾄ ﾊﾞｰ(&F)"},
    {K::item, ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"},
    {K::end, 0, nullptr},
    {K::popup, 0, "ｳｨﾝﾄﾞｳ(&W)"},
    {K::item, ID_WINDOW_CASCADE, "重ねて表示(&C)"},
    {K::item, ID_WINDOW_TILE_HORZ, "並べて表示(&T)"},
    {K::item, ID_WINDOW_ARRANGE, "ｱｲｺﾝの整列(&A)"},
    {K::end, 0, nullptr},
    {K::popup, 0, "ﾍﾙﾌﾟ(&H)"},
    {K::item, ID_APP_ABOUT, "GlyphForge のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
    {K::item, ID_HELP, "ﾍﾙﾌﾟの表示(&H)..."},
    {K::end, 0, nullptr},
};

// Undo, cut, copy, paste and the pane keys have no handlers in the editor and stay disabled.
constexpr WORD kEditUndo = 57643;
constexpr WORD kEditCut = 57635;
constexpr WORD kEditCopy = 57634;
constexpr WORD kEditPaste = 57637;
constexpr WORD kNextPane = 57680;
constexpr WORD kPreviousPane = 57681;
// Virtual-key codes, not characters, which is why the entries using them carry FVIRTKEY.
constexpr WORD kBackspace = 0x08;
constexpr WORD kInsert = 0x2D;
constexpr WORD kDelete = 0x2E;
constexpr WORD kF6 = 0x75;

// Letters can be written as 'N' because their virtual-key codes equal the upper-case ASCII codes.
// Undo, cut, copy and paste each have two combinations, such as Ctrl+X and Shift+Delete for cut.
// Command ids are narrowed to WORD, so an id bound here must stay below 65536.
const AfxAccelerator kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', WORD(ID_FILE_NEW)},
    {FVIRTKEY | FCONTROL, 'O', WORD(ID_FILE_OPEN)},
    {FVIRTKEY | FCONTROL, 'S', WORD(ID_FILE_SAVE)},
    {FVIRTKEY | FCONTROL, 'P', WORD(ID_FILE_PRINT)},
    {FVIRTKEY | FCONTROL, 'Z', kEditUndo},
    {FVIRTKEY | FALT, kBackspace, kEditUndo},
    {FVIRTKEY | FCONTROL, 'X', kEditCut},
    {FVIRTKEY | FSHIFT, kDelete, kEditCut},
    {FVIRTKEY | FCONTROL, 'C', kEditCopy},
    {FVIRTKEY | FCONTROL, kInsert, kEditCopy},
    {FVIRTKEY | FCONTROL, 'V', kEditPaste},
    {FVIRTKEY | FSHIFT, kInsert, kEditPaste},
    {FVIRTKEY, kF6, kNextPane},
    {FVIRTKEY | FSHIFT, kF6, kPreviousPane},
};

// A 0 marks a gap between groups of buttons, not a command.
const UINT kToolBarButtons[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT, 0, ID_APP_ABOUT};
const UINT kFrameToolBarButtons[] = {ID_SELECT_MODE, 0, ID_FRAME_ADD, ID_FRAME_DELETE, ID_FRAME_FONT, ID_FRAME_FORMAT};
// One label for each real button of kFrameToolBarButtons, in order, with none for the 0: six
// entries there, five labels here. Adding or moving a button means changing both arrays.
const char* const kFrameToolBarLabels[] = {"選択", "文字枠追加", "削除", "ﾌｫﾝﾄ設定", "書式設定"};

const AfxMenuResource kMainMenuResource{IDR_MAINFRAME, kMainMenu};
const AfxMenuResource kImageMenuResource{IDR_GLYPHFORGE_TYPE, kImageMenu};
const AfxAcceleratorResource kKeysResource{IDR_MAINFRAME, kKeys};
const AfxToolBarResource kToolBar{IDR_MAINFRAME, 16, 15, kToolBarButtons};
// Buttons here are 64 wide against 16 in the main toolbar, which leaves room for the text labels.
const AfxToolBarResource kFrameToolBar{IDR_FRAME_TOOLBAR, 64, 15, kFrameToolBarButtons, kFrameToolBarLabels};

// These objects exist for their constructors, which register the resources during static
// initialization, before the application asks for them. Within one source file that runs in order
// of declaration, so each resource is defined above its registration.
const AfxResourceRegistration s_mainMenu(kGlyphForgeResourceSet, kMainMenuResource);
const AfxResourceRegistration s_imageMenu(kGlyphForgeResourceSet, kImageMenuResource);
const AfxResourceRegistration s_keys(kGlyphForgeResourceSet, kKeysResource);
const AfxResourceRegistration s_toolBar(kGlyphForgeResourceSet, kToolBar);
const AfxResourceRegistration s_frameToolBar(kGlyphForgeResourceSet, kFrameToolBar);

// The checker as a 24-bit BMP file of 8 x 8 pixels: the squares at top left and bottom right white, the
// others light grey (192, 192, 192).
constexpr std::array<unsigned char, 54 + 8 * 24> CheckerBmp()
{
    // 54 bytes of headers and 8 rows of 8 x 3 = 24 bytes make 246. BMP rows are padded to a
    // multiple of 4 and 24 already is one, so no padding is needed. The braces zero the array,
    // which covers the header fields not written below.
    std::array<unsigned char, 54 + 8 * 24> file{};
    // Writes the value lowest byte first, as BMP requires: put(2, 246, 4) stores 246, 0, 0, 0.
    const auto put = [&file](int at, unsigned value, int bytes) {
        for (int i = 0; i < bytes; ++i) file[size_t(at + i)] = (unsigned char)(value >> (8 * i));
    };
    file[0] = 'B', file[1] = 'M';
    put(2, unsigned(file.size()), 4);
    put(10, 54, 4);                         // the pixels' offset
    put(14, 40, 4);                         // the information header's size
    put(18, 8, 4), put(22, 8, 4);           // width, height (rows from the bottom)
    put(26, 1, 2), put(28, 24, 2);          // one plane, 24 bits
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x < 8; ++x) {
            // A positive height means that the bottom row is stored first, so file row 0 is
            // picture row 7.
            const int y = 7 - row;
            // Integer division picks the square. At x = 5, y = 2 the sum is 1 + 0, odd, so grey;
            // at x = 5, y = 6 it is 1 + 1, even, so white.
            const unsigned char level = (x / 4 + y / 4) % 2 ? 192 : 255;
            // The three channels are equal, so BMP's blue-green-red order makes no difference
            // here.
            for (int channel = 0; channel < 3; ++channel) file[size_t(54 + row * 24 + x * 3 + channel)] = level;
        }
    return file;
}

// Built at compile time, so the bytes are ready before any registration object is constructed.
constexpr std::array<unsigned char, 54 + 8 * 24> kCheckerBmp = CheckerBmp();
const AfxBitmapResource kChecker{IDB_CHECKER, kCheckerBmp};
const AfxResourceRegistration s_checker(kGlyphForgeResourceSet, kChecker);

// Prompts: the status bar's text, a line break, the tool tip.
const AfxStringTableRegistration s_strings(kGlyphForgeResourceSet, {
    {IDR_MAINFRAME, "GlyphForge"},
    {IDR_GLYPHFORGE_TYPE, "\nImage\nImage\n\n\nGlyphForge.Document\nGlyphForge Document"},
    {IDS_APPLICATION_NAME, "GlyphForge"},
    {IDS_PICTURE_UNREADABLE, "ファイル「%s」を読み込めません。読める BMP または JPEG の画像ではありません。"},
    {AFX_IDS_IDLEMESSAGE, "ﾚﾃﾞｨ"},
    {ID_IMAGE_SIZE, "画像の大きさを変更します。\nｻｲｽﾞ変更"},
    {ID_BACKGROUND_COLOR, "背景色を変更します。\n背景色"},
    {ID_BURN_FRAMES, "文字枠の文字を背景の画像に変換します。\n文字枠画像変換"},
    {ID_SELECT_MODE, "文字枠を選択します。\n選択"},
    {ID_VIEW_FONT_BAR, "ﾌｫﾝﾄ ﾊﾞｰの 表示/非表示\nﾌｫﾝﾄ ﾊﾞｰの表示切り替え"},
    {ID_VIEW_FRAME_BAR, "文字枠 ﾊﾞｰの 表示/非表示\n文字枠 ﾊﾞｰの表示切り替え"},
    {ID_FRAME_ADD, "文字枠を追加します。\n追加"},
    {ID_FRAME_SIZE, "文字枠のｻｲｽﾞを変更します。\nｻｲｽﾞ変更"},
    {ID_FRAME_DELETE, "文字枠を削除します。\n削除"},
    {ID_FRAME_FONT, "文字枠のﾌｫﾝﾄを設定します。\nﾌｫﾝﾄ設定"},
    {ID_FRAME_FORMAT, "文字枠の書式を設定します。\n書式設定"},
    {ID_SELECT_NONE, "文字枠の選択を解除します。\n選択解除"},
    {ID_FRAME_DELETE_ALL, "文字枠をすべて削除します。\n全削除"},
    {ID_FILE_NEW, "新規にﾌｧｲﾙを作成します。\n新規ﾌｧｲﾙ"},
    {ID_FILE_OPEN, "既存のﾌｧｲﾙを開きます。\n開く"},
    {ID_FILE_CLOSE, "作業中のﾌｧｲﾙを閉じます。\n閉じる"},
    {ID_FILE_SAVE, "作業中のﾌｧｲﾙを上書きして保存します。\n上書き保存"},
    {ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙを新しい名前で保存します。\n名前を付けて保存"},
    {ID_FILE_PRINT, "作業中のﾌｧｲﾙを印刷します。\n印刷"},
    {ID_FILE_PRINT_PREVIEW, "印刷ｲﾒｰｼﾞを表示します。\n印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀおよび印刷ｵﾌﾟｼｮﾝを変更します。\n印刷設定"},
    {ID_FILE_MRU_FILE1, "指定のﾌｧｲﾙを開きます。"},
    {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了します。\n終了"},
    {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑ情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示します。\nﾊﾞｰｼﾞｮﾝ情報"},
    {ID_HELP, "ﾍﾙﾌﾟを表示します。\nﾍﾙﾌﾟ"},
    {ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの 表示/非表示\nﾂｰﾙ ﾊﾞｰの表示切り替え"},
    {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示切り替え"},
    {ID_WINDOW_CASCADE, "ｳｨﾝﾄﾞｳを重ねて表示します。\n重ねて表示"},
    {ID_WINDOW_TILE_HORZ, "ｳｨﾝﾄﾞｳを並べて表示します。\n並べて表示"},
    {ID_WINDOW_ARRANGE, "ｱｲｺﾝを整列します。\nｱｲｺﾝの整列"},
});

// The shared id of controls that code never looks up; a control that must be found needs an id of
// its own.
constexpr UINT kLabel = UINT(-1);
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
// WS_GROUP begins a new group, and arrow keys move within a group. Controls that follow with kTab
// stay in the group the last kFirstTab opened.
constexpr DWORD kFirstTab = WS_VISIBLE | WS_TABSTOP | WS_GROUP;

// The order of the rows is the tab order. Each label stands directly before its edit box because a
// static control's mnemonic moves the focus to the next control that can take it: Alt+W reaches
// the width. Positions and sizes are in dialog units, which scale with the font.
const AfxDialogControl kImageSizeControls[] = {
    {kLabel, "STATIC", "幅(&W)", WS_VISIBLE, 7, 9, 30, 8},
    {IDC_IMAGE_WIDTH, "EDIT", "", kFirstTab | WS_BORDER | ES_AUTOHSCROLL, 40, 7, 60, 12},
    {kLabel, "STATIC", "高さ(&H)", WS_VISIBLE, 7, 27, 30, 8},
    {IDC_IMAGE_HEIGHT, "EDIT", "", kFirstTab | WS_BORDER | ES_AUTOHSCROLL, 40, 25, 60, 12},
    {IDC_IMAGE_UNIT, "COMBOBOX", "", kFirstTab | CBS_DROPDOWNLIST, 106, 7, 50, 60},
    {IDOK, "BUTTON", "了 解", kFirstTab | BS_DEFPUSHBUTTON, 40, 46, 50, 14},
    {IDCANCEL, "BUTTON", "取 消", kTab, 106, 46, 50, 14},
};
// The right-hand controls end at 106 + 50 = 156, leaving a margin of 7 in the width of 163.
const AfxDialogTemplate kImageSize = {IDD_IMAGE_SIZE, "画像の大きさ", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 163, 70,
                                      "ＭＳ Ｐゴシック", 9, kImageSizeControls};
const AfxResourceRegistration s_imageSize(kGlyphForgeResourceSet, kImageSize);

// The font bar: the face list and four checks, and the places of the three colour buttons.
const AfxDialogControl kFontBarControls[] = {
    {kLabel, "BUTTON", "ﾌｫﾝﾄ", WS_VISIBLE | BS_GROUPBOX, 4, 2, 86, 82},
    {IDC_FACE_NAME, "COMBOBOX", "", kFirstTab | CBS_DROPDOWNLIST | CBS_SORT, 9, 14, 76, 120},
    {IDC_BOLD, "BUTTON", "太字", kFirstTab | BS_AUTOCHECKBOX, 9, 32, 70, 10},
    {IDC_ITALIC, "BUTTON", "斜体", kTab | BS_AUTOCHECKBOX, 9, 44, 70, 10},
    {IDC_SHADOW, "BUTTON", "影", kTab | BS_AUTOCHECKBOX, 9, 56, 70, 10},
    {IDC_EDGE, "BUTTON", "縁取り", kTab | BS_AUTOCHECKBOX, 9, 68, 70, 10},
    {kLabel, "BUTTON", "色設定", WS_VISIBLE | BS_GROUPBOX, 4, 88, 86, 62},
    {kLabel, "STATIC", "文字", WS_VISIBLE, 9, 102, 34, 8},
    {kLabel, "STATIC", "縁取り", WS_VISIBLE, 9, 118, 34, 8},
    {kLabel, "STATIC", "影", WS_VISIBLE, 9, 134, 34, 8},
    {IDC_TEXT_COLOR_PLACE, "STATIC", "", 0, 46, 100, 38, 12},
    {IDC_EDGE_COLOR_PLACE, "STATIC", "", 0, 46, 116, 38, 12},
    {IDC_SHADOW_COLOR_PLACE, "STATIC", "", 0, 46, 132, 38, 12},
};
// WS_CHILD without a caption, because the template is placed inside a bar rather than opened as a
// window of its own. The three colour places have style 0 and so stay invisible: they only mark
// rectangles. The group boxes end at 90 across and 150 down, leaving a margin of 4 on both sides.
const AfxDialogTemplate kFontBar = {IDD_FONT_BAR, "", WS_CHILD, 0, 0, 94, 154, "ＭＳ Ｐゴシック", 9, kFontBarControls};
const AfxResourceRegistration s_fontBar(kGlyphForgeResourceSet, kFontBar);

// The picture window's zoom bar.
const AfxDialogControl kZoomBarControls[] = {
    {IDC_ZOOM, "COMBOBOX", "", kFirstTab | CBS_DROPDOWNLIST, 4, 2, 50, 120},
};
// The combo box's height of 120 includes its dropped list, so it may exceed the bar's height of
// 16; closed, the box takes one line.
const AfxDialogTemplate kZoomBar = {IDD_ZOOM_BAR, "", WS_CHILD, 0, 0, 60, 16, "ＭＳ Ｐゴシック", 9, kZoomBarControls};
const AfxResourceRegistration s_zoomBar(kGlyphForgeResourceSet, kZoomBar);

// The version line has its own id because CAboutDlg replaces its text when the dialog opens. That
// id, 1000, equals IDC_IMAGE_WIDTH, which does no harm since control ids need to be unique only
// within one dialog.
const AfxDialogControl kAboutControls[] = {
    {IDC_ABOUT_VERSION, "STATIC", "GlyphForge", WS_VISIBLE, 10, 12, 150, 8},
    {IDOK, "BUTTON", "OK", kFirstTab | BS_DEFPUSHBUTTON, 166, 8, 40, 14},
};
// The text ends at 10 + 150 = 160, just short of the button at 166; a longer version line needs
// both the label and the dialog widened.
const AfxDialogTemplate kAbout = {IDD_ABOUTBOX, "GlyphForgeのﾊﾞｰｼﾞｮﾝ情報", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 214, 34,
                                  "ＭＳ Ｐゴシック", 9, kAboutControls};
const AfxResourceRegistration s_about(kGlyphForgeResourceSet, kAbout);

}  // namespace
