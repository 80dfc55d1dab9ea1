// Starting and stopping the kit, global controls and execution.
#include "api/Call.h"
#include "output/Execution.h"
#include "raster/RasterRenderer.h"
#include "scene/RayDevice.h"

#include <embree3/rtcore_config.h>

using namespace lw;

namespace {

// The type code each control of the system takes.
int32_t ControlType(int32_t id)
{
    // LiControlSet compares the value's type with this result. Controls that share a case group
    // take the same type.
    switch (id) {
    case 0x740001:
    case 0xC000F:
    case LI_CONTROL_MOVIE_STYLE:
        return LI_VALUE_CODE;
    case 0x740003:
    case 0x850001:
        return LI_VALUE_BOOLEAN;
    case LI_CONTROL_SAMPLES:
    case LI_CONTROL_PAN_FRAMES:
    case LI_CONTROL_TILT_FRAMES:
        return LI_VALUE_CONTROL_INTEGER;
    case 0x50007:
        return LI_VALUE_SHADOW_TRANSPARENCY;
    case LI_CONTROL_TREE_FOLDER:
    case LI_CONTROL_MOVIE_NAME:
    case LI_CONTROL_MOVIE_NOTICE:
        return LI_VALUE_STRING;
    case LI_CONTROL_PAN_START:
    case LI_CONTROL_PAN_END:
    case LI_CONTROL_PAN_INITIAL:
    case LI_CONTROL_TILT_MIN:
    case LI_CONTROL_TILT_MAX:
    case LI_CONTROL_TILT_INITIAL:
        return LI_VALUE_REAL;
    default:
        return 0;   // any type
    }
}

}  // namespace

extern "C" {

int LaInitialiseCore(void)
{
    Call call("LaInitialiseCore");
    Kit& kit = TheKit();
    if (call.Fails())
        return call.Return(1);
    // A second call keeps the device it finds and only tests it again.
    if (!kit.device)
        kit.device = std::make_unique<RayDevice>();
    kit.coreStarted = kit.device->Valid();
    // An invalid device is dropped, so a later call starts with a new one instead of testing the
    // failed one again.
    if (!kit.coreStarted)
        kit.device.reset();
    return call.Return(kit.coreStarted ? 0 : 1);
}

int LiOpenGLInitialise(void)
{
    Call call("LiOpenGLInitialise");
    Kit& kit = TheKit();
    if (call.Fails())
        return call.Return(1);
    // The answer is worked out anew on each call, so a later failure also resets openGLStarted.
    kit.openGLStarted = CanRenderInMemory();
    return call.Return(kit.openGLStarted ? 0 : 1);
}

void LiSystemTerminate(void)
{
    Call call("LiSystemTerminate");
    TheKit().Terminate();
    call.Done();
}

int LiControlSet(int32_t id, const LtValue* value)
{
    Call call("LiControlSet", uint32_t(id), value);
    StoredValue stored;
    const int32_t expected = ControlType(id);
    // A real number for LI_CONTROL_SAMPLES is refused, since that control takes a control integer.
    // For an id with no type of its own, whatever StoredValue can take over is accepted.
    if (call.Fails() || !value || (expected && value->type != expected) || !StoredValue::FromValue(*value, stored))
        return call.Return(1);
    // Setting a control again replaces its value; a refused value has left the old one in place.
    TheKit().controls[id] = std::move(stored);
    return call.Return(0);
}

int LiExecute(int32_t style)
{
    Call call("LiExecute", uint32_t(style));
    if (call.Fails())
        return call.Return(1);
    return call.Return(Execute(TheKit(), style));
}

const char* LiRayTracerVersion(void)
{
    // The two literals are joined at compile time, so this names the Embree version of the headers
    // used for the build, and it works before LaInitialiseCore.
    return "Embree " RTC_VERSION_STRING;
}

}  // extern "C"
