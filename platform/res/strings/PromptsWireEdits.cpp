// Strings of the wire end, corner and edge-pair edits, the tangent circles and the curve edits: their step
// prompts, the boundary, tolerance and continuity pages and the messages of the edge trim and division.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {20801, "接続先の点を指示してください。"},
    {20878, "半径を変更する位置を指示してください。"},
    {20873, "延長する稜線の端を指示してください。"},
    {20874, "延長する稜線の端を指示してください。"},
    {20875, "境界の稜線を指示してください。"},
    {20876, "境界の補助線を指示してください。"},
    {20877, "延長先の点を指示してください。"},
    {20031, "許容誤差"},
    {20032, "境界"},
    {20004, "稜線"},
    {20246, "接線連続"},
    {20247, "曲率連続"},
    {20007, "補助線"},
    {21046, "接する曲線を指示してください。"},
    {21047, "１つ目の接する曲線を指示してください。"},
    {21048, "２つ目の接する曲線を指示してください。"},
    {21049, "作成する円に近い位置を指示してください。"},
    {21054, "トリムする稜線を指示してください。"},
    {21055, "境界の稜線を指示してください。"},
    {21056, "分割する位置（点・稜線・補助線）を指示してください。"},
    {22978, "指示された稜線どうしは交わりません。"},
    {22979, "稜線の端点では分割できません。"},
});

}  // namespace
