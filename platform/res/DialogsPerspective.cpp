// Dialog templates of the colour perspective: the zoom bar (1528), whose zoom box the frame places.
#include "Resources.h"
#include "Wnd.h"

namespace {

const AfxDialogTemplate kZoomBar = {1528, "", WS_CHILD, 0, 0, 64, 160, "ＭＳ Ｐゴシック", 9, {}};
const AfxResourceRegistration s_zoomBar("KORVEN", kZoomBar);

}  // namespace
