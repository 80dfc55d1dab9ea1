// Shape helpers shared by the body tables, the renumbering and the topology queries.
#pragma once

#include <vector>

#include <Geom_Curve.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

namespace kit {

// The wire as it lies in the face, its edges oriented as the face runs them.
TopoDS_Wire wireInFace(const TopoDS_Face& face, const TopoDS_Wire& wire);

// The free boundaries of a sheet as cycles whose edges run against the faces beside them.
std::vector<TopoDS_Wire> freeBoundaries(const TopoDS_Shape& sheet);

// Whether the shape, curve or point lies in the x-y plane of the axes (within dbEps).
bool liesInPlane(const TopoDS_Shape& shape, const gp_Ax3& axes);
bool curveInPlane(const Handle(Geom_Curve)& curve, double first, double last, const gp_Ax3& axes);
bool pointInPlane(const gp_Pnt& p, const gp_Ax3& axes);

// A point inside the face: the middle of its parameter box when that lies on the face, else another inner point.
bool pointOnFace(const TopoDS_Face& face, gp_Pnt2d& uv, gp_Pnt& p);
// The unit normal of the face, as it is oriented, at its point from pointOnFace.
bool faceNormal(const TopoDS_Face& face, gp_Vec& normal);

}  // namespace kit
