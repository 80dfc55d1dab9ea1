// Copies of faces, face sets, edges and chains as shells of their own: smCopyLoop, smCopyFcset, smCopyEdge,
// smCopyEdseq.
#include <memory>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitArrays.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"

namespace kit {

namespace {

// The body the copies go into: the target, or the current body for 0; 0 with the kit's error.
int copyTarget(const Model& model, int target)
{
    if (target == 0)
        return liveCurrentBody(model);
    return liveBody(model, target) ? target : 0;
}

// A translated copy of a shape together with the means to find the copy of any part of it. Faces
// or edges that share parts should be copied in one object, as a compound, so that their copies
// share the corresponding parts.
struct Copy {
    // Mutable so that a const Copy can still call methods of the transform that aren't const, such
    // as Shape() in smCopyFcset.
    mutable BRepBuilderAPI_Transform copier;
    Handle(BRepTools_History) history;

    // The last argument has the geometry copied too. Even with a zero offset, as wireCopy uses,
    // the result is therefore made of new shapes and not the originals at another location.
    Copy(const TopoDS_Shape& shape, const gp_Vec& offset) : copier(shape, translation(offset), Standard_True)
    {
        history = historyOf({shape}, copier);
    }

    // The original must be the shape given to the constructor or a part of it.
    TopoDS_Shape of(const TopoDS_Shape& original) const { return copier.ModifiedShape(original); }

    // Static because the constructor calls it while the members are still being initialised.
    static gp_Trsf translation(const gp_Vec& offset)
    {
        gp_Trsf move;
        move.SetTranslation(offset);
        return move;
    }
};

// Appends the shells to the target body; their shapes are copies of the source body's, as the history says.
void addCopies(Model& model, int source, int target, const std::vector<TopoDS_Shape>& shells,
               const Handle(BRepTools_History)& history)
{
    // Source and target may be the same body, which replaceShells then changes. This pointer keeps
    // the source's earlier state alive for the whole call, since the call is handed only a raw
    // pointer to it.
    const std::shared_ptr<const Body> before = model.content.bodies[source - 1].shared();
    // The target's own shells come first and stay in the list; leaving them out would replace them
    // with the copies.
    std::vector<TopoDS_Shape> shapes = shellShapes(*model.content.bodies[target - 1]);
    shapes.insert(shapes.end(), shells.begin(), shells.end());
    replaceShells(model, target, shapes, history, {before.get()});
}

void reportCopiedLoop(int source, int loop, int target, int copy)
{
    // The callback is optional, and a copy without a loop number is not reported.
    if (state().loopCopied && copy)
        state().loopCopied(source, loop, kLoopKind, target, copy, kLoopKind);
}

// Copies the edges in place and returns the number of the wire loop they form in the target. All
// edges go through one compound, so neighbours that share a vertex still share one after copying;
// copied one by one, each would end in a vertex of its own.
int wireCopy(Model& model, int source, const std::vector<TopoDS_Edge>& edges, int target)
{
    BRep_Builder builder;
    TopoDS_Compound originals;
    builder.MakeCompound(originals);
    for (const TopoDS_Edge& edge : edges)
        builder.Add(originals, edge);
    const Copy copy(originals, gp_Vec());
    std::vector<TopoDS_Edge> copied;
    // The copy is looked up for the forward edge and then given the orientation the edge has in
    // the chain, so the copied chain runs the same way.
    for (const TopoDS_Edge& edge : edges)
        copied.push_back(TopoDS::Edge(copy.of(edge.Oriented(TopAbs_FORWARD)).Oriented(edge.Orientation())));
    const TopoDS_Wire wire = wireOf(copied);
    addCopies(model, source, target, {wire}, copy.history);
    // The loop has a number only once addCopies has put the wire into the body.
    return model.content.bodies[target - 1]->loopOf(wire);
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

void smCopyLoop(int body, int loop, int target, double v[3], int* copy)
try {
    clearOut(copy);
    if (!given(v, copy))
        return;
    const auto [model, source] = currentModelBody(body);
    const LoopEntry* face = source ? liveFace(*source, loop) : nullptr;
    // The target is looked at only once the source face is known to be live, and nothing is copied
    // until both are settled.
    const int into = face ? copyTarget(*model, target) : 0;
    if (!into)
        return;
    const Copy copied(face->face, inputVector(v));
    const TopoDS_Shape copiedFace = copied.of(face->face);
    addCopies(*model, body, into, {sheetOf({copiedFace})}, copied.history);
    *copy = model->content.bodies[into - 1]->loopOf(copiedFace);
    reportCopiedLoop(body, loop, into, *copy);
} catch (...) {
    kit::failed();
}

// The returned list follows the order of the given loops and ends with a 0, so three faces give
// four numbers.
int* smCopyFcset(FaceSet* faces, int target, double v[3])
try {
    if (!given(faces, v) || !listGiven(faces->loops, faces->count))
        return nullptr;
    const auto [model, source] = currentModelBody(faces->body);
    const int into = source ? copyTarget(*model, target) : 0;
    if (!into)
        return nullptr;
    BRep_Builder builder;
    TopoDS_Compound originals;
    builder.MakeCompound(originals);
    std::vector<TopoDS_Shape> chosen;
    for (int i = 0; i < faces->count; ++i) {
        const LoopEntry* face = liveFace(*source, faces->loops[i]);
        // One loop that is no live face refuses the whole set, before the target has been changed.
        if (!face)
            return nullptr;
        chosen.push_back(face->face);
        builder.Add(originals, face->face);
    }
    // The faces are copied together so that edges shared between them stay shared; shellsOf then
    // has joined copies to form sheets from.
    const Copy copied(originals, inputVector(v));
    addCopies(*model, faces->body, into, shellsOf(copied.copier.Shape()), copied.history);
    const Body& after = *model->content.bodies[into - 1];
    std::vector<int> loops;
    for (int i = 0; i < faces->count; ++i) {
        // Each copy is found through its original, so the numbers match the given loops however
        // the faces were spread over the sheets.
        loops.push_back(after.loopOf(copied.of(chosen[static_cast<size_t>(i)])));
        reportCopiedLoop(faces->body, faces->loops[i], into, loops.back());
    }
    loops.push_back(0);
    return kitArray(loops, nullptr);
} catch (...) {
    return kit::failed(nullptr);
}

void smCopyEdge(int body, int edge, int target, int* loop)
try {
    clearOut(loop);
    if (!given(loop))
        return;
    const auto [model, source] = currentModelBody(body);
    const EdgeEntry* entry = source ? liveEntry(source->edges, edge) : nullptr;
    const int into = entry ? copyTarget(*model, target) : 0;
    // A single edge is treated as a chain of one and becomes a wire of its own in the target.
    if (into)
        *loop = wireCopy(*model, body, {entry->edge}, into);
} catch (...) {
    kit::failed();
}

void smCopyEdseq(int body, EdgeSeq* edges, int target, int* loop)
try {
    clearOut(loop);
    if (!given(edges, loop) || !listGiven(edges->pairs, edges->count))
        return;
    const auto [model, source] = currentModelBody(body);
    if (!source)
        return;
    // An empty sequence is an error of its own and is refused before a chain is built from the
    // pairs.
    if (edges->count <= 0) {
        raiseError(kErrOutOfRange);
        return;
    }
    const std::vector<TopoDS_Edge> chain = chainOfPairs(*source, edges->pairs, edges->count);
    // Without a chain the target isn't even looked up, and no copy is made.
    const int into = chain.empty() ? 0 : copyTarget(*model, target);
    if (into)
        *loop = wireCopy(*model, body, chain, into);
} catch (...) {
    kit::failed();
}

}  // extern "C"
