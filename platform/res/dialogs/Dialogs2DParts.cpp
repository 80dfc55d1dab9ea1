// The dialog templates of the 2D parts, print-part and profile commands: the profile's plane (1359).
#include "DialogStyles.h"

namespace {

const AfxDialogControl kProfilePlaneControls[] = {
    {0xFFFF, "BUTTON", "作成する平面", kGroupBox, 6, 4, 120, 50},
    {4401, "BUTTON", "XY 平面", kRadioFirst, 14, 16, 100, 10},
    {4402, "BUTTON", "YZ 平面", kRadio, 14, 28, 100, 10},
    {4403, "BUTTON", "XZ 平面", kRadio, 14, 40, 100, 10},
    {1, "BUTTON", "了　解", kDefault, 8, 60, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 68, 60, 54, 14},
};
const AfxDialogTemplate kProfilePlane = {1359, "プロファイル", kPanel, 0, 0, 132, 80, kPanelFont, 9,
                                         kProfilePlaneControls};
const AfxResourceRegistration s_profilePlane("KORVEN", kProfilePlane);

}  // namespace
