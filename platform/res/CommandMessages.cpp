// Strings of the messages the 3D commands show by id.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {22319, "輪郭が自己交差しています。"},
    {22800, "作成できませんでした。"},
    {22905, "輪郭が閉じていません。"},
    {22940, "輪郭が敷地の範囲を超えています。"},
    {22965, "選択された面には投影できません。円柱面か円錐面を選択してください。"},
    {22992, "敷石を割り付けられません。寸法を確認してください。"},
    {25003, "エッジから曲線を作成できません。"},
    {25004, "投影に使用できる曲線がありません。"},
    {25005, "らせん投影に失敗しました。"},
});

}  // namespace
