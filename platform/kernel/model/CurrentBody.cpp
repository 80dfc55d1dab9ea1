// Making a body current and the stack of saved current bodies. The current body is the owner of the current
// frame, so making a body current means making one of its frames current; a body without a frame first gets one
// on the current frame's placement. The stack keeps the frames to go back to.
#include "Arguments.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

// A new frame on the current frame's placement, given to the body and made current.
void giveCurrentPlacement(Model& model, int body)
{
    Frame copy;
    copy.live = true;
    copy.axes = model.content.frames[model.content.currentFrame - 1].axes;
    model.content.frames.push_back(copy);
    int frame = static_cast<int>(model.content.frames.size());
    touch(model);
    noteFrame(model, frame, kNew);
    prAddFrame(frame, &body);
    gmChgFrame(frame);
}

// Makes a new empty body current. A free work frame (not the base frame) that is current goes to the body;
// otherwise the body gets its own frame on the current placement.
int newCurrentBody(Model& model, bool takeFreeFrame)
{
    int body = createBody(model);
    int frame = model.content.currentFrame;
    if (takeFreeFrame && frame != 1 && model.content.frames[frame - 1].owner == 0)
        prAddFrame(frame, &body);
    else
        giveCurrentPlacement(model, body);
    return body;
}

}  // namespace

extern "C" {

void prCreCurBody(int* body)
try {
    if (!given(body))
        return;
    *body = 0;
    if (Model* model = requireCurrentModel())
        *body = newCurrentBody(*model, true);
} catch (...) {
    kit::failed();
}

void prPushNewCurBody(int* body)
try {
    if (!given(body))
        return;
    *body = 0;
    Model* model = requireCurrentModel();
    if (!model)
        return;
    state().bodyStack.push_back(model->content.currentFrame);
    *body = newCurrentBody(*model, false);
} catch (...) {
    kit::failed();
}

void prPushCurBody(int body)
try {
    Model* model = requireCurrentModel();
    const Body* b = model ? liveBody(*model, body) : nullptr;
    if (!b)
        return;
    state().bodyStack.push_back(model->content.currentFrame);
    if (b->firstFrame > 0)
        gmChgFrame(b->firstFrame);
    else
        giveCurrentPlacement(*model, body);
} catch (...) {
    kit::failed();
}

void prPopCurBody(void)
try {
    auto& saved = state().bodyStack;
    if (saved.empty()) {
        raiseError(kErrEmptyStack);
        return;
    }
    const int frame = saved.back();
    saved.pop_back();
    gmChgFrame(frame);
} catch (...) {
    kit::failed();
}

}  // extern "C"
