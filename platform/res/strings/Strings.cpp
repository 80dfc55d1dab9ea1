// The program's string table: frame titles and document strings, messages and prompts, and the
// "description\nname" texts of the toolbars' own context-menu items.
#include "ResourceIds.h"
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {IDP_OLE_INIT_FAILED, "OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。"},
    {IDR_MAINFRAME, "Kiravel"},
    {IDR_MODELTYPE, "\nKiravel\nKiravel\nKiravel ドキュメント (*.wjl)\n.wjl\nKiravel.Document\nKiravel Document"},
    {IDR_DRAWINGTYPE, "\n図面\n2D図面\n2D図面 (*.qdw)\n.qdw\nKiravel.Drawing\nKiravel Drawing"},
    {IDS_UNDO, "元に戻す"},
    {IDS_REDO, "やり直し"},
    {IDS_UNDO_LABEL, "元に戻す「%s」"},
    {IDS_REDO_LABEL, "やり直し「%s」"},
    {IDS_PROMPT_READY, "コマンドを選択してください。"},
    {IDS_PROMPT_RENDERED_PICTURE,
     "レンダリング画像の表示中は編集できません。表示 > 表示モード でモデルの表示に戻してください。"},
    {IDS_PROMPT_CHOOSE_ELEMENT, "この要素でよろしいですか？（次の候補：右クリック）"},
    {IDS_PROMPT_CONFIRM_SELECTION, "選択を終了しますか？"},
    // The default body's history label, then the group definition's tool tip and description.
    {IDS_DEFAULT_BODY, "初期グループ\nグループの定義\n新しいグループ (ボディ) を定義します。"},
    {IDS_COMMAND_NOT_AVAILABLE, "%sは、まだ使用できません。"},
    {105, "ツールバーを隠す\n非表示"},
    {106, "ボタンをイメージだけで表示\nイメージのみ"},
    {107, "ボタンをテキストだけで表示\nテキストのみ"},
    {108, "ボタンをイメージとテキストで表示\nイメージとテキスト"},
});

}  // namespace
