// Strings of the 2D parts, print-part and profile commands: their prompts and the profile's failure message.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {51037, "プロファイルを作成できません。3D モデルのカレントボディを確認してください。"},
    {51048, "プロファイルにする図形を選択してください。"},
    {51079, "範囲の１点目を指示してください。"},
    {51080, "範囲の２点目（対角）を指示してください。"},
});

}  // namespace
