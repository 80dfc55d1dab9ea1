// Dialog templates: the render progress dialog.
#include "DialogStyles.h"

namespace {

// The abort button's pictures (12060, 12061) are 182 × 28 pixels; the dialog places it itself.
const AfxDialogControl kRenderProgressControls[] = {
    {8200, "msctls_progress32", "", kControl | WS_BORDER, 8, 8, 144, 10},
    {4201, "BUTTON", "", kControl | BS_OWNERDRAW, 8, 24, 144, 18},
};
const AfxDialogTemplate kRenderProgress = {IDD_RENDER_PROGRESS, "レンダリング中", kProgressPanel, 0, 0, 160, 48,
                                           kPanelFont, 9, kRenderProgressControls};
const AfxResourceRegistration s_renderProgress("KORVEN", kRenderProgress);

}  // namespace
