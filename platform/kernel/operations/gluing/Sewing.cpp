/*
 * Sews faces into shells, turns the closed ones into solids and records where each part went.
 * sewShells runs the whole sequence, while the other two functions also serve callers that set up
 * their own sewing. The history can be read only after the sewing has been performed.
 */
#include "operations/gluing/Sewing.h"

#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Solid.hxx>

#include "Numbering.h"

namespace kit {

Handle(BRepTools_History) sewingHistory(const BRepBuilderAPI_Sewing& sewing, const std::vector<TopoDS_Shape>& inputs)
{
    Handle(BRepTools_History) history = new BRepTools_History;
    for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
        TopTools_IndexedMapOfShape parts;
        for (const TopoDS_Shape& input : inputs)
            TopExp::MapShapes(input, kind, parts);
        for (int i = 1; i <= parts.Extent(); ++i) {
            const TopoDS_Shape& part = parts(i);
            if (!sewing.IsModifiedSubShape(part))
                continue;
            const TopoDS_Shape image = sewing.ModifiedSubShape(part);
            // Only true replacements are recorded: an image that is the part itself is no change,
            // and a history entry must link shapes of the same kind.
            if (!image.IsNull() && !image.IsSame(part) && image.ShapeType() == kind)
                history->AddModified(part, image);
        }
    }
    return history;
}

std::vector<TopoDS_Shape> closedShellsAsSolids(const TopoDS_Shape& shape, bool onlyValidSolids)
{
    std::vector<TopoDS_Shape> shells = shellsOf(shape);
    // Solids take the place of their shells in the list, so its order and length stay the same.
    for (TopoDS_Shape& shell : shells) {
        if (shell.ShapeType() != TopAbs_SHELL || !BRep_Tool::IsClosed(shell))
            continue;
        BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(shell));
        if (!solid.IsDone())
            continue;
        TopoDS_Solid closed = solid.Solid();
        // A solid built from a shell keeps the shell's sides, which may face inward and enclose
        // the space outside; this turns it round where needed.
        BRepLib::OrientClosedSolid(closed);
        if (!onlyValidSolids || BRepCheck_Analyzer(closed).IsValid())
            shell = closed;
    }
    return shells;
}

bool sewShells(const std::vector<TopoDS_Shape>& inputs, double tolerance, std::vector<TopoDS_Shape>& shells,
               Handle(BRepTools_History)& history)
{
    BRepBuilderAPI_Sewing sewing(tolerance);
    for (const TopoDS_Shape& input : inputs)
        sewing.Add(input);
    sewing.Perform();
    const TopoDS_Shape sewn = sewing.SewedShape();
    if (sewn.IsNull())
        return false;
    // Both outputs are set only on success, so a false return leaves the caller's values
    // untouched.
    shells = closedShellsAsSolids(sewn);
    history = sewingHistory(sewing, inputs);
    return true;
}

}  // namespace kit
