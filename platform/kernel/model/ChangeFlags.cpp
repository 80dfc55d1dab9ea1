// Change (access) flags: what changed since the mirror last cleared them. Dead and never-used numbers report 2.
#include "Arguments.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

int codeAt(const std::vector<int>& codes, int number)
{
    // Numbers start at 1 while the vector starts at 0, and the vector may be shorter than the
    // highest number. With three codes, number 3 reads codes[2] and number 5 counts as unchanged.
    // The number must be at least 1; the callers make sure by testing for a live entry first.
    return number <= static_cast<int>(codes.size()) ? codes[number - 1] : kUnchanged;
}

template <class Entry>
int entityAccess(int body, int n, EntityTable<Entry> Body::*table, int kind)
{
    // Whether the entity is live decides before any noted code is read, so a dead number gives
    // kDeleted even when its body has no flags. The model is dereferenced only after a live body
    // was found in it.
    const Model* model = currentModel();
    const Body* b = bodyIfLive(model, body);
    if (!b || !(b->*table).isLive(n))
        return kDeleted;
    const BodyFlags* flags = notedFlags(*model, body);
    return flags ? codeAt(*flags->of(kind), n) : kUnchanged;
}

// The numbers that numbersOf finds in the current model's flags, as a kit array.
template <class NumbersOf>
int* notedNumbers(int* count, NumbersOf numbersOf)
{
    // The count is cleared before the model is looked up, so it does not keep an old value when
    // null is returned.
    clearOut(count);
    const Model* model = requireCurrentModel();
    return model ? kitArray(numbersOf(model->flags), count) : nullptr;
}

}  // namespace

extern "C" {

int rbBExtAccess(int body)
try {
    const Model* model = currentModel();
    if (!bodyIfLive(model, body))
        return kDeleted;
    const BodyFlags* flags = notedFlags(*model, body);
    // A live body without a flags record has had nothing noted and is unchanged.
    return flags ? flags->body : kUnchanged;
} catch (...) {
    return kit::failed(0);
}

int rbFAccess(int frame)
try {
    const Model* model = currentModel();
    if (!frameIfLive(model, frame))
        return kDeleted;
    return codeAt(model->flags.frames, frame);
} catch (...) {
    return kit::failed(0);
}

int rbBAccess(int body)
try {
    // Folds the codes into yes or no. A dead body gives 1, since kDeleted differs from kUnchanged.
    return rbBExtAccess(body) != kUnchanged ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbLAccess(int body, int n)
try {
    // The table and the kind must name the same entity type: the table answers whether the number
    // is live, the kind selects the list of codes. The same holds for the five functions below.
    return entityAccess(body, n, &Body::loops, kLoopKind);
} catch (...) {
    return kit::failed(0);
}
int rbEAccess(int body, int n)
try {
    return entityAccess(body, n, &Body::edges, kEdgeKind);
} catch (...) {
    return kit::failed(0);
}
int rbVAccess(int body, int n)
try {
    return entityAccess(body, n, &Body::vertices, kVertexKind);
} catch (...) {
    return kit::failed(0);
}
int rbSAccess(int body, int n)
try {
    return entityAccess(body, n, &Body::seams, kSeamKind);
} catch (...) {
    return kit::failed(0);
}
int rbPAccess(int body, int n)
try {
    return entityAccess(body, n, &Body::points, kPointKind);
} catch (...) {
    return kit::failed(0);
}
int rbRAccess(int body, int n)
try {
    return entityAccess(body, n, &Body::roles, kRoleKind);
} catch (...) {
    return kit::failed(0);
}

int* rbMNotedBodies(int* count)
try {
    return notedNumbers(count, [](const ChangeFlags& flags) {
        std::vector<int> numbers;
        numbers.reserve(flags.bodies.size());
        // Lists each body that has a record, whatever its codes say. rbClrAccess with a body or
        // entity kind resets codes but leaves the record, so such a body is still listed.
        for (const auto& noted : flags.bodies)
            numbers.push_back(noted.first);
        return numbers;
    });
} catch (...) {
    return kit::failed(nullptr);
}

int* rbMNotedFrames(int* count)
try {
    return notedNumbers(count, [](const ChangeFlags& flags) {
        std::vector<int> numbers;
        for (size_t i = 0; i < flags.frames.size(); ++i)
            if (flags.frames[i] != kUnchanged)
                numbers.push_back(static_cast<int>(i) + 1);
        return numbers;
    });
} catch (...) {
    return kit::failed(nullptr);
}

void rbClrAccess(int body, int n, int kind)
try {
    Model* model = requireCurrentModel();
    if (!model)
        return;
    ChangeFlags& flags = model->flags;
    // Three zeros clear the flags of all bodies and frames at once. The model's own code is
    // carried over the reset.
    if (body == 0 && n == 0 && kind == 0) {
        const int own = flags.model;
        flags = ChangeFlags();
        flags.model = own;
        return;
    }
    if (kind == kFrameKind) {
        // For a frame the body argument holds the frame number. A number past the end has no code
        // to clear and already reads as unchanged.
        if (body >= 1 && body <= static_cast<int>(flags.frames.size()))
            flags.frames[body - 1] = kUnchanged;
        return;
    }
    const auto noted = flags.bodies.find(body);
    if (kind == kBodyKind) {
        if (noted != flags.bodies.end())
            noted->second.body = kUnchanged;
        return;
    }
    // The kind is tried on an empty record, so a wrong kind is an error even for a body that has
    // no flags. It also means that codes below is not null.
    if (!BodyFlags().of(kind)) {
        raiseError(kErrWrongKind);
        return;
    }
    if (noted == flags.bodies.end())
        return;
    std::vector<int>* codes = noted->second.of(kind);
    if (n >= 1 && n <= static_cast<int>(codes->size()))
        (*codes)[n - 1] = kUnchanged;
} catch (...) {
    kit::failed();
}

}  // extern "C"
