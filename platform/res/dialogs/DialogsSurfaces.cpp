// Dialog templates of the surface commands: the swept surface's scales and mode, the weld of surfaces.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kSweepSurfaceControls[] = {
    {0xFFFF, "STATIC", "始端の倍率:", kStatic, 8, 10, 56, 8},
    {4101, "EDIT", "", kEdit, 66, 8, 60, 12},
    {0xFFFF, "STATIC", "終端の倍率:", kStatic, 8, 28, 56, 8},
    {4102, "EDIT", "", kEdit, 66, 26, 60, 12},
    {4401, "BUTTON", "モード0", kRadioFirst, 8, 46, 40, 10},
    {4402, "BUTTON", "モード1", kRadio, 50, 46, 40, 10},
    {4403, "BUTTON", "モード2", kRadio, 92, 46, 40, 10},
    {1, "BUTTON", "OK", kDefault, 20, 64, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 66, 64, 40, 14},
};
const AfxDialogTemplate kSweepSurface = {1007, "掃引曲面設定", kPanel, 0, 0, 136, 86, kPanelFont, 9, kSweepSurfaceControls};
const AfxResourceRegistration s_sweepSurface("KORVEN", kSweepSurface);

const AfxDialogControl kWeldSurfacesControls[] = {
    {0xFFFF, "STATIC", "曲線の許容差:", kStatic, 8, 10, 60, 8},
    {4101, "EDIT", "", kEdit, 70, 8, 60, 12},
    {0xFFFF, "STATIC", "曲面の許容差:", kStatic, 8, 28, 60, 8},
    {4102, "EDIT", "", kEdit, 70, 26, 60, 12},
    {4401, "BUTTON", "溶接モード0", kRadioFirst, 8, 46, 60, 10},
    {4402, "BUTTON", "溶接モード1", kRadio, 70, 46, 60, 10},
    {4301, "BUTTON", "ノット間隔を揃える", kCheck, 8, 62, 90, 10},
    {0xFFFF, "STATIC", "ノット間隔:", kStatic, 8, 78, 60, 8},
    {4103, "EDIT", "", kEdit, 70, 76, 60, 12},
    {1, "BUTTON", "OK", kDefault, 24, 96, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 70, 96, 40, 14},
};
const AfxDialogTemplate kWeldSurfaces = {1065, "曲面の溶接", kPanel, 0, 0, 140, 118, kPanelFont, 9, kWeldSurfacesControls};
const AfxResourceRegistration s_weldSurfaces("KORVEN", kWeldSurfaces);

}  // namespace
