/*
 * Starts the kit together with the render buffer that its output is drawn into, and takes both
 * down again. The device control is set between the core and OpenGL steps, and the buffer exists,
 * still empty, before a first output opens.
 */
#include "LwRender/LwStartup.h"

#include "KitControls.h"
#include "LwRender/RenderImageBuffer.h"
#include "LwRender/RenderOptions.h"
#include "LwRender/RenderOutput.h"
#include "lw/li.h"

namespace {

constexpr int kDeviceControl = 0x740001;
constexpr int kSoftwareRenderControl = 0x740003;
constexpr int kHardwareShadowControl = 0x850001;

}  // namespace

int InitializeLightWorks()
{
    const int core = LaInitialiseCore();
    SetKitControl(kDeviceControl, LI_VALUE_CODE, 2);
    const int openGL = LiOpenGLInitialise();
    if (g_renderOptions.useSoftwareRender) SetKitControl(kSoftwareRenderControl, LI_VALUE_BOOLEAN, 1);
    SetKitControl(kHardwareShadowControl, LI_VALUE_BOOLEAN, 0);
    CreateRenderBuffer();
    return core | openGL;
}

void TerminateLightWorks()
{
    // The buffer and the fetched driver callbacks go first, while the kit is still running.
    DeleteRenderBuffer();
    ResetRenderOutput();
    LiSystemTerminate();
}
