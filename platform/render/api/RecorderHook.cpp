// The kit's test hook (lw/LiRecorder.h).
#include "lw/LiRecorder.h"

#include "core/Kit.h"

#include <map>

using namespace lw;

namespace {

// Snapshots handed out by LiRecorderPrimitive, kept until the next reset.
std::map<LtPrimitive, LiRecordedPrimitive>& Snapshots()
{
    // A std::map keeps its elements in place as others are added, so pointers given out for one
    // primitive stay valid when another is asked for.
    static std::map<LtPrimitive, LiRecordedPrimitive> snapshots;
    return snapshots;
}

// Every primitive reachable from live primitives and lists, destroyed ones included.
void Collect(const std::shared_ptr<PrimitiveObject>& p, std::map<LtPrimitive, const PrimitiveObject*>& all)
{
    // The insertion doubles as the visited test: a primitive whose handle is already in the map is
    // not entered again, however many lists hold it.
    if (!all.emplace(p->self, p.get()).second || !p->parts)
        return;
    for (const auto& part : p->parts->entries)
        Collect(part, all);
}

// Gathers what can be reached from the primitive table, the list table and the scene, then looks
// up the handle. A destroyed primitive is found only as long as some list still reached holds it.
const PrimitiveObject* FindEvenDestroyed(LtPrimitive handle)
{
    Kit& kit = TheKit();
    std::map<LtPrimitive, const PrimitiveObject*> all;
    kit.primitives.ForEach([&](LtPrimitive h, const PrimitiveObject&) { Collect(kit.primitives.Shared(h), all); });
    kit.references.ForEach([&](LtPrimRef, const ListObject& list) {
        for (const auto& entry : list.entries)
            Collect(entry, all);
    });
    // The scene's list may have lost its handle and so be absent from the table, which is why it
    // is walked separately.
    if (kit.sceneList)
        for (const auto& entry : kit.sceneList->entries)
            Collect(entry, all);
    const auto it = all.find(handle);
    return it == all.end() ? nullptr : it->second;
}

}  // namespace

void LiRecorderReset()
{
    Kit& kit = TheKit();
    kit.Terminate();
    kit.log.Reset(true);
    // Ends the life of every pointer that LiRecorderPrimitive has returned.
    Snapshots().clear();
}

const std::vector<std::string>& LiRecorderCalls() { return TheKit().log.Calls(); }

void LiRecorderClearCalls() { TheKit().log.ClearCalls(); }

std::vector<std::string> LiRecorderCallsStartingWith(const std::string& prefix)
{
    std::vector<std::string> out;
    // A call matches when it begins with the whole prefix: "LiShader" picks LiShaderCreate and
    // LiShaderListCreate alike. An empty prefix matches every call.
    for (const std::string& call : TheKit().log.Calls())
        if (call.compare(0, prefix.size(), prefix) == 0)
            out.push_back(call);
    return out;
}

void LiRecorderFailCall(const std::string& function, int nth) { TheKit().log.PlanFailure(function, nth); }

const std::vector<std::string>& LiRecorderTraces() { return TheKit().log.Traces(); }

const LiRecordedPrimitive* LiRecorderPrimitive(LtPrimitive primitive)
{
    const PrimitiveObject* object = FindEvenDestroyed(primitive);
    if (!object)
        return nullptr;
    // Each primitive has one snapshot. Asking again overwrites it in place, so a pointer from an
    // earlier request shows the new values too.
    LiRecordedPrimitive& snapshot = Snapshots()[primitive];
    snapshot = LiRecordedPrimitive();
    snapshot.kind = object->shape == PrimitiveObject::Shape::Polygonal ? object->polygonalKind : 0;
    snapshot.positions = object->positions;
    snapshot.normals = object->normals;
    if (object->parts)
        for (const auto& part : object->parts->entries)
            snapshot.parts.push_back(part->self);
    snapshot.material = object->material;
    snapshot.textureSpace = object->textureSpace;
    snapshot.sides = object->sides;
    return &snapshot;
}

std::vector<LtPrimitive> LiRecorderListed(LtPrimRef list)
{
    std::vector<LtPrimitive> out;
    // An unknown handle gives an empty result, just as an empty list does.
    if (const ListObject* object = TheKit().references.Find(list))
        for (const auto& entry : object->entries)
            out.push_back(entry->self);
    return out;
}

int LiRecorderLivePrimitiveCount() { return int(TheKit().primitives.Size()); }
