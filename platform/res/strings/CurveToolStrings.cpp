// Messages of the intersection curves and the interference display, the projection's face-set prompt and its
// messages.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {21036, "同じグループが指示されました。別のグループを指示してください。"},
    {21037, "同じシェルが指示されました。別のシェルを指示してください。"},
    {21038, "同じ面が両方に指示されました。別の面を指示してください。"},
    {21039, "干渉があります。"},
    {21040, "干渉はありません。"},
    {21027, "投影先の面の集まりを指示し、Enter で確定してください。"},
    {22309, "曲線を面に投影できませんでした。"},
    {22602, "指定された方向では曲線を面に投影できません。"},
});

}  // namespace
