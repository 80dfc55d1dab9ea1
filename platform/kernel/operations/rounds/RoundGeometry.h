// The geometry of roundings: the faces beside an edge, and the round faces Open CASCADE's fillets and chamfers do not
// make (two sizes, sizes that vary along a chamfer, sections normal to a control line) built and split off.
#pragma once

#include <optional>
#include <vector>

#include <BRepTools_History.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Dir.hxx>

#include "Body.h"
#include "operations/rounds/Rounding.h"

namespace kit {

// The faces beside an edge: left the one that runs the edge as it is oriented, right the other.
struct EdgeFaces {
    TopoDS_Face left;
    TopoDS_Face right;
};

EdgeFaces facesBeside(const TopoDS_Shape& shape, const TopoDS_Edge& edge);
EdgeFaces facesBeside(const Body& body, const TopoDS_Edge& edge);

// The two faces meet at 0 or 180 degrees somewhere along the edge (sampled).
bool facesMeetFlat(const EdgeFaces& faces, const TopoDS_Edge& edge);

// Whether Open CASCADE's fillet or chamfer makes the job: fillets of one size or law, chamfers of one or two constant
// distances, sections normal to the edge.
bool madeByOpenCascade(const RoundJob& job, RoundKind kind);

// Whether the job rounds a piece of a straight line between planar faces that Open CASCADE cannot round on its own:
// the edge runs on straight into a further edge (Open CASCADE would round the whole tangent chain) or its sizes reach
// 0 (which Open CASCADE refuses). edgesAt maps the solid's vertices to their edges.
bool roundedByWedge(const TopoDS_Shape& solid, const TopTools_IndexedDataMapOfShapeListOfShape& edgesAt,
                    const RoundJob& job);

// The job's removed corner built as a solid of its own, from sections across the edge between its ends (one section
// swept for a constant size, sections through the sizes lofted otherwise), and cut from the solid. Only for a
// straight edge between planar faces; false otherwise (no error raised).
bool roundByWedge(const TopoDS_Shape& solid, const RoundJob& job, RoundKind kind, TopoDS_Shape& result,
                  Handle(BRepTools_History)& history);

// Whether the job's sizes reach no farther across its faces than the faces do; true for a job that is no straight edge
// between planar faces.
bool sizesWithinFaces(const TopoDS_Shape& solid, const RoundJob& job, RoundKind kind);

// Whether the jobs are wedges that meet across a face: straight edges between planar faces, at least one face beside
// two of them, every face beside several of them only beside parallel ones whose sizes across it add up to its width
// at most, and each size within the face it lies on.
bool wedgesMeetAcrossFaces(const TopoDS_Shape& solid, const std::vector<RoundJob>& jobs, RoundKind kind);

// The job's round face built from sections between its contact lines (a conic arc tangent to both faces for a
// fillet, a line for a chamfer) and the corner it cuts off split from the solid. Only for a straight edge between
// planar faces; false otherwise (no error raised).
bool roundWithOwnFace(const TopoDS_Shape& solid, const RoundJob& job, RoundKind kind, TopoDS_Shape& result,
                      Handle(BRepTools_History)& history);

}  // namespace kit
