// The colour perspective's windows: document string and menu 131, and the names of its picture commands.
#include "CommandText.h"
#include "ResourceIds.h"
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

const AfxStringTableRegistration s_perspectiveStrings("KORVEN", {
    {IDR_PERSPECTIVETYPE, "\nカラーパース\n\n\n\n\n"},
    {37020, COMMAND_TEXT("背景画像の読込", "写真を背景にしてレンダリング画像を重ねます。")},
    {37034, COMMAND_TEXT("背景を元に戻す", "背景の写真を外してレンダリング画像だけに戻します。")},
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
