// Strings of the edit and transform commands: the prompts of the model commands, of the divisions and of the
// position by planes, the names of the curve and surface kinds the type conversion shows, its messages, and the
// division wizard's method page caption for the divide-and-delete command.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {20783, "モデルを指示してください。"},
    {20715, "分割するボディを指示してください。"},
    {20716, "分割するシェルを指示してください。"},
    {20890, "切断するボディを指示してください。"},
    {20891, "切断するシェルを指示してください。"},
    {20888, "移動元の面を指示してください。"},
    {20889, "移動先の面を指示してください。"},
    {20893, "移動元の円弧稜線を指示してください。"},
    {20894, "移動先の円弧稜線を指示してください。"},
    {21082, "回転角度を指示してください。"},
    {21083, "オフセット距離を指示してください。"},
    {20261, "切断設定"},
    {20360, "直線"},
    {20361, "円弧"},
    {20362, "ベジェ曲線"},
    {20363, "有理ベジェ曲線"},
    {20364, "Bスプライン曲線"},
    {20365, "有理Bスプライン曲線"},
    {20366, "その他の曲線"},
    {20367, "平面"},
    {20368, "球面"},
    {20369, "円柱面"},
    {20370, "円錐面"},
    {20371, "ベジェ曲面"},
    {20372, "有理ベジェ曲面"},
    {20373, "トーラス面"},
    {20374, "回転面"},
    {20375, "押し出し面"},
    {20376, "Bスプライン曲面"},
    {20377, "有理Bスプライン曲面"},
    {20378, "その他の曲面"},
    {22981, "この形状には変換できません。"},
    {22982, "変換の精度が得られないため、変換できません。"},
    {22983, "この面の種類は変換できません。"},
});

}  // namespace
