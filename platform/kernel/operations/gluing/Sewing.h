// Sewing faces together along boundaries that lie on one another, with the history the renumbering follows.
#pragma once

#include <vector>

#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepTools_History.hxx>
#include <TopoDS_Shape.hxx>

namespace kit {

// Where the sewing put each face, edge and vertex of the inputs.
Handle(BRepTools_History) sewingHistory(const BRepBuilderAPI_Sewing& sewing, const std::vector<TopoDS_Shape>& inputs);

// The kit shells of a shape: solids, sheets and wires; a sheet that is closed becomes a solid, oriented outward
// (with onlyValidSolids, only where the solid passes the shape check: a closed sheet whose faces disagree on their
// sides stays a sheet).
std::vector<TopoDS_Shape> closedShellsAsSolids(const TopoDS_Shape& shape, bool onlyValidSolids = false);

// The kit shells the inputs make sewn at the tolerance, with the sewing's history; false when nothing could be
// sewn (no error raised).
bool sewShells(const std::vector<TopoDS_Shape>& inputs, double tolerance, std::vector<TopoDS_Shape>& shells,
               Handle(BRepTools_History)& history);

}  // namespace kit
