/*
 * Keeps the state that the calls share in one Kit, which TheKit makes on first use and Terminate
 * empties for the next run. Drivers are held apart from the other objects: they sit in a fixed
 * array, and their handles are worked out from index and run, with no table behind them. Lookups
 * answer null or -1 for what they do not find, so callers must test the result.
 */
#include "core/Kit.h"

#include "scene/RayDevice.h"
#include "scene/SceneGeometry.h"

#include <algorithm>

namespace lw {

// An id's place in this list is its slot number, so reordering the list renumbers the slots:
// LI_CALLBACK_SPAN is 0 and LI_CALLBACK_SCAN_LINE is 7.
const std::array<int32_t, kCallbackCount> kCallbackIds {LI_CALLBACK_SPAN,     LI_CALLBACK_PHASE,    LI_CALLBACK_FLUSH,
                                                        LI_CALLBACK_INTERRUPT, LI_CALLBACK_LINE,    LI_CALLBACK_PROGRESS,
                                                        LI_CALLBACK_POINT,     LI_CALLBACK_SCAN_LINE};

int CallbackSlot(int32_t id)
{
    const auto it = std::find(kCallbackIds.begin(), kCallbackIds.end(), id);
    return it == kCallbackIds.end() ? -1 : int(it - kCallbackIds.begin());
}

Kit::Kit() { MakeDrivers(); }

Kit::~Kit() = default;

void Kit::MakeDrivers()
{
    static const struct {
        DriverKind kind;
        const char* name;
    } kinds[kDriverCount] = {{DriverKind::Window, "lidrvwin"},
                             {DriverKind::Bmp, "lidrvbmp"},
                             {DriverKind::Tiff, "lidrvtif"},
                             {DriverKind::Jpeg, "lidrvjpg"},
                             {DriverKind::Lwi, "lidrvlwi"}};
    for (int i = 0; i < kDriverCount; ++i) {
        // A fresh object drops whatever the previous run set on the driver.
        drivers[size_t(i)] = DriverObject();
        drivers[size_t(i)].kind = kinds[i].kind;
        drivers[size_t(i)].name = kinds[i].name;
    }
    drivers[0].own = WindowDriverCallbacks();
    drivers[0].installed = drivers[0].own;
}

void Kit::Terminate()
{
    // The handle tables refer to this counter, so one step makes all their old handles dead. It is
    // needed because Clear restarts the serials: view 1 of the old run would otherwise find view 1
    // of the new one.
    ++run;
    coreStarted = openGLStarted = false;
    views.Clear();
    primitives.Clear();
    references.Clear();
    shaders.Clear();
    shaderLists.Clear();
    materials.Clear();
    files.Clear();
    images.clear();
    lastImageSerial = 0;
    MakeDrivers();
    currentView = nullptr;
    sceneList.reset();
    lightList.reset();
    background = foreground = nullptr;
    controls.clear();
    currentDriver = nullptr;
    enabledDrivers.clear();
    openPolygonal.reset();
    treeTypes.clear();
    treeNames.clear();
    windowPicture = WindowPicture();
    textures.Clear();
    geometry.reset();
    geometryBuiltFor = nullptr;
    // Back to the value of a new Kit; geometryEpoch is not reset and counts on across runs.
    geometryBuiltAt = ~uint64_t(0);
    device.reset();
}

DriverObject* Kit::Driver(LtDriver handle)
{
    const int index = DriverIndex(handle);
    return index < 0 ? nullptr : &drivers[size_t(index)];
}

LtDriver Kit::DriverHandle(int index) const
{
    // Serials start at 1, so index 0 becomes serial 1 and DriverIndex takes the one off again.
    return static_cast<LtDriver>(EncodeHandle(HandleKind::Driver, run, uint32_t(index + 1)));
}

int Kit::DriverIndex(LtDriver handle) const
{
    const HandleParts parts = DecodeHandle(handle);
    // A handle holds only the low 24 bits of the run, so the run is masked before comparing.
    if (!handle || parts.kind != HandleKind::Driver || parts.run != (run & 0xFFFFFF) || parts.serial < 1 ||
        parts.serial > uint32_t(kDriverCount))
        return -1;
    return int(parts.serial) - 1;
}

std::vector<LtDriver> Kit::ReceivingDrivers() const
{
    std::vector<LtDriver> receiving;
    if (currentDriver)
        receiving.push_back(currentDriver);
    // A driver both current and enabled is listed once: current B with A and B enabled gives B, A.
    for (LtDriver driver : enabledDrivers)
        if (std::find(receiving.begin(), receiving.end(), driver) == receiving.end())
            receiving.push_back(driver);
    return receiving;
}

ImageObject* Kit::Image(LtImage image) const
{
    const auto it = images.find(image);
    return it == images.end() ? nullptr : it->second.get();
}

const StoredValue* Kit::Control(int32_t id) const
{
    const auto it = controls.find(id);
    return it == controls.end() ? nullptr : &it->second;
}

int Kit::Samples() const
{
    const StoredValue* samples = Control(LI_CONTROL_SAMPLES);
    // A stored 0 gives 1 and 100 gives 64; with no control set the answer is 1.
    return samples ? std::clamp(samples->i, 1, 64) : 1;
}

Kit& TheKit()
{
    static Kit kit;
    return kit;
}

}  // namespace lw
