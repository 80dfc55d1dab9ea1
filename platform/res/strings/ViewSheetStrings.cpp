// The view sheet's texts: the tabs of the view-mode and display-switch pages and the names of the display
// attribute items.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {20227, "表示モード"},
    {20229, "表示切替"},
    {20052, "敷地"},
    {20001, "作業平面"},
    {20009, "ボディ"},
    {20010, "役割1"},
    {20011, "役割2"},
    {20013, "不正ループ"},
    {20030, "スティック頂点"},
    {20238, "点グリッド"},
    {20239, "格子グリッド"},
    {20237, "隠線ワイヤ"},
    {20231, "選択"},
    {20232, "候補"},
    {20234, "対象"},
    {20235, "参照"},
    {20228, "背景"},
});

}  // namespace
