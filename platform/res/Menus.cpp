// Menus and accelerator tables: the main frame's (128), the 3D document windows' (129) and the two
// context menus of the bars (7 and 8).
#include "ResourceIds.h"
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

constexpr AfxMenuEntry kMainFrame[] = {
    {Kind::popup, 0, "ファイル(&F)"},
    {Kind::item, 57600, "新規作成(&N)\tCtrl+N"},
    {Kind::item, 57601, "開く(&O)...\tCtrl+O"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 57616, "最近使ったファイル"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 57665, "アプリケーションの終了(&X)"},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "ヘルプ(&H)"},
    {Kind::item, 57664, "バージョン情報(&A)..."},
    {Kind::end, 0, nullptr},
};

constexpr AfxMenuEntry kModelDocument[] = {
    {Kind::popup, 0, "ファイル(&F)"},
    {Kind::item, 57600, "新規作成(&N)\tCtrl+N"},
    {Kind::item, 57601, "開く(&O)...\tCtrl+O"},
    {Kind::item, 57602, "閉じる(&C)"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 57603, "上書き保存(&S)\tCtrl+S"},
    {Kind::item, 57604, "名前を付けて保存(&A)..."},
    {Kind::separator, 0, nullptr},
    {Kind::item, 57607, "印刷(&P)...\tCtrl+P"},
    {Kind::item, 57609, "印刷プレビュー(&V)"},
    {Kind::item, 57606, "プリンタの設定(&R)..."},
    {Kind::separator, 0, nullptr},
    {Kind::item, 57616, "最近使ったファイル"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 57665, "アプリケーションの終了(&X)"},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "ウィンドウ(&W)"},
    {Kind::item, 57648, "新しいウィンドウを開く(&N)"},
    {Kind::item, 57650, "重ねて表示(&C)"},
    {Kind::item, 57651, "並べて表示(&T)"},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "ヘルプ(&H)"},
    {Kind::item, 57664, "バージョン情報(&A)..."},
    {Kind::end, 0, nullptr},
};

// The main frame puts one entry a bar at the top of this popup.
constexpr AfxMenuEntry kBarsPopup[] = {
    {Kind::popup, 0, "バー"},
    {Kind::end, 0, nullptr},
};

// What a toolbar's context menu does to the toolbar under the mouse.
constexpr AfxMenuEntry kToolbarPopup[] = {
    {Kind::popup, 0, "ツールバー"},
    {Kind::item, 105, "非表示(&H)"},
    {Kind::separator, 0, nullptr},
    {Kind::item, 106, "イメージのみ(&I)"},
    {Kind::item, 107, "テキストのみ(&T)"},
    {Kind::item, 108, "イメージとテキスト(&B)"},
    {Kind::end, 0, nullptr},
};

constexpr AfxAccelerator kMainFrameKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', 57600},
    {FVIRTKEY | FCONTROL, 'O', 57601},
};

constexpr AfxAccelerator kModelDocumentKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', 57600},
    {FVIRTKEY | FCONTROL, 'O', 57601},
    {FVIRTKEY | FCONTROL, 'S', 57603},
    {FVIRTKEY | FCONTROL, 'P', 57607},
};

const AfxMenuResource kMainFrameMenu = {IDR_MAINFRAME, kMainFrame};
const AfxMenuResource kModelDocumentMenu = {IDR_MODELTYPE, kModelDocument};
const AfxMenuResource kToolbarMenu = {IDR_POPUP_TOOLBAR, kToolbarPopup};
const AfxMenuResource kBarsMenu = {IDR_POPUP_BARS, kBarsPopup};
const AfxAcceleratorResource kMainFrameAccelerators = {IDR_MAINFRAME, kMainFrameKeys};
const AfxAcceleratorResource kModelDocumentAccelerators = {IDR_MODELTYPE, kModelDocumentKeys};

const AfxResourceRegistration s_mainFrameMenu("KORVEN", kMainFrameMenu);
const AfxResourceRegistration s_modelDocumentMenu("KORVEN", kModelDocumentMenu);
const AfxResourceRegistration s_toolbarMenu("KORVEN", kToolbarMenu);
const AfxResourceRegistration s_barsMenu("KORVEN", kBarsMenu);
const AfxResourceRegistration s_mainFrameAccelerators("KORVEN", kMainFrameAccelerators);
const AfxResourceRegistration s_modelDocumentAccelerators("KORVEN", kModelDocumentAccelerators);

}  // namespace
