// Deleting a model: it stays as a dead entry, so its number is never handed out again; its history goes when the
// command ends.
#include <algorithm>

#include "FaceBoxes.h"
#include "KitError.h"
#include "KitModel.h"
#include "Model.h"

using namespace kit;

void kit::releaseRetiredHistories()
{
    if (state().retiredHistories.empty())
        return;
    state().retiredHistories.clear();
    forgetUnheldFaceBoxes();
}

extern "C" {

void prDelModel(int model)
try {
    Model* m = liveModel(model);
    if (!m)
        return;
    // A model that is current, or that a pop would make current again, must stay.
    const auto& stack = state().stack;
    if (model == state().current || std::find(stack.begin(), stack.end(), model) != stack.end()) {
        raiseError(kErrOutOfRange);
        return;
    }
    m->live = false;
    m->content = ModelContent();
    // Kept until the running command ends, so that a command that fails can bring the model back whole.
    state().retiredHistories[model] = std::move(m->history);
    m->history = HistoryTree();
    m->flags = ChangeFlags();
    m->flags.model = kDeleted;
} catch (...) {
    kit::failed();
}

}  // extern "C"
