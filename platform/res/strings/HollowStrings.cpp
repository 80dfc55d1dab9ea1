// Strings of the hollows: the stop distance's label and the messages of the hollow operation's errors.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {20053, "止める距離:"},
    {22110, "しゃくりの形状を作成できませんでした。"},
    {22111, "しゃくりの断面を作成できませんでした。"},
    {22112, "しゃくりを稜線に沿わせることができませんでした。"},
    {22113, "しゃくりを石材から切り取ることができませんでした。"},
    {22114, "しゃくりの端を処理できませんでした。"},
    {22115, "しゃくりの結果のシェルを作成できませんでした。"},
    {22209, "稜線の隣の面に曲面がありません。"},
    {22211, "稜線の位置で面の法線または稜線の接線を求められませんでした。"},
    {22212, "しゃくりの断面が稜線の曲がりに対して大きすぎます。"},
    {22964, "頂点で止める位置を求められませんでした。"},
});

}  // namespace
