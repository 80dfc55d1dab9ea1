/*
 * Both operations build new shapes for one shell and hand them over with a history, by which the
 * body's entries are carried to the new shapes. Bodies are numbered from 1, shell positions from
 * 0. Until the replacing call the body is only read, so a failure before it leaves the body as it
 * was.
 */
#include "operations/shells/ShellMaps.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <TopTools_ListOfShape.hxx>

#include "FeatureResults.h"
#include "KitError.h"
#include "KitModel.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "operations/gluing/Sewing.h"

namespace kit {

void mapShellAffine(Model& model, int body, int position, const gp_GTrsf& map)
{
    const Body& b = *model.content.bodies[body - 1];
    std::vector<TopoDS_Shape> shapes = shellShapes(b);
    BRepBuilderAPI_GTransform mapper(shapes[position], map, Standard_True);
    if (!mapper.IsDone()) {
        raiseError(kErrGeometry);
        return;
    }
    // Taken before the next line overwrites the entry, since the history must start from the old
    // shape.
    const Handle(BRepTools_History) history = historyOf({shapes[position]}, mapper);
    shapes[position] = mapper.Shape();
    if (!validShapes({shapes[position]}))
        return;
    replaceShells(model, body, shapes, history);
}

std::vector<int> mirrorAndJoin(Model& model, int body, int position, const gp_Trsf& mirror)
{
    const Body& b = *model.content.bodies[body - 1];
    const TopoDS_Shape shell = b.shells[position].shape;
    const TopoDS_Shape image = BRepBuilderAPI_Transform(shell, mirror, Standard_True).Shape();
    std::vector<TopoDS_Shape> results;
    Handle(BRepTools_History) history;
    if (shell.ShapeType() == TopAbs_SOLID) {
        BRepAlgoAPI_Fuse fuse(shell, image);
        if (!fuse.IsDone() || fuse.HasErrors()) {
            raiseError(kErrBooleanFailed);
            return {};
        }
        results = shellsOf(fuse.Shape());
        history = fuse.History();
    } else if (shell.ShapeType() == TopAbs_WIRE || !sewShells({shell, image}, dbEps, results, history)) {
        results = {shell, image};
        history = new BRepTools_History;
    }
    const std::vector<int> numbers = replaceWithResults(model, body, {position}, results, history);
    if (numbers.empty())
        return {};
    // Wires join end to end where the image meets the original.
    if (shell.ShapeType() == TopAbs_WIRE) {
        std::vector<int> loops = numbers;
        db_Free(smGlueCurve(body, loops.data(), static_cast<int>(loops.size())));
    }
    // An error raised while gluing also gives an empty list, although the shells have been
    // replaced by then.
    return errorPending() ? std::vector<int>() : numbers;
}

}  // namespace kit
