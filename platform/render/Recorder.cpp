// The recording rendering layer: handle tables of primitives and reference lists, kept alive by the lists
// that refer to them, and a log of every call.
#include "lw/LiRecorder.h"

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace {

// Keeps primitives and reference lists in tables behind opaque handles and logs the C calls as
// text with their results. A handle is the address of its object, and it is looked up in a table
// before the object is used, so an unknown one is refused or logged as "?". Building a list from a
// primitive shares the object, and an instance takes over a whole list, so destroying a handle
// does not free what others still hold. All state sits in one Scene without a lock, so calls must
// come from one thread at a time. The LiRecorder functions read that state back, plan failures and
// reset it.
struct PrimitiveObject;

// Its shared pointers keep the primitives alive after their own handles are destroyed.
struct ListObject {
    int id = 0;
    std::vector<std::shared_ptr<PrimitiveObject>> entries;
};

struct PrimitiveObject {
    int id = 0;
    LiRecordedPrimitive data;
    std::shared_ptr<ListObject> list;   // an instance's list
};

// Materials and texture spaces have no content here; the address serves as the handle and the
// number as the name in the log.
struct Marker {
    int id = 0;
};

struct Scene {
    std::vector<std::string> calls;
    std::map<LtPrimitive, std::shared_ptr<PrimitiveObject>> primitives;   // live handles
    // Weak entries let a primitive be named and inspected after its handle is destroyed, as long
    // as a list or instance holds it, without prolonging its life.
    std::map<LtPrimitive, std::weak_ptr<PrimitiveObject>> everMade;
    std::map<LtPrimRef, std::shared_ptr<ListObject>> lists;
    std::vector<std::unique_ptr<Marker>> materials;
    std::vector<std::unique_ptr<Marker>> shaders;
    std::optional<LiRecordedPrimitive> open;
    std::map<std::string, int> failures;   // function → calls left before the one that fails
    int primitiveCount = 0;
    int listCount = 0;
};

Scene& scene()
{
    static Scene s;
    return s;
}

// Callers test this last in their conditions, so a call refused for its arguments does not use up
// the count. With a count of 2 the first call goes to 1 and passes, the second goes to 0, fails
// and removes the entry, and the third passes again.
bool failsNow(const std::string& function)
{
    auto it = scene().failures.find(function);
    if (it == scene().failures.end())
        return false;
    if (--it->second > 0)
        return false;
    scene().failures.erase(it);
    return true;
}

// Names come from the order of creation, not from addresses, so the log reads the same from run to
// run.
std::string name(LtPrimitive p)
{
    if (!p)
        return "0";
    auto it = scene().everMade.find(p);
    auto object = it == scene().everMade.end() ? nullptr : it->second.lock();
    return object ? "P" + std::to_string(object->id) : "?";
}

std::string name(LtPrimRef r)
{
    if (!r)
        return "0";
    auto it = scene().lists.find(r);
    return it == scene().lists.end() ? "?" : "R" + std::to_string(it->second->id);
}

// Compares addresses along the table, so a foreign handle is never dereferenced.
template <class Handle>
std::string markerName(const char* prefix, Handle handle, const std::vector<std::unique_ptr<Marker>>& table)
{
    if (!handle)
        return "0";
    for (const auto& m : table)
        if (reinterpret_cast<Handle>(m.get()) == handle)
            return prefix + std::to_string(m->id);
    return "?";
}

// %g gives six significant digits and no trailing zeros: 1 becomes "1" and a third becomes
// "0.333333".
std::string number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

std::string triple(const float v[3])
{
    return number(v[0]) + "," + number(v[1]) + "," + number(v[2]);
}

void record(std::string text)
{
    scene().calls.push_back(std::move(text));
}

// Null for a destroyed handle, even while a list still holds the object.
PrimitiveObject* live(LtPrimitive p)
{
    auto it = scene().primitives.find(p);
    return it == scene().primitives.end() ? nullptr : it->second.get();
}

LtPrimitive adopt(std::shared_ptr<PrimitiveObject> object)
{
    object->id = ++scene().primitiveCount;
    const auto handle = reinterpret_cast<LtPrimitive>(object.get());
    // The weak entry must be made before the move below empties the pointer. If the allocator
    // reuses an address, this also replaces the entry of the older object.
    scene().everMade[handle] = object;
    scene().primitives[handle] = std::move(object);
    return handle;
}

LtPrimRef adopt(std::shared_ptr<ListObject> list)
{
    list->id = ++scene().listCount;
    const auto handle = reinterpret_cast<LtPrimRef>(list.get());
    scene().lists[handle] = std::move(list);
    return handle;
}

}  // namespace

extern "C" {

int LaInitialiseCore(void)
{
    const int status = failsNow("LaInitialiseCore") ? 1 : 0;
    record("LaInitialiseCore() -> " + std::to_string(status));
    return status;
}

int LiOpenGLInitialise(void)
{
    const int status = failsNow("LiOpenGLInitialise") ? 1 : 0;
    record("LiOpenGLInitialise() -> " + std::to_string(status));
    return status;
}

void LiSystemTerminate(void)
{
    record("LiSystemTerminate()");
    // Handles and an unfinished polygon go, but the log, the numbering, the markers and the
    // planned failures stay.
    scene().primitives.clear();
    scene().lists.clear();
    scene().open.reset();
}

int LiPrimitiveBeginPolygonal(int32_t kind)
{
    const bool ok = (kind == 1 || kind == 2) && !scene().open && !failsNow("LiPrimitiveBeginPolygonal");
    if (ok) {
        scene().open.emplace();
        scene().open->kind = kind;
    }
    record("LiPrimitiveBeginPolygonal(" + std::to_string(kind) + ") -> " + (ok ? "0" : "1"));
    return ok ? 0 : 1;
}

int LiPolygonalAddNewVertex(const float position[3], const float normal[3])
{
    const bool ok = scene().open && position && normal && !failsNow("LiPolygonalAddNewVertex");
    if (ok) {
        // The floats are copied, so the caller may reuse its arrays. Both vectors grow by three
        // together, which lets the end call count vertices from the positions alone.
        scene().open->positions.insert(scene().open->positions.end(), position, position + 3);
        scene().open->normals.insert(scene().open->normals.end(), normal, normal + 3);
    }
    record("LiPolygonalAddNewVertex(" + (position ? triple(position) : "0") + ";" + (normal ? triple(normal) : "0") +
           ") -> " + (ok ? "0" : "1"));
    return ok ? 0 : 1;
}

LtPrimitive LiPrimitiveEndPolygonal(void)
{
    LtPrimitive made = nullptr;
    if (scene().open) {
        // The polygon is closed whatever follows, so a failed end does not block the next begin.
        const LiRecordedPrimitive data = std::move(*scene().open);
        scene().open.reset();
        const size_t vertices = data.positions.size() / 3;
        // Kind 1 needs exactly three vertices and kind 2 at least three; otherwise the result is
        // null.
        const bool fits = data.kind == 1 ? vertices == 3 : vertices >= 3;
        if (fits && !failsNow("LiPrimitiveEndPolygonal")) {
            auto object = std::make_shared<PrimitiveObject>();
            object->data = data;
            made = adopt(std::move(object));
        }
    }
    record("LiPrimitiveEndPolygonal() -> " + name(made));
    return made;
}

LtPrimitive LiPrimitiveCreateInstance(LtPrimRef list)
{
    LtPrimitive made = nullptr;
    auto it = scene().lists.find(list);
    // Taken before the list leaves the table, after which its name would be "?".
    const std::string listName = name(list);
    if (it != scene().lists.end() && !failsNow("LiPrimitiveCreateInstance")) {
        auto object = std::make_shared<PrimitiveObject>();
        object->list = it->second;
        for (const auto& entry : object->list->entries)
            object->data.parts.push_back(reinterpret_cast<LtPrimitive>(entry.get()));
        // The instance now owns the list and the list's handle is dead, so it can be neither used
        // twice nor extended later. A failed call leaves the list as it was.
        scene().lists.erase(it);
        made = adopt(std::move(object));
    }
    record("LiPrimitiveCreateInstance(" + listName + ") -> " + name(made));
    return made;
}

void LiPrimitiveDestroy(LtPrimitive primitive)
{
    // Logged before the erase, which may free the object and with it the name.
    record("LiPrimitiveDestroy(" + name(primitive) + ")");
    scene().primitives.erase(primitive);
}

int LiPrimitiveSetMaterial(LtPrimitive primitive, LtMaterial material)
{
    PrimitiveObject* object = live(primitive);
    // Any material handle that is not null is accepted; one that was not made here shows as "?" in
    // the log.
    const bool ok = object && material && !failsNow("LiPrimitiveSetMaterial");
    if (ok)
        object->data.material = material;
    record("LiPrimitiveSetMaterial(" + name(primitive) + "," + markerName("M", material, scene().materials) + ") -> " +
           (ok ? "0" : "1"));
    return ok ? 0 : 1;
}

int LiPrimitiveSetTextureSpace(LtPrimitive primitive, LtShader textureSpace)
{
    PrimitiveObject* object = live(primitive);
    const bool ok = object && textureSpace && !failsNow("LiPrimitiveSetTextureSpace");
    if (ok)
        object->data.textureSpace = textureSpace;
    record("LiPrimitiveSetTextureSpace(" + name(primitive) + "," + markerName("S", textureSpace, scene().shaders) +
           ") -> " + (ok ? "0" : "1"));
    return ok ? 0 : 1;
}

int LiPrimitiveSetSidedness(LtPrimitive primitive, int32_t sides)
{
    PrimitiveObject* object = live(primitive);
    const bool ok = object && !failsNow("LiPrimitiveSetSidedness");
    if (ok)
        object->data.sides = sides;
    record("LiPrimitiveSetSidedness(" + name(primitive) + "," + std::to_string(sides) + ") -> " + (ok ? "0" : "1"));
    return ok ? 0 : 1;
}

LtPrimRef LiPrimitiveReferenceCreate(LtPrimitive primitive)
{
    LtPrimRef made = nullptr;
    auto it = scene().primitives.find(primitive);
    if (it != scene().primitives.end() && !failsNow("LiPrimitiveReferenceCreate")) {
        auto list = std::make_shared<ListObject>();
        // The list shares the object, so the caller may destroy its own handle straight
        // afterwards.
        list->entries.push_back(it->second);
        made = adopt(std::move(list));
    }
    record("LiPrimitiveReferenceCreate(" + name(primitive) + ") -> " + name(made));
    return made;
}

LtPrimRef LiPrimitiveReferenceAppend(LtPrimRef listOrNull, LtPrimRef referenceOrList)
{
    const std::string text = "LiPrimitiveReferenceAppend(" + name(listOrNull) + "," + name(referenceOrList) + ") -> ";
    auto appended = scene().lists.find(referenceOrList);
    auto target = scene().lists.find(listOrNull);
    LtPrimRef result = nullptr;
    // A null first argument asks for a new list, while an unknown one is an error. Appending a
    // list to itself is refused, since consuming the source would remove the target too.
    const bool ok = appended != scene().lists.end() && (!listOrNull || target != scene().lists.end()) &&
                    listOrNull != referenceOrList && !failsNow("LiPrimitiveReferenceAppend");
    if (ok) {
        // Holds the entries while the source's handle is removed. Appending R1 to null logs
        // "(0,R1) -> R2": R1 is gone, and R2 holds its entries.
        std::shared_ptr<ListObject> more = appended->second;
        scene().lists.erase(appended);
        result = listOrNull ? listOrNull : adopt(std::make_shared<ListObject>());
        auto& entries = scene().lists[result]->entries;
        entries.insert(entries.end(), more->entries.begin(), more->entries.end());
    }
    record(text + name(result));
    return result;
}

}  // extern "C"

void LiRecorderReset()
{
    // Numbering starts again at 1 and planned failures are dropped. Handles from before, markers
    // included, are no longer known.
    scene() = Scene();
}

// The reference shows the live log, which grows with further calls and is emptied by a reset; copy
// it to keep it.
const std::vector<std::string>& LiRecorderCalls()
{
    return scene().calls;
}

std::vector<std::string> LiRecorderCallsStartingWith(const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& call : scene().calls)
        if (call.compare(0, prefix.size(), prefix) == 0)
            out.push_back(call);
    return out;
}

void LiRecorderFailCall(const std::string& function, int nth)
{
    // Replaces a count still pending for the same function. A value of 0 or less acts like 1.
    scene().failures[function] = nth;
}

// Also answers for a destroyed primitive that a list or instance still holds. The pointer lasts
// only as long as that object.
const LiRecordedPrimitive* LiRecorderPrimitive(LtPrimitive primitive)
{
    auto it = scene().everMade.find(primitive);
    auto object = it == scene().everMade.end() ? nullptr : it->second.lock();
    return object ? &object->data : nullptr;
}

std::vector<LtPrimitive> LiRecorderListed(LtPrimRef list)
{
    std::vector<LtPrimitive> out;
    auto it = scene().lists.find(list);
    if (it != scene().lists.end())
        for (const auto& entry : it->second->entries)
            out.push_back(reinterpret_cast<LtPrimitive>(entry.get()));
    return out;
}

// Counts handles not yet destroyed; primitives kept alive by lists or instances alone are left
// out.
int LiRecorderLivePrimitiveCount()
{
    return int(scene().primitives.size());
}

LtMaterial LiRecorderMakeMaterial()
{
    auto& table = scene().materials;
    // The number is read before the table grows, so the first is 1. Each marker has its own
    // allocation, so handles stay valid when the vector moves its elements.
    table.push_back(std::make_unique<Marker>(Marker{int(table.size()) + 1}));
    return reinterpret_cast<LtMaterial>(table.back().get());
}

LtShader LiRecorderMakeShader()
{
    auto& table = scene().shaders;
    // Numbered apart from the materials, so M1 and S1 can both exist.
    table.push_back(std::make_unique<Marker>(Marker{int(table.size()) + 1}));
    return reinterpret_cast<LtShader>(table.back().get());
}
