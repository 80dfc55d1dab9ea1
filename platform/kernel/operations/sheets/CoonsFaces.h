// A face filled anew on a Coons patch of its own edges: a surface that holds its boundary exactly.
#pragma once

#include <BRepTools_History.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

namespace kit {

// The face filled anew on a Coons patch of the curves of its outer wire, the substitute's (when given, on the same
// vertices) in place of the edge's: fresh edges on those curves, each running as its old edge did, with pcurves and
// tolerances found on the patch. Where the old edges and vertices went is added to the history. Null unless the wire
// is three or four sides of distinct edges (a degenerate edge a side collapsed to its point, one at most) and a valid
// face comes of them (the history then untouched).
TopoDS_Face coonsFace(const TopoDS_Face& face, const TopoDS_Edge& edge, const TopoDS_Edge& substitute,
                      const Handle(BRepTools_History)& history);

}  // namespace kit
