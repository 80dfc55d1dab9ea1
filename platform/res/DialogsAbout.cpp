// Dialog template: the about box.
#include "DialogStyles.h"

namespace {

const AfxDialogControl kAboutControls[] = {
    {1101, "STATIC", "", kStatic, 10, 10, 220, 10},   // the program's name and version
    {1102, "STATIC", "", kStatic, 10, 26, 220, 10},   // the libraries it runs on
    {1103, "STATIC", "", kStatic, 10, 44, 220, 40},   // the notice
    {1, "BUTTON", "OK", kDefault, 180, 92, 50, 14},
};
const AfxDialogTemplate kAbout = {IDD_ABOUT, "バージョン情報", kPanel, 0, 0, 240, 114, kPanelFont, 9, kAboutControls};
const AfxResourceRegistration s_about("KORVEN", kAbout);

}  // namespace
