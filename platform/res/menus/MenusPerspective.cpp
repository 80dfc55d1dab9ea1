// The colour perspective's windows: document string and menu 131, the names of its picture commands and the
// photo matching's prompts.
#include "CommandText.h"
#include "ResourceIds.h"
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

const AfxStringTableRegistration s_perspectiveStrings("KORVEN", {
    {IDR_PERSPECTIVETYPE, "\nカラーパース\n\n\n\n\n"},
    {37020, COMMAND_TEXT("背景画像の読込", "写真を背景にしてレンダリング画像を重ねます。")},
    {37034, COMMAND_TEXT("背景を元に戻す", "背景の写真を外してレンダリング画像だけに戻します。")},
    // The photo matching's prompts by the number of model points picked.
    {20630, "モデル上で 1 つ目の基準点を指示してください。"},
    {20631, "モデル上で 2 つ目の基準点を指示してください。"},
    {20632, "モデル上で 3 つ目の基準点を指示してください。"},
    {20633, "モデル上で 4 つ目の基準点を指示してください。"},
    {20634, "モデル上で 5 つ目の基準点を指示してください。"},
    {20635, "基準点の指示を終了しました。"},
    {20636, "基準点の指示を終了しました。"},
    {20637, "基準点の指示を終了しました。"},
});

// clang-format off
constexpr AfxMenuEntry kPerspectiveDocument[] = {
    {Kind::popup, 0, "ファイル(&F)"},
    {Kind::item, 30058, nullptr}, {Kind::item, 30059, nullptr}, {Kind::item, 30060, nullptr}, {Kind::item, 30066, nullptr},
    {Kind::separator, 0, nullptr},
    {Kind::item, 57602, "閉じる(&C)"},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "画像(&I)"},
    {Kind::item, 37020, nullptr}, {Kind::item, 37034, nullptr},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, "ウィンドウ(&W)"},
    {Kind::item, 57650, "重ねて表示(&C)"}, {Kind::item, 57651, "並べて表示(&T)"},
    {Kind::end, 0, nullptr},
};
// clang-format on

const AfxMenuResource kPerspectiveDocumentMenu = {IDR_PERSPECTIVETYPE, kPerspectiveDocument};
const AfxResourceRegistration s_perspectiveDocumentMenu("KORVEN", kPerspectiveDocumentMenu);

}  // namespace
