/*
 * Holds the process-wide modelling state: numbered models with frames and bodies, the change codes
 * noted on them, and the conversion between caller and model coordinates. Lookups turn a 1-based
 * number into a live element; the current-model forms resolve the model first, so without one the
 * error is kErrNoModel and the element is not looked up. The edit functions separate a shared body
 * before handing it out and stamp the content with a new revision, while change codes are noted by
 * separate calls. The C entry points select, create and query models through these helpers, each
 * ending in a catch-all.
 */
#include "Model.h"

#include <algorithm>
#include <cstring>

#include <TopLoc_Location.hxx>

#include "Arguments.h"
#include "Coordinates.h"
#include "GeometryConvert.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"

namespace kit {

// A deletion or creation replaces whatever was noted, and a deleted number takes the next real
// code as it comes. Otherwise the higher rank stays: kNew then kChanged remains kNew (4 over 2),
// kAttributes then kChanged becomes kChanged (2 over 1).
int mergeAccess(int current, int incoming)
{
    // Tested first, because the next test would let kUnchanged wipe out a kDeleted.
    if (incoming == kUnchanged)
        return current;
    if (incoming == kDeleted || incoming == kNew || current == kDeleted)
        return incoming;
    auto rank = [](int code) {
        switch (code) {
        case kAttributes: return 1;
        case kChanged: return 2;
        case kReset: return 3;
        case kNew: return 4;
        default: return 0;
        }
    };
    return rank(incoming) > rank(current) ? incoming : current;
}

const Attributes& SharedAttributes::get() const
{
    static const Attributes none;
    return held_ ? held_->value : none;
}

// Copy on write: a missing value is made, a shared one is copied, and a sole one is edited in
// place. Once this object is copied the value is shared again, so do not write through an older
// reference after that.
Attributes& SharedAttributes::edit()
{
    if (!held_)
        held_ = CountedPtr<Held>::make();
    else if (held_.shared())
        held_ = CountedPtr<Held>::make(held_->value);
    return held_->value;
}

// Default attributes are stored as no value at all, which get() reads back as the shared default.
// Other holders of the old value keep it.
void SharedAttributes::set(Attributes value)
{
    held_.reset();
    if (!(value == Attributes()))
        held_ = CountedPtr<Held>::make(std::move(value));
}

bool sameFrame(const Frame& a, const Frame& b)
{
    if (a.live != b.live || a.owner != b.owner)
        return false;
    const gp_Ax3& p = a.axes;
    const gp_Ax3& q = b.axes;
    return p.Location().IsEqual(q.Location(), 0.0) && p.Direction().IsEqual(q.Direction(), 0.0) &&
           p.XDirection().IsEqual(q.XDirection(), 0.0) && p.YDirection().IsEqual(q.YDirection(), 0.0) &&
           a.attrs == b.attrs;
}

KitState& state()
{
    static KitState kitState;
    return kitState;
}

std::vector<int>* BodyFlags::of(int kind)
{
    switch (kind) {
    case kLoopKind: return &loops;
    case kEdgeKind: return &edges;
    case kVertexKind: return &vertices;
    case kSeamKind: return &seams;
    case kPointKind: return &points;
    case kRoleKind: return &roles;
    default: return nullptr;
    }
}

// ---- Lookups ----------------------------------------------------------------------------------------------------

Model* modelIfLive(int number)
{
    auto& models = state().models;
    auto it = models.find(number);
    // Deleted models stay in the map with live unset, so finding the number is not enough.
    return it != models.end() && it->second->live ? it->second.get() : nullptr;
}

Model* liveModel(int number)
{
    Model* model = modelIfLive(number);
    if (!model)
        raiseError(kErrNoModel);
    return model;
}

Model* currentModel()
{
    // With no model selected the number is 0, which is never found because numbering starts at 1.
    return modelIfLive(state().current);
}

Model* requireCurrentModel()
{
    Model* model = currentModel();
    if (!model)
        raiseError(kErrNoModel);
    return model;
}

const Body* bodyIfLive(const Model* model, int number)
{
    // With three bodies, 1 to 3 pass, while 0 and 4 give null before the table is indexed.
    if (!model || number < 1 || number > static_cast<int>(model->content.bodies.size()))
        return nullptr;
    const BodyRef& body = model->content.bodies[number - 1];
    return body.live() ? body.get() : nullptr;
}

const Frame* frameIfLive(const Model* model, int number)
{
    if (!model || number < 1 || number > static_cast<int>(model->content.frames.size()))
        return nullptr;
    const Frame& frame = model->content.frames[number - 1];
    return frame.live ? &frame : nullptr;
}

std::vector<int> ownedFrames(const Model& model, int body)
{
    // A live body that owns a frame names one as its first, so one without it owns none and the frames need no
    // walk: moving a stone of a plot does not go through every frame defined so far.
    if (const Body* b = bodyIfLive(&model, body); b && b->firstFrame == 0)
        return {};
    // The walk also serves numbers without a live body: 0 collects the live frames that nobody
    // owns.
    std::vector<int> owned;
    int number = 0;
    for (const Frame& frame : model.content.frames) {
        ++number;
        if (frame.live && frame.owner == body)
            owned.push_back(number);
    }
    return owned;
}

const Body* liveBody(const Model& model, int number)
{
    const Body* body = bodyIfLive(&model, number);
    if (!body)
        raiseError(kErrNoBody);
    return body;
}

const Body* liveBody(int number)
{
    Model* model = requireCurrentModel();
    return model ? liveBody(*model, number) : nullptr;
}

const Frame* liveFrame(const Model& model, int number)
{
    const Frame* frame = frameIfLive(&model, number);
    if (!frame)
        raiseError(kErrNoFrame);
    return frame;
}

const Frame* liveFrame(int number)
{
    Model* model = requireCurrentModel();
    return model ? liveFrame(*model, number) : nullptr;
}

BodyInModel currentModelBody(int number)
{
    Model* model = requireCurrentModel();
    const Body* body = model ? liveBody(*model, number) : nullptr;
    return body ? BodyInModel{model, body} : BodyInModel{};
}

int liveCurrentBody(const Model& model)
{
    const int body = currentBodyNumber(model);
    // The owner number kept in the frame does not prove that the body lives, so it is looked up as
    // well.
    if (body <= 0 || !bodyIfLive(&model, body)) {
        raiseError(kErrNoBody);
        return 0;
    }
    return body;
}

int liveShell(const Body& body, int shellOrLoop)
{
    const int position = body.shellOfLoop(shellOrLoop);
    if (position < 0)
        raiseError(kErrNoEntity);
    return position;
}

// The counter is common to all models, so two edits never give the same revision, even in
// different models. A copy of the content keeps the revision it was taken with.
void touch(Model& model)
{
    model.content.revision = ++state().lastRevision;
}

// The number must already be known to exist, since nothing here checks it. The content is stamped
// as changed even if the caller then changes nothing.
Body& editBodyRecords(Model& model, int number)
{
    // The slot is taken for editing first, so that another version still holding the body counts as holding it.
    BodyRef& slot = model.content.bodies.edit(number - 1);
    if (slot.use_count() > 1) {
        // The version the history keeps hands its shape index on: only the live body changes, and an old version
        // builds its index again if it is ever restored and asked.
        auto copy = std::make_shared<Body>(*slot);
        slot->dropIndex();
        slot = std::move(copy);
    }
    touch(model);
    // Every body is made by make_shared<Body>, so the object itself is not const. Its life is not the editor's to
    // change: the table keeps it beside the pointer.
    return const_cast<Body&>(*slot);
}

// The index is dropped after the body has been separated, so it is this model's own body that
// loses it. An index built before the caller has finished changing shapes would be out of date.
Body& editBody(Model& model, int number)
{
    Body& body = editBodyRecords(model, number);
    body.dropIndex();
    return body;
}

// The body is checked first because the form taking a model indexes its table unchecked. A failed
// lookup leaves the revision as it was.
Body* editBody(int number)
{
    Model* model = requireCurrentModel();
    if (!model || !liveBody(*model, number))
        return nullptr;
    return &editBody(*model, number);
}

// Tests neither range nor life, so a dead frame can be edited through it.
Frame& editFrame(Model& model, int number)
{
    touch(model);
    return model.content.frames.edit(number - 1);
}

Frame* editFrame(int number)
{
    Model* model = requireCurrentModel();
    if (!model || !liveFrame(number))
        return nullptr;
    return &editFrame(*model, number);
}

// The new model does not become the current one. Its frame 1 has no owner, so currentBodyNumber
// gives 0 for it.
Model& createModel(const gp_Ax3& baseFrame)
{
    KitState& kit = state();
    auto model = std::make_unique<Model>();
    model->number = kit.nextModel++;
    model->live = true;
    Frame world;
    world.live = true;
    world.axes = baseFrame;
    model->content.frames.push_back(world);
    model->content.currentFrame = 1;
    model->flags.model = kNew;
    model->flags.frames.assign(1, kNew);
    // Stamped first, so the history starts from content that has a revision of its own instead of
    // 0.
    touch(*model);
    startHistory(*model);
    // Moving the unique_ptr leaves the Model where it is, so this reference stays good.
    Model& created = *model;
    kit.models[created.number] = std::move(model);
    return created;
}

int createBody(Model& model)
{
    auto body = std::make_shared<Body>();
    // Must be set before push_back: BodyRef copies the flag when it is constructed and would
    // otherwise list the body as dead.
    body->live = true;
    model.content.bodies.push_back(body);
    const int number = static_cast<int>(model.content.bodies.size());
    touch(model);
    noteBody(model, number, kNew);
    // Called last, when the body can already be found by its number and is noted as new. The
    // callback's result is ignored.
    if (state().bodyCreated)
        state().bodyCreated(number, 0, kBodyKind);
    return number;
}

// ---- Change flags -------------------------------------------------------------------------------------------------

namespace {

void raiseCode(std::vector<int>& codes, int number, int code)
{
    if (number < 1)
        return;
    // The list grows only as far as needed: noting entity 5 in a list of two makes five entries,
    // with 3 and 4 left at kUnchanged.
    if (static_cast<int>(codes.size()) < number)
        codes.resize(number, kUnchanged);
    codes[number - 1] = mergeAccess(codes[number - 1], code);
}

}  // namespace

void noteFrame(Model& model, int frame, int code)
{
    raiseCode(model.flags.frames, frame, code);
}

// Adds an empty entry when the body has none, so a mere query should go through notedFlags.
BodyFlags& bodyFlags(Model& model, int body)
{
    return model.flags.bodies[body];
}

const BodyFlags* notedFlags(const Model& model, int body)
{
    const auto& bodies = model.flags.bodies;
    const auto noted = bodies.find(body);
    return noted != bodies.end() ? &noted->second : nullptr;
}

void noteBody(Model& model, int body, int code)
{
    BodyFlags& flags = bodyFlags(model, body);
    flags.body = mergeAccess(flags.body, code);
}

// A new or deleted edge makes its body kChanged, not new or deleted. A kind without a list of its
// own still marks the body.
void noteEntity(Model& model, int body, int kind, int number, int code)
{
    if (std::vector<int>* codes = bodyFlags(model, body).of(kind))
        raiseCode(*codes, number, code);
    noteBody(model, body, code == kAttributes ? kAttributes : kChanged);
}

// ---- Coordinates ------------------------------------------------------------------------------------------------

gp_Trsf frameToModel(const Frame& frame)
{
    // SetTransformation maps model coordinates into the frame, hence the inversion. For an
    // unrotated frame at (10, 0, 0), the frame point (1, 0, 0) becomes (11, 0, 0) in the model.
    gp_Trsf modelToFrame;
    modelToFrame.SetTransformation(frame.axes);
    return modelToFrame.Inverted();
}

// Does not test whether the frame is live; currentBodyNumber does that itself.
const Frame& currentFrame(const Model& model)
{
    return model.content.frames[model.content.currentFrame - 1];
}

gp_Trsf inputToModel()
{
    const Model* model = currentModel();
    // Mode 1 means model coordinates. Without a current model there is no frame to convert from,
    // so values pass unchanged and no error is raised.
    if (state().coordMode == 1 || !model)
        return gp_Trsf();
    return frameToModel(currentFrame(*model));
}

gp_Trsf modelToOutput()
{
    return inputToModel().Inverted();
}

gp_Pnt inputPoint(const double p[3])
{
    return toPnt(p).Transformed(inputToModel());
}

// A vector takes the rotation but not the translation: with an unrotated frame at (10, 0, 0), (1,
// 0, 0) stays (1, 0, 0).
gp_Vec inputVector(const double v[3])
{
    return toVec(v).Transformed(inputToModel());
}

void outputPoint(const gp_Pnt& p, double out[3])
{
    store(p.Transformed(modelToOutput()), out);
}

void outputVector(const gp_Vec& v, double out[3])
{
    store(v.Transformed(modelToOutput()), out);
}

TopoDS_Shape inOutputCoordinates(const TopoDS_Shape& shape)
{
    // In model coordinates the shape stays as it is: a location of the identity still costs every algorithm that
    // looks at the shape its compositions and inversions.
    const gp_Trsf toOutput = modelToOutput();
    // Moved returns a shape with an added location and leaves the model's own shape untouched.
    return toOutput.Form() == gp_Identity ? shape : shape.Moved(TopLoc_Location(toOutput));
}

int currentBodyNumber(const Model& model)
{
    const Frame& frame = currentFrame(model);
    return frame.live ? frame.owner : 0;
}

}  // namespace kit

using namespace kit;

namespace {

// The model's highest body number (dead bodies included), also stored into count when given; 0 for no model.
int bodyCount(const Model* model, int* count)
{
    const int highest = model ? static_cast<int>(model->content.bodies.size()) : 0;
    if (count)
        *count = highest;
    return highest;
}

}  // namespace

// ---- Models and the model stack -----------------------------------------------------------------------------------

extern "C" {

// The current number is saved before the new one is checked, so a push that fails still adds an
// entry, and the matching pop restores the same model.
void prPushModel(int model)
try {
    KitState& kit = state();
    kit.stack.push_back(kit.current);
    if (liveModel(model))
        kit.current = model;
} catch (...) {
    kit::failed();
}

void prPopModel(void)
try {
    KitState& kit = state();
    if (kit.stack.empty()) {
        raiseError(kErrEmptyStack);
        return;
    }
    // Not checked again: prDelModel refuses a model that is on the stack. The number is 0 when no
    // model was current at the push.
    kit.current = kit.stack.back();
    kit.stack.pop_back();
} catch (...) {
    kit::failed();
}

// On success second receives the model that was current before; on failure it is cleared and the
// current model stays.
void prChgModel(int* model, int* second)
try {
    if (!given(model) || !liveModel(*model)) {
        clearOut(second);
        return;
    }
    if (second)
        *second = state().current;
    state().current = *model;
} catch (...) {
    kit::failed();
}

void prCreModel(int* model, int* second, char* name, dbMatrix* frame)
try {
    clearOut(second);
    if (!given(model))
        return;
    *model = 0;
    gp_Ax3 base;
    if (frame) {
        const double* m = *frame;
        const gp_Vec x(m[0], m[1], m[2]);
        const gp_Vec z(m[8], m[9], m[10]);
        // The lengths are tested first because the angle to a null vector is undefined and raises
        // an exception. Opposite directions count as parallel too.
        if (x.Magnitude() <= dbEps || z.Magnitude() <= dbEps || x.IsParallel(z, dbEps0)) {
            raiseError(kErrDegenerate);
            return;
        }
        // z is kept and x is made perpendicular to it: z (0, 0, 2) with x (1, 0, 1) gives the x
        // direction (1, 0, 0). The matrix's second row is not read.
        base = gp_Ax3(gp_Pnt(m[12], m[13], m[14]), gp_Dir(z), gp_Dir(x));
    }
    Model& created = createModel(base);
    if (name && *name) {
        // The name becomes a fixed field of 256 bytes, cut at 255 so that the last is always zero:
        // "AB" is followed by 254 zeros.
        std::string field(256, '\0');
        field.replace(0, std::min<size_t>(std::strlen(name), 255), name, std::min<size_t>(std::strlen(name), 255));
        created.content.attrs.edit().values["MDNAME"] = field;
    }
    *model = created.number;
} catch (...) {
    kit::failed();
}

int rbMCurrent(void)
try {
    const Model* model = currentModel();
    return model ? model->number : 0;
} catch (...) {
    return kit::failed(0);
}

int rbMInStatus(int model)
try {
    return modelIfLive(model) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int rbMBodyNumber(int model, int* count)
try {
    return bodyCount(liveModel(model), count);
} catch (...) {
    return kit::failed(0);
}

int rbBNumber(int* count)
try {
    return bodyCount(requireCurrentModel(), count);
} catch (...) {
    return kit::failed(0);
}

// Dead frames count too, so this is the highest frame number; a newly created model gives 1.
int rbMFrameNumber(int model)
try {
    const Model* m = liveModel(model);
    return m ? static_cast<int>(m->content.frames.size()) : 0;
} catch (...) {
    return kit::failed(0);
}

int rbMType(int model)
try {
    return liveModel(model) ? 0 : -1;
} catch (...) {
    return kit::failed(0);
}

// A number that never existed also reads as kDeleted, without an error.
int rbMAccess(int model)
try {
    const Model* m = modelIfLive(model);
    return m ? m->flags.model : kDeleted;
} catch (...) {
    return kit::failed(0);
}

// Clears the model's own code only; those of its frames and bodies stay.
void rbMClrAccess(int model)
try {
    if (Model* m = liveModel(model))
        m->flags.model = kUnchanged;
} catch (...) {
    kit::failed();
}

}  // extern "C"
