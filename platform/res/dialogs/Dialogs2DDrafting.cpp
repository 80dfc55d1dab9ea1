// Dialog templates of the drafting commands: the text of a new or edited text (1328) with its attribute
// button 4201.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kTextControls[] = {
    {0xFFFF, "STATIC", "文字:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 180, 12},
    {4301, "BUTTON", "角度をマウスで指定する", kCheckGroup, 40, 26, 140, 10},
    {4201, "BUTTON", "文字設定...", kButtonGroup, 8, 44, 60, 14},
    {1, "BUTTON", "了　解", kDefault, 104, 44, 56, 14},
    {2, "BUTTON", "キャンセル", kButton, 164, 44, 56, 14},
};
const AfxDialogTemplate kText = {1328, "文字", kPanel, 0, 0, 228, 64, kPanelFont, 9, kTextControls};
const AfxResourceRegistration s_text("KORVEN", kText);

}   // namespace
