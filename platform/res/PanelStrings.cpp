// Strings of the command input panels and the parameter sheet: page captions, field labels and the
// sheet's button captions.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {20016, "座標"},
    {20017, "ベクトル"},
    {20020, "値"},
    {20023, "分割数"},
    {20027, "モード"},
    {20029, "長さ"},
    {20033, "X:"},
    {20034, "Y:"},
    {20035, "Z:"},
    {20036, "X 方向:"},
    {20037, "Y 方向:"},
    {20038, "Z 方向:"},
    {20040, "半径:"},
    {20041, "角度:"},
    {20042, "長さ:"},
    {20043, "距離:"},
    {20044, "分割数:"},
    {20046, "厚み:"},
    {20050, "名前:"},
    {20203, "了　解"},
    {20204, "キャンセル"},
    {20215, "取　消"},
    {20217, "移動"},
    {21084, "延長"},
    {21085, "保持"},
});

}  // namespace
