// Lifting faces: a sheet extruded into a solid, faces of a solid or a sheet moved with their neighbours following.
#pragma once

#include <vector>

#include <TopoDS_Shape.hxx>
#include <gp_Vec.hxx>

#include "Model.h"

namespace kit {

// What a lift made: the face it lifted (or the extrusion's start face) and the far face, or a side face.
struct LiftedFaces {
    int first = 0;
    int second = 0;
};

// gmLiftFace: the sheet of one face the loop names (a closed planar wire is made one first) extruded by the vector,
// in model coordinates, into a solid. first: the start face, second: the end face; zeros with the kit's error. A face
// of a solid is lifted instead (liftFaces), growing the solid.
LiftedFaces extrudeSheet(int body, int loop, const gp_Vec& v);

// moLiftFace and moLiftFcset: the faces of one shell lifted by the vector, in model coordinates. first: the first
// lifted face, second: a side face beside it; zeros with the kit's error.
LiftedFaces liftFaces(int body, const std::vector<int>& faces, const gp_Vec& v);

// Faces of the solid at the position joined by what their sweep made: the swept solids fused with it (adding) or cut
// from it, then the new sides merged with the neighbours that lie in one surface with them, the solid's other edges
// kept. tops: where each face's sweep ends, which takes the face's number (null: nowhere, its loop 0). The faces' loops after it, empty with the
// kit's error.
std::vector<int> joinToSolid(Model& model, int body, int position, const std::vector<TopoDS_Shape>& faces,
                             const TopoDS_Shape& swept, const std::vector<TopoDS_Shape>& tops, bool adding);

// The mean of the faces' normals weighted by their areas, as each face is oriented; a null vector when they cancel.
gp_Vec meanNormal(int body, const std::vector<int>& faces);

}  // namespace kit
