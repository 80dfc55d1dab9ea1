// Dialog templates: the keyboard value window (1000) of the 3D and 2D commands and the layer pane (1561)
// beside a 2D drawing.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kValueInputControls[] = {
    {5178, "EDIT", "", kReadOnlyEdit, 4, 4, 30, 12},
    {5179, "EDIT", "", kEdit, 38, 4, 110, 12},
};
const AfxDialogTemplate kValueInput = {1000, "", kTool, 0, 0, 152, 20, kPanelFont, 9, kValueInputControls};
const AfxResourceRegistration s_valueInput("KORVEN", kValueInput);

const AfxDialogControl kLayerPaneControls[] = {
    {4201, "BUTTON", "全表示", kButton, 0, 0, 40, 14},
    {4202, "BUTTON", "現在のみ", kButton, 42, 0, 40, 14},
    {4601, "SysListView32", "", kLayerList | LVS_OWNERDRAWFIXED, 0, 16, 135, 234},
};
const AfxDialogTemplate kLayerPane = {1561, "", kPage, 0, 0, 135, 250, kPanelFont, 9, kLayerPaneControls};
const AfxResourceRegistration s_layerPane("KORVEN", kLayerPane);

}  // namespace
