// The framework's own texts, as the framework's resources of the platform held them.
#include "AfxRes.h"
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("Framework", {
    {AFX_IDS_UNTITLED, "無題"},
    {AFX_IDS_SAVEFILE, "名前を付けて保存"},
    {AFX_IDS_SAVEFILECOPY, "コピーを保存"},
    {AFX_IDP_ASK_TO_SAVE, "%sへの変更を保存しますか？"},
    {AFX_IDP_NO_TEMPLATE_CHOICE, "新規作成するドキュメントの種類を選ぶダイアログはまだありません。"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "空のドキュメントを作成できません。"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "ドキュメント「%s」を開けません。"},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "ドキュメント「%s」を保存できません。"},
});

}  // namespace
