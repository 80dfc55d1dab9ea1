// The names and descriptions of the colour, history and viewpoint panes' commands.
#include "CommandText.h"
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_paneNames("KORVEN", {
    {36920, COMMAND_TEXT("色の追加", "新しい色 (画層) を追加します。")},
    {36922, COMMAND_TEXT("色の修正", "カレントの色 (画層) を修正します。")},
    {36950, COMMAND_TEXT("選択した手順にチェック", "選択した手順にチェックを付けます。")},
    {36951, COMMAND_TEXT("チェックした手順の取り消し", "チェックを付けた手順を履歴から取り消します。")},
    {37200, COMMAND_TEXT("視点の登録", "現在のビューの視点を登録します。")},
    {37201, COMMAND_TEXT("視点の削除", "選択した視点を削除します。")},
    {37202, COMMAND_TEXT("視点名の変更", "選択した視点の名前を変更します。")},
});

}  // namespace
