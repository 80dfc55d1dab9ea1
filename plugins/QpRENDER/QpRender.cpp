// The render-size library: the size a rendered picture is written at, and the menu of the image outputs
// the program carries.
#include "MenuCaptions.h"
#include "RenderSizeDialog.h"
#include "Resources.h"

namespace {

using Kind = AfxMenuEntryKind;

// Each popup runs to its matching end entry. The second tree nests one popup in another, so it
// closes with two ends.
constexpr AfxMenuEntry kMenu[] = {
    {Kind::popup, 0, KV_CAPTION_RENDER_SIZE},
    {Kind::item, 30058, nullptr}, {Kind::item, 30059, nullptr}, {Kind::item, 30060, nullptr},
    {Kind::item, 30066, nullptr}, {Kind::item, 30061, nullptr}, {Kind::item, 30067, nullptr},
    {Kind::item, 30068, nullptr},
    {Kind::end, 0, nullptr},
    {Kind::popup, 0, KV_CAPTION_FILE},
    {Kind::popup, 0, KV_CAPTION_IMAGE_OUTPUT},
    {Kind::item, 30059, nullptr}, {Kind::item, 30061, nullptr},
    {Kind::end, 0, nullptr},
    {Kind::end, 0, nullptr},
};
const AfxMenuResource kMenuResource = {140, kMenu};
const AfxResourceRegistration s_menu("QpRENDER", kMenuResource);

// Both stay 0 until a size is set or accepted in the dialog.
int s_width = 0;
int s_height = 0;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int QpRENDER_Initialize()
{
    return 1;
}

__attribute__((visibility("default"))) void QpRENDER_Terminate() {}

__attribute__((visibility("default"))) int QpRENDER_SetDecideSize(int width, int height)
{
    // A rejected size leaves the previous one in place.
    if (width <= 0 || height <= 0) return 0;
    s_width = width;
    s_height = height;
    return 1;
}

__attribute__((visibility("default"))) int QpRENDER_ShowDecideDialog()
{
    AfxResourceSetScope scope("QpRENDER");
    // The stored size goes in as the view's size, which sets both the starting values and the
    // aspect to keep. After OK the chosen size replaces it, so the next dialog starts from that
    // one unless QpRENDER_SetDecideSize is called in between.
    CRenderSizeDialog dialog(s_width, s_height);
    if (dialog.DoModal() != IDOK) return 0;
    s_width = dialog.m_nWidth;
    s_height = dialog.m_nHeight;
    return 1;
}

__attribute__((visibility("default"))) int QpRENDER_GetDecideSize(int* width, int* height)
{
    // Both pointers are required; success can still mean 0 x 0 if no size was set.
    if (!width || !height) return 0;
    *width = s_width;
    *height = s_height;
    return 1;
}

}  // extern "C"
