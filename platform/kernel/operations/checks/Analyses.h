// Analysis displays computed on a body's shapes: contour lines of a face, where two sets of solids interfere, and
// whether chains and faces join smoothly (tangent-continuous) where they meet.
#pragma once

#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

namespace kit {

// Two directions closer than this angle (radians) count as one: the joint is smooth.
inline constexpr double kSmoothAngle = 1e-3;

// The edges of the shape, each once.
std::vector<TopoDS_Edge> edgesOf(const TopoDS_Shape& shape);

// The lowest and highest heights of the shape's bounding box above the origin along the direction; false for an
// empty shape.
bool heightRange(const TopoDS_Shape& shape, const gp_Pnt& origin, const gp_Dir& direction, double& low, double& high);

// The face's sections by the planes normal to the direction every step from the origin (BRepAlgoAPI_Section), one
// list of edges a plane that meets the face.
std::vector<std::vector<TopoDS_Edge>> contourLines(const TopoDS_Face& face, const gp_Pnt& origin,
                                                   const gp_Dir& direction, double step);

// The shape's section by the plane (BRepAlgoAPI_Section), its edges chained into wires within the tolerance.
std::vector<TopoDS_Wire> planeSections(const TopoDS_Shape& shape, const gp_Pln& plane, double tolerance);

// What every solid of the first set has in common with every solid of the second (BRepAlgoAPI_Common): the
// pieces with volume.
std::vector<TopoDS_Shape> interference(const std::vector<TopoDS_Shape>& first,
                                       const std::vector<TopoDS_Shape>& second);

// A joint of a chain: where one edge meets the next, and whether their tangents agree there.
struct Joint {
    gp_Pnt point;
    bool smooth = false;
};
// The joints of a chain of edges oriented along it; a closed chain has one more, last to first.
std::vector<Joint> chainJoints(const std::vector<TopoDS_Edge>& chain);

// Whether the two faces meet along the edge with one normal at its middle.
bool facesJoinSmoothly(const TopoDS_Face& first, const TopoDS_Face& second, const TopoDS_Edge& edge);

// The curvature comb of a curve: at each sample point along it, the point and the tip of its tooth (the point moved
// along the curve's principal normal by curvature x factor, against it when outward).
struct CombTooth {
    gp_Pnt point;
    gp_Pnt tip;
};
std::vector<CombTooth> curvatureComb(const TopoDS_Edge& edge, int samples, double factor, bool outward);

// The principal curvature directions of the face (greatest: the larger curvature in magnitude) at a grid of count x count points of its parameter range that lie
// on it; umbilic (both curvatures alike, as on planes and spheres) where they are not defined.
struct PrincipalDirections {
    gp_Pnt point;
    gp_Dir greatest, least;
    bool umbilic = false;
};
std::vector<PrincipalDirections> principalDirections(const TopoDS_Face& face, int count);

}  // namespace kit
