// Argument records for custom words' callbacks and the result handles the ag* builders fill.
#include "CustomWords.h"

#include <array>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "KitLanguage.h"
#include "KitModel.h"

namespace kit::lang {

namespace {

// Carries values between the interpreter and a custom word's callback in both directions.
// callCustomWord copies the inputs into ArgRecords backed by RecordStorage, runs the callback and
// turns the handle it returns into results. Meanwhile appendResult and allocateResult gather
// pending results in one shared table keyed by handle number. Storage from allocateResult is
// filled by its caller and decoded when the handle is taken, so argumentTypeCode and
// kindOfTypeCode must agree on what a type code means.
constexpr int kSingleCodes = 0x4000;
constexpr int kListCodes = 0x4400;

bool isSetKind(Kind kind)
{
    return kind == Kind::EdgeSeq || kind == Kind::FaceSet;
}

// ---- Argument records -----------------------------------------------------------------------------------------------

// Storage behind one call's records; deques keep every address while they grow.
class RecordStorage {
public:
    // A single value gives count 1 and a pointer straight to the data; a list gives a pointer to
    // an array of count pointers, so three reals become count 3 and three double pointers.
    // Everything pointed to lives in this storage, so the records are valid just as long as it is.
    void fill(ArgRecord& record, const Value& v, const Slot& slot)
    {
        record = ArgRecord{};
        if (slot.list) {
            record.type = argumentTypeCode(slot.kind, true);
            record.count = static_cast<int>(v.items.size());
            std::vector<void*>& pointers = pointerArrays_.emplace_back();
            for (const Value& item : v.items) {
                if (isSetKind(item.kind)) {
                    // A set inside a list becomes a record of its own, which adds a level: outer
                    // record, nested record, member ids.
                    ArgRecord& nested = nested_.emplace_back();
                    fillSet(nested, item);
                    pointers.push_back(&nested);
                } else {
                    pointers.push_back(store(item, slot.kind == Kind::Edge));
                }
            }
            // data() is read after the last push_back, since a growing vector moves its buffer.
            record.value = pointers.empty() ? nullptr : pointers.data();
        } else if (isSetKind(v.kind)) {
            fillSet(record, v);
        } else {
            record.type = argumentTypeCode(v.kind, false);
            record.count = 1;
            record.value = store(v, false);
        }
    }

private:
    void fillSet(ArgRecord& record, const Value& set)
    {
        record.type = argumentTypeCode(set.kind, false);
        record.count = static_cast<int>(set.items.size());
        std::vector<void*>& pointers = pointerArrays_.emplace_back();
        for (const Value& item : set.items)
            pointers.push_back(store(item, false));
        record.value = pointers.empty() ? nullptr : pointers.data();
    }

    // One value in its layout. Edges of a plain edge list carry no vertex.
    void* store(const Value& v, bool plainEdge)
    {
        if (isElementKind(v.kind)) {
            dbElemId& id = ids_.emplace_back(v.element);
            if (plainEdge)
                id.sub = 0;
            return &id;
        }
        if (isIntegerKind(v.kind))
            return &ints_.emplace_back(v.integer);
        if (isRealKind(v.kind))
            return &reals_.emplace_back(v.real);
        // The string object itself stays put in the deque, so even a short text held inside the
        // object keeps its address. data() ends in a zero byte.
        if (isTextKind(v.kind))
            return texts_.emplace_back(v.text).data();
        switch (v.kind) {
        case Kind::Coord:
        case Kind::Vector:
        case Kind::UnitVector:
        case Kind::Plane:
        case Kind::Line:
            return geometry_.emplace_back(v.geometry).data();
        case Kind::Coord2d: {
            const Point2d& p = v.point2d;
            return &points_.emplace_back(
                ArgPoint2d{p.relation, 0, p.x, p.y, p.z, 0, p.model, p.body, p.edge, p.seam});
        }
        case Kind::Node:
            return words_.emplace_back(std::array<int, 5>{0, rbMCurrent(), v.numbers[0], v.numbers[1], 0}).data();
        case Kind::Attribute:
            return words_.emplace_back(std::array<int, 5>{v.numbers[0], v.numbers[1], v.numbers[2], 0, 0}).data();
        default:
            return nullptr;
        }
    }

    std::deque<dbElemId> ids_;
    std::deque<int> ints_;
    std::deque<double> reals_;
    std::deque<std::array<double, 9>> geometry_;
    std::deque<ArgPoint2d> points_;
    std::deque<std::array<int, 5>> words_;
    std::deque<std::string> texts_;
    std::deque<std::vector<void*>> pointerArrays_;
    std::deque<ArgRecord> nested_;
};

// ---- Result handles -------------------------------------------------------------------------------------------------

// A result value, or storage handed out by agAllocArg and read by its type code when the handle is taken.
struct PendingResult {
    Value value;
    int code = 0;
    int count = 0;
    // Null for an appended value, which is how callCustomWord tells the two forms apart. The heap
    // block doesn't move when the vector of pending results grows, so a pointer already handed out
    // keeps working.
    std::unique_ptr<double[]> storage;
};

struct HandleTable {
    // Starts at 1 because handleFor takes 0 as a request for a new handle; a callback that returns
    // 0 therefore gives no results.
    int next = 1;
    std::map<int, std::vector<PendingResult>> handles;
};

HandleTable& table()
{
    static HandleTable instance;
    return instance;
}

std::vector<PendingResult>& handleFor(int* handle, int& id)
{
    HandleTable& t = table();
    // A known number gains another result, so builders called in turn with the same variable stack
    // up results in call order. A null pointer, a zero or an unknown number starts a new handle.
    if (handle && *handle != 0 && t.handles.count(*handle)) {
        id = *handle;
        return t.handles[id];
    }
    id = t.next++;
    if (handle)
        *handle = id;
    return t.handles[id];
}

// Must agree with the layouts readItem reads, since decode steps through a list by this size. For
// a set kind it is the size of one member.
std::size_t itemBytes(Kind kind)
{
    if (isElementKind(kind) || isSetKind(kind))
        return sizeof(dbElemId);
    if (isIntegerKind(kind))
        return sizeof(int);
    if (isRealKind(kind))
        return sizeof(double);
    if (isTextKind(kind))
        return 1;
    switch (kind) {
    case Kind::Coord:
    case Kind::Vector:
    case Kind::UnitVector:
        return 3 * sizeof(double);
    case Kind::Line:
        return 6 * sizeof(double);
    case Kind::Plane:
        return 9 * sizeof(double);
    case Kind::Coord2d:
        return sizeof(ArgPoint2d);
    case Kind::Node:
        return 5 * sizeof(int);
    case Kind::Attribute:
        return 3 * sizeof(int);
    default:
        return 0;
    }
}

Value readItem(Kind kind, const unsigned char* p)
{
    if (isElementKind(kind)) {
        dbElemId id;
        std::memcpy(&id, p, sizeof id);
        return elementValue(kind, id.model, id.body, id.entity, id.sub);
    }
    if (isIntegerKind(kind)) {
        int i;
        std::memcpy(&i, p, sizeof i);
        return Value::ofInteger(kind, i);
    }
    if (isRealKind(kind)) {
        double d;
        std::memcpy(&d, p, sizeof d);
        return Value::ofReal(kind, d);
    }
    Value v;
    v.kind = kind;
    switch (kind) {
    case Kind::Coord:
    case Kind::Vector:
    case Kind::UnitVector:
    case Kind::Line:
    case Kind::Plane:
        std::memcpy(v.geometry.data(), p, itemBytes(kind));
        break;
    case Kind::Coord2d: {
        ArgPoint2d a;
        std::memcpy(&a, p, sizeof a);
        v.point2d = Point2d{a.pick, a.x, a.y, a.z, a.model, a.body, a.edge, a.seam};
        break;
    }
    case Kind::Node: {
        int w[5];
        std::memcpy(w, p, sizeof w);
        v.numbers = {w[2], w[3], 0};
        break;
    }
    case Kind::Attribute:
        std::memcpy(v.numbers.data(), p, 3 * sizeof(int));
        break;
    default:
        break;
    }
    return v;
}

Value decode(const PendingResult& pending)
{
    Kind kind;
    bool list;
    // The return value can be ignored: allocateResult stored the code after this same function
    // accepted it, so kind and list get set.
    kindOfTypeCode(pending.code, kind, list);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pending.storage.get());
    if (isTextKind(kind)) {
        Value v;
        v.kind = kind;
        // The text ends at the first zero byte or at count, whichever comes first: count 8 with
        // abc written gives 3 characters.
        v.text = std::string(reinterpret_cast<const char*>(bytes),
                             strnlen(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(pending.count)));
        return v;
    }
    if (isSetKind(kind)) {
        Value set;
        set.kind = kind;
        for (int i = 0; i < pending.count; ++i) {
            dbElemId id;
            std::memcpy(&id, bytes + i * sizeof id, sizeof id);
            // The stored ids carry no kind, so the set's kind supplies it: edge with vertex for a
            // sequence, loops for a face set.
            set.items.push_back(elementValue(kind == Kind::EdgeSeq ? Kind::EdgeVertex : Kind::Loop, id.model, id.body,
                                             id.entity, id.sub));
        }
        return set;
    }
    if (!list)
        return readItem(kind, bytes);
    std::vector<Value> items;
    for (int i = 0; i < pending.count; ++i)
        items.push_back(readItem(kind, bytes + i * itemBytes(kind)));
    return Value::ofList(std::move(items));
}

}  // namespace

Value elementValue(Kind kind, int model, int body, int entity, int sub)
{
    // Model 0 means the model current at this moment; for allocated storage that is when it is
    // decoded, after the callback has returned.
    return Value::ofElement(kind, model != 0 ? model : rbMCurrent(), body, entity, sub);
}

bool customKind(Kind kind)
{
    return kind != Kind::Law && kind != Kind::List && kind != Kind::Block && kind != Kind::Any;
}

int argumentTypeCode(Kind kind, bool list)
{
    // Each fixed code needs its twin in kindOfTypeCode's table. Other kinds use a base plus the
    // enumerator's value: 5 gives 0x4005 alone and 0x4405 as a list. Reordering Kind therefore
    // changes the codes callbacks see.
    if (list) {
        switch (kind) {
        case Kind::Body: return 0x8081;
        case Kind::Shell: return 0x8083;
        case Kind::Edge: return 0x80C2;
        case Kind::Loop: return 0x80C3;
        case Kind::FaceSet: return 0x8203;
        default: return kListCodes + static_cast<int>(kind);
        }
    }
    switch (kind) {
    case Kind::UnitVector: return 0x8101;
    case Kind::Vector: return 0x8102;
    case Kind::Coord: return 0x8103;
    default: return kSingleCodes + static_cast<int>(kind);
    }
}

bool kindOfTypeCode(int code, Kind& kind, bool& list)
{
    static const std::pair<int, std::pair<Kind, bool>> fixed[] = {
        {0x8081, {Kind::Body, true}},        {0x8083, {Kind::Shell, true}},  {0x80C2, {Kind::Edge, true}},
        {0x80C3, {Kind::Loop, true}},        {0x8203, {Kind::FaceSet, true}}, {0x8101, {Kind::UnitVector, false}},
        {0x8102, {Kind::Vector, false}},     {0x8103, {Kind::Coord, false}},
    };
    for (const auto& [c, meaning] : fixed)
        if (c == code) {
            kind = meaning.first;
            list = meaning.second;
            return true;
        }
    const int last = static_cast<int>(Kind::Any);
    for (int base : {kSingleCodes, kListCodes})
        if (code >= base && code < base + last && customKind(static_cast<Kind>(code - base))) {
            kind = static_cast<Kind>(code - base);
            list = base == kListCodes;
            return true;
        }
    return false;
}

Outcome callCustomWord(const WordDef& def, WordCall& call)
{
    const std::vector<Slot>& slots = def.signature.inputs;
    RecordStorage storage;
    std::vector<ArgRecord> records(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        storage.fill(records[i], call.input(i), slots[i]);

    HandleTable& handles = table();
    // Marks where this call's handles begin. A custom word run from inside another's callback thus
    // clears its own handles and leaves the outer one's lower numbers alone.
    const int firstNew = handles.next;
    const int handle = def.callback(static_cast<int>(call.inputCount()), records.empty() ? nullptr : records.data());

    std::vector<Value> values;
    if (auto it = handles.handles.find(handle); it != handles.handles.end()) {
        for (const PendingResult& pending : it->second)
            values.push_back(pending.storage ? decode(pending) : pending.value);
        handles.handles.erase(it);
    }
    // Handles the callback made and did not return are dropped with it.
    handles.handles.erase(handles.handles.lower_bound(firstNew), handles.handles.end());

    // Tested after the handles are cleared, so a failed callback leaves neither its own handles
    // nor results behind.
    if (kitFailed())
        return Outcome::Failed;
    for (Value& v : values)
        call.result(std::move(v));
    return Outcome::Done;
}

int appendResult(int* handle, Value v)
{
    int id = 0;
    PendingResult pending;
    pending.value = std::move(v);
    handleFor(handle, id).push_back(std::move(pending));
    return id;
}

void* allocateResult(int* handle, int typeCode, int n)
{
    Kind kind;
    bool list;
    // A refused request returns before handleFor, so neither the table nor *handle changes.
    if (n < 0 || !kindOfTypeCode(typeCode, kind, list) || (list && isSetKind(kind)))
        return nullptr;
    // Room for at least one item, since decode reads a single value even when n is 0. Text gets
    // one more byte for its terminator: n = 10 takes 11 bytes, rounded up to 2 doubles or 16
    // bytes.
    const std::size_t bytes = itemBytes(kind) * static_cast<std::size_t>(std::max(n, 1)) + (isTextKind(kind) ? 1 : 0);
    PendingResult pending;
    pending.code = typeCode;
    pending.count = n;
    pending.storage = std::make_unique<double[]>((bytes + sizeof(double) - 1) / sizeof(double));
    // Taken before the move below, which leaves pending.storage null.
    void* storage = pending.storage.get();
    int id = 0;
    handleFor(handle, id).push_back(std::move(pending));
    return storage;
}

void dropResultHandles()
{
    // Frees storage still held and restarts the numbering at 1, so a handle number kept from
    // before must not be used again: it may come to name a different handle.
    table() = HandleTable();
}

}  // namespace kit::lang
