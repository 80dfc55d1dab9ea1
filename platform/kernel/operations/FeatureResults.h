// What the feature operations share: the shapes a body's elements name, results checked before they take a body's
// shells, and the histories of Open CASCADE's algorithms for the renumbering.
#pragma once

#include <set>
#include <vector>

#include <BRepTools_History.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>
#include <gp_Vec.hxx>

#include "KitError.h"
#include "Lookup.h"
#include "Model.h"

namespace kit {

// True when every shape passes BRepCheck_Analyzer; otherwise raises the error.
bool validShapes(const std::vector<TopoDS_Shape>& shapes, int error = kErrGeometry);

// Whether an operation that made some faces of the solid and trimmed others gave a sound solid. The faces it kept are
// the solid's own, sound already. The others are checked for what goes wrong when a feature runs over a boundary or
// misses one: each wire closed in space and on the face, connected, oriented and not crossing itself, a face's wires
// not crossing one another and the inner ones inside the outer, each edge for its curves, ranges and flags and for its
// curve on the face lying within its tolerance, and each vertex on its edges. Each shell is checked for being closed and consistently oriented, which also finds a face whose outline
// runs the wrong way round.
bool changedSolidValid(const TopoDS_Shape& solid, const TopoDS_Shape& result);

// The history of an algorithm (a BRepBuilderAPI_MakeShape) from its inputs: what it modified, generated and removed.
template <class Algorithm>
Handle(BRepTools_History) historyOf(const std::vector<TopoDS_Shape>& inputs, Algorithm& algorithm)
{
    TopTools_ListOfShape arguments;
    for (const TopoDS_Shape& input : inputs)
        arguments.Append(input);
    return new BRepTools_History(arguments, algorithm);
}

// The body's shells with those at the positions replaced by the results, which stand where the first of them stood
// (at the end when none is replaced). The results are checked first; the new shell numbers of the results, in their
// order, or empty with the error raised (the body is then left as it was).
std::vector<int> replaceWithResults(Model& model, int bodyNumber, const std::set<int>& positions,
                                    const std::vector<TopoDS_Shape>& results, const Handle(BRepTools_History)& history,
                                    const std::vector<const Body*>& sources = {}, int error = kErrGeometry);
// The same without the check, for an operation that has checked the parts of the results it changed.
std::vector<int> placeResults(Model& model, int bodyNumber, const std::set<int>& positions,
                              const std::vector<TopoDS_Shape>& results, const Handle(BRepTools_History)& history,
                              const std::vector<const Body*>& sources = {});

// A live face (class 3 or 4) of the body; null with the kit's error (2004 dead, 2005 not a face).
const LoopEntry* liveFace(const Body& body, int loop);

// The unit normal of the face as it is oriented, at the middle of its parameter range; a null vector when the
// surface has none there.
gp_Vec faceNormal(const TopoDS_Face& face);
// The unit normal of the face as it is oriented at the surface parameters; a null vector where there is none.
gp_Vec faceNormalAt(const TopoDS_Face& face, double u, double v);

// The direction in which a surface leaving the face across its edge at p continues it: tangent to the face, across
// the edge, away from the face (faceTangent: the edge's tangent as the face runs it). Zero without a face.
gp_Vec leavingDirection(const TopoDS_Face& face, const gp_Pnt& p, const gp_Vec& faceTangent);

// The plane (origin, normal, x axis) given in the coordinates of the current mode; false with 2009 for a zero normal.
bool inputPlane(const double plane[9], gp_Pln& out);

// The edges of a chain of (edge, vertex) pairs, each oriented to run away from the vertex where the chain enters
// it (a vertex 0 is taken from the neighbouring pairs); empty with the kit's error for a dead edge (2004) or for
// pairs that do not join end to end (2007).
std::vector<TopoDS_Edge> chainOfPairs(const Body& body, const int* pairs, int count);

}  // namespace kit
