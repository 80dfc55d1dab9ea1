// Menus and accelerator tables: the main frame's (128), the 3D document windows' (129), the 2D drawing
// windows' (130), the 2D commands' argument popup (150), the layer pane's popup (164) and the two
// context menus of the bars (7 and 8), the unit menu of the project information (175).
#include "MenuCaptions.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "WinMessages.h"

namespace {

using Kind = AfxMenuEntryKind;

// Defines the program's menus and keyboard shortcuts as constant tables and registers them during
// static initialisation. A menu is a flat list: a popup entry opens a level, the entries after it
// belong to that level, and an end entry closes the innermost open one, so every popup needs its
// own end. A resource object then ties each table to its id, and a registration object hands that
// resource over. The menu and accelerator tables of one window share an id and have to name the
// same commands, because the key text after the tab in a menu caption is only displayed and
// triggers nothing.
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

// Builds a command entry from its id alone. It is constexpr so that the tables below can call it
// and still be compile-time constants. Use it where the command's own name is good enough; an
// entry that needs a mnemonic, a key text or a different wording is spelled out with its three
// fields, as with 57603 in the 3D menu.
constexpr AfxMenuEntry Item(UINT id)
{
    // The null text marks the entry as having no caption of its own. A separator has a null text
    // too, so it is the kind, not the missing text, that tells the two apart.
    return {Kind::item, id, nullptr};
}
// Opens a level: everything up to the matching End becomes its content, including further popups.
// For example, in the 3D menu the import popup opens inside the file popup, so its End returns to
// the file popup and a later End closes that one. Pass a string literal, because only the pointer
// is stored and it has to stay valid as long as the table does.
constexpr AfxMenuEntry Popup(const char* caption)
{
    // The id is 0 because a popup sends no command. Plug-in menus therefore find a popup by its
    // caption, and a caption taken from MenuCaptions.h must keep exactly the same bytes, mnemonic
    // included.
    return {Kind::popup, 0, caption};
}
// A constant rather than a function, since all separators are alike; the tables copy it by value
// and name it without parentheses.
constexpr AfxMenuEntry Separator = {Kind::separator, 0, nullptr};
// Closes the innermost open popup. Leaving one out shifts everything that follows one level
// deeper: without the End after Item(30089), the export popup would become a child of the import
// popup, and the End meant for the file popup would close the import popup instead. A table has no
// extra terminator; its last End simply closes its last top-level popup.
constexpr AfxMenuEntry End = {Kind::end, 0, nullptr};

// The 3D document windows' menu: the command families, each command once; an item without its own
// text shows its command's name. The plug-in libraries' menus are merged into it by the captions of
// MenuCaptions.h; the render-size library brings the TIFF and movie outputs.
// clang-format off
constexpr AfxMenuEntry kModelDocument[] = {
    Popup(KV_CAPTION_FILE),
    {Kind::item, 57600, "新規作成(&N)\tCtrl+N"},
    {Kind::item, 57601, "開く(&O)...\tCtrl+O"},
    Item(57602), Separator, Item(30000), Item(30010), Separator, Item(30001), Item(30011), Separator,
    {Kind::item, 57603, "上書き保存(&S)\tCtrl+S"},
    {Kind::item, 57604, "名前を付けて保存(&A)..."},
    Item(30020), Item(30021), Item(30030), Item(30031), Item(30032), Separator, Item(30040), Separator,
    Popup("インポート(&I)"),
    Item(30080), Item(30081), Item(30082), Item(30083), Item(30084), Item(30089),
    End,
    Popup("エクスポート(&E)"),
    Item(30050), Item(30051), Item(30052), Item(30053), Item(30054), Item(30055), Item(30056), Item(30057), Item(30063),
    Item(30064),
    End,
    Popup(KV_CAPTION_IMAGE_OUTPUT),
    Item(30058), Item(30060), Item(30066), Item(30067), Item(30068),
    End,
    Separator,
    {Kind::item, 57607, "印刷(&P)...\tCtrl+P"},
    {Kind::item, 57609, "印刷プレビュー(&V)"},
    {Kind::item, 57606, "プリンタの設定(&R)..."},
    Separator,
    {Kind::item, 57616, "最近使ったファイル"},
    Separator,
    {Kind::item, 57665, "アプリケーションの終了(&X)"},
    End,
    Popup("編集(&E)"),
    {Kind::item, 57643, "元に戻す(&U)\tCtrl+Z"},
    {Kind::item, 57644, "やり直し(&R)\tCtrl+Y"},
    Separator, Item(31018), Item(31035), Separator,
    Popup("選択モード(&M)"),
    Item(31041), Item(31042), Item(31043), Item(31044), Item(31045), Item(31046), Item(31047),
    End,
    Popup("選択オプション(&O)"),
    Item(39400), Item(39401), Item(39402), Item(39403), Item(39404),
    End,
    Separator, Item(36911), Item(36912), Item(36919), Separator,
    {Kind::item, 36300, "グループの定義"},
    Item(36301), Item(36302), Separator, Item(36200), Item(36201), Item(36202), Item(36203), Separator, Item(31027),
    Item(31001), Item(31002), Separator, Item(31000),
    End,
    Popup("表示(&V)"),
    {Kind::item, 35010, "再描画(&R)\tF5"},
    Item(35013), Item(35014), Item(35000), Item(35003), Item(35002), Item(35004), Item(35005), Item(35001),
    Item(35012), Item(35011), Separator,
    Popup("視点の操作(&O)"),
    Item(35022), Item(35024), Item(35025), Item(35026), Item(35020), Item(35021), Item(35023), Item(35027), Separator,
    Item(35015), Item(35016), Item(35017), Item(35018), Item(35006), Item(35007), Item(35008), Item(35009),
    End,
    Popup("表示モード(&D)"),
    Item(35030), Item(35070), Item(35032), Item(35033), Item(35031), Item(35034), Item(35071),
    End,
    Popup("標準の視点(&S)"),
    Item(35040), Item(35041), Item(35042), Item(35043), Item(35044), Item(35045), Item(35046),
    End,
    Item(35028), Separator, Item(36002), Item(36003), Item(36005), Separator, Item(57653), Separator,
    Popup("下絵(&U)"),
    Item(36109), Item(36110), Item(36111), Item(36112),
    End,
    Popup("ツールバー(&T)"),
    Item(39200), Item(39201), Item(39202), Item(39203), Item(39205), Item(39207), Item(39208), Item(39209),
    Item(39210), Item(39211), Item(39212), Item(39213), Item(39214), Item(39215), Item(39217), Item(39218),
    Item(39219), Item(39220), Item(39221), Item(39230), Item(39222), Item(39223), Item(39224), Item(39225),
    Item(39226), Item(39227), Item(39229), Item(39231),
    End,
    Item(120), Item(121), Item(39101), Item(39103), Item(39104),
    End,
    Popup("作成(&C)"),
    Item(32501), Item(32502), Item(32503), Item(32504), Item(32505), Item(32506), Item(32507), Item(32508),
    Item(32509), Item(32510), Item(32511), Item(32512), Item(32513), Separator,
    Popup("ソリッド(&S)"),
    Item(32301), Item(32302), Item(32303), Item(32304),
    End,
    Popup("曲面(&F)"),
    Item(32400), Item(32401), Item(32402), Item(32405), Item(32406), Item(32407), Item(32408), Item(32410),
    Item(32411), Item(32413), Item(31037), Separator, Item(32450), Item(32451), Item(32452), Item(32453), Item(32454),
    End,
    Popup("作業平面(&W)"),
    Item(36108), Item(36104), Item(36107),
    End,
    End,
    Popup("変形(&M)"),
    Item(32600), Item(32601), Item(32602), Item(32603), Separator,
    Popup("丸めと面取り(&R)"),
    Item(32700), Item(32701), Item(32703), Item(32704), Item(32705), Item(32706), Item(32728), Item(32702),
    End,
    Popup("しゃくり(&H)"),
    Item(32727), Item(32707), Item(32708), Item(32709), Item(32908), Item(32909), Item(32910), Item(32912),
    End,
    Popup("穴とリブ(&O)"),
    Item(32900), Item(32904), Item(32905), Item(32906), Item(32901), Item(32902), Item(32903), Item(32907),
    End,
    Popup("移動とコピー(&T)"),
    Item(31010), Item(31011), Item(31012), Item(31013), Item(31014), Item(31015), Item(31016), Item(31017),
    Item(31025), Item(31026), Separator, Item(31030), Item(31031), Item(31032), Item(31033), Item(31034), Item(32724),
    End,
    Popup("分割と接合(&D)"),
    Item(31022), Item(31048), Item(33209), Item(31021), Item(31020), Item(31019), Item(31023), Item(31024),
    Item(33211), Separator, Item(31036), Item(31038), Item(31039), Separator, Item(33208), Item(33210), Item(33212),
    End,
    Popup("面の操作(&F)"),
    Item(33200), Item(33201), Item(33202), Item(33203),
    End,
    End,
    Popup("曲線(&U)"),
    Popup("線と多角形(&L)"),
    Item(32100), Item(32101), Item(32102), Item(32103), Item(32123), Item(32124), Item(32125), Item(32126),
    Item(32117), Item(32122),
    End,
    Popup("円と円弧(&C)"),
    Item(32104), Item(32105), Item(32106), Item(32107), Item(32108), Item(32128), Item(32129), Separator, Item(32109),
    Item(32110), Item(32111), Item(32112), Item(32113), Separator, Item(32114), Item(32115), Item(32116),
    End,
    Popup("3D 曲線(&3)"),
    Item(32200), Item(32201), Item(32202), Item(32203), Item(32204), Item(32440), Item(32441), Item(32442),
    End,
    Popup("曲線の編集(&E)"),
    Item(32118), Item(32127), Item(32205), Item(32206), Item(32207), Item(32208), Item(32209), Item(32210),
    Item(32211), Separator, Item(33101), Item(33102), Item(33103), Item(33105), Item(33106), Item(33107), Item(33113),
    Item(33115), Item(33116), Item(33117), Item(33118), Item(33119), Separator, Item(33221), Item(33222), Item(33223),
    End,
    Popup("補助線の軸(&A)"),
    Item(32119), Item(32120), Item(32121),
    End,
    End,
    Popup(KV_CAPTION_STONE),
    Item(37051), Item(37052), Item(37001), Item(37002), Item(37003), Item(37008), Separator, Item(37300), Item(37312),
    Item(37301), Separator,
    Popup("部材表(&L)"),
    Item(37304), Item(37305), Item(37306), Item(37307), Item(37311), Item(37325),
    End,
    Popup("目地(&J)"),
    Item(37308), Item(37309), Item(37310), Item(37313), Item(37317),
    End,
    Separator, Item(32713), Item(32725), Item(32726), Separator,
    Popup("補助線(&G)"),
    Item(32000), Item(32001), Item(32002), Item(32003), Item(32004), Item(32005), Separator, Item(32006), Item(32007),
    Item(32008), Item(32009), Item(32010), Item(32011), Separator, Item(32012), Item(32013), Item(32014), Separator,
    Item(32020), Item(32021),
    End,
    Popup("部品(&P)"),
    Item(32810), Item(32800), Item(32720), Item(32721), Item(32723), Separator, Item(32811), Item(32722), Item(32911),
    Item(32801),
    End,
    Separator, Item(37006), Item(37007), Item(37033), Item(37327), Separator, Item(37302), Item(37326),
    End,
    Popup(KV_CAPTION_RENDER),
    Item(37004), Item(37005), Separator,
    Popup("品質(&Q)"),
    Item(37010), Item(37011), Item(37012), Item(37013), Item(37014), Item(37015), Item(37016), Item(37017),
    Item(37018),
    End,
    Separator, Item(37000), Item(37050),
    End,
    Popup(KV_CAPTION_TOOLS),
    Popup("計測(&M)"),
    Item(31100), Item(31101), Item(31102), Item(31103), Item(31104), Item(31105),
    End,
    Popup("解析(&A)"),
    Item(34001), Item(34002), Item(34003), Item(34004), Item(34005), Item(34006), Item(34008), Item(34009),
    Item(34010), Item(34011), Item(34012), Item(34013),
    End,
    Popup("寸法(&D)"),
    Item(35050), Item(35051), Item(35052), Item(35053), Item(35054), Item(35060), Item(35061), Item(35065),
    End,
    Separator, Item(36350), Item(36351), Item(39004), Separator, Item(39003), Separator,
    Popup("サーチ(&S)"),
    Item(39500), Item(39501), Item(39502), Item(39503), Item(39504), Item(39505), Item(39506), Separator, Item(39510),
    Item(39511), Item(39512), Item(39513), Separator, Item(39520), Item(39521), Item(39522), Item(39523), Item(39524),
    Item(39525), Item(39526), Item(39527),
    End,
    Separator, Item(36000), Item(36001), Item(36004), Item(36008), Item(36007), Item(36006), Separator, Item(36009),
    Item(36010),
    End,
    Popup(KV_CAPTION_WINDOW),
    {Kind::item, 57648, "新しいウィンドウを開く(&N)"},
    {Kind::item, 57650, "重ねて表示(&C)"},
    {Kind::item, 57651, "並べて表示(&T)"},
    Item(57652), Item(57649),
    End,
    Popup(KV_CAPTION_HELP),
    Item(57670), Item(57666), Item(36011), Item(38003), Separator,
    {Kind::item, 57664, KV_CAPTION_IMAGE_HELP},
    End,
};
// clang-format on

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

// The unit menu of the project information (175).
constexpr AfxMenuEntry kUnitPopup[] = {
    Popup("単位"),
    {Kind::item, 37318, "mm"},
    {Kind::item, 37319, "cm"},
    {Kind::item, 37320, "ｍ"},
    {Kind::item, 37321, "分"},
    {Kind::item, 37322, "寸"},
    {Kind::item, 37323, "尺"},
    End,
};

// clang-format off
// The 2D drawing windows' menu (130): the drawing commands by family.
constexpr AfxMenuEntry kDrawingDocument[] = {
    Popup("ファイル(&F)"),
    Item(30001), {Kind::item, 57600, "新規作成(&N)\tCtrl+N"}, Item(30011), {Kind::item, 57601, "開く(&O)...\tCtrl+O"},
    Item(57602), Item(37641), Separator,
    {Kind::item, 57603, "上書き保存(&S)\tCtrl+S"}, {Kind::item, 57604, "名前を付けて保存(&A)..."}, Item(37646), Item(37647),
    Separator, Item(37650), Item(37637), Separator,
    {Kind::item, 57607, "印刷(&P)...\tCtrl+P"}, Item(37640), {Kind::item, 57609, "印刷プレビュー(&V)"},
    {Kind::item, 57606, "プリンタの設定(&R)..."}, Separator, Item(57616), Separator,
    {Kind::item, 57665, "アプリケーションの終了(&X)"},
    End,
    Popup("編集(&E)"),
    {Kind::item, 37584, "元に戻す(&U)\tCtrl+Z"}, {Kind::item, 37585, "やり直し(&R)\tCtrl+Y"}, Separator,
    Item(37586), Item(37587), Item(37588), Item(37589), Separator, Item(37590), Item(37591), Separator, Item(37635),
    Item(37592), Item(37593), Item(37634), Separator, Item(37622), Item(37623), Item(37625), Item(37624), Separator, Item(37629), Item(37630), Separator,
    Item(37594), Item(37595), Item(37596), Item(37658), Item(37659), Separator, Item(37597), Item(37598), Item(37599), Separator,
    Item(37626), Separator, Item(37600),
    Item(37601), Separator, Item(37602), Item(37603), Separator, Item(37657), Item(37501),
    End,
    Popup("表示(&V)"),
    Item(37502), Item(37503), Item(37504), Item(37505), Item(37509), Separator, Item(37506), Item(37507), Item(37510),
    Item(37511), Item(37508), Separator,
    Popup("スクロール(&S)"),
    Item(37512), Item(37513), Item(37514), Item(37515), Separator, Item(37516), Item(37517), Item(37518), Item(37519),
    End,
    End,
    Popup("作図(&D)"),
    Item(37562), Item(37561), Item(37632), Item(37631), Item(37563), Item(37564), Item(37565), Item(37619),
    Item(37621), Item(37618), Item(37620), Separator, Item(37566),
    Separator, Item(37627), Item(37648), Item(37567), Item(37568), Item(37569), Item(37571), Item(37574), Item(37575),
    Item(37649), Item(37628), Item(37570), Item(37576), Item(37577), Item(37578), Item(37579), Item(37655), Item(37573),
    Item(37572), Item(37656), Separator,
    Item(37580), Item(37581), Item(37633), Separator, Item(37582), Item(37583), Item(37660), Separator, Item(37636), Item(37652),
    End,
    Popup("補助線(&G)"),
    Item(37533), Item(37534), Item(37535), Item(37536), Item(37537), Item(37539), Separator, Item(37540), Item(37541),
    Item(37542), Item(37543), Separator, Item(37544), Item(37545),
    Separator, Item(37538), Item(37546), Separator, Item(37547), Item(37548), Item(37549), Item(37550), Item(37551),
    End,
    Popup("レイアウト(&L)"),
    Item(37604), Item(37605), Item(37606), Item(37607), Item(37608), Item(37609), Item(37610), Item(37611), Separator,
    Item(37612), Separator,
    Item(37613), Separator, Item(37653), Item(37654),
    End,
    Popup("設定(&S)"),
    Item(37520), Item(37521), Item(37552), Item(37553), Item(37522), Item(37523), Item(37554), Item(37555), Item(37524),
    Item(37525),
    End,
    Popup("サーチ(&P)"),
    Item(37526), Item(37527), Item(37528), Item(37529), Item(37530), Item(37531), Item(37532),
    End,
    Popup("ウィンドウ(&W)"),
    Item(57648), Item(57650), Item(57652), Item(57649),
    End,
    Popup("ヘルプ(&H)"),
    Item(57664),
    End,
};

// The argument popup of the 2D commands (150): end, confirm, step back, the numeric dialog, the
// settings and zoom shortcuts.
constexpr AfxMenuEntry kArgumentPopup[] = {
    Popup("2D"),
    {Kind::item, 50001, "終了"},
    {Kind::item, 50002, "確定\tEnter"},
    {Kind::item, 50003, "一つ戻る\tBackspace"},
    {Kind::item, 50004, "数値入力..."},
    Separator,
    {Kind::item, 50005, "サーチ設定..."},
    {Kind::item, 50006, "作図設定..."},
    {Kind::item, 50007, "寸法設定..."},
    {Kind::item, 50008, "引出線設定..."},
    {Kind::item, 50009, "表示設定..."},
    {Kind::item, 50010, "交換設定..."},
    Separator,
    {Kind::item, 50011, "窓で拡大"},
    {Kind::item, 50012, "前の表示"},
    End,
};

// The layer pane's popup (164).
constexpr AfxMenuEntry kLayerPopup[] = {
    Popup("レイヤ"),
    {Kind::item, 50006, "カレントにする"},
    {Kind::item, 50009, "表示する"},
    Separator,
    {Kind::item, 50017, "名前の変更..."},
    {Kind::item, 50018, "スケール..."},
    {Kind::item, 50019, "色..."},
    Separator,
    {Kind::item, 50004, "プロパティ..."},
    End,
};
// clang-format on

constexpr AfxAccelerator kMainFrameKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', 57600},
    {FVIRTKEY | FCONTROL, 'O', 57601},
};

// With FVIRTKEY the second field is a virtual-key code, not a character. The codes of letter keys
// equal the capital letters, so they must be written in upper case: 'S' is 0x53, the S key, while
// 's' would be 0x73, which is F4. Function keys are counted from VK_F1, so VK_F1 + 4 is 0x70 + 4 =
// 0x74, the code of F5. All seven commands also stand in the 3D menu with the same key in their
// text; change both places together.
constexpr AfxAccelerator kModelDocumentKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', 57600},
    {FVIRTKEY | FCONTROL, 'O', 57601},
    {FVIRTKEY | FCONTROL, 'S', 57603},
    {FVIRTKEY | FCONTROL, 'P', 57607},
    {FVIRTKEY | FCONTROL, 'Z', 57643},
    {FVIRTKEY | FCONTROL, 'Y', 57644},
    {FVIRTKEY, VK_F1 + 4, 35010},   // F5
};

// The file and print keys send the same commands as in the 3D table, but undo, redo and F5 do not:
// Ctrl+Z sends 37584 here and 57643 there, Ctrl+Y 37585 instead of 57644, and F5 37503 instead of
// 35010. The 2D menu carries the same ids for undo and redo, so key and menu item reach the same
// command. Copying a row from the other table would send the 3D command from a drawing window.
constexpr AfxAccelerator kDrawingDocumentKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', 57600},
    {FVIRTKEY | FCONTROL, 'O', 57601},
    {FVIRTKEY | FCONTROL, 'S', 57603},
    {FVIRTKEY | FCONTROL, 'P', 57607},
    {FVIRTKEY | FCONTROL, 'Z', 37584},
    {FVIRTKEY | FCONTROL, 'Y', 37585},
    {FVIRTKEY, VK_F1 + 4, 37503},   // F5
};

// Shares id 128 with kMainFrameAccelerators. The two do not collide, because menus and accelerator
// tables are separate kinds of resource, and an MFC frame loads both by its one resource id.
const AfxMenuResource kMainFrameMenu = {IDR_MAINFRAME, kMainFrame};
// The table that uses most of the captions of MenuCaptions.h, so a popup renamed here by hand
// instead of through its macro could no longer be found by the plug-in merge.
const AfxMenuResource kModelDocumentMenu = {IDR_MODELTYPE, kModelDocument};
// Its file, window and help captions are written as literals that equal KV_CAPTION_FILE,
// KV_CAPTION_WINDOW and KV_CAPTION_HELP. A change to those macros does not reach this menu by
// itself.
const AfxMenuResource kDrawingDocumentMenu = {IDR_DRAWINGTYPE, kDrawingDocument};
// The id is a bare number with no constant in ResourceIds.h, so code that loads this popup has to
// use the same 150.
const AfxMenuResource kArgumentMenu = {150, kArgumentPopup};
// Three of its commands, 50004, 50006 and 50009, also occur in the argument popup with other
// meanings: 50006 makes a layer current here but opens the drawing settings there. The ids are
// therefore only unique within one popup, and each popup's commands must go to a window that
// handles that popup's meaning.
const AfxMenuResource kLayerMenu = {164, kLayerPopup};
// The items sit inside one outer popup because a context menu is shown from sub-menu 0 of the
// loaded menu, not from the menu bar itself. The outer caption is thus not part of what the user
// sees.
const AfxMenuResource kToolbarMenu = {IDR_POPUP_TOOLBAR, kToolbarPopup};
// Although the popup holds no items, its popup and end entries must stay: they create the sub-menu
// 0 that the main frame fills.
const AfxMenuResource kBarsMenu = {IDR_POPUP_BARS, kBarsPopup};
// The six units have consecutive ids, 37318 for mm to 37323 for 尺, in the order in which they are
// listed.
const AfxMenuResource kUnitMenu = {175, kUnitPopup};
// Holds just Ctrl+N and Ctrl+O, matching the two key texts in the main frame's short menu. Both
// document tables repeat these rows, so each table is complete on its own.
const AfxAcceleratorResource kMainFrameAccelerators = {IDR_MAINFRAME, kMainFrameKeys};
// Uses the id of the 3D menu, 129, so menu and keys are found by the same number.
const AfxAcceleratorResource kModelDocumentAccelerators = {IDR_MODELTYPE, kModelDocumentKeys};
// Pairs with menu 130 in the same way; giving it another id would separate the 2D keys from their
// menu.
const AfxAcceleratorResource kDrawingDocumentAccelerators = {IDR_DRAWINGTYPE, kDrawingDocumentKeys};

// The registrations work through their constructors alone. No other code can name them, as they
// are local to this source file, yet removing one removes its menu or key table from the program.
// Objects in one source file are initialised in the order of their definition, so the resources
// above are complete before they are passed on here; keep that order. The first argument is the
// same string that MenuCaptionStrings.cpp registers the captions under.
const AfxResourceRegistration s_mainFrameMenu("KORVEN", kMainFrameMenu);
const AfxResourceRegistration s_modelDocumentMenu("KORVEN", kModelDocumentMenu);
const AfxResourceRegistration s_drawingDocumentMenu("KORVEN", kDrawingDocumentMenu);
const AfxResourceRegistration s_argumentMenu("KORVEN", kArgumentMenu);
const AfxResourceRegistration s_layerMenu("KORVEN", kLayerMenu);
// The same class registers menus and accelerator tables alike; the type of the second argument
// tells them apart, which is why id 130 can be registered twice.
const AfxResourceRegistration s_drawingDocumentAccelerators("KORVEN", kDrawingDocumentAccelerators);
const AfxResourceRegistration s_toolbarMenu("KORVEN", kToolbarMenu);
const AfxResourceRegistration s_barsMenu("KORVEN", kBarsMenu);
const AfxResourceRegistration s_unitMenu("KORVEN", kUnitMenu);
const AfxResourceRegistration s_mainFrameAccelerators("KORVEN", kMainFrameAccelerators);
// A new menu or key table needs all three steps: the entry array, a resource object with its id,
// and a registration like this one. An array without the last step compiles but is not registered.
const AfxResourceRegistration s_modelDocumentAccelerators("KORVEN", kModelDocumentAccelerators);

}  // namespace
