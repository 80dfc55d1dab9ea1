// The meshes behind CMeshlane::sfTessellate, kept apart so that tests can reach the grid mesher, which the
// public call uses only when BRepMesh gives no triangulation.
#pragma once

#include <array>
#include <vector>

#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace meshlane {

struct FaceMesh {
    std::vector<gp_Pnt> points;
    std::vector<gp_Vec> normals;   // unit, out of the face as it is oriented
    std::vector<std::array<int, 3>> triangles;   // counter-clockwise seen from the normals' side
};

// BRepMesh on a copy of the face (the face itself stays without a mesh); false when it gives no triangles.
bool meshWithBRepMesh(const TopoDS_Face& face, double tolerance, FaceMesh& out);

// A grid over the face's parameter range: at least count × count cells, halved until the chord error at the
// cell centres is within tolerance (or the grid is 256 cells across); cells crossing the trimming boundary are
// split further, and the pieces whose centres the face classifier puts inside are kept.
bool meshWithGrid(const TopoDS_Face& face, int count, double tolerance, FaceMesh& out);

}  // namespace meshlane
