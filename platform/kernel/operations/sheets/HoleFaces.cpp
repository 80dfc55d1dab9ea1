// Faces filling the holes of faces (prKclmpl) and the side they take (prSetSfMode).
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "operations/gluing/Sewing.h"
#include "ShellShapes.h"

namespace kit {

namespace {

// Surface mode 1: a filling face lies on its surface as the face around the hole does; 0: as the hole's loop runs.
constexpr int kSideOfFaceAround = 1;

// The hole's loop becomes the outer loop of a new face on the surface of the face around it, which loses the hole;
// the shell's faces are grouped again, so a hole closed at both ends parts its walls from the rest. The new face's
// loop, or 0 with the kit's error.
int fillHole(int bodyNumber, int loop)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    const LoopEntry* hole = body ? liveEntry(body->loops, loop) : nullptr;
    if (!hole)
        return 0;
    if (hole->cls != kInnerLoop) {
        raiseError(kErrWrongKind);
        return 0;
    }
    const TopoDS_Face around = hole->face;
    const int position = body->shellOfLoop(loop);
    const TopoDS_Face forward = TopoDS::Face(around.Oriented(TopAbs_FORWARD));
    BRep_Builder builder;
    TopoDS_Face opened = TopoDS::Face(forward.EmptyCopied());
    TopoDS_Wire holeWire;
    for (TopoDS_Iterator wire(forward); wire.More(); wire.Next()) {
        if (wire.Value().IsSame(hole->wire))
            holeWire = TopoDS::Wire(wire.Value());
        else
            builder.Add(opened, wire.Value());
    }
    if (holeWire.IsNull() || position < 0) {
        raiseError(kErrGeometry);
        return 0;
    }
    TopoDS_Face filling = TopoDS::Face(forward.EmptyCopied());
    builder.Add(filling, holeWire.Reversed());
    opened.Orientation(around.Orientation());
    filling.Orientation(state().surfaceMode == kSideOfFaceAround ? around.Orientation() : TopAbs::Reverse(around.Orientation()));

    TopoDS_Compound faces;
    builder.MakeCompound(faces);
    for (TopExp_Explorer face(body->shells[position].shape, TopAbs_FACE); face.More(); face.Next())
        builder.Add(faces, face.Current().IsSame(around) ? TopoDS_Shape(opened) : face.Current());
    builder.Add(faces, filling);

    Handle(BRepTools_History) history = new BRepTools_History;
    history->AddModified(around, opened);
    history->AddGenerated(around, filling);
    std::vector<TopoDS_Shape> shells;
    for (std::size_t p = 0; p < body->shells.size(); ++p) {
        if (static_cast<int>(p) != position) {
            shells.push_back(body->shells[p].shape);
            continue;
        }
        for (const TopoDS_Shape& group : closedShellsAsSolids(faces, true))
            shells.push_back(group);
    }
    replaceShells(*model, bodyNumber, shells, history);
    return model->content.bodies[bodyNumber - 1]->loopOf(filling);
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

void prKclmpl(int body, int* face, int* loop)
try {
    const int filled = loop ? fillHole(body, *loop) : 0;
    if (face)
        *face = filled;
    if (filled && loop)
        *loop = filled;
} catch (...) {
    kit::failed();
}

int prSetSfMode(int mode)
try {
    const int previous = state().surfaceMode;
    if (mode != 0 && mode != 1) {
        raiseError(kErrOutOfRange);
        return previous;
    }
    state().surfaceMode = mode;
    return previous;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
