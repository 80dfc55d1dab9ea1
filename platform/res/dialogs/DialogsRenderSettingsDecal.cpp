// Dialog templates of the material window's decals and small page: the decal page (1401) with the
// material's decal tree; the decal window (1400) holding the decal property page (1455) with its tabs over
// the colour, transparency and mapping pages and the preview of the material with the decal, and its small
// form (1456); the small material page (1439) with its preview-only pages of bump (1441), reflectance
// (1443), transparency (1444), mapping (1442) and decals (1402) (the colour's is the seal's small page 1445).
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

// The decal window's small page: the three tabs over preview-only pages, the preview, back to the big page.
const AfxDialogControl kSmallDecalPropertyControls[] = {
    {6021, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 168, 140},
    {6091, "BUTTON", "", kButton | BS_OWNERDRAW, 178, 4, 70, 70},
    {6023, "BUTTON", "大", kButton, 178, 80, 40, 14},
    {6092, "BUTTON", "呼出し", kButton, 178, 98, 46, 14},
    {1, "BUTTON", "OK", kDefault, 144, 150, 50, 14},
    {2, "BUTTON", "ｷｬﾝｾﾙ", kButton, 198, 150, 50, 14},
};
const AfxDialogTemplate kSmallDecalProperty = {1456, "", kPage, 0, 0, 252, 168, kPanelFont, 9, kSmallDecalPropertyControls};
const AfxResourceRegistration s_smallDecalProperty("KORVEN", kSmallDecalProperty);

const AfxDialogControl kDecalHolderControls[] = {
    {6002, "STATIC", "", kControl, 0, 0, 416, 190},
};
const AfxDialogTemplate kDecalHolder = {1400, "ﾃﾞｶｰﾙ", kTool, 0, 0, 416, 190, kPanelFont, 9, kDecalHolderControls};
const AfxResourceRegistration s_decalHolder("KORVEN", kDecalHolder);

// ---- the small material page: six tabs, the material's preview, back to the big page, register and close.
const AfxDialogControl kSmallPropertyControls[] = {
    {6021, "SysTabControl32", "", kControl | WS_TABSTOP, 4, 4, 168, 140},
    {6091, "BUTTON", "", kButton | BS_OWNERDRAW, 178, 4, 70, 70},
    {6023, "BUTTON", "大", kButton, 178, 80, 40, 14},
    {6092, "BUTTON", "呼出し", kButton, 178, 98, 46, 14},
    {1, "BUTTON", "登録", kDefault, 144, 150, 50, 14},
    {2, "BUTTON", "閉じる", kButton, 198, 150, 50, 14},
};
const AfxDialogTemplate kSmallProperty = {1439, "", kPage, 0, 0, 252, 168, kPanelFont, 9, kSmallPropertyControls};
const AfxResourceRegistration s_smallProperty("KORVEN", kSmallProperty);

// The small aspect pages: the aspect's preview with its catalogue button (the mapping's without).
#define SMALL_ASPECT_PAGE(name, id)                                                                           \
    const AfxDialogControl name##Controls[] = {                                                               \
        {6026, "BUTTON", "", kButton | BS_OWNERDRAW, 4, 4, 70, 70},                                           \
        {6027, "BUTTON", "呼出し", kButton, 4, 78, 70, 14},                                                   \
    };                                                                                                        \
    const AfxDialogTemplate name = {id, "", kPage, 0, 0, 78, 96, kPanelFont, 9, name##Controls};             \
    const AfxResourceRegistration s_##name("KORVEN", name)

SMALL_ASPECT_PAGE(kSmallBumpPage, 1441);
SMALL_ASPECT_PAGE(kSmallReflectancePage, 1443);
SMALL_ASPECT_PAGE(kSmallTransparencyPage, 1444);
#undef SMALL_ASPECT_PAGE

const AfxDialogControl kSmallMappingControls[] = {
    {6026, "BUTTON", "", kButton | BS_OWNERDRAW, 4, 4, 70, 70},
};
const AfxDialogTemplate kSmallMappingPage = {1442, "", kPage, 0, 0, 78, 96, kPanelFont, 9, kSmallMappingControls};
const AfxResourceRegistration s_smallMappingPage("KORVEN", kSmallMappingPage);

const AfxDialogControl kSmallDecalControls[] = {
    {4000, "STATIC", "ﾃﾞｶｰﾙは大きい画面で編集します", kStatic, 4, 6, 150, 8},
};
const AfxDialogTemplate kSmallDecalPage = {1402, "", kPage, 0, 0, 160, 96, kPanelFont, 9, kSmallDecalControls};
const AfxResourceRegistration s_smallDecalPage("KORVEN", kSmallDecalPage);

}  // namespace
