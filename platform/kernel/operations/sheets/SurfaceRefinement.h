// Faces filled anew within their edges and sewn back into their shell: the ground of the refinements that reshape the
// faces beside an edge.
#pragma once

#include <vector>

#include <BRepTools_History.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "Body.h"

namespace kit {

// What the faces beside an edge are filled within and touch.
struct Refill {
    TopoDS_Edge edge;        // the edge the faces lie beside
    TopoDS_Edge substitute;  // when given, bounds the faces instead of the edge (on the edge's vertices)
    TopoDS_Face strip;       // when given, the faces touch it tangentially along the edge
};

// The faces beside the body's edge filled anew as the refill asks and sewn back with the rest of their shell into
// shells (one, of the shell's kind), with the history from the shell; false with the kit's error (2005 a face with
// holes, 2015 a filling or sewing that fails).
bool refillFacesBeside(const Body& body, int edge, const Refill& refill, std::vector<TopoDS_Shape>& shells,
                       Handle(BRepTools_History)& history);

}  // namespace kit
