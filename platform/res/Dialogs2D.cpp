// Dialog templates: the keyboard value window (1000) of the 3D and 2D commands.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kValueInputControls[] = {
    {5178, "EDIT", "", kReadOnlyEdit, 4, 4, 30, 12},
    {5179, "EDIT", "", kEdit, 38, 4, 110, 12},
};
const AfxDialogTemplate kValueInput = {1000, "", kTool, 0, 0, 152, 20, kPanelFont, 9, kValueInputControls};
const AfxResourceRegistration s_valueInput("KORVEN", kValueInput);

}  // namespace
