// Dialog templates: the status bar (1607), a bar that draws its panes itself.
#include "ResourceIds.h"
#include "Resources.h"
#include "Wnd.h"

namespace {

const AfxDialogTemplate kStatusBar = {IDD_STATUS_BAR, "", WS_CHILD, 0, 0, 500, 16, "ＭＳ Ｐゴシック", 9, {}};
const AfxResourceRegistration s_statusBar("KORVEN", kStatusBar);

}  // namespace
