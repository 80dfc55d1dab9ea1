// The prompts of the deformed-part template command and its editors (51126-51133).
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {51126, "変形の名称と説明を入力してください。"},
    {51127, "基準となる面を２つ指示してください。"},
    {51128, "基準となる２つ目の面を指示してください。"},
    {51129, "移動するシェルを指示してください。"},
    {51130, "移動する面を指示してください。"},
    {51131, "テンプレートにするモデルファイルを選択してください。"},
    {51132, "編集するテンプレートファイルを選択してください。"},
    {51133, "テンプレートの作成方法を選択してください。"},
});

}  // namespace
