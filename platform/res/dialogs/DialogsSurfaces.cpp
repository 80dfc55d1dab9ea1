// Dialog templates of the surface commands: the swept surface's scales and mode, the weld of surfaces, the
// conversions to lines and arcs and to planes and quadric surfaces.
#include "DialogStyles.h"

namespace {

// Describes four dialogs as data, each built from three objects in turn: a table of controls, a
// template that adds the number, caption, size and font and takes that table, and a static object
// that registers the template. Registration happens during static initialisation, in the order the
// objects stand, so there is no function to call. Control ids such as 4101 and 4401 recur with
// different meanings, so an id says something only together with its dialog.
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
// The size must be kept in step with the rows: the buttons end at 64 + 14 = 78, which leaves 8
// units of the 86 below them. These are dialog units, so a change of font or point size scales the
// whole panel.
const AfxDialogTemplate kSweepSurface = {1007, "掃引曲面設定", kPanel, 0, 0, 136, 86, kPanelFont, 9, kSweepSurfaceControls};
const AfxResourceRegistration s_sweepSurface("KORVEN", kSweepSurface);

// The modes count from 4401, so mode 1 is 4402. The spacing edit 4103 goes with check box 4301
// above it, but nothing in the table ties its enabled state to the box.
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

// Two blocks of one shape, with the indent showing the dependence: a check box at x 8, its add or
// convert pair at 16, its numbers at 24. Each kRadioFirst begins a separate choice, four in all.
// Take the number from the label, not the id: in the second block "4" is 5730, only one above "2".
const AfxDialogControl kConvert1130Controls[] = {
    {5741, "BUTTON", "線分", kCheck, 8, 8, 80, 10},
    {5721, "BUTTON", "追加", kRadioFirst, 16, 22, 40, 10},
    {5722, "BUTTON", "変換", kRadio, 60, 22, 40, 10},
    {5723, "BUTTON", "1", kRadioFirst, 24, 36, 24, 10},
    {5724, "BUTTON", "2", kRadio, 50, 36, 24, 10},
    {5725, "BUTTON", "3", kRadio, 76, 36, 24, 10},
    {5726, "BUTTON", "4", kRadio, 102, 36, 24, 10},
    {5742, "BUTTON", "円弧", kCheck, 8, 54, 80, 10},
    {5727, "BUTTON", "追加", kRadioFirst, 16, 68, 40, 10},
    {5728, "BUTTON", "変換", kRadio, 60, 68, 40, 10},
    {5729, "BUTTON", "2", kRadioFirst, 24, 82, 24, 10},
    {5730, "BUTTON", "4", kRadio, 50, 82, 24, 10},
    {1, "BUTTON", "OK", kDefault, 24, 100, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 70, 100, 40, 14},
};
const AfxDialogTemplate kConvert1130 = {1130, "線分・円弧の変換", kPanel, 0, 0, 136, 122, kPanelFont, 9, kConvert1130Controls};
const AfxResourceRegistration s_convert1130("KORVEN", kConvert1130);

// Same layout as 1130 under fresh ids: each radio button is 10 higher (5721 becomes 5731) and each
// check box 2 higher (5741 becomes 5743). A change of layout in one table has to be repeated in
// the other.
const AfxDialogControl kConvert1131Controls[] = {
    {5743, "BUTTON", "平面", kCheck, 8, 8, 80, 10},
    {5731, "BUTTON", "追加", kRadioFirst, 16, 22, 40, 10},
    {5732, "BUTTON", "変換", kRadio, 60, 22, 40, 10},
    {5733, "BUTTON", "1", kRadioFirst, 24, 36, 24, 10},
    {5734, "BUTTON", "2", kRadio, 50, 36, 24, 10},
    {5735, "BUTTON", "3", kRadio, 76, 36, 24, 10},
    {5736, "BUTTON", "4", kRadio, 102, 36, 24, 10},
    {5744, "BUTTON", "二次曲面", kCheck, 8, 54, 80, 10},
    {5737, "BUTTON", "追加", kRadioFirst, 16, 68, 40, 10},
    {5738, "BUTTON", "変換", kRadio, 60, 68, 40, 10},
    {5739, "BUTTON", "2", kRadioFirst, 24, 82, 24, 10},
    {5740, "BUTTON", "4", kRadio, 50, 82, 24, 10},
    {1, "BUTTON", "OK", kDefault, 24, 100, 40, 14},
    {2, "BUTTON", "キャンセル", kButton, 70, 100, 40, 14},
};
const AfxDialogTemplate kConvert1131 = {1131, "平面・二次曲面の変換", kPanel, 0, 0, 136, 122, kPanelFont, 9, kConvert1131Controls};
const AfxResourceRegistration s_convert1131("KORVEN", kConvert1131);

}  // namespace
