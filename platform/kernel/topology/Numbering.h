// Renumbering after an operation: entities keep their numbers through the algorithm's history, new ones take
// numbers above every existing one, vanished ones die.
#pragma once

#include <vector>

#include <BRepTools_History.hxx>
#include <gp_Trsf.hxx>
#include <TopoDS_Shape.hxx>

#include "Body.h"

namespace kit {

struct Model;

// Gives the body the new shells (all of them, in order) and renumbers its loops, edges and vertices:
// - a shape found unchanged in the new shells keeps its number; a modified one hands its number and attributes
//   to its first image (code 4), further images are new with copies of its attributes;
// - new faces inherit the attributes of the face that generated them, else of the first adjacent numbered face;
// - shapes that came from the source bodies (moved or copied in) are new with the source's attributes;
// - anything else of the old tables dies (code 2);
// - a shell keeps its number while that loop lives in it, else takes its lowest loop number.
// Returns the new shell numbers in the order of the shells given.
std::vector<int> replaceShells(Model& model, int body, const std::vector<TopoDS_Shape>& shells,
                               const Handle(BRepTools_History)& history,
                               const std::vector<const Body*>& sources = {});

// Moved shapes get their own geometry instead of a location: Open CASCADE's booleans add curves for every new
// placement to the edges a shape shares with its earlier placements, so a stone moved and cut again and again
// would grow with every step, and repeated moves would lengthen its location.
inline constexpr Standard_Boolean kCopyMovedGeometry = Standard_True;

// Maps the shell at the position in the body in place: the body gets its shells again, with the map's history.
void mapShellInPlace(Model& model, int bodyNumber, const Body& body, int position, const gp_Trsf& map);

// Where a shape went after a history: its first image, itself when kept (or without a history), null when removed.
TopoDS_Shape imageAfter(const Handle(BRepTools_History)& history, const TopoDS_Shape& shape);

// The kit shells of an algorithm's result: solids, sheets (connected faces) and wires.
std::vector<TopoDS_Shape> shellsOf(const TopoDS_Shape& result);

}  // namespace kit
