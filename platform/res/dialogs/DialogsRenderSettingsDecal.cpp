// Dialog templates of the material window's decals: the decal page (1401) with the material's decal
// tree, and the decal window (1400) holding the decal property page (1455) with its tabs over the
// colour, transparency and mapping pages and the preview of the material with the decal.
#include "DialogStyles.h"
#include "TreeCtrl.h"

namespace {

constexpr DWORD kDecalTree = kControl | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;

const AfxDialogControl kDecalPageControls[] = {
    {6080, "SysTreeView32", "", kDecalTree, 4, 4, 216, 126},
    {6033, "BUTTON", "新規", kButton, 226, 4, 70, 14},
    {6036, "BUTTON", "下地の上に新規", kButton, 226, 22, 70, 14},
    {6035, "BUTTON", "編集", kButton, 226, 40, 70, 14},
    {6034, "BUTTON", "削除", kButton, 226, 58, 70, 14},
    {6027, "BUTTON", "呼出し", kButton, 226, 98, 70, 14},
    {6093, "BUTTON", "登録", kButton, 226, 116, 70, 14},
};
const AfxDialogTemplate kDecalPage = {1401, "", kPage, 0, 0, 300, 134, kPanelFont, 9, kDecalPageControls};
const AfxResourceRegistration s_decalPage("KORVEN", kDecalPage);

const AfxDialogControl kDecalPropertyControls[] = {
    {6000, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 310, 160},
    {6091, "BUTTON", "", kButton | BS_OWNERDRAW, 320, 4, 90, 90},
    {6025, "BUTTON", "小", kButton, 320, 100, 40, 14},
    {6092, "BUTTON", "呼出し", kButton, 364, 100, 46, 14},
    {6032, "BUTTON", "保存", kButton, 320, 118, 40, 14},
    {1, "BUTTON", "OK", kDefault, 306, 170, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 360, 170, 50, 14},
};
const AfxDialogTemplate kDecalProperty = {1455, "", kPage, 0, 0, 416, 190, kPanelFont, 9, kDecalPropertyControls};
const AfxResourceRegistration s_decalProperty("KORVEN", kDecalProperty);

const AfxDialogControl kDecalHolderControls[] = {
    {6002, "STATIC", "", kControl, 0, 0, 416, 190},
};
const AfxDialogTemplate kDecalHolder = {1400, "ﾃﾞｶｰﾙ", kTool, 0, 0, 416, 190, kPanelFont, 9, kDecalHolderControls};
const AfxResourceRegistration s_decalHolder("KORVEN", kDecalHolder);

}  // namespace
