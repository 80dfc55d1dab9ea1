// The kit's state for one program run: the handle tables, the scene, controls and drivers, registered
// tree types, the images read, the ray tracer's device and the cached scene geometry.
#pragma once

#include "core/CallLog.h"
#include "core/Handles.h"
#include "core/Objects.h"
#include "images/Texture.h"
#include "output/WindowDriver.h"
#include "shading/ShaderSet.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lw {

class RayDevice;
struct SceneGeometry;

// An image handed out by LiImageRead: the public record first, so an LtImage points at the object.
struct ImageObject {
    LtImageRec record {};
    uint32_t serial = 0;
    std::vector<uint8_t> rgb;
    std::vector<uint8_t> alpha;   // empty when the file had none
};

constexpr int kDriverCount = 5;

// The polygonal primitive between LiPrimitiveBeginPolygonal and LiPrimitiveEndPolygonal.
struct OpenPolygonal {
    int kind = 0;
    std::vector<float> positions, normals;
};

class Kit : public ShaderSource {
public:
    Kit();
    ~Kit() override;

    // Frees everything and starts a new run: every handle made so far is dead.
    void Terminate();

    const ShaderObject* Shader(LtShader handle) const override { return shaders.Find(handle); }
    const MaterialObject* Material(LtMaterial handle) const override { return materials.Find(handle); }

    DriverObject* Driver(LtDriver handle);
    LtDriver DriverHandle(int index) const;
    int DriverIndex(LtDriver handle) const;   // -1 when not a live driver handle
    // The drivers that receive the next execution: the current one, then the enabled ones.
    std::vector<LtDriver> ReceivingDrivers() const;

    ImageObject* Image(LtImage image) const;

    // The control's value, or null when it was never set.
    const StoredValue* Control(int32_t id) const;
    // The samples a pixel of control 0xC000E, 1 to 64.
    int Samples() const;

    // Something that decides which triangles the scene holds has changed.
    void GeometryChanged() { ++geometryEpoch; }

    uint32_t run = 1;
    bool coreStarted = false;
    bool openGLStarted = false;
    HandleTable<ViewObject, HandleKind::View, LtView> views {run};
    HandleTable<PrimitiveObject, HandleKind::Primitive, LtPrimitive> primitives {run};
    HandleTable<ListObject, HandleKind::PrimRef, LtPrimRef> references {run};
    HandleTable<ShaderObject, HandleKind::Shader, LtShader> shaders {run};
    HandleTable<ShaderListObject, HandleKind::ShaderList, LtShaderList> shaderLists {run};
    HandleTable<MaterialObject, HandleKind::Material, LtMaterial> materials {run};
    HandleTable<FileObject, HandleKind::File, LtFile> files {run};
    std::array<DriverObject, kDriverCount> drivers;
    std::map<LtImage, std::unique_ptr<ImageObject>> images;
    uint32_t lastImageSerial = 0;

    LtView currentView = nullptr;
    std::shared_ptr<ListObject> sceneList;
    std::shared_ptr<ShaderListObject> lightList;
    LtShader background = nullptr;
    LtShader foreground = nullptr;
    std::map<int32_t, StoredValue> controls;
    LtDriver currentDriver = nullptr;
    std::vector<LtDriver> enabledDrivers;

    std::optional<OpenPolygonal> openPolygonal;

    std::vector<std::shared_ptr<TreeType>> treeTypes;
    std::vector<const char*> treeNames;

    WindowPicture windowPicture;
    TextureCache textures;
    std::unique_ptr<RayDevice> device;
    uint64_t geometryEpoch = 0;
    // The geometry of the last ray-traced scene and what it was built from.
    std::shared_ptr<SceneGeometry> geometry;
    uint64_t geometryBuiltAt = ~uint64_t(0);
    const ListObject* geometryBuiltFor = nullptr;

    CallLog log;

private:
    void MakeDrivers();
};

Kit& TheKit();

}  // namespace lw
