// The kit's models, frames, change flags and global state, and the helpers every entry point uses to find
// them, record changes and convert coordinates.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include "Body.h"
#include "EntityTable.h"
#include "History.h"
#include "KitCore.h"
#include "PersistentVector.h"
#include "SharedValue.h"

namespace kit {

struct Frame {
    bool live = false;
    gp_Ax3 axes;    // model coordinates
    int owner = 0;  // owning body, 0 for none
    SharedAttributes attrs;
};

// Exactly equal frames.
bool sameFrame(const Frame& a, const Frame& b);

// A body of a model's table, with whether it lives kept beside the pointer: the mirror asks that of every body
// after every command, and reaching into each body for it costs a cache and TLB miss a body. Bodies are shared
// const, so what a body says of its life cannot change once it is in the table.
class BodyRef {
public:
    BodyRef() = default;
    BodyRef(std::shared_ptr<const Body> body) : body_(std::move(body)), live_(body_ && body_->live) {}
    BodyRef(std::shared_ptr<Body> body) : BodyRef(std::shared_ptr<const Body>(std::move(body))) {}

    const Body* get() const { return body_.get(); }
    const Body* operator->() const { return body_.get(); }
    const Body& operator*() const { return *body_; }
    long use_count() const { return body_.use_count(); }
    const std::shared_ptr<const Body>& shared() const { return body_; }
    bool live() const { return live_; }

    friend bool operator==(const BodyRef& a, const BodyRef& b) { return a.body_ == b.body_; }

private:
    std::shared_ptr<const Body> body_;
    bool live_ = false;
};

// Everything a history node or a fence keeps. Copies share all of it: the tables are persistent, bodies are copied
// on their first change and share their own tables in turn, so a version costs what changed in it.
struct ModelContent {
    PersistentVector<BodyRef> bodies;  // body number - 1
    PersistentVector<Frame> frames;    // frame number - 1
    SharedValue<Attributes> attrs;
    SharedValue<std::map<std::string, ColorRec>> colours;
    int currentFrame = 1;
    std::uint64_t revision = 0;  // changes with every edit, so equal revisions mean equal content
};

struct BodyFlags {
    int body = 0;
    std::vector<int> loops, edges, vertices, seams, points, roles;

    std::vector<int>* of(int kind);
    const std::vector<int>* of(int kind) const { return const_cast<BodyFlags*>(this)->of(kind); }
};

struct ChangeFlags {
    int model = 0;
    std::vector<int> frames;
    std::map<int, BodyFlags> bodies;  // by body number, only the bodies noted since the flags were cleared
};

struct Model {
    int number = 0;
    bool live = false;
    ModelContent content;
    ChangeFlags flags;
    HistoryTree history;
};

using BodyCreatedFn = int (*)(int, int, int);
using LoopCopiedFn = int (*)(int, int, int, int, int, int);
using BodyCopiedFn = int (*)(int, int, int, int, int, int, int);
// The operation code that the body-copied callback receives for a whole body copied into another.
constexpr int kBodyCopyOperation = 3074;

struct KitState {
    bool running = false;
    std::map<int, std::unique_ptr<Model>> models;  // deleted models stay as dead entries
    int current = 0;
    std::vector<int> stack;
    std::vector<int> bodyStack;  // frames to make current again when a saved current body is restored
    int nextModel = 1;
    int coordMode = 0;
    int lastMarker = 0;
    std::uint64_t lastRevision = 0;
    FenceStore fences;
    StepWaits stepWaits;
    // Temporary drawings kept up until something ends them, by kind ($getproc, $delproc): how each one ends.
    std::map<int, std::function<void()>> processes;
    // The options of the surface welding that $setwld sets: the mode and the knot interval.
    int weldMode = 0;
    double weldKnotInterval = 0.01;
    // The side of the faces prKclmpl fills holes with, as prSetSfMode sets it.
    int surfaceMode = 0;
    std::map<int, HistoryTree> retiredHistories;  // of models deleted by the running command

    void (*start)(void) = nullptr;
    void (*end)(void) = nullptr;
    const char* (*env)(const char*) = nullptr;
    BodyCreatedFn bodyCreated = nullptr;
    LoopCopiedFn loopCopied = nullptr;
    BodyCopiedFn bodyCopied = nullptr;
};

KitState& state();

// Frees the histories of the models the ended command deleted, and the remembered face boxes that held their shapes
// last; called once nothing else of the command (its record, its stack) holds them.
void releaseRetiredHistories();

// ---- Lookups: each raises the kit's error and returns null when the element is missing or dead ------------------

Model* liveModel(int number);
Model* currentModel();
Model* requireCurrentModel();
const Body* liveBody(int number);
const Body* liveBody(const Model& model, int number);
const Frame* liveFrame(int number);

// Return the body for editing (copied first when a snapshot shares it) and mark the model's content changed.
// editBody is for changes of the body's shapes, which its shape index does not follow; editBodyRecords keeps the
// index, for changes that leave the shapes alone (attributes, colours, seams, points, roles, frames) and for the
// renumbering, which keeps the index up to date itself.
Body* editBody(int number);
Body& editBody(Model& model, int number);
Body& editBodyRecords(Model& model, int number);
Frame* editFrame(int number);
Frame& editFrame(Model& model, int number);
void touch(Model& model);

// Makes a model with an empty history: frame 1 on the placement, no bodies, every flag "new".
Model& createModel(const gp_Ax3& baseFrame);
// New empty body in the model under the next number; runs the body-created callback.
int createBody(Model& model);

// ---- Change flags ---------------------------------------------------------------------------------------------------

void noteFrame(Model& model, int frame, int code);
void noteBody(Model& model, int body, int code);
// Records a change of an entity and the matching change of its body (3 for attributes only, 4 otherwise).
void noteEntity(Model& model, int body, int kind, int number, int code);
BodyFlags& bodyFlags(Model& model, int body);
// The flags noted for a body since they were last cleared; null where none were.
const BodyFlags* notedFlags(const Model& model, int body);

// ---- Coordinates ------------------------------------------------------------------------------------------------

gp_Trsf frameToModel(const Frame& frame);
// Current mode to model coordinates and back.
gp_Trsf inputToModel();
gp_Trsf modelToOutput();
gp_Pnt inputPoint(const double p[3]);
gp_Vec inputVector(const double v[3]);
void outputPoint(const gp_Pnt& p, double out[3]);
void outputVector(const gp_Vec& v, double out[3]);

// The current frame's owner, 0 when it has none.
int currentBodyNumber(const Model& model);

}  // namespace kit
