// The names and descriptions of the viewpoint pane's commands.
#include "CommandText.h"
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_paneNames("KORVEN", {
    {37200, COMMAND_TEXT("視点の登録", "現在のビューの視点を登録します。")},
    {37201, COMMAND_TEXT("視点の削除", "選択した視点を削除します。")},
    {37202, COMMAND_TEXT("視点名の変更", "選択した視点の名前を変更します。")},
});

}  // namespace
