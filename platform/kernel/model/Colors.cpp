// Colour tables (one per model) and the colour names of bodies and loops. The int functions return 0 on success.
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

constexpr size_t kNameBytes = 15;

// The name field of a colour record: at most 15 bytes, ended by the first NUL.
std::string colourName(const char* name)
{
    return std::string(name, strnlen(name, kNameBytes));
}

// The name into a name field, which an empty name leaves empty.
void storeName(const std::string& name, char out[16])
{
    std::memset(out, 0, 16);
    std::memcpy(out, name.data(), std::min(name.size(), kNameBytes));
}

// The colour name of a holder (null: a dead one, whose field is emptied): 0, or 1 when it has none.
int giveName(const std::string* name, char out[16])
{
    if (!name)
        storeName(std::string(), out);
    if (!name || name->empty())
        return 1;
    storeName(*name, out);
    return 0;
}

}  // namespace

extern "C" {

int enRegColor(const ColorRec* rec)
try {
    if (!given(rec))
        return 1;
    const std::string name = colourName(rec->name);
    if (name.empty()) {
        raiseError(kErrOutOfRange);
        return 1;
    }
    Model* model = requireCurrentModel();
    if (!model)
        return 1;
    ColorRec stored = *rec;
    storeName(name, stored.name);
    model->content.colours.edit()[name] = stored;
    touch(*model);
    return 0;
} catch (...) {
    return kit::failed(1);
}

int enSetBodyColor(int body, const ColorRec* rec)
try {
    if (!given(rec))
        return 1;
    Model* model = currentModelBody(body).model;
    if (!model)
        return 1;
    editBodyRecords(*model, body).attrs.edit().colour = colourName(rec->name);
    noteBody(*model, body, kAttributes);
    return 0;
} catch (...) {
    return kit::failed(1);
}

int enSetLoopColor(int body, int loop, const char* name)
try {
    if (!given(name))
        return 1;
    const auto [model, b] = currentModelBody(body);
    if (!b || !liveEntry(b->loops, loop))
        return 1;
    editBodyRecords(*model, body).loops.at(loop).attrs.edit().colour = colourName(name);
    noteEntity(*model, body, kLoopKind, loop, kAttributes);
    return 0;
} catch (...) {
    return kit::failed(1);
}

int enGetBodyColor(int body, char name[16])
try {
    if (!given(name))
        return 1;
    const Body* b = liveBody(body);
    return giveName(b ? &b->attrs.get().colour : nullptr, name);
} catch (...) {
    return kit::failed(1);
}

int enGetLoopColor(int body, int loop, char name[16])
try {
    if (!given(name))
        return 1;
    const LoopEntry* l = liveEntity(body, loop, &Body::loops);
    return giveName(l ? &l->attrs.get().colour : nullptr, name);
} catch (...) {
    return kit::failed(1);
}

int enGetNameColor(const char* name, ColorRec* rec)
try {
    if (!given(name, rec))
        return 1;
    const Model* model = requireCurrentModel();
    if (!model)
        return 1;
    const auto& colours = model->content.colours.get();
    auto it = colours.find(colourName(name));
    if (it == colours.end())
        return 1;
    *rec = it->second;
    return 0;
} catch (...) {
    return kit::failed(1);
}

void enCopyColor(int fromModel, int toModel)
try {
    const Model* from = liveModel(fromModel);
    Model* to = from ? liveModel(toModel) : nullptr;
    if (!to || from == to)
        return;
    to->content.colours = from->content.colours;
    touch(*to);
} catch (...) {
    kit::failed();
}

}  // extern "C"
