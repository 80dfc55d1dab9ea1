// The menus, accelerators, strings and the image-size dialog of the resource set "GlyphForge".
#include "AboutDlg.h"
#include "AfxRes.h"
#include "Controls.h"
#include "GlyphForgeResource.h"
#include "MessageService.h"
#include "Resources.h"

namespace {

using K = AfxMenuEntryKind;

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
    {K::popup, 0, "ﾍﾙﾌﾟ(&H)"},
    {K::item, ID_HELP, "目次(&H)"},
    {K::item, ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."},
    {K::end, 0, nullptr},
};

const AfxMenuEntry kImageMenu[] = {
    {K::popup, 0, "ﾌｧｲﾙ(&F)"},
    {K::item, ID_FILE_NEW, "新規作成(&N)\tCtrl+N"},
    {K::item, ID_FILE_OPEN, "開く(&O)...\tCtrl+O"},
    {K::item, ID_FILE_CLOSE, "閉じる(&C)"},
    {K::item, ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"},
    {K::item, ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."},
    {K::separator, 0, nullptr},
    {K::item, ID_FILE_PRINT_SETUP, "ﾌﾟﾘﾝﾀの設定(&R)..."},
    {K::separator, 0, nullptr},
    {K::item, ID_FILE_MRU_FILE1, "最近使ったﾌｧｲﾙ"},
    {K::separator, 0, nullptr},
    {K::item, ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
    {K::end, 0, nullptr},
    {K::popup, 0, "画像(&I)"},
    {K::item, ID_IMAGE_SIZE, "画像の大きさ(&S)..."},
    {K::item, ID_BACKGROUND_COLOR, "背景色(&B)..."},
    {K::item, ID_BURN_FRAMES, "文字枠の書き込み(&W)"},
    {K::end, 0, nullptr},
    {K::popup, 0, "文字枠(&C)"},
    {K::item, ID_SELECT_MODE, "選択(&S)"},
    {K::item, ID_FRAME_ADD, "文字枠追加(&C)"},
    {K::item, ID_FRAME_SIZE, "文字枠ｻｲｽﾞ変更(&R)"},
    {K::item, ID_FRAME_DELETE, "文字枠削除(&D)"},
    {K::item, ID_FRAME_FONT, "文字枠ﾌｫﾝﾄ設定(&F)..."},
    {K::item, ID_FRAME_FORMAT, "文字枠書式設定(&W)..."},
    {K::item, ID_FRAME_DELETE_ALL, "文字枠全削除(&A)"},
    {K::end, 0, nullptr},
    {K::popup, 0, "ﾍﾙﾌﾟ(&H)"},
    {K::item, ID_HELP, "目次(&H)"},
    {K::item, ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&A)..."},
    {K::end, 0, nullptr},
};

const AfxAccelerator kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', WORD(ID_FILE_NEW)},
    {FVIRTKEY | FCONTROL, 'O', WORD(ID_FILE_OPEN)},
    {FVIRTKEY | FCONTROL, 'S', WORD(ID_FILE_SAVE)},
};

const AfxMenuResource kMainMenuResource{IDR_MAINFRAME, kMainMenu};
const AfxMenuResource kImageMenuResource{IDR_GLYPHFORGE_TYPE, kImageMenu};
const AfxAcceleratorResource kKeysResource{IDR_MAINFRAME, kKeys};

const AfxResourceRegistration s_mainMenu(kGlyphForgeResourceSet, kMainMenuResource);
const AfxResourceRegistration s_imageMenu(kGlyphForgeResourceSet, kImageMenuResource);
const AfxResourceRegistration s_keys(kGlyphForgeResourceSet, kKeysResource);

const AfxStringTableRegistration s_strings(kGlyphForgeResourceSet, {
    {IDR_MAINFRAME, "GlyphForge"},
    {IDR_GLYPHFORGE_TYPE, "\nImage\nImage\n\n\nGlyphForge.Document\nGlyphForge Document"},
    {IDS_APPLICATION_NAME, "GlyphForge"},
    {ID_IMAGE_SIZE, "画像の大きさを変更します\n画像の大きさ"},
    {ID_BACKGROUND_COLOR, "画像を一色で塗りつぶします\n背景色"},
    {ID_BURN_FRAMES, "文字枠を画像に書き込みます\n文字枠の書き込み"},
    {ID_SELECT_MODE, "文字枠を選択します\n選択"},
    {ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報を表示します\nﾊﾞｰｼﾞｮﾝ情報"},
    {ID_FRAME_ADD, "文字枠を追加します\n文字枠追加"},
    {ID_FRAME_DELETE, "選択した文字枠を削除します\n文字枠削除"},
    {ID_FRAME_SIZE, "選択した文字枠の大きさを変更します\n文字枠ｻｲｽﾞ変更"},
    {ID_FRAME_FONT, "選択した文字枠のﾌｫﾝﾄを設定します\n文字枠ﾌｫﾝﾄ設定"},
    {ID_FRAME_FORMAT, "選択した文字枠の文字と書式を設定します\n文字枠書式設定"},
    {ID_SELECT_NONE, "文字枠の選択を解除します\n選択解除"},
    {ID_FRAME_DELETE_ALL, "すべての文字枠を削除します\n文字枠全削除"},
});

constexpr UINT kLabel = UINT(-1);
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kFirstTab = WS_VISIBLE | WS_TABSTOP | WS_GROUP;

const AfxDialogControl kImageSizeControls[] = {
    {kLabel, "STATIC", "幅(&W)", WS_VISIBLE, 7, 9, 30, 8},
    {IDC_IMAGE_WIDTH, "EDIT", "", kFirstTab | WS_BORDER | ES_AUTOHSCROLL, 40, 7, 60, 12},
    {kLabel, "STATIC", "高さ(&H)", WS_VISIBLE, 7, 27, 30, 8},
    {IDC_IMAGE_HEIGHT, "EDIT", "", kFirstTab | WS_BORDER | ES_AUTOHSCROLL, 40, 25, 60, 12},
    {IDC_IMAGE_UNIT, "COMBOBOX", "", kFirstTab | CBS_DROPDOWNLIST, 106, 7, 50, 60},
    {IDOK, "BUTTON", "了 解", kFirstTab | BS_DEFPUSHBUTTON, 40, 46, 50, 14},
    {IDCANCEL, "BUTTON", "取 消", kTab, 106, 46, 50, 14},
};
const AfxDialogTemplate kImageSize = {IDD_IMAGE_SIZE, "画像の大きさ", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 163, 70,
                                      "ＭＳ Ｐゴシック", 9, kImageSizeControls};
const AfxResourceRegistration s_imageSize(kGlyphForgeResourceSet, kImageSize);

const AfxDialogControl kAboutControls[] = {
    {IDC_ABOUT_VERSION, "STATIC", "GlyphForge", WS_VISIBLE, 10, 12, 150, 8},
    {IDOK, "BUTTON", "OK", kFirstTab | BS_DEFPUSHBUTTON, 166, 8, 40, 14},
};
const AfxDialogTemplate kAbout = {IDD_ABOUTBOX, "GlyphForgeのﾊﾞｰｼﾞｮﾝ情報", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 214, 34,
                                  "ＭＳ Ｐゴシック", 9, kAboutControls};
const AfxResourceRegistration s_about(kGlyphForgeResourceSet, kAbout);

}  // namespace
