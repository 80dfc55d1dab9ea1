// Dialog templates: the main frame's panels: the navigation pad, the two query dialogs and the progress panel.
#include "DialogStyles.h"

namespace {

// All eleven buttons have the same 10 by 10 rectangle at the origin, so straight from the template
// they lie on top of each other; code has to give each its place within the 58 by 82 panel.
const AfxDialogControl kMainFramePanelControls[] = {
    {4201, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4202, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4203, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4204, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4205, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4206, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4207, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4208, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4209, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4210, "BUTTON", "", kPadButton, 0, 0, 10, 10},
    {4211, "BUTTON", "", kPadButton, 0, 0, 10, 10},
};
const AfxDialogTemplate kMainFramePanel = {1514, "視点コントローラ", kTool, 0, 0, 58, 82, kPanelFont, 9, kMainFramePanelControls};
// Nothing refers to this object by name; its constructor does the work at start-up. Definitions in
// one source file are initialised from top to bottom, so the order rows, template, registration
// has to stay.
const AfxResourceRegistration s_mainFramePanel("KORVEN", kMainFramePanel);

const AfxDialogControl kMainFrameKeysControls[] = {
    {5120, "STATIC", "", kStatic, 8, 8, 154, 20},
    {1, "BUTTON", "はい(&Y)", kDefault, 8, 36, 48, 14},
    {7, "BUTTON", "いいえ(&N)", kButton, 60, 36, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 112, 36, 50, 14},
};
const AfxDialogTemplate kMainFrameKeys = {1017, "確認", kPanel, 0, 0, 170, 56, kPanelFont, 9, kMainFrameKeysControls};
const AfxResourceRegistration s_mainFrameKeys("KORVEN", kMainFrameKeys);

// Same layout as 1017, but the message is 5320 and No is 5363 instead of 7 (IDNO), so a handler
// written for one query misses the other's No. In both, Yes has id 1 (IDOK), not IDYES.
const AfxDialogControl kMainFramePanel2Controls[] = {
    {5320, "STATIC", "", kStatic, 8, 8, 154, 20},
    {1, "BUTTON", "はい(&Y)", kDefault, 8, 36, 48, 14},
    {5363, "BUTTON", "いいえ(&N)", kButton, 60, 36, 48, 14},
    {2, "BUTTON", "キャンセル", kButton, 112, 36, 50, 14},
};
const AfxDialogTemplate kMainFramePanel2 = {1046, "確認", kPanel, 0, 0, 170, 56, kPanelFont, 9, kMainFramePanel2Controls};
const AfxResourceRegistration s_mainFramePanel2("KORVEN", kMainFramePanel2);

// The bar 5354 is a STATIC, not a progress control, so messages such as PBM_SETPOS mean nothing to
// it; code has to draw the progress.
const AfxDialogControl kProgressControls[] = {
    {5355, "EDIT", "", kReadOnlyEdit, 8, 6, 164, 12},
    {5354, "STATIC", "", kBar, 8, 22, 164, 10},
    {2, "BUTTON", "キャンセル", kButton, 65, 40, 50, 14},
};
const AfxDialogTemplate kProgress = {1068, "処理中", kProgressPanel, 0, 0, 180, 60, kPanelFont, 9, kProgressControls};
const AfxResourceRegistration s_progress("KORVEN", kProgress);

}  // namespace
