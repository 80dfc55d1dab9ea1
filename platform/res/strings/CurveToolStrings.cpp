// Messages of the intersection curves, the interference display and the projection of curves.
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_strings("KORVEN", {
    {21036, "同じグループが指示されました。別のグループを指示してください。"},
    {21037, "同じシェルが指示されました。別のシェルを指示してください。"},
    {21038, "同じ面が両方に指示されました。別の面を指示してください。"},
    {21039, "干渉があります。"},
    {21040, "干渉はありません。"},
    {22309, "曲線を面に投影できませんでした。"},
    {22602, "指定された方向では曲線を面に投影できません。"},
});

}  // namespace
