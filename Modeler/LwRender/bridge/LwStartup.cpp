#include "LwStartup.h"

#include "RenderImageBuffer.h"
#include "RenderOptions.h"
#include "RenderOutput.h"
#include "lw/li.h"

namespace {

constexpr int kDeviceControl = 0x740001;
constexpr int kSoftwareRenderControl = 0x740003;
constexpr int kHardwareShadowControl = 0x850001;

void SetControl(int32_t id, int32_t type, int32_t value)
{
    LtValue record {};
    record.type = type;
    record.u.i = value;
    LiControlSet(id, &record);
}

}  // namespace

int InitializeLightWorks()
{
    const int core = LaInitialiseCore();
    SetControl(kDeviceControl, LI_VALUE_CODE, 2);
    const int openGL = LiOpenGLInitialise();
    if (g_renderOptions.useSoftwareRender) SetControl(kSoftwareRenderControl, LI_VALUE_BOOLEAN, 1);
    SetControl(kHardwareShadowControl, LI_VALUE_BOOLEAN, 0);
    CreateRenderBuffer();
    return core | openGL;
}

void TerminateLightWorks()
{
    DeleteRenderBuffer();
    ResetRenderOutput();
    LiSystemTerminate();
}
