// Output drivers, their controls and callbacks.
#include "api/Call.h"
#include "output/WindowDriver.h"

#include <algorithm>
#include <cstring>

using namespace lw;

namespace {

// The type code a driver control takes; 0 for ids of any type.
int32_t DriverControlType(int32_t id)
{
    switch (id) {
    case LI_DRIVER_FILE:
    case LI_DRIVER_WINDOW:
        return LI_VALUE_HANDLE;
    case LI_DRIVER_PIXEL_ASPECT:
        return LI_VALUE_REAL;
    case LI_DRIVER_WIDTH:
    case LI_DRIVER_HEIGHT:
        return LI_VALUE_CONTROL_INTEGER;
    default:
        return 0;
    }
}

}  // namespace

extern "C" {

// A null name or a planned failure stops the loop before strcmp runs, and the result is then the
// same null handle as for an unknown name.
LtDriver LiDriverFindFromName(const char* name)
{
    Call call("LiDriverFindFromName", name);
    Kit& kit = TheKit();
    for (int i = 0; i < kDriverCount && name && !call.Fails(); ++i)
        if (std::strcmp(kit.drivers[size_t(i)].name, name) == 0)
            return call.Return(kit.DriverHandle(i));
    return call.Return(LtDriver(nullptr));
}

// Changes only the current driver, the one used where a call gets a null driver; the list of
// enabled drivers stays as it is.
int LiDriverSet(LtDriver driver)
{
    Call call("LiDriverSet", driver);
    Kit& kit = TheKit();
    if (call.Fails() || !kit.Driver(driver))
        return call.Return(1);
    kit.currentDriver = driver;
    return call.Return(0);
}

LtDriver LiDriverGet(void)
{
    Call call("LiDriverGet");
    return call.Return(TheKit().currentDriver);
}

int LiDriverEnable(LtDriver driver)
{
    Call call("LiDriverEnable", driver);
    Kit& kit = TheKit();
    if (call.Fails() || !kit.Driver(driver))
        return call.Return(1);
    // A driver is listed once however often it is enabled.
    if (std::find(kit.enabledDrivers.begin(), kit.enabledDrivers.end(), driver) == kit.enabledDrivers.end())
        kit.enabledDrivers.push_back(driver);
    // The first driver enabled also becomes current when none has been chosen; a choice already
    // made is kept.
    if (!kit.currentDriver)
        kit.currentDriver = driver;
    return call.Return(0);
}

int LiDriverSetControl(LtDriver driver, int32_t id, const LtValue* value)
{
    Call call("LiDriverSetControl", driver, uint32_t(id), value);
    Kit& kit = TheKit();
    DriverObject* object = kit.Driver(driver);
    const int32_t expected = DriverControlType(id);
    StoredValue stored;
    // The order matters: value is tested for null before its type is read and before it is
    // converted. A width given as LI_VALUE_INTEGER is refused, because that control takes
    // LI_VALUE_CONTROL_INTEGER. The palette can be asked for but not set.
    if (call.Fails() || !object || !value || (expected && value->type != expected) || id == LI_DRIVER_PALETTE ||
        !StoredValue::FromValue(*value, stored))
        return call.Return(1);
    // A window handle belongs only to window drivers and a file handle only to the others,
    // whatever the value's type check said.
    const bool windowDriver = object->kind == DriverKind::Window;
    if ((id == LI_DRIVER_WINDOW && !windowDriver) || (id == LI_DRIVER_FILE && windowDriver))
        return call.Return(1);
    // A null file handle is accepted and stored; any other must name a file the kit still has
    // open.
    if (id == LI_DRIVER_FILE && stored.handle && !kit.files.Find(static_cast<LtFile>(stored.handle)))
        return call.Return(1);
    // All checks are done by now, so a refused call leaves the enabled list untouched. With A and
    // B enabled, setting the file of B leaves only B; setting that of C leaves the list empty,
    // since C is not added here.
    if (id == LI_DRIVER_FILE || id == LI_DRIVER_WINDOW) {
        // A new output set-up: the drivers of earlier ones stop receiving.
        kit.enabledDrivers.erase(std::remove_if(kit.enabledDrivers.begin(), kit.enabledDrivers.end(),
                                                [driver](LtDriver d) { return d != driver; }),
                                 kit.enabledDrivers.end());
    }
    object->controls[id] = std::move(stored);
    return call.Return(0);
}

int LiDriverGetControl(LtDriver driverOrNull, int32_t id, LtValue* out)
{
    Call call("LiDriverGetControl", driverOrNull, uint32_t(id));
    Kit& kit = TheKit();
    // Null means the current driver; if there is none either, the lookup has to yield no object
    // for the call to fail below.
    const DriverObject* object = kit.Driver(driverOrNull ? driverOrNull : kit.currentDriver);
    if (call.Fails() || !object || !out)
        return call.Return(1);
    if (id == LI_DRIVER_PALETTE) {
        // No palettes on true-colour screens.
        *out = LtValue {};
        // The rest of the value was zeroed just above, so the caller gets a successful answer
        // holding a null handle.
        out->type = LI_VALUE_HANDLE;
        return call.Return(0);
    }
    const auto it = object->controls.find(id);
    // A control that was never set is an error, not a default value, and out is left unwritten.
    if (it == object->controls.end())
        return call.Return(1);
    *out = it->second.ToValue();
    return call.Return(0);
}

LtCallback LiCallBackGet(int32_t id)
{
    Call call("LiCallBackGet", uint32_t(id));
    Kit& kit = TheKit();
    const DriverObject* driver = kit.Driver(kit.currentDriver);
    const int slot = CallbackSlot(id);
    if (call.Fails() || !driver || slot < 0)
        return call.Return(LtCallback(nullptr));
    // This is the driver's own callback, not the one stored by LiDriverSetCallBack, so installing
    // a callback does not change what is returned here.
    return call.Return(driver->own[size_t(slot)]);
}

int LiDriverSetCallBack(LtDriver driver, int32_t id, LtCallback callback)
{
    Call call("LiDriverSetCallBack", driver, uint32_t(id), callback);
    DriverObject* object = TheKit().Driver(driver);
    const int slot = CallbackSlot(id);
    if (call.Fails() || !object || slot < 0)
        return call.Return(1);
    // A null callback is stored like any other, which clears the slot.
    object->installed[size_t(slot)] = callback;
    return call.Return(0);
}

// Checks the size and stores nothing; zero is accepted, negative sizes are refused.
int LiDriverResizeNotify(int32_t width, int32_t height)
{
    Call call("LiDriverResizeNotify", int(width), int(height));
    // The view's resolution decides the size of a render.
    return call.Return(call.Fails() || width < 0 || height < 0 ? 1 : 0);
}

// Only validates the handle. Null succeeds even when no driver is current.
int LiDriverRefresh(LtDriver driverOrNull)
{
    Call call("LiDriverRefresh", driverOrNull);
    Kit& kit = TheKit();
    return call.Return(call.Fails() || (driverOrNull && !kit.Driver(driverOrNull)) ? 1 : 0);
}

int LiDriverCopyImage(LtDriver driverOrNull, LtImage image)
{
    Call call("LiDriverCopyImage", driverOrNull, image);
    Kit& kit = TheKit();
    const DriverObject* driver = kit.Driver(driverOrNull ? driverOrNull : kit.currentDriver);
    const ImageObject* object = kit.Image(image);
    if (call.Fails() || !driver || !object)
        return call.Return(1);
    if (driver->kind != DriverKind::Window)
        return call.Return(0);   // images are decoded when read
    // The window is given the image's record, and a failure to show it becomes the error result 1.
    return call.Return(ShowImageInWindow(kit, object->record) ? 0 : 1);
}

}  // extern "C"
