// The colour perspective's windows: document string and menu 131, the names of its picture commands and
// tools and of its zoom bar's buttons, and the photo matching's prompts.
#include "CommandText.h"
#include "ResourceIds.h"
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

// The document string's six line breaks part it into the seven fields of an MFC document template
// string; only the second, the document's name, is filled, so keep every break when editing it.
// The commands' names serve the menu below too, where an item with null text shows its command's
// name. 8233 to 8235 repeat the prompts of 37021, 37031 and 37035 under shorter names, so change
// each pair together. The matching prompts run as 20630 plus the points picked: with three picked,
// 20633 reports 3 of 5 and asks for the fourth.
const AfxStringTableRegistration s_perspectiveStrings("KORVEN", {
    {IDR_PERSPECTIVETYPE, "\nカラーパース\n\n\n\n\n"},
    {37020, COMMAND_TEXT("背景画像の読込", "写真を背景にしてレンダリング画像を重ねます。")},
    {37034, COMMAND_TEXT("背景を元に戻す", "背景の写真を外してレンダリング画像だけに戻します。")},
    // The picture's tools: text frames, the company box and scenery items.
    {37021, COMMAND_TEXT("文字枠の追加", "文字枠を作成し、クリックした位置に置きます。")},
    {37023, COMMAND_TEXT("文字枠ｻｲｽﾞ設定", "選択した文字枠の大きさを設定します。")},
    {37024, COMMAND_TEXT("削除", "選択した文字枠と添景を削除します。")},
    {37025, COMMAND_TEXT("文字枠ﾌｫﾝﾄ設定", "選択した文字枠の書体と文字の大きさを設定します。")},
    {37026, COMMAND_TEXT("文字枠書式設定", "選択した文字枠の文字と配置を設定します。")},
    {37028, COMMAND_TEXT("選択", "文字枠と添景を選択して移動、変形します。")},
    {37029, COMMAND_TEXT("選択解除", "文字枠と添景の選択を解除します。")},
    {37030, COMMAND_TEXT("文字枠全削除", "すべての文字枠を削除します。")},
    {37031, COMMAND_TEXT("会社枠の配置", "会社名、住所などの会社枠を画像に配置します。")},
    {37035, COMMAND_TEXT("添景の追加", "人物や植栽などの添景画像を読み込み、クリックした位置に置きます。")},
    {37036, COMMAND_TEXT("添景設定", "選択した添景の位置、大きさと透過色を設定します。")},
    {37037, COMMAND_TEXT("前面に移動", "選択した添景を一つ前面に移動します。")},
    {37038, COMMAND_TEXT("背面に移動", "選択した添景を一つ背面に移動します。")},
    {37039, COMMAND_TEXT("最前面に移動", "選択した添景を最前面に移動します。")},
    {37040, COMMAND_TEXT("最背面に移動", "選択した添景を最背面に移動します。")},
    {37041, COMMAND_TEXT("添景を背景にｺﾋﾟｰ", "選択した添景を背景の画像に描き込みます。")},
    {8233, COMMAND_TEXT("文字枠", "文字枠を作成し、クリックした位置に置きます。")},
    {8234, COMMAND_TEXT("会社枠", "会社名、住所などの会社枠を画像に配置します。")},
    {8235, COMMAND_TEXT("添景", "人物や植栽などの添景画像を読み込み、クリックした位置に置きます。")},
    // The photo matching's prompts by the number of model points picked.
    {20630, "モデル上で 1 つ目の基準点を指示してください。（基準点 5 点のうち 0 点を指示済み）"},
    {20631, "モデル上で 2 つ目の基準点を指示してください。（基準点 5 点のうち 1 点を指示済み）"},
    {20632, "モデル上で 3 つ目の基準点を指示してください。（基準点 5 点のうち 2 点を指示済み）"},
    {20633, "モデル上で 4 つ目の基準点を指示してください。（基準点 5 点のうち 3 点を指示済み）"},
    {20634, "モデル上で 5 つ目の基準点を指示してください。（基準点 5 点のうち 4 点を指示済み）"},
    {20635, "基準点の指示を終了しました。（基準点 5 点のうち 5 点を指示済み）"},
    {20636, "基準点の指示を終了しました。"},
    {20637, "基準点の指示を終了しました。"},
});

// clang-format off
constexpr AfxMenuEntry kPerspectiveDocument[] = {
    {Kind::popup, 0, "ファイル(&F)"},
    {Kind::item, 30058, nullptr}, {Kind::item, 30059, nullptr}, {Kind::item, 30060, nullptr}, {Kind::item, 30066, nullptr},
    {Kind::item, 30067, nullptr},
    {Kind::separator, 0, nullptr},
    {Kind::item, 57607, nullptr}, {Kind::item, 57609, nullptr},
    {Kind::separator, 0, nullptr},
    {Kind::item, 57602, "閉じる(&C)"},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "編集(&E)"},
    {Kind::item, 57643, nullptr}, {Kind::item, 57644, nullptr},
    {Kind::separator, 0, nullptr},
    {Kind::item, 37028, nullptr}, {Kind::item, 37029, nullptr}, {Kind::item, 37024, nullptr},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "画像(&I)"},
    {Kind::item, 37020, nullptr}, {Kind::item, 37034, nullptr},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "文字枠(&T)"},
    {Kind::item, 37021, nullptr}, {Kind::item, 37023, nullptr}, {Kind::item, 37025, nullptr}, {Kind::item, 37026, nullptr},
    {Kind::separator, 0, nullptr},
    {Kind::item, 37030, nullptr}, {Kind::separator, 0, nullptr}, {Kind::item, 37031, nullptr},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "添景(&S)"},
    {Kind::item, 37035, nullptr}, {Kind::item, 37036, nullptr}, {Kind::separator, 0, nullptr},
    {Kind::item, 37039, nullptr}, {Kind::item, 37040, nullptr}, {Kind::item, 37037, nullptr}, {Kind::item, 37038, nullptr},
    {Kind::separator, 0, nullptr},
    {Kind::item, 37041, nullptr},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "ウィンドウ(&W)"},
    {Kind::item, 57650, "重ねて表示(&C)"}, {Kind::item, 57651, "並べて表示(&T)"},
    {Kind::end, 0, nullptr},
};
// clang-format on

const AfxMenuResource kPerspectiveDocumentMenu = {IDR_PERSPECTIVETYPE, kPerspectiveDocument};
// The menu shares its id with the document string above, as an MFC document template finds both by
// one id. Its entries are one flat list of six top-level popups, each closed by its own end entry;
// dropping one would run the next popup into the one before it. Only 57602, 57650 and 57651 carry
// their own captions. The items from 37020 to 37041 have null text, so renaming a command in the
// string table renames it here too. The record stands before this line because objects in one file
// are initialised in order of declaration.
const AfxResourceRegistration s_perspectiveDocumentMenu("KORVEN", kPerspectiveDocumentMenu);

}  // namespace
