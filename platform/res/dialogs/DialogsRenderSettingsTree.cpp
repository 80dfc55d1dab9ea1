// Dialog templates of the tree holder (1529), its sheet (1530) and the tree page (1531). The sheet lies
// inside the holder's static 8217, the page inside the sheet's.
#include "DialogStyles.h"
#include "RangeControls.h"

namespace {

constexpr DWORD kSlider = kControl | WS_TABSTOP | TBS_NOTICKS;

// The holder: the sheet's place.
const AfxDialogControl kTreeHolderControls[] = {
    {8217, "STATIC", "", kControl, 0, 0, 330, 150},
};
const AfxDialogTemplate kTreeHolder = {1529, "樹木の配置", kTool, 0, 0, 330, 150, kPanelFont, 9, kTreeHolderControls};
const AfxResourceRegistration s_treeHolder("KORVEN", kTreeHolder);

// The sheet: the tree list, delete, the page's place, the preview's place and close.
const AfxDialogControl kTreeSheetControls[] = {
    {8210, "SysListView32", "", kLayerList | LVS_NOCOLUMNHEADER, 4, 4, 90, 110},
    {8212, "BUTTON", "削除", kButton, 4, 118, 48, 14},
    {8217, "STATIC", "", kControl, 98, 4, 150, 110},
    {8214, "BUTTON", "", kButton | BS_OWNERDRAW, 252, 4, 74, 74},
    {1, "BUTTON", "閉じる", kDefault, 276, 132, 50, 14},
};
const AfxDialogTemplate kTreeSheet = {1530, "", kPage, 0, 0, 330, 150, kPanelFont, 9, kTreeSheetControls};
const AfxResourceRegistration s_treeSheet("KORVEN", kTreeSheet);

// The page: name, type, position, length and rotation with its slider.
const AfxDialogControl kTreePageControls[] = {
    {4001, "STATIC", "名称", kStatic, 4, 6, 36, 8},
    {8209, "EDIT", "", kReadOnlyEdit, 42, 4, 104, 12},
    {4002, "STATIC", "種類", kStatic, 4, 22, 36, 8},
    {8219, "COMBOBOX", "", kComboList, 42, 20, 104, 80},
    {4003, "STATIC", "位置 X", kStatic, 4, 38, 36, 8},
    {8201, "EDIT", "", kEdit, 42, 36, 60, 12},
    {4004, "STATIC", "Y", kStatic, 4, 54, 36, 8},
    {8204, "EDIT", "", kEdit, 42, 52, 60, 12},
    {4005, "STATIC", "Z", kStatic, 4, 70, 36, 8},
    {8205, "EDIT", "", kEdit, 42, 68, 60, 12},
    {4006, "STATIC", "高さ", kStatic, 4, 86, 36, 8},
    {8206, "EDIT", "", kEdit, 42, 84, 60, 12},
    {4007, "STATIC", "回転角", kStatic, 4, 102, 36, 8},
    {8207, "EDIT", "", kEdit, 42, 100, 40, 12},
    {8208, "msctls_trackbar32", "", kSlider, 84, 100, 62, 12},
};
const AfxDialogTemplate kTreePage = {1531, "", kPage, 0, 0, 150, 110, kPanelFont, 9, kTreePageControls};
const AfxResourceRegistration s_treePage("KORVEN", kTreePage);

}  // namespace
