// Bodies of polygons: the polygons of a body sewn into shells, a closed shell made a solid, polylines kept as
// wire edges. The OBJ reader and the polygon model both build their bodies here.
#pragma once

#include <vector>

#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

namespace kit {

struct PolygonBody {
    std::vector<std::vector<gp_Pnt>> polygons;
    std::vector<std::vector<gp_Pnt>> polylines;
};

// The kit shells of one body: sewn sheets and solids, then the wires; empty when nothing has area or length.
std::vector<TopoDS_Shape> polygonBodyShells(const PolygonBody& body);

// A new model holding one body per polygon body that gives shells; its number, or 0 when none gives any.
int makePolygonModel(const std::vector<PolygonBody>& bodies);

}  // namespace kit
