// The objects behind the kit's handles.
#pragma once

#include "core/Math.h"
#include "core/ShaderCatalogue.h"
#include "core/Value.h"
#include "lw/li.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lw {

struct Texture;

struct ViewObject {
    int width = 0;
    int height = 0;
    float pixelAspect = 1;
    Vec3 target {0, 0, 0};
    Vec3 eye {0, -2700, 0};
    Vec3 up {0, 0, 1};
    int projection = 2;   // 1 parallel, 2 perspective
    float angleOrWidth = 30;
    float nearDistance = 0;
    float farDistance = 0;
    float zoom = 1;
    bool hasSubImage = false;
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A registered tree type; the picture is decoded when the type is registered.
struct TreeType {
    std::string name;
    std::string picturePath;
    std::shared_ptr<const Texture> picture;
};

struct ListObject;

struct PrimitiveObject {
    enum class Shape { Sphere, Cone, Cylinder, Disk, Polygon, Group, Tree, Polygonal, Instance };

    Shape shape = Shape::Polygonal;
    // Sphere: a centre, r0 radius. Cone and cylinder: a base, b top, r0 base and r1 top radius. Disk: a
    // point, b axis, r0 inner and r1 outer radius. Tree: a location.
    Vec3 a, b;
    float r0 = 0, r1 = 0;
    // Polygonal: kind 1 triangle or 2 strip, positions and normals three floats a vertex. Polygon: positions.
    int polygonalKind = 0;
    std::vector<float> positions;
    std::vector<float> normals;
    // Group: its own reference to the list; instance: the list it took over.
    std::shared_ptr<ListObject> parts;
    std::shared_ptr<const TreeType> tree;
    float treeHeight = 0;
    float treeRotation = 0;   // radians about +z

    LtMaterial material = nullptr;
    LtShader textureSpace = nullptr;
    int sides = 0;
    uint32_t flags = 0;

    LtPrimitive self = nullptr;   // its own handle, dead once destroyed
    int listEntries = 0;          // entries of live lists that refer to it
};

// A reference or a list of references. Its entries count themselves on the primitives they refer to.
struct ListObject {
    ListObject() = default;
    ListObject(const ListObject&) = delete;
    ListObject& operator=(const ListObject&) = delete;
    ~ListObject()
    {
        for (const auto& entry : entries)
            --entry->listEntries;
    }
    void Add(const std::shared_ptr<PrimitiveObject>& primitive)
    {
        entries.push_back(primitive);
        ++primitive->listEntries;
    }

    std::vector<std::shared_ptr<PrimitiveObject>> entries;
    bool handleAlive = false;   // callers still hold a handle of it
};

struct ShaderObject {
    const ShaderSpec* spec = nullptr;
    std::vector<StoredValue> arguments;   // in the order of spec->arguments
    bool castsShadows = false;            // LiLightCreateShadow was called

    const StoredValue& Argument(const char* name) const { return arguments[size_t(spec->ArgumentIndex(name))]; }
};

struct ShaderListObject {
    std::vector<LtShader> shaders;
};

struct MaterialObject {
    enum Slot { Displacement, Reflectance, Transparency, Colour, SlotCount };
    std::array<LtShader, SlotCount> slots {};
    Vec3 colour {1, 1, 1};
};

enum class DriverKind { Window, Bmp, Tiff, Jpeg, Lwi };

struct FileObject {
    std::string path;
    int mode = 0;
    DriverKind format = DriverKind::Bmp;   // of the driver that last wrote into it
    // The picture a file driver received since the file was opened: rows from the top, RGBA bytes.
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool received = false;
};

constexpr int kCallbackCount = 8;

struct DriverObject {
    DriverKind kind = DriverKind::Window;
    const char* name = "";
    std::map<int32_t, StoredValue> controls;
    std::array<LtCallback, kCallbackCount> own {};
    std::array<LtCallback, kCallbackCount> installed {};
};

// The callback ids in the order of DriverObject's arrays; -1 for another id.
int CallbackSlot(int32_t id);
extern const std::array<int32_t, kCallbackCount> kCallbackIds;

}  // namespace lw
