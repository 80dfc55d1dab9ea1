// Gluing two open sheets of a body together along free boundaries that lie on one another.
#include <algorithm>
#include <vector>

#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "operations/gluing/Gluing.h"
#include "operations/gluing/Sewing.h"

using namespace kit;

namespace {

// A wire-class loop counts here only with its boundary flag set, as the free rim of a sheet;
// without the flag it is a wire shell of its own, which has no face to sew.
bool isFreeBoundary(const LoopEntry& loop)
{
    return loop.cls == kWireLoop && loop.boundary;
}

// Every edge of the wire lies between two faces of the sewn shape.
bool wireSewn(const BRepBuilderAPI_Sewing& sewing, const TopoDS_Shape& sewn, const TopoDS_Wire& wire)
{
    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
    TopExp::MapShapesAndAncestors(sewn, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
    for (TopExp_Explorer e(wire, TopAbs_EDGE); e.More(); e.Next()) {
        // Sewing may replace an edge, so the wire's original edge has to be traced to its image
        // before the lookup; an unmodified edge stands for itself.
        const TopoDS_Shape image =
            sewing.IsModifiedSubShape(e.Current()) ? sewing.ModifiedSubShape(e.Current()) : e.Current();
        const int i = facesOfEdges.FindIndex(image);
        // Index 0 means no face of the result uses the edge, and must be ruled out before the list
        // is read. A list of one face means the edge is still free.
        if (i == 0 || facesOfEdges(i).Extent() < 2)
            return false;
    }
    return true;
}

}  // namespace

extern "C" {

void moGlueFace(int bodyNumber, int /*flag*/, int loopA, int loopB)
try {
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return;
    const LoopEntry* a = liveEntry(body->loops, loopA);
    const LoopEntry* b = a ? liveEntry(body->loops, loopB) : nullptr;
    if (!b)
        return;
    if (loopA == loopB || !isFreeBoundary(*a) || !isFreeBoundary(*b)) {
        raiseError(kErrWrongKind);
        return;
    }
    const int positionA = body->shellOfLoop(loopA);
    const int positionB = body->shellOfLoop(loopB);
    // Both loops may bound the same sheet, as the two rims of a tube do; that shell is then added
    // only once.
    std::vector<TopoDS_Shape> inputs = {body->shells[positionA].shape};
    if (positionB != positionA)
        inputs.push_back(body->shells[positionB].shape);
    try {
        BRepBuilderAPI_Sewing sewing(kGlueTolerance);
        for (const TopoDS_Shape& input : inputs)
            sewing.Add(input);
        sewing.Perform();
        const TopoDS_Shape sewn = sewing.SewedShape();
        // Sewing can finish with edges left unmatched, so both rims are checked before the body's
        // shells are replaced.
        if (sewn.IsNull() || !wireSewn(sewing, sewn, a->wire) || !wireSewn(sewing, sewn, b->wire)) {
            raiseError(kErrGeometry);
            return;
        }
        // The glued shell takes the place of the first of the two.
        std::vector<TopoDS_Shape> shapes = shellShapesWithout(*body, {positionA, positionB});
        const std::vector<TopoDS_Shape> glued = closedShellsAsSolids(sewn);
        // Taking out both shells leaves those before the lower position in place. With shells 0 to
        // 3 and positions 1 and 3, shells 0 and 2 remain and the glued result goes in at 1,
        // between them.
        const auto at = shapes.begin() + std::min<std::ptrdiff_t>(std::min(positionA, positionB),
                                                                   static_cast<std::ptrdiff_t>(shapes.size()));
        shapes.insert(at, glued.begin(), glued.end());
        replaceShells(*model, bodyNumber, shapes, sewingHistory(sewing, inputs));
    } catch (const Standard_Failure&) {
        // Modelling kernel exceptions are reported as a geometry error; anything else goes to the
        // outer handler.
        raiseError(kErrGeometry);
    }
} catch (...) {
    kit::failed();
}

}  // extern "C"
