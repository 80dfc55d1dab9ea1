// Dividing bodies and shells: by a plane, by face sets, by one another.
#pragma once

#include <vector>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>
#include <gp_Vec.hxx>

#include "KitCore.h"

namespace kit {

// The centre of a solid's volume, or of a sheet's faces.
gp_Pnt centreOf(const TopoDS_Shape& shape);
// A point inside the solid, or on the sheet: the centre where it lies there.
gp_Pnt pointWithin(const TopoDS_Shape& shape);

// Where the plane divides a body's solids and sheets into pieces that stay in the body; true when it met one.
bool divideByPlane(int body, const gp_Pln& plane);

// The faces of the face sets (loops of their bodies) divide the body's solids and sheets; true when they met one.
bool divideByFaces(int body, const std::vector<TopoDS_Face>& faces);

// The faces of face sets, checked live; empty with the kit's error.
struct FaceSetFaces {
    std::vector<TopoDS_Face> faces;
    std::vector<int> bodies;  // the body of each face
};
bool facesOfSets(const FaceSet* sets, int n, FaceSetFaces& out);

// The point's distance from the plane, positive on its normal side.
inline double signedDistance(const gp_Pln& plane, const gp_Pnt& point)
{
    return gp_Vec(plane.Location(), point).Dot(gp_Vec(plane.Axis().Direction()));
}

// Which side of a face set a point lies: 2 inside the solid the faces bound when they bound one, else behind the
// face nearest to it (against its normal there); 1 otherwise.
int sideOfFaces(const std::vector<TopoDS_Face>& faces, const gp_Pnt& point);

}  // namespace kit
