// Copies between models: a body with its frames, or one shell, of any live model into the current model. Every
// shape is copied, so the models share no topology; geometry keeps its model coordinates.
#include <memory>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "Arguments.h"
#include "KitArrays.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "ModelTransfer.h"
#include "Numbering.h"
#include "ShellShapes.h"

using namespace kit;

namespace {

// One copy of every shape a body's tables hold: the shells, and the free boundaries and other wires that are not
// sub-shapes of them. Shapes shared in the body stay shared in the copy.
class BodyShapeCopy {
public:
    explicit BodyShapeCopy(const Body& body)
    {
        BRep_Builder builder;
        TopoDS_Compound all;
        builder.MakeCompound(all);
        for (const TopoDS_Shape& shape : heldShapes(body))
            builder.Add(all, shape);
        copier_.Perform(all, Standard_True, Standard_False);
        arguments_.Append(all);
    }

    // The copy of a shape of the body, oriented as the shape.
    TopoDS_Shape operator()(const TopoDS_Shape& shape) const
    {
        return shape.IsNull() ? shape : copier_.ModifiedShape(shape).Oriented(shape.Orientation());
    }

    Handle(BRepTools_History) history() { return new BRepTools_History(arguments_, copier_); }

private:
    BRepBuilderAPI_Copy copier_;
    TopTools_ListOfShape arguments_;
};

// The body with every table as it is (numbers, attributes, guide seams and points, roles), its shapes copied.
std::shared_ptr<Body> copiedBody(const Body& from)
{
    auto copy = std::make_shared<Body>(from);
    copy->dropIndex();
    const BodyShapeCopy image(from);
    copy->shells.editAll([&](Shell& shell) { shell.shape = image(shell.shape); });
    copy->loops.editAll([&](LoopEntry& loop) {
        loop.face = TopoDS::Face(image(loop.face));
        loop.wire = TopoDS::Wire(image(loop.wire));
    });
    copy->edges.editAll([&](EdgeEntry& edge) { edge.edge = TopoDS::Edge(image(edge.edge)); });
    copy->vertices.editAll([&](VertexEntry& vertex) { vertex.vertex = TopoDS::Vertex(image(vertex.vertex)); });
    return copy;
}

template <class Entry>
void noteLive(Model& model, int body, int kind, const EntityTable<Entry>& table)
{
    for (int n = 1; n <= table.highest(); ++n)
        if (table.isLive(n))
            noteEntity(model, body, kind, n, kNew);
}

// Copies the frames the source body owns, in number order, to the target body (its first frame when it has none);
// returns {source frame, copy} pairs.
std::vector<int> copyFrames(const Model& source, int sourceBody, int sourceFirst, Model& target, int targetBody)
{
    const PersistentVector<Frame> frames = source.content.frames;  // the target may be the same model
    std::vector<int> pairs;
    int first = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].live || frames[i].owner != sourceBody)
            continue;
        Frame copy = frames[i];
        copy.owner = targetBody;
        target.content.frames.push_back(copy);
        const int number = static_cast<int>(target.content.frames.size());
        noteFrame(target, number, kNew);
        pairs.push_back(static_cast<int>(i) + 1);
        pairs.push_back(number);
        if (first == 0 || static_cast<int>(i) + 1 == sourceFirst)
            first = number;
    }
    Body& body = editBodyRecords(target, targetBody);
    if (body.firstFrame == 0)
        body.firstFrame = first;
    return pairs;
}

// A new body of the target model holding a copy of the source body.
int copyAsNewBody(Model& target, const Body& from)
{
    const int number = createBody(target);
    std::shared_ptr<Body> copy = copiedBody(from);
    copy->live = true;
    copy->firstFrame = 0;
    // The copies' dimensions did not come from the target's commands: a rebuild cannot alter them.
    copy->roles.editAll([](RoleEntry& role) {
        role.originText = 0;
        role.originLiteral = -1;
    });
    target.content.bodies.set(number - 1, copy);
    touch(target);
    noteLive(target, number, kLoopKind, copy->loops);
    noteLive(target, number, kEdgeKind, copy->edges);
    noteLive(target, number, kVertexKind, copy->vertices);
    noteLive(target, number, kSeamKind, copy->seams);
    noteLive(target, number, kPointKind, copy->points);
    noteLive(target, number, kRoleKind, copy->roles);
    return number;
}

// Adds copies of the source body's shells, guide seams and points to the target body. The arriving entities are
// new; roles stay behind, since their members name entities by numbers the merge changes.
void mergeInto(Model& target, int targetBody, const Body& from)
{
    BodyShapeCopy image(from);
    std::vector<TopoDS_Shape> shapes = shellShapes(*target.content.bodies[targetBody - 1]);
    for (const Shell& shell : from.shells)
        shapes.push_back(image(shell.shape));
    replaceShells(target, targetBody, shapes, image.history(), {&from});
    Body& body = editBodyRecords(target, targetBody);
    for (const SeamEntry& seam : from.seams.entries())
        if (seam.live)
            noteEntity(target, targetBody, kSeamKind, body.seams.append(seam), kNew);
    for (const PointEntry& point : from.points.entries())
        if (point.live)
            noteEntity(target, targetBody, kPointKind, body.points.append(point), kNew);
}

// The live body of a live model, kept alive while the current model changes; null with the kit's error.
std::shared_ptr<const Body> sourceBody(int modelNumber, int body, const Model** model)
{
    *model = liveModel(modelNumber);
    if (!*model || !liveBody(**model, body))
        return nullptr;
    return (*model)->content.bodies[body - 1].shared();
}

}  // namespace

int kit::copyBodyInto(const Model& source, int sourceBody, Model& target)
{
    const std::shared_ptr<const Body> from = source.content.bodies[sourceBody - 1].shared();
    const int number = copyAsNewBody(target, *from);
    copyFrames(source, sourceBody, from->firstFrame, target, number);
    return number;
}

extern "C" {

int* prImportBody(int model, int body, int target, int* copy, int* count)
try {
    if (count)
        *count = 0;
    if (!given(copy))
        return nullptr;
    *copy = 0;
    const Model* source = nullptr;
    const std::shared_ptr<const Body> from = sourceBody(model, body, &source);
    Model* into = from ? requireCurrentModel() : nullptr;
    if (!into || (target != 0 && !liveBody(*into, target)))
        return nullptr;
    int receiving = target;
    if (target == 0)
        receiving = copyAsNewBody(*into, *from);
    else
        mergeInto(*into, target, *from);
    const std::vector<int> pairs = copyFrames(*source, body, from->firstFrame, *into, receiving);
    *copy = receiving;
    return kitPairs(pairs, count);
} catch (...) {
    return kit::failed(nullptr);
}

void prImportShell(int model, int body, int shell, int* copy)
try {
    if (!given(copy))
        return;
    *copy = 0;
    const Model* source = nullptr;
    const std::shared_ptr<const Body> from = sourceBody(model, body, &source);
    const int position = from ? liveShell(*from, shell) : -1;
    Model* into = position >= 0 ? requireCurrentModel() : nullptr;
    if (!into)
        return;
    const TopoDS_Shape& original = from->shells[position].shape;
    BRepBuilderAPI_Copy copier(original, Standard_True, Standard_False);
    TopTools_ListOfShape arguments;
    arguments.Append(original);
    Handle(BRepTools_History) history = new BRepTools_History(arguments, copier);
    const int number = createBody(*into);
    replaceShells(*into, number, {copier.Shape()}, history, {from.get()});
    *copy = number;
} catch (...) {
    kit::failed();
}

}  // extern "C"
