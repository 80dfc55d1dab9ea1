// Named attributes on every element (two name spaces), face markers and the attribute callbacks.
#include <algorithm>
#include <cstring>
#include <string>

#include "Arguments.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

// Counted in bytes without the terminating NUL: a name of 15 bytes passes, one of 16 raises
// kErrOutOfRange.
constexpr size_t kLongestName = 15;

bool validName(const char* name)
{
    // The pointer is tested first because strlen below cannot take null.
    if (!given(name))
        return false;
    const size_t length = std::strlen(name);
    if (length == 0 || length > kLongestName) {
        raiseError(kErrOutOfRange);
        return false;
    }
    return true;
}

// The constness of the table picks the overload: a const table leads to get() and read access, a
// mutable one to edit(). Reading through a const body therefore never asks for an editable copy of
// the attributes.
template <class Table>
const Attributes* entityAttrs(const Table& table, int n)
{
    const auto* entry = liveEntry(table, n);
    return entry ? &entry->attrs.get() : nullptr;
}

template <class Table>
Attributes* entityAttrs(Table& table, int n)
{
    auto* entry = liveEntry(table, n);
    return entry ? &entry->attrs.edit() : nullptr;
}

// The entity's attributes in a body (const or not), or null with an error.
template <class BodyType>
auto attributesIn(BodyType& body, int kind, int n) -> decltype(entityAttrs(body.loops, n))
{
    // These six kinds plus model, frame and body are the ones knownKind accepts, so a new entity
    // kind has to be added to both switches. The default raises nothing itself; readHolder has
    // turned such kinds away by then.
    switch (kind) {
    case kLoopKind: return entityAttrs(body.loops, n);
    case kEdgeKind: return entityAttrs(body.edges, n);
    case kVertexKind: return entityAttrs(body.vertices, n);
    case kSeamKind: return entityAttrs(body.seams, n);
    case kPointKind: return entityAttrs(body.points, n);
    case kRoleKind: return entityAttrs(body.roles, n);
    default: return nullptr;
    }
}

bool knownKind(int kind)
{
    switch (kind) {
    case kModelKind:
    case kFrameKind:
    case kBodyKind:
    case kLoopKind:
    case kEdgeKind:
    case kVertexKind:
    case kSeamKind:
    case kPointKind:
    case kRoleKind:
        return true;
    default:
        raiseError(kErrWrongKind);
        return false;
    }
}

// The holder's attributes for reading, or null with an error.
const Attributes* readHolder(int number, int entity, int kind)
{
    // The kind is checked before the model is looked up, so a wrong kind is reported even when
    // there is no current model.
    if (!knownKind(kind))
        return nullptr;
    Model* model = requireCurrentModel();
    if (!model)
        return nullptr;
    // What number means depends on the kind: it is ignored for the model, is a frame number for a
    // frame, and a body number for everything else. The entity number matters only for the kinds
    // handled by attributesIn.
    if (kind == kModelKind)
        return &model->content.attrs.get();
    if (kind == kFrameKind) {
        const Frame* frame = liveFrame(*model, number);
        return frame ? &frame->attrs.get() : nullptr;
    }
    const Body* body = liveBody(*model, number);
    if (!body)
        return nullptr;
    if (kind == kBodyKind)
        return &body->attrs.get();
    return attributesIn(*body, kind, entity);
}

// The holder's attributes for writing (recording the change as attributes only), or null with an error.
Attributes* writeHolder(int number, int entity, int kind)
{
    // readHolder makes all the checks first, so a failed call neither touches the model nor notes
    // a change. Once it succeeds there is a current model and a live holder, which is why the code
    // below dereferences without testing again.
    if (!readHolder(number, entity, kind))
        return nullptr;
    Model* model = currentModel();
    touch(*model);
    switch (kind) {
    case kModelKind:
        return &model->content.attrs.edit();
    case kFrameKind:
        noteFrame(*model, number, kAttributes);
        return &editFrame(*model, number).attrs.edit();
    case kBodyKind:
        noteBody(*model, number, kAttributes);
        return &editBodyRecords(*model, number).attrs.edit();
    default:
        noteEntity(*model, number, kind, entity, kAttributes);
        // The entity is looked up a second time because readHolder gives const access only; the
        // writable attributes have to come from the body that editBodyRecords hands out.
        return attributesIn(editBodyRecords(*model, number), kind, entity);
    }
}

using NameSpace = std::map<std::string, std::string> Attributes::*;

// The pointer to member picks the map, so both name spaces share this code: atSet passes values
// and atFSet passes flags. The same name can exist in both with different contents. The result is
// 1 when the holder has the value afterwards, 0 on failure.
int setAttribute(NameSpace space, int number, int entity, int kind, const char* name, int size, const void* value)
{
    if (!validName(name))
        return 0;
    if (size < 0) {
        raiseError(kErrOutOfRange);
        return 0;
    }
    if (!listGiven(value, size))
        return 0;
    const Attributes* current = readHolder(number, entity, kind);
    if (!current)
        return 0;
    // The value is copied as exactly size raw bytes, so it needs no terminator and may contain NUL
    // bytes.
    std::string text(static_cast<const char*>(value), static_cast<size_t>(size));
    // The value the holder has already is no change: its body is neither copied nor noted as changed.
    const auto found = (current->*space).find(name);
    if (found != (current->*space).end() && found->second == text)
        return 1;
    // From here on the write goes by name through attrs. The iterator found belongs to the map as
    // it was read and is not used for writing.
    Attributes* attrs = writeHolder(number, entity, kind);
    if (!attrs)
        return 0;
    (attrs->*space)[name] = std::move(text);
    return 1;
}

// Returns the full stored size, or -1 when a check fails or the name is absent. A result larger
// than size tells the caller that the value was cut: 10 stored bytes read with size 4 copy 4 bytes
// and return 10.
int getAttribute(NameSpace space, int number, int entity, int kind, const char* name, int size, void* buffer)
{
    if (!validName(name))
        return -1;
    if (!listGiven(buffer, size))
        return -1;
    const Attributes* attrs = readHolder(number, entity, kind);
    if (!attrs)
        return -1;
    auto it = (attrs->*space).find(name);
    if (it == (attrs->*space).end()) {
        raiseError(kErrNoAttribute);
        return -1;
    }
    const std::string& stored = it->second;
    // No terminator is added after the copied bytes. The max keeps a negative size from turning
    // into a huge count in the cast to size_t.
    std::memcpy(buffer, stored.data(), std::min(stored.size(), static_cast<size_t>(std::max(size, 0))));
    return static_cast<int>(stored.size());
}

int hasAttribute(NameSpace space, int number, int entity, int kind, const char* name)
{
    if (!validName(name))
        return 0;
    const Attributes* attrs = readHolder(number, entity, kind);
    // An absent name is a plain 0 here, whereas getAttribute raises kErrNoAttribute for it. A dead
    // holder also gives 0.
    return attrs && (attrs->*space).count(name) ? 1 : 0;
}

}  // namespace

extern "C" {

// The function try block, used by each entry point here, keeps C++ exceptions from crossing the C
// interface; the handler returns through kit::failed instead.
int atSet(int number, int entity, int kind, const char* name, int size, const void* value)
try {
    return setAttribute(&Attributes::values, number, entity, kind, name, size, value);
} catch (...) {
    return kit::failed(0);
}

int atGet(int number, int entity, int kind, const char* name, int size, void* buffer)
try {
    return getAttribute(&Attributes::values, number, entity, kind, name, size, buffer);
} catch (...) {
    return kit::failed(0);
}

int atIsName(int number, int entity, int kind, const char* name)
try {
    return hasAttribute(&Attributes::values, number, entity, kind, name);
} catch (...) {
    return kit::failed(0);
}

int atDelete(int number, int entity, int kind, const char* name)
try {
    if (!validName(name))
        return 0;
    const Attributes* attrs = readHolder(number, entity, kind);
    if (!attrs)
        return 0;
    // Deleting an absent name succeeds without going through writeHolder, so no change is noted.
    // The result of writeHolder needs no null test because readHolder has just accepted the same
    // holder.
    if (attrs->values.count(name))
        writeHolder(number, entity, kind)->values.erase(name);
    return 1;
} catch (...) {
    return kit::failed(0);
}

int atFSet(int number, int entity, int kind, const char* name, int size, const void* value)
try {
    return setAttribute(&Attributes::flags, number, entity, kind, name, size, value);
} catch (...) {
    return kit::failed(0);
}

int atFGet(int number, int entity, int kind, const char* name, int size, void* buffer)
try {
    return getAttribute(&Attributes::flags, number, entity, kind, name, size, buffer);
} catch (...) {
    return kit::failed(0);
}

int atFIsName(int number, int entity, int kind, const char* name)
try {
    return hasAttribute(&Attributes::flags, number, entity, kind, name);
} catch (...) {
    return kit::failed(0);
}

int atMGenId(void)
try {
    // The counter is kept in state() rather than in a model. It is raised before it is returned:
    // with lastMarker at 4 the call gives 5.
    return ++state().lastMarker;
} catch (...) {
    return kit::failed(0);
}

int atMSet(int body, int loop, int kind, int marker, int size, int value)
try {
    if (kind != kLoopKind) {
        raiseError(kErrWrongKind);
        return 0;
    }
    // The kind is known to be a loop by now, and writeHolder checks the body and the loop. Unlike
    // setAttribute, this notes an attribute change even when the marker already has the value.
    Attributes* attrs = writeHolder(body, loop, kLoopKind);
    if (!attrs)
        return 0;
    attrs->markers[marker] = value;
    return 1;
} catch (...) {
    return kit::failed(0);
}

int atMIsId(int body, int loop, int marker)
try {
    const Attributes* attrs = readHolder(body, loop, kLoopKind);
    // Tells only whether the marker is present; the value stored with it plays no part, so a
    // marker set to 0 still counts.
    return attrs && attrs->markers.count(marker) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int atFuncSet(void* f1, void*, void*, void*, void* f5, void*, void*, void*, void* f9, void*)
try {
    // Only the first, fifth and ninth arguments are kept. Each call replaces all three callbacks,
    // so changing one means passing the other two again. The casts from void* cannot check
    // signatures; the functions must match the types named here.
    state().bodyCreated = reinterpret_cast<BodyCreatedFn>(f1);
    state().loopCopied = reinterpret_cast<LoopCopiedFn>(f5);
    state().bodyCopied = reinterpret_cast<BodyCopiedFn>(f9);
    return 1;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
