// The tessellation of one face with sfTessellate's settings, shared by the surface records and the mesh exports.
#pragma once

#include <vector>

#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "PolygonRecord.h"

namespace kit {

struct FaceMesh {
    std::vector<gp_Pnt> points;
    std::vector<gp_Vec> normals;
    std::vector<Triangle> triangles;   // counter-clockwise seen from the face's normal side
};

// Meshes a copy of a model face (the model's shapes never hold a mesh) with sfTessellate's count, tolerance and
// flags. False when the mesher gave no triangles; Open CASCADE's failures pass through.
bool tessellateModelFace(const TopoDS_Face& face, int count, double tol, int flags, FaceMesh& mesh);

}  // namespace kit
