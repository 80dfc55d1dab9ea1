// The interpreter's C interface: command text, custom words, result builders and argument conversions.
#include "KitLanguage.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Arguments.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Model.h"
#include "language/ArgumentReader.h"
#include "language/CustomWords.h"
#include "language/Interpreter.h"

using namespace kit;
using namespace kit::lang;

namespace {

ioCiStat g_status{};
std::string g_statusText;

// A null `numbers` or a count of zero still appends a result, namely an empty list, so the word's
// result count stays as the caller expects. Numbers {3, 8} for model 1, body 4 become two items,
// (1, 4, 3) and (1, 4, 8), inside one list value.
int appendList(int* handle, Kind kind, int model, int body, const int* numbers, int count)
{
    std::vector<Value> items;
    for (int i = 0; numbers && i < count; ++i)
        items.push_back(elementValue(kind, model, body, numbers[i]));
    return appendResult(handle, Value::ofList(std::move(items)));
}

// The pairs lie flat as edge, vertex, edge, vertex, and `seq.count` counts pairs, not ints: pairs
// {4, 7, 5, 8} with count 2 give the items (edge 4, vertex 7) and (edge 5, vertex 8). Null pairs
// give a sequence without items.
Value edgeSequence(int model, int body, const EdgeSeq& seq)
{
    Value v;
    v.kind = Kind::EdgeSeq;
    for (int i = 0; seq.pairs && i < seq.count; ++i)
        v.items.push_back(elementValue(Kind::EdgeVertex, model, body, seq.pairs[2 * i], seq.pairs[2 * i + 1]));
    return v;
}

// Item arrays are untyped pointers to dbElemId records. An entry can be null, so the pointer has
// to be tested before its first use.
const dbElemId* itemId(void** items, int i)
{
    return static_cast<const dbElemId*>(items[i]);
}

// The items' body and the entity number of each id, followed by its sub number when withSub; false with an error
// when they lie in more than one body.
bool numbersOfOneBody(void** items, int count, bool withSub, int& body, std::vector<int>& numbers)
{
    // An accepted empty list leaves body 0 and no numbers. Callers that look at item 0 afterwards
    // must therefore test the count themselves.
    if (!listGiven(items, count))
        return false;
    body = 0;
    numbers.clear();
    for (int i = 0; i < count; ++i) {
        const dbElemId* id = itemId(items, i);
        if (!id) {
            raiseError(kErrNullArgument);
            return false;
        }
        // Comparing with the body of the item before is enough, since that one already matched its
        // own predecessor back to item 0. The model has no running copy and is compared with item
        // 0, which the first pass has shown to be non-null.
        if (i > 0 && (id->body != body || id->model != itemId(items, 0)->model)) {
            raiseError(kErrWrongKind);
            return false;
        }
        body = id->body;
        numbers.push_back(id->entity);
        // The sub number goes directly behind its entity number, which gives the flat pair layout
        // an EdgeSeq uses.
        if (withSub)
            numbers.push_back(id->sub);
    }
    return true;
}

int* entityTable(void** items, int count, int* body, int* n)
{
    // The outputs are cleared before any check, so a caller that ignores the null return finds
    // zeros there and not stale values. `body` may be null; the number is then just not handed
    // out.
    clearOut(body);
    clearOut(n);
    int b = 0;
    std::vector<int> numbers;
    if (!numbersOfOneBody(items, count, false, b, numbers))
        return nullptr;
    if (body)
        *body = b;
    return kitArray(numbers, n);
}

}  // namespace

extern "C" {

// The function-level try around each entry point keeps C++ exceptions from crossing the C
// interface; kit::failed turns them into the function's own failure value. The record returned
// here is shared: the next call overwrites it together with the text it points to, so a caller
// must copy what it wants to keep.
ioCiStat* ioInputObject(const char* text)
try {
    if (!state().running)
        return nullptr;
    try {
        // The text is copied before anything runs, because the caller may pass the `text` of an
        // earlier status, which points into g_statusText. Null counts as empty text.
        const std::string copy = text ? text : "";
        const Interpreter::Status status = interpreter().run(copy);
        // The shared record is filled after the run has ended. If a word run by this text calls
        // ioInputObject itself, the values of the outer call are the ones that remain.
        g_statusText = copy;
        g_status.status = status.status;
        g_status.wait = status.wait;
        g_status.code = status.code;
        g_status.text = g_statusText.c_str();
        return &g_status;
    } catch (...) {
        return nullptr;
    }
} catch (...) {
    return kit::failed(nullptr);
}

int ioDefineCommand(const char* tmpl, int (*callback)(int inputCount, void* args))
try {
    if (!tmpl)
        return 1;
    return interpreter().defineCustom(tmpl, callback);
} catch (...) {
    return kit::failed(1);
}

void ioSetErrorFunc(int module, const char* (*fn)(int code))
try {
    setErrorWordFunction(module, fn);
} catch (...) {
    kit::failed();
}

// ---- Results --------------------------------------------------------------------------------------------------------

void* agAllocArg(int* handle, int typeCode, int n)
try {
    return allocateResult(handle, typeCode, n);
} catch (...) {
    return kit::failed(nullptr);
}

int agRetBody(int* handle, int model, int body)
try {
    return appendResult(handle, elementValue(Kind::Body, model, body));
} catch (...) {
    return kit::failed(0);
}

int agRetMShell(int* handle, int model, int body, int shell)
try {
    return appendResult(handle, elementValue(Kind::Shell, model, body, shell));
} catch (...) {
    return kit::failed(0);
}

int agRetMShtab(int* handle, int model, int body, int* shells, int count, int)
try {
    return appendList(handle, Kind::Shell, model, body, shells, count);
} catch (...) {
    return kit::failed(0);
}

int agRetMLoop(int* handle, int model, int body, int loop)
try {
    return appendResult(handle, elementValue(Kind::Loop, model, body, loop));
} catch (...) {
    return kit::failed(0);
}

int agRetMLptab(int* handle, int model, int body, int* loops, int count, int)
try {
    return appendList(handle, Kind::Loop, model, body, loops, count);
} catch (...) {
    return kit::failed(0);
}

int agRetMEdge(int* handle, int model, int body, int edge)
try {
    return appendResult(handle, elementValue(Kind::Edge, model, body, edge));
} catch (...) {
    return kit::failed(0);
}

int agRetMEdgeVertex(int* handle, int model, int body, int edge, int vertex)
try {
    return appendResult(handle, elementValue(Kind::EdgeVertex, model, body, edge, vertex));
} catch (...) {
    return kit::failed(0);
}

int agRetMEdtab(int* handle, int model, int body, int* edges, int count, int)
try {
    return appendList(handle, Kind::Edge, model, body, edges, count);
} catch (...) {
    return kit::failed(0);
}

// A null sequence is still a result: it appends an edge sequence value with no items.
int agRetMEdseq(int* handle, int model, int body, EdgeSeq* seq)
try {
    return appendResult(handle, seq ? edgeSequence(model, body, *seq) : edgeSequence(model, body, EdgeSeq{}));
} catch (...) {
    return kit::failed(0);
}

int agRetMEstab(int* handle, int model, int body, EdgeSeqTable* table, int count, int)
try {
    std::vector<Value> items;
    // Both counts bound the loop, so neither the caller's count nor the table's can lead past the
    // other: count 5 with a table of 3 yields 3 sequences. A missing table yields an empty list.
    const int n = table && table->sequences ? std::min(count, table->count) : 0;
    for (int i = 0; i < n; ++i)
        items.push_back(edgeSequence(model, body, table->sequences[i]));
    return appendResult(handle, Value::ofList(std::move(items)));
} catch (...) {
    return kit::failed(0);
}

// `count` is the number of pairs, so the array must hold twice as many ints, edge first and vertex
// second.
int agRetMEVtab(int* handle, int model, int body, int* pairs, int count)
try {
    std::vector<Value> items;
    for (int i = 0; pairs && i < count; ++i)
        items.push_back(elementValue(Kind::EdgeVertex, model, body, pairs[2 * i], pairs[2 * i + 1]));
    return appendResult(handle, Value::ofList(std::move(items)));
} catch (...) {
    return kit::failed(0);
}

// The body comes from the set and not from a parameter. A null set or one without loops gives a
// face set value with no items.
int agRetMFcset(int* handle, int model, FaceSet* set)
try {
    Value v;
    v.kind = Kind::FaceSet;
    for (int i = 0; set && set->loops && i < set->count; ++i)
        v.items.push_back(elementValue(Kind::Loop, model, set->body, set->loops[i]));
    return appendResult(handle, std::move(v));
} catch (...) {
    return kit::failed(0);
}

int agRetMSeam(int* handle, int model, int body, int seam)
try {
    return appendResult(handle, elementValue(Kind::Seam, model, body, seam));
} catch (...) {
    return kit::failed(0);
}

// A null argument is represented by an empty list, the same value an empty table produces.
int agRetNullArg(int* handle)
try {
    return appendResult(handle, Value::ofList({}));
} catch (...) {
    return kit::failed(0);
}

// ---- Conversions ----------------------------------------------------------------------------------------------------

int* agIDtab2Edtab(void** items, int count, int* body, int* n)
try {
    // The six table conversions from here on share entityTable, because each wants just the entity
    // numbers of ids in one body. A change there reaches all of them.
    return entityTable(items, count, body, n);
} catch (...) {
    return kit::failed(nullptr);
}

int* agIDtab2Lptab(void** items, int count, int* body, int* n)
try {
    return entityTable(items, count, body, n);
} catch (...) {
    return kit::failed(nullptr);
}

int* agIDtab2Vttab(void** items, int count, int* body, int* n)
try {
    return entityTable(items, count, body, n);
} catch (...) {
    return kit::failed(nullptr);
}

int* agIDtab2Pttab(void** items, int count, int* body, int* n)
try {
    return entityTable(items, count, body, n);
} catch (...) {
    return kit::failed(nullptr);
}

int* agIDtab2Smtab(void** items, int count, int* body, int* n)
try {
    return entityTable(items, count, body, n);
} catch (...) {
    return kit::failed(nullptr);
}

int* agIDtab2Shtab(void** items, int count, int* body, int* n)
try {
    return entityTable(items, count, body, n);
} catch (...) {
    return kit::failed(nullptr);
}

// Frame ids keep the frame number in their `body` field, so the owning body has to be looked up.
// The ids may belong to different bodies and models, and the two arrays run in parallel: entry i
// of one belongs to entry i of the other.
int agIDtab2Frtab(void** items, int count, int** bodies, int** frames, int* n)
try {
    clearOut(bodies);
    clearOut(frames);
    clearOut(n);
    if (!given(bodies, frames) || !listGiven(items, count))
        return -1;
    std::vector<int> owners, numbers;
    for (int i = 0; i < count; ++i) {
        const dbElemId* id = itemId(items, i);
        if (!id) {
            raiseError(kErrNullArgument);
            return -1;
        }
        prPushModel(id->model);
        // The error word is put back after the queries, so whatever they raise for a dead frame
        // doesn't reach the caller; the failure is reported as kErrNoFrame instead.
        const int saved = dbErrCode;
        int owner = 0;
        // Comparing the current model with the id's shows whether the push took effect. Without
        // it, a frame of the same number in another model could be taken for this one.
        const bool live = rbMCurrent() == id->model && rbFInStatus(id->body) == 1;
        if (live)
            owner = rbFBody(id->body);
        dbErrCode = saved;
        prPopModel();
        // The error is raised after the pop, so the early return leaves no model pushed.
        if (!live) {
            raiseError(kErrNoFrame);
            return -1;
        }
        owners.push_back(owner);
        numbers.push_back(id->body);
    }
    *bodies = kitArray(owners, nullptr);
    *frames = kitArray(numbers, n);
    return 0;
} catch (...) {
    return kit::failed(-1);
}

// Ids (entity 4, sub 7) and (entity 5, sub 8) become pairs {4, 7, 5, 8} with count 2. The sequence
// is cleared first and filled last, so a refused argument leaves it empty.
int agIDset2Edseq(ArgRecord* arg, int* body, EdgeSeq* seq)
try {
    clearOut(body);
    if (seq)
        *seq = EdgeSeq{};
    if (!given(arg, seq))
        return -1;
    auto** items = static_cast<void**>(arg->value);
    int b = 0;
    std::vector<int> pairs;
    if (!numbersOfOneBody(items, arg->count, true, b, pairs))
        return -1;
    bool chained = true;
    // An empty sequence counts as chained. It has no item 0 to take the model from, so the chain
    // test must be skipped.
    if (arg->count > 0) {
        // isEdgeChain is given a body but no model, so the items' model is made current around the
        // call.
        prPushModel(itemId(items, 0)->model);
        chained = isEdgeChain(b, pairs.data(), arg->count);
        prPopModel();
    }
    if (!chained) {
        raiseError(kErrWrongKind);
        return -1;
    }
    seq->pairs = kitArray(pairs, nullptr);
    // The count is that of the pairs, half the length of the number array.
    seq->count = arg->count;
    if (body)
        *body = b;
    return 0;
} catch (...) {
    return kit::failed(-1);
}

int agIDset2Fcset(ArgRecord* arg, FaceSet* set)
try {
    if (set)
        *set = FaceSet{};
    if (!given(arg, set))
        return -1;
    int b = 0;
    std::vector<int> loops;
    if (!numbersOfOneBody(static_cast<void**>(arg->value), arg->count, false, b, loops))
        return -1;
    set->body = b;
    set->loops = kitArray(loops, &set->count);
    return 0;
} catch (...) {
    return kit::failed(-1);
}

// Each record is converted on its own by agIDset2Fcset, and the results must then agree on one
// body. Nothing is handed out until every record has passed.
int agIStab2Fstab(ArgRecord* arg, int* body, FaceSet** sets, int* n)
try {
    clearOut(body);
    clearOut(sets);
    clearOut(n);
    if (!given(arg, sets))
        return -1;
    auto** records = static_cast<ArgRecord**>(arg->value);
    if (!listGiven(records, arg->count))
        return -1;
    std::vector<FaceSet> converted;
    // The converted sets own their loop arrays, and the vector wouldn't free them. Each early
    // return after the first conversion has to go through this.
    auto freeAll = [&converted] {
        for (FaceSet& s : converted)
            rb_FreeFcset(&s);
    };
    for (int i = 0; i < arg->count; ++i) {
        FaceSet s{};
        // Two cases meet here: a conversion that failed and has normally raised its own error, and
        // a good set in another body, which has raised none. The errorPending test below keeps the
        // first error and supplies one for the second case.
        if (agIDset2Fcset(records[i], &s) != 0 || (!converted.empty() && s.body != converted.front().body)) {
            rb_FreeFcset(&s);
            freeAll();
            if (!errorPending())
                raiseError(kErrWrongKind);
            return -1;
        }
        // This copies the struct with its loop pointer, so from here the vector's copy is the one
        // responsible for the array and `s` must not be freed as well.
        converted.push_back(s);
    }
    *sets = kitArray(converted, n);
    if (body && !converted.empty())
        *body = converted.front().body;
    return 0;
} catch (...) {
    return kit::failed(-1);
}

// Works in place and keeps the first of equal ids in their order: A, B, A, C becomes A, B, C with
// count 3. Arguments that aren't lists of elements, or have fewer than two items, stay as they
// are.
void agDelDupElm(ArgRecord* arg)
try {
    Kind kind;
    bool list = false;
    if (!arg || !arg->value || arg->count <= 1 || !kindOfTypeCode(arg->type, kind, list) || !list ||
        !isElementKind(kind))
        return;
    auto** items = static_cast<void**>(arg->value);
    int kept = 0;
    for (int i = 0; i < arg->count; ++i) {
        const auto* id = static_cast<const dbElemId*>(items[i]);
        // Each id is compared with those kept so far, byte by byte over the whole record, so ids
        // count as equal when model, body, entity and sub all agree. The time grows with the
        // square of the count.
        const bool repeated = std::any_of(items, items + kept, [id](void* other) {
            return std::memcmp(other, id, sizeof(dbElemId)) == 0;
        });
        if (!repeated)
            items[kept++] = items[i];
    }
    // Only the count shrinks. Pointers behind it stay in the array, and the records of dropped ids
    // are not freed here.
    arg->count = kept;
} catch (...) {
    kit::failed();
}

}  // extern "C"
