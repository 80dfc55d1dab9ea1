// Lookups of the elements an entry point names. The IfLive forms serve the status queries and raise nothing; the
// others raise the kit's error when the element is missing or dead.
#pragma once

#include <vector>

#include "KitError.h"
#include "Model.h"

namespace kit {

// The model with that number when it is live, else null.
Model* modelIfLive(int number);

// The body or frame of the model with that number when it is live, else null (also for a null model).
const Body* bodyIfLive(const Model* model, int number);
const Frame* frameIfLive(const Model* model, int number);
// The numbers of the live frames the body owns, lowest first.
std::vector<int> ownedFrames(const Model& model, int body);

// The live frame of the model, or null with kErrNoFrame.
const Frame* liveFrame(const Model& model, int number);

// A live body of the current model together with that model.
struct BodyInModel {
    Model* model = nullptr;
    const Body* body = nullptr;

    explicit operator bool() const { return body != nullptr; }
};

// The body with the error raised (kErrNoModel, kErrNoBody) and both members null when it is not live.
BodyInModel currentModelBody(int number);

// The current body (the owner of the current frame), or 0 with kErrNoBody.
int liveCurrentBody(const Model& model);

// The live entry of a body's table, or null with kErrNoEntity.
template <class Table>
auto liveEntry(Table& table, int number) -> decltype(table.find(number))
{
    auto* entry = table.find(number);
    if (!entry)
        raiseError(kErrNoEntity);
    return entry;
}

// A live entity of a live body of the current model; owner, when given, gets the body (null when it is not live).
template <class Entry>
const Entry* liveEntity(int body, int number, EntityTable<Entry> Body::*table, const Body** owner = nullptr)
{
    const Body* b = liveBody(body);
    if (owner)
        *owner = b;
    return b ? liveEntry(b->*table, number) : nullptr;
}

// The position in body.shells of the shell holding a shell or loop number, or -1 with kErrNoEntity.
int liveShell(const Body& body, int shellOrLoop);

}  // namespace kit
