// Primitives, references and the scene's primitive list.
#include "api/Call.h"

#include <cmath>
#include <cstring>
#include <unordered_set>

using namespace lw;

namespace {

using Shape = PrimitiveObject::Shape;

// Registers a finished primitive and writes its handle into self, so that code which meets the
// object inside a list can still name it. The raw pointer is taken first because the shared
// pointer is empty after the move.
LtPrimitive Adopt(std::shared_ptr<PrimitiveObject> primitive)
{
    PrimitiveObject* object = primitive.get();
    object->self = TheKit().primitives.Add(std::move(primitive));
    return object->self;
}

// Sets handleAlive together with registering the list; TakeList clears it again. ReleaseOwnParts
// relies on the flag to leave alone the lists a caller can still reach.
LtPrimRef AdoptList(std::shared_ptr<ListObject> list)
{
    list->handleAlive = true;
    return TheKit().references.Add(std::move(list));
}

// Ends the life of the handle, not of the list: a group, an instance or the scene may still share
// the object. An unknown handle gives null, which callers test or rule out beforehand.
std::shared_ptr<ListObject> TakeList(LtPrimRef handle)
{
    std::shared_ptr<ListObject> list = TheKit().references.Remove(handle);
    if (list)
        list->handleAlive = false;
    return list;
}

// A null pointer counts as not finite, so the create calls need no null test of their own before
// they build a Vec3.
bool Finite(const float* v) { return v && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }
bool Finite(float v) { return std::isfinite(v); }

// Frees the parts of an instance or group that nothing but its own list refers to, and theirs in turn.
void ReleaseOwnParts(const PrimitiveObject& primitive)
{
    // The parts go only with their last holder. If two groups share a list whose handle is gone,
    // destroying the first finds a use count of 2 and frees nothing; once that object has died,
    // destroying the second finds 1 and goes on.
    if ((primitive.shape != Shape::Instance && primitive.shape != Shape::Group) || !primitive.parts ||
        primitive.parts->handleAlive || primitive.parts.use_count() > 1)
        return;
    Kit& kit = TheKit();
    for (const auto& part : primitive.parts->entries) {
        // A part with another list entry stays registered, and one whose handle was destroyed
        // earlier is passed over.
        if (part->listEntries != 1 || !kit.primitives.Find(part->self))
            continue;
        // Only the handle leaves the table here. The object stays in this list's entries until the
        // list itself dies, so the loop can go on reading them.
        const std::shared_ptr<PrimitiveObject> released = kit.primitives.Remove(part->self);
        ReleaseOwnParts(*released);
    }
}

// True when the group or instance shows the list, directly or through the groups it holds.
bool Shows(const PrimitiveObject& primitive, const ListObject* list, std::unordered_set<const ListObject*>& seen)
{
    const ListObject* parts = primitive.parts.get();
    if (!parts)
        return false;
    // Lists are compared by address, so two lists with equal entries are still different lists.
    if (parts == list)
        return true;
    // A list met before has already been searched without success, or the search would have ended
    // there. Skipping it keeps groups that share a list from having it walked again for each of
    // them.
    if (!seen.insert(parts).second)
        return false;
    for (const auto& entry : parts->entries)
        if (Shows(*entry, list, seen))
            return true;
    return false;
}

}  // namespace

extern "C" {

LtPrimitive LiPrimitiveCreateSphere(const float centre[3], float radius)
{
    Call call("LiPrimitiveCreateSphere", Triple {centre}, radius);
    // The comparison is written so that zero and negative radii both fail. Refused input gives a
    // null handle and registers nothing, as in the other create calls here.
    if (call.Fails() || !Finite(centre) || !Finite(radius) || !(radius > 0))
        return call.Return(LtPrimitive(nullptr));
    auto p = std::make_shared<PrimitiveObject>();
    p->shape = Shape::Sphere;
    p->a = Vec3(centre);
    p->r0 = radius;
    return call.Return(Adopt(std::move(p)));
}

LtPrimitive LiPrimitiveCreateCone(const float base[3], const float top[3], float baseRadius, float topRadius)
{
    Call call("LiPrimitiveCreateCone", Triple {base}, Triple {top}, baseRadius, topRadius);
    // One radius may be 0, but not both: 2 and 0 make a pointed cone, while 0 and 0 are refused.
    // Equal end points are refused because they give the cone no direction.
    if (call.Fails() || !Finite(base) || !Finite(top) || !Finite(baseRadius) || !Finite(topRadius) ||
        baseRadius < 0 || topRadius < 0 || !(baseRadius + topRadius > 0) || Vec3(base) == Vec3(top))
        return call.Return(LtPrimitive(nullptr));
    auto p = std::make_shared<PrimitiveObject>();
    p->shape = Shape::Cone;
    p->a = Vec3(base);
    p->b = Vec3(top);
    p->r0 = baseRadius;
    p->r1 = topRadius;
    return call.Return(Adopt(std::move(p)));
}

LtPrimitive LiPrimitiveCreateCylinder(const float base[3], const float top[3], float radius)
{
    Call call("LiPrimitiveCreateCylinder", Triple {base}, Triple {top}, radius);
    if (call.Fails() || !Finite(base) || !Finite(top) || !Finite(radius) || !(radius > 0) || Vec3(base) == Vec3(top))
        return call.Return(LtPrimitive(nullptr));
    auto p = std::make_shared<PrimitiveObject>();
    p->shape = Shape::Cylinder;
    p->a = Vec3(base);
    p->b = Vec3(top);
    // Both ends get the one radius, so r0 and r1 agree for a cylinder as they may for a cone.
    p->r0 = p->r1 = radius;
    return call.Return(Adopt(std::move(p)));
}

LtPrimitive LiPrimitiveCreateDisk(const float point[3], const float axis[3], float innerRadius, float outerRadius)
{
    Call call("LiPrimitiveCreateDisk", Triple {point}, Triple {axis}, innerRadius, outerRadius);
    // An inner radius of 0 gives a full disk. The outer one must be strictly larger: 1 and 2 make
    // a ring, 1 and 1 are refused. The axis may have any length but zero.
    if (call.Fails() || !Finite(point) || !Finite(axis) || Length(Vec3(axis)) == 0 || !Finite(innerRadius) ||
        !Finite(outerRadius) || innerRadius < 0 || !(outerRadius > innerRadius))
        return call.Return(LtPrimitive(nullptr));
    auto p = std::make_shared<PrimitiveObject>();
    p->shape = Shape::Disk;
    p->a = Vec3(point);
    // For a disk b holds a direction, stored at the length given, and not a second point as for
    // cones and cylinders.
    p->b = Vec3(axis);
    p->r0 = innerRadius;
    p->r1 = outerRadius;
    return call.Return(Adopt(std::move(p)));
}

LtPrimitive LiPrimitiveCreatePolygon(int32_t vertexCount, int32_t contourCount, uint32_t flags, int32_t vertexFormat,
                                     const float* vertices)
{
    // The call is described before its arguments are checked, so the array length falls back to 0
    // when there is no array or the vertex count is not positive.
    Call call("LiPrimitiveCreatePolygon", int(vertexCount), int(contourCount), flags, int(vertexFormat),
              ArrayOf<float> {vertices, vertices && vertexCount > 0 ? vertexCount * 3 : 0});
    // Format 14 is positions only; one contour, no holes.
    if (call.Fails() || vertexCount < 3 || contourCount != 1 || vertexFormat != 14 || !vertices)
        return call.Return(LtPrimitive(nullptr));
    auto p = std::make_shared<PrimitiveObject>();
    p->shape = Shape::Polygon;
    // The coordinates are copied, three floats a vertex: 4 vertices give 12 floats. The caller may
    // free its array afterwards.
    p->positions.assign(vertices, vertices + size_t(vertexCount) * 3);
    return call.Return(Adopt(std::move(p)));
}

// The group shares the list and leaves its handle alive, so entries appended through that handle
// later also belong to the group. LiPrimitiveCreateInstance takes the handle away instead.
LtPrimitive LiPrimitiveCreateGroup(LtPrimRef list)
{
    Call call("LiPrimitiveCreateGroup", list);
    std::shared_ptr<ListObject> parts = TheKit().references.Shared(list);
    if (call.Fails() || !parts)
        return call.Return(LtPrimitive(nullptr));
    auto p = std::make_shared<PrimitiveObject>();
    p->shape = Shape::Group;
    p->parts = std::move(parts);
    return call.Return(Adopt(std::move(p)));
}

LtPrimitive LiPrimitiveCreateSimpleTree(const char* typeName, double height, double rotation, const float location[3])
{
    Call call("LiPrimitiveCreateSimpleTree", typeName, height, rotation, Triple {location});
    Kit& kit = TheKit();
    std::shared_ptr<const TreeType> type;
    // Runs through all types without stopping at a match; LiSimpleTreeAdd keeps the names unique,
    // so at most one fits. A null name matches none and is refused below.
    for (const auto& registered : kit.treeTypes)
        if (typeName && registered->name == typeName)
            type = registered;
    if (call.Fails() || !type || !std::isfinite(height) || !(height > 0) || !std::isfinite(rotation) || !Finite(location))
        return call.Return(LtPrimitive(nullptr));
    auto p = std::make_shared<PrimitiveObject>();
    p->shape = Shape::Tree;
    // The tree shares the type object itself. Registering the same name again puts a new object
    // into kit.treeTypes, and trees made earlier keep the old picture.
    p->tree = std::move(type);
    p->treeHeight = float(height);
    p->treeRotation = float(rotation);
    p->a = Vec3(location);
    return call.Return(Adopt(std::move(p)));
}

int LiPrimitiveBeginPolygonal(int32_t kind)
{
    Call call("LiPrimitiveBeginPolygonal", int(kind));
    Kit& kit = TheKit();
    // Only one polygonal primitive can be open at a time. A second begin fails and leaves the open
    // one with the vertices it has.
    if (call.Fails() || (kind != 1 && kind != 2) || kit.openPolygonal)
        return call.Return(1);
    kit.openPolygonal.emplace();
    kit.openPolygonal->kind = kind;
    return call.Return(0);
}

int LiPolygonalAddNewVertex(const float position[3], const float normal[3])
{
    Call call("LiPolygonalAddNewVertex", Triple {position}, Triple {normal});
    Kit& kit = TheKit();
    if (call.Fails() || !kit.openPolygonal || !position || !normal)
        return call.Return(1);
    // Positions and normals grow together, so vertex i starts at index 3 * i in both arrays. A
    // refused vertex adds to neither.
    kit.openPolygonal->positions.insert(kit.openPolygonal->positions.end(), position, position + 3);
    kit.openPolygonal->normals.insert(kit.openPolygonal->normals.end(), normal, normal + 3);
    return call.Return(0);
}

LtPrimitive LiPrimitiveEndPolygonal(void)
{
    Call call("LiPrimitiveEndPolygonal");
    Kit& kit = TheKit();
    if (!kit.openPolygonal)
        return call.Return(LtPrimitive(nullptr));
    // The vertices are taken out and the kit's slot is closed before the checks, so that a refused
    // end still lets the next LiPrimitiveBeginPolygonal succeed.
    OpenPolygonal open = std::move(*kit.openPolygonal);
    kit.openPolygonal.reset();
    const size_t vertices = open.positions.size() / 3;
    // Kind 1 needs exactly three vertices, kind 2 three or more. With 12 floats there are 4
    // vertices, which kind 1 refuses and kind 2 accepts.
    if (call.Fails() || (open.kind == 1 ? vertices != 3 : vertices < 3))
        return call.Return(LtPrimitive(nullptr));
    auto p = std::make_shared<PrimitiveObject>();
    p->shape = Shape::Polygonal;
    p->polygonalKind = open.kind;
    p->positions = std::move(open.positions);
    p->normals = std::move(open.normals);
    return call.Return(Adopt(std::move(p)));
}

LtPrimitive LiPrimitiveCreateInstance(LtPrimRef list)
{
    Call call("LiPrimitiveCreateInstance", list);
    if (call.Fails() || !TheKit().references.Find(list))
        return call.Return(LtPrimitive(nullptr));
    auto p = std::make_shared<PrimitiveObject>();
    p->shape = Shape::Instance;
    // The instance takes over the list and its handle dies, so the caller can no longer append to
    // it or make another instance from it. The Find above guarantees that there is a list to take.
    p->parts = TakeList(list);
    TheKit().GeometryChanged();
    return call.Return(Adopt(std::move(p)));
}

void LiPrimitiveDestroy(LtPrimitive primitive)
{
    Call call("LiPrimitiveDestroy", primitive);
    Kit& kit = TheKit();
    // Objects still held by a list live on there without a table entry; only parts that were
    // reachable through this primitive alone are released with it. An unknown handle does nothing.
    if (const std::shared_ptr<PrimitiveObject> destroyed = kit.primitives.Remove(primitive))
        ReleaseOwnParts(*destroyed);
    call.Done();
}

int LiPrimitiveSetMaterial(LtPrimitive primitive, LtMaterial material)
{
    Call call("LiPrimitiveSetMaterial", primitive, material);
    Kit& kit = TheKit();
    PrimitiveObject* object = kit.primitives.Find(primitive);
    if (call.Fails() || !object || !kit.materials.Find(material))
        return call.Return(1);
    // The material is kept as a handle, not as a shared object, so this field does not keep the
    // material alive.
    object->material = material;
    return call.Return(0);
}

int LiPrimitiveSetTextureSpace(LtPrimitive primitive, LtShader textureSpace)
{
    Call call("LiPrimitiveSetTextureSpace", primitive, textureSpace);
    Kit& kit = TheKit();
    PrimitiveObject* object = kit.primitives.Find(primitive);
    const ShaderObject* space = kit.shaders.Find(textureSpace);
    // The handle must be a live shader of the texture space class; a shader of another class
    // leaves the present texture space in place.
    if (call.Fails() || !object || !space || space->spec->classCode != LI_CLASS_TEXTURE_SPACE)
        return call.Return(1);
    object->textureSpace = textureSpace;
    return call.Return(0);
}

int LiPrimitiveSetSidedness(LtPrimitive primitive, int32_t sides)
{
    Call call("LiPrimitiveSetSidedness", primitive, int(sides));
    PrimitiveObject* object = TheKit().primitives.Find(primitive);
    if (call.Fails() || !object)
        return call.Return(1);
    object->sides = sides;
    return call.Return(0);
}

uint32_t LiPrimitiveGetFlags(LtPrimitive primitive)
{
    Call call("LiPrimitiveGetFlags", primitive);
    const PrimitiveObject* object = TheKit().primitives.Find(primitive);
    // A result of 0 means either that no flags are set or that the handle is unknown.
    return call.Return(object && !call.Fails() ? object->flags : 0u);
}

int LiPrimitiveSetFlags(LtPrimitive primitive, uint32_t flags)
{
    Call call("LiPrimitiveSetFlags", primitive, flags);
    PrimitiveObject* object = TheKit().primitives.Find(primitive);
    if (call.Fails() || !object)
        return call.Return(1);
    object->flags = flags;
    return call.Return(0);
}

LtPrimRef LiPrimitiveListCreate(int32_t count, const LtPrimitive* primitives)
{
    Call call("LiPrimitiveListCreate", int(count), ArrayOf<LtPrimitive> {primitives, primitives ? count : 0});
    Kit& kit = TheKit();
    // A count of 0 is valid with or without an array and gives an empty list, which can be filled
    // by LiPrimitiveReferenceAppend.
    if (call.Fails() || count < 0 || (count > 0 && !primitives))
        return call.Return(LtPrimRef(nullptr));
    auto list = std::make_shared<ListObject>();
    // The list gets its handle only after every entry has been found, so one unknown primitive
    // makes the whole call fail without registering anything.
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<PrimitiveObject> primitive = kit.primitives.Shared(primitives[i]);
        if (!primitive)
            return call.Return(LtPrimRef(nullptr));
        list->Add(primitive);
    }
    return call.Return(AdoptList(std::move(list)));
}

// A reference is simply a list with one entry, so it can be used wherever a list handle is taken.
LtPrimRef LiPrimitiveReferenceCreate(LtPrimitive primitive)
{
    Call call("LiPrimitiveReferenceCreate", primitive);
    std::shared_ptr<PrimitiveObject> object = TheKit().primitives.Shared(primitive);
    if (call.Fails() || !object)
        return call.Return(LtPrimRef(nullptr));
    auto list = std::make_shared<ListObject>();
    list->Add(object);
    return call.Return(AdoptList(std::move(list)));
}

LtPrimRef LiPrimitiveReferenceAppend(LtPrimRef listOrNull, LtPrimRef referenceOrList)
{
    Call call("LiPrimitiveReferenceAppend", listOrNull, referenceOrList);
    Kit& kit = TheKit();
    if (call.Fails() || !kit.references.Find(referenceOrList) || listOrNull == referenceOrList ||
        (listOrNull && !kit.references.Find(listOrNull)))
        return call.Return(LtPrimRef(nullptr));
    // A group made from the list cannot go into it: the list would contain itself.
    if (ListObject* into = kit.references.Find(listOrNull)) {
        // The set is shared by all entries of the appended list, so a list that several of them
        // lead to is searched once.
        std::unordered_set<const ListObject*> seen;
        for (const auto& entry : kit.references.Find(referenceOrList)->entries)
            if (Shows(*entry, into, seen))
                return call.Return(LtPrimRef(nullptr));
    }
    // With no list given, the entries go into a new one. That needs no search for a loop, because
    // no group can hold a list that has only just been made.
    const LtPrimRef target = listOrNull ? listOrNull : AdoptList(std::make_shared<ListObject>());
    ListObject* into = kit.references.Find(target);
    // The appended list's handle dies; a group made from it keeps its own entries.
    const std::shared_ptr<ListObject> appended = TakeList(referenceOrList);
    // The entries are copied, not moved, because a group or the scene may share the appended list.
    // Order is kept: 2 entries and 3 appended ones give 5, the new ones last.
    for (const auto& entry : appended->entries)
        into->Add(entry);
    kit.GeometryChanged();
    return call.Return(target);
}

void LiPrimitiveReferenceDestroy(LtPrimRef reference, int32_t flags)
{
    Call call("LiPrimitiveReferenceDestroy", reference, int(flags));
    // Flags other than 0 would ask for the primitives to go too, which callers never want.
    if (flags == 0 && TakeList(reference))
        TheKit().GeometryChanged();
    call.Done();
}

int LiPrimitiveListSet(LtPrimRef listOrNull)
{
    Call call("LiPrimitiveListSet", listOrNull);
    Kit& kit = TheKit();
    std::shared_ptr<ListObject> list = kit.references.Shared(listOrNull);
    // Null is a valid argument that empties the scene; a handle that is not null but finds no list
    // is an error and leaves the scene as it was.
    if (call.Fails() || (listOrNull && !list))
        return call.Return(1);
    // The kit shares the list, so the scene survives the destruction of the handle, and entries
    // appended through the handle later are part of the scene.
    kit.sceneList = std::move(list);
    kit.GeometryChanged();
    return call.Return(0);
}

}  // extern "C"
