// Dialog template: the about box, which takes the size of its picture and draws its texts over it.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kAboutControls[] = {
    {1, "BUTTON", "OK", kDefault, 180, 92, 50, 14},
};
const AfxDialogTemplate kAbout = {IDD_ABOUT, "バージョン情報", kPanel, 0, 0, 240, 114, kPanelFont, 9, kAboutControls};
const AfxResourceRegistration s_about("KORVEN", kAbout);

}  // namespace
