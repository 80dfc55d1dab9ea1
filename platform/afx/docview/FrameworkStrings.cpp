// The framework's own texts, as the framework's resources of the platform held them.
#include "AfxRes.h"
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("Framework", {
    {AFX_IDS_UNTITLED, "無題"},
    {AFX_IDP_ASK_TO_SAVE, "%sへの変更を保存しますか？"},
    {AFX_IDP_NO_TEMPLATE_CHOICE, "新規作成するドキュメントの種類を選ぶダイアログはまだありません。"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "空のドキュメントを作成できません。"},
});

}  // namespace
