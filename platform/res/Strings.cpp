// The program's string table: frame titles and document strings, messages and prompts, and the
// "name\ntooltip" texts of the commands in the menus.
#include "ResourceIds.h"
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {IDP_OLE_INIT_FAILED, "OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。"},
    {IDR_MAINFRAME, "Kiravel"},
    {IDR_MODELTYPE, "\nKiravel\nKiravel\nKiravel ドキュメント (*.wjl)\n.wjl\nKiravel.Document\nKiravel Document"},
    {IDS_UNDO, "元に戻す"},
    {IDS_REDO, "やり直し"},
    {IDS_UNDO_LABEL, "元に戻す「%s」"},
    {IDS_REDO_LABEL, "やり直し「%s」"},
    {IDS_PROMPT_READY, "コマンドを選択してください。"},
    {IDS_PROMPT_CHOOSE_ELEMENT, "この要素でよろしいですか？（次の候補：右クリック）"},
    {IDS_PROMPT_CONFIRM_SELECTION, "選択を終了しますか？"},
    {IDS_DEFAULT_BODY, "初期グループ"},
    {57600, "新規作成\n新規作成"},
    {57601, "開く\n開く"},
    {57602, "閉じる\n閉じる"},
    {57603, "上書き保存\n上書き保存"},
    {57604, "名前を付けて保存\n名前を付けて保存"},
    {57606, "プリンタの設定\nプリンタの設定"},
    {57607, "印刷\n印刷"},
    {57609, "印刷プレビュー\n印刷プレビュー"},
    {57616, "最近使ったファイル\n最近使ったファイル"},
    {57648, "新しいウィンドウを開く\n新しいウィンドウ"},
    {57650, "重ねて表示\n重ねて表示"},
    {57651, "並べて表示\n並べて表示"},
    {57664, "バージョン情報\nバージョン情報"},
    {57665, "アプリケーションの終了\n終了"},
    {105, "ツールバーを隠す\n非表示"},
    {106, "ボタンをイメージだけで表示\nイメージのみ"},
    {107, "ボタンをテキストだけで表示\nテキストのみ"},
    {108, "ボタンをイメージとテキストで表示\nイメージとテキスト"},
});

}  // namespace
