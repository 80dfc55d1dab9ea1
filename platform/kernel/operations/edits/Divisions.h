// Faces divided by edges lying on them (BRepFeat_SplitShape) and edges divided at points (BRepAlgoAPI_Splitter with
// vertex tools). The first piece of a divided face or edge keeps its number; the other pieces and the new vertices
// take numbers above every existing one.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

namespace kit {

struct Model;
struct Body;

// The cuts of one face.
struct FaceCut {
    TopoDS_Face face;
    std::vector<TopoDS_Edge> edges;
};

// Divides the faces of the body's shell at the position along the cut edges; false with noCut when no cut
// crosses a face (every cut edge lies on its boundary).
bool divideFaces(Model& model, int body, int position, const std::vector<FaceCut>& cuts, int noCut);

// Divides the first face of the loops that holds both vertices on its boundary by a cut from one to the other: the
// section of the face by the plane through them along the face's normal at their middle, between them. 2615 one
// vertex, 2616 a vertex on no face's boundary, 2617 no cut across the face.
bool divideFaceBetween(Model& model, int body, const std::vector<int>& loops, int v1, int v2);

// Divides the face along its outline offset inwards by the distance (BRepOffsetAPI_MakeOffset): an inner face and
// the ring round it. Returns the new face's loop; 0 with 2612 for a face with holes, 2614 when nothing is left
// inside, 2607 for a face that is not planar, 2007 for a distance not above zero.
int divideFaceAtOffset(Model& model, int body, int loop, double distance);

// Divides the faces (of one shell) where the chain, projected along the direction (BRepProj_Projection), lies on
// them. 2964 when nothing projects onto them, 2619 when what does lies along their boundaries.
bool divideFacesByProjection(Model& model, int body, const std::vector<int>& loops,
                             const std::vector<TopoDS_Edge>& chain, const gp_Dir& direction);

// The edges where the face meets a plane or other faces (with their curves on the face); empty when they do not
// meet.
std::vector<TopoDS_Edge> sectionEdges(const TopoDS_Face& face, const gp_Pln& plane);
std::vector<TopoDS_Edge> sectionEdges(const TopoDS_Face& face, const std::vector<TopoDS_Face>& tools);

// Where the edge meets the plane or any of the faces, inside its ends: points; edgeCrossed tells whether it met at all.
std::vector<gp_Pnt> edgeCrossings(const TopoDS_Edge& edge, const gp_Pln& plane, bool& edgeCrossed);
std::vector<gp_Pnt> edgeCrossings(const TopoDS_Edge& edge, const std::vector<TopoDS_Face>& faces, bool& edgeCrossed);
// The points dividing the chain of edges into pieces of the length (the last one shorter), or into count equal
// pieces when length is 0, along its whole length; each with the number of the edge it lies on. Nullopt with
// kErrOutOfRange for a length not above dbEps, a count below 1, or more than kMostPieces pieces.
std::optional<std::vector<std::pair<int, gp_Pnt>>> chainDivisions(const Body& body, const std::vector<int>& edges,
                                                                  double length, int count);

// Divides the body's edges at the points (each with its edge's number); false with the error raised.
bool divideEdges(Model& model, int body, const std::vector<std::pair<int, gp_Pnt>>& points);

}  // namespace kit
