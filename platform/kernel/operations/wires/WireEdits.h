// Edits of wire shells that keep their edges' numbers: a corner rounded, an end extended, a chain offset.
#pragma once

#include <vector>

#include <TopoDS_Edge.hxx>
#include <gp_Pnt.hxx>

#include "WorkPlane.h"
#include "Wires.h"

namespace kit {

struct Model;

// Rounds the corner where the two edges of one wire meet with an arc of the radius on the work plane: the edges
// keep their numbers, the corner vertex goes, the arc is a new edge. near1 and near2 choose among several
// arcs. Returns the arc's edge; 0 with 3051 (one edge), 3056 (the edges do not meet), 3054 (no arc).
int roundWireCorner(Model& model, int body, int edge1, int edge2, const gp_Pnt& near1, const gp_Pnt& near2,
                    double radius, const WorkPlane& plane);

// Extends the edge at its free end vertex to the point (GeomLib::ExtendCurveToPoint, tangent-continuous); the
// edge and the vertex keep their numbers. 2315 when the vertex joins other edges or the curve cannot be extended.
bool extendWireEnd(Model& model, int body, int edge, int vertex, const gp_Pnt& target);

// The edge's curve offset by the distance in the plane across the direction, run as the edge runs: to the side of
// tangent x direction (a negative distance: the other side). Lines and circles about the direction stay lines and
// circles. False with 2877 for an edge along the direction, 2878 for a circle the offset consumes.
bool offsetEdgePiece(const TopoDS_Edge& edge, double distance, const gp_Dir& across, WirePiece& out);

// The chain offset by the distance on the work plane towards the side point, as a new wire of the target body:
// neighbouring offset edges that part are extended until they cross (lines) or joined by an arc about their
// corner, ones that cross are cut back to the crossing. Returns its edges in order; empty with the error raised.
std::vector<int> offsetPlaneChain(Model& model, int target, const std::vector<TopoDS_Edge>& chain, double distance,
                                  const gp_Pnt& side, const WorkPlane& plane);

}  // namespace kit
