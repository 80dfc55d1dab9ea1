// Frames, the current frame and the coordinate modes.
#include <gp_Ax1.hxx>

#include "Arguments.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Placement.h"

using namespace kit;

namespace {

// The frame no longer belongs to the body: a live body whose first frame it was moves on to its lowest remaining one.
void frameLeftBody(Model& model, int frame, int body)
{
    // Callers may pass 0, the owner of a free frame, or a body that has died; there is no first
    // frame to correct then.
    if (!bodyIfLive(&model, body))
        return;
    Body& left = editBodyRecords(model, body);
    if (left.firstFrame == frame) {
        // The frame must have lost its owner before this call, or ownedFrames would still list it.
        // A body with frames 3, 5 and 8 that loses 3 moves on to 5; one that loses its last frame
        // gets 0.
        const std::vector<int> owned = ownedFrames(model, body);
        left.firstFrame = owned.empty() ? 0 : owned.front();
    }
}

// Body 0 sets the frame free. The new owner is written first, because frameLeftBody works out the
// previous owner's remaining frames from the owner fields.
void setOwner(Model& model, int frame, int body)
{
    Frame& f = model.content.frames.edit(frame - 1);
    const int previous = f.owner;
    f.owner = body;
    touch(model);
    noteFrame(model, frame, kChanged);
    if (previous != body)
        frameLeftBody(model, frame, previous);
    if (body > 0) {
        Body& owner = editBodyRecords(model, body);
        // A body keeps the first frame it has, even if a lower number joins later: with first
        // frame 5, adding frame 3 leaves 5.
        if (owner.firstFrame == 0)
            owner.firstFrame = frame;
    }
}

void deleteFrame(int frame)
{
    Model* model = requireCurrentModel();
    if (!model || !liveFrame(*model, frame))
        return;
    // Frame 1 is the base frame, which the current frame falls back to below, so it must stay
    // live.
    if (frame == 1) {
        raiseError(kErrOutOfRange);
        return;
    }
    // The owner has to be read before the slot is overwritten with an empty frame.
    const int owner = model->content.frames[frame - 1].owner;
    // The slot is emptied, not removed. Frame numbers are positions in this list plus one, so
    // removing an entry would renumber every later frame.
    model->content.frames.set(frame - 1, Frame());
    touch(*model);
    noteFrame(*model, frame, kDeleted);
    frameLeftBody(*model, frame, owner);
    if (model->content.currentFrame == frame)
        model->content.currentFrame = 1;
}

bool makeCurrent(int frame, int* previous)
{
    Model* model = requireCurrentModel();
    if (!model || !liveFrame(*model, frame))
        return false;
    // The previous frame is reported even when the requested one is already current. On failure it
    // is left untouched, which is why prChgFrame clears it itself.
    if (previous)
        *previous = model->content.currentFrame;
    // Choosing the frame that is already current does not touch the model.
    if (model->content.currentFrame != frame) {
        model->content.currentFrame = frame;
        touch(*model);
    }
    return true;
}

}  // namespace

extern "C" {

int rbFCurrent(void)
try {
    const Model* model = requireCurrentModel();
    return model ? model->content.currentFrame : 0;
} catch (...) {
    return kit::failed(0);
}

int gmGetFrame(void)
try {
    return rbFCurrent();
} catch (...) {
    return kit::failed(0);
}

int rbFInStatus(int frame)
try {
    return frameIfLive(currentModel(), frame) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbFBody(int frame, int* body)
try {
    const Frame* f = liveFrame(frame);
    // A free frame and a dead one both give 0 as owner.
    const int owner = f ? f->owner : 0;
    if (body)
        *body = owner;
    return owner;
} catch (...) {
    return kit::failed(0);
}

void rbFMatrix(int frame, dbMatrix m1, dbMatrix m2)
try {
    const Frame* f = liveFrame(frame);
    if (!f)
        return;
    // m1 takes frame coordinates to model coordinates and m2 goes back. Either may be null when it
    // is not wanted.
    const gp_Trsf toModel = frameToModel(*f);
    if (m1)
        storePlacementMatrix(toModel, m1);
    if (m2)
        storePlacementMatrix(toModel.Inverted(), m2);
} catch (...) {
    kit::failed();
}

void rbF2FMatrix(int model1, int frame1, int model2, int frame2, dbMatrix m12, dbMatrix m21)
try {
    auto frameOf = [](int modelNumber, int frame) -> const Frame* {
        const Model* model = liveModel(modelNumber);
        return model ? liveFrame(*model, frame) : nullptr;
    };
    const Frame* f1 = frameOf(model1, frame1);
    const Frame* f2 = f1 ? frameOf(model2, frame2) : nullptr;
    // When either frame is missing, both matrices keep what the caller had in them.
    if (!f2)
        return;
    // The right factor applies first: from frame 1 to model coordinates, then into frame 2. The
    // coordinates of both models are treated as one space. For unrotated frames with origins at x
    // = 10 and x = 4, the origin of frame 1 lands at x = 6 in frame 2. This goes to m21, and its
    // inverse to m12.
    const gp_Trsf oneToTwo = frameToModel(*f2).Inverted() * frameToModel(*f1);
    if (m21)
        storePlacementMatrix(oneToTwo, m21);
    if (m12)
        storePlacementMatrix(oneToTwo.Inverted(), m12);
} catch (...) {
    kit::failed();
}

int rbBFirstFrame(int body, int* frame)
try {
    const Body* b = liveBody(body);
    const int first = b ? b->firstFrame : 0;
    if (frame)
        *frame = first;
    return first;
} catch (...) {
    return kit::failed(0);
}

int* rbBFrame(int body, int* count)
try {
    clearOut(count);
    const Model* model = currentModelBody(body).model;
    if (!model)
        return nullptr;
    return kitArray(ownedFrames(*model, body), count);
} catch (...) {
    return kit::failed(nullptr);
}

int rbBCurrent(void)
try {
    const Model* model = currentModel();
    return model ? currentBodyNumber(*model) : 0;
} catch (...) {
    return kit::failed(0);
}

void prCreFrame(int* frame, int zero, double origin[3], double x[3], double y[3])
try {
    if (!given(frame, origin, x, y))
        return;
    *frame = 0;
    Model* model = requireCurrentModel();
    if (!model)
        return;
    const gp_Vec xAxis = inputVector(x);
    const gp_Vec yAxis = inputVector(y);
    // y need not be perpendicular to x, only not parallel. The normal is x cross y, and gp_Ax3
    // derives its own y axis from the normal and x: x = (1,0,0) with y = (1,1,0) gives the normal
    // (0,0,1) and the y axis (0,1,0).
    const gp_Vec zAxis = xAxis.Crossed(yAxis);
    // Dividing the last test by the length of x leaves the part of y perpendicular to x, which
    // must exceed dbEps. The check has to precede the gp_Dir constructions, which throw on a
    // vector of zero length.
    if (xAxis.Magnitude() <= dbEps || yAxis.Magnitude() <= dbEps || zAxis.Magnitude() <= dbEps * xAxis.Magnitude()) {
        raiseError(kErrDegenerate);
        return;
    }
    Frame created;
    created.live = true;
    created.axes = gp_Ax3(inputPoint(origin), gp_Dir(zAxis), gp_Dir(xAxis));
    // The frame is appended, so its number is the new size of the list. It does not become
    // current; that takes prChgFrame or gmChgFrame.
    model->content.frames.push_back(created);
    touch(*model);
    *frame = static_cast<int>(model->content.frames.size());
    noteFrame(*model, *frame, kNew);
} catch (...) {
    kit::failed();
}

void prAddFrame(int frame, int* body)
try {
    if (!given(body))
        return;
    Model* model = requireCurrentModel();
    // The body number is passed by pointer but only read. Both the frame and the body must be live
    // before ownership changes.
    if (model && liveFrame(*model, frame) && liveBody(*model, *body))
        setOwner(*model, frame, *body);
} catch (...) {
    kit::failed();
}

void gmBindFrame(int frame)
try {
    Model* model = requireCurrentModel();
    if (!model || !liveFrame(*model, frame))
        return;
    // Without a live current body the frame keeps its owner.
    if (const int body = liveCurrentBody(*model))
        setOwner(*model, frame, body);
} catch (...) {
    kit::failed();
}

void prChgFrame(int* newFrame, int* oldFrame)
try {
    // newFrame is tested before it is dereferenced. If the change fails, oldFrame is cleared so
    // that it does not hold a stale number.
    if (!given(newFrame) || !makeCurrent(*newFrame, oldFrame))
        clearOut(oldFrame);
} catch (...) {
    kit::failed();
}

int gmChgFrame(int frame)
try {
    int previous = 0;
    // Returns the frame that was current before, for switching back later, or 0 when the change
    // failed.
    return makeCurrent(frame, &previous) ? previous : 0;
} catch (...) {
    return kit::failed(0);
}

void prRemFrame(int frame, int body)
try {
    Model* model = requireCurrentModel();
    const Frame* f = model ? liveFrame(*model, frame) : nullptr;
    if (!f || !liveBody(*model, body))
        return;
    // Without this test the call would take the frame away from whichever body owns it.
    if (f->owner != body) {
        raiseError(kErrNoFrame);
        return;
    }
    // The frame stays live and merely becomes free, in contrast to deleteFrame.
    setOwner(*model, frame, 0);
} catch (...) {
    kit::failed();
}

void prDelFrame(int frame)
try {
    deleteFrame(frame);
} catch (...) {
    kit::failed();
}

void gmDelFrame(int frame)
try {
    deleteFrame(frame);
} catch (...) {
    kit::failed();
}

void gmMoveFrame(int frame, double v[3])
try {
    if (!given(v))
        return;
    Model* model = requireCurrentModel();
    if (!model || !liveFrame(*model, frame))
        return;
    // The vector is given in the coordinates of the current mode and is converted before the frame
    // moves.
    const gp_Vec move = inputVector(v);
    editFrame(frame)->axes.Translate(move);
    noteFrame(*model, frame, kChanged);
} catch (...) {
    kit::failed();
}

void gmRotFrame(int frame, int axis, double angle)
try {
    Model* model = requireCurrentModel();
    const Frame* f = model ? liveFrame(*model, frame) : nullptr;
    if (!f)
        return;
    if (axis < 0 || axis > 2) {
        raiseError(kErrOutOfRange);
        return;
    }
    const gp_Ax3& axes = f->axes;
    // Axes 0, 1 and 2 are the frame's own x, y and normal, not those of the model. The rotation
    // runs through the frame's origin, which therefore stays in place; the angle is in radians.
    const gp_Dir dir = axis == 0 ? axes.XDirection() : axis == 1 ? axes.YDirection() : axes.Direction();
    editFrame(frame)->axes.Rotate(gp_Ax1(axes.Location(), dir), angle);
    noteFrame(*model, frame, kChanged);
} catch (...) {
    kit::failed();
}

int rbSetMcMode(int mode)
try {
    // The mode in force is returned in either case, so a caller can restore it later. An invalid
    // mode raises an error and changes nothing.
    const int previous = state().coordMode;
    if (mode != 0 && mode != 1) {
        raiseError(kErrOutOfRange);
        return previous;
    }
    state().coordMode = mode;
    return previous;
} catch (...) {
    return kit::failed(0);
}

int rbGetMcMode(void)
try {
    return state().coordMode;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
