// The prompts and question of the 2D editing commands: the entities to change, the base and destination of
// a move or copy, the mirror line, groups, the clean-up of overlapping lines, the distance's points and the
// detail view's centre, the entity to list, the leaders and balloons whose attributes change, the general edit's steps.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {51001, "属性を変更する要素を指示してください。"},
    {51002, "属性を参照する要素を指示してください。"},
    {51003, "移動する要素を指示してください。"},
    {51004, "移動の基準点を指示してください。"},
    {51005, "移動先の点を指示してください。"},
    {51006, "複写する要素を指示してください。"},
    {51007, "複写の基準点を指示してください。"},
    {51008, "複写先の点を指示してください。"},
    {51009, "消去する要素を指示してください。"},
    {51010, "対称軸の１点目を指示してください。"},
    {51011, "対称軸の２点目を指示してください。"},
    {51015, "グループにする要素を指示してください。"},
    {51016, "解除するグループを指示してください。"},
    {51017, "一覧を表示する要素を指示してください。"},
    {51035, "属性を変更する引出線とバルーンを指示してください。"},
    {51038, "このグループを解除しますか？"},
    {51081, "整理する線と円弧を指示してください。"},
    {51018, "距離を測る１点目を指示してください。"},
    {51019, "距離を測る２点目を指示してください。"},
    {51121, "編集する要素を指示してください。"},
    {51122, "点を指示してください。"},
    {51123, "要素をドラッグで移動、Ctrl キーを押しながらで複写、角のハンドルで拡大縮小、Delete キーで消去します。"},
    {51124, "移動先までドラッグしてください。"},
    {51125, "拡大縮小する大きさまでドラッグしてください。"},
    {20605, "次の点を指示してください。"},
});

}  // namespace
