// Strings of the messages the 3D commands show by id.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {22901, "厚みが 0 になります。目標の位置を確認してください。"},
    {22965, "選択された面には投影できません。円柱面か円錐面を選択してください。"},
    {25003, "エッジから曲線を作成できません。"},
    {25004, "投影に使用できる曲線がありません。"},
    {25005, "らせん投影に失敗しました。"},
});

}  // namespace
