// Polygon records (dbPolygon) built from a triangle mesh: the kit's own tessellation and Meshlane's fill them alike.
#pragma once

#include <array>
#include <vector>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "KitGeometry.h"

namespace kit {

// Three point indices, counter-clockwise seen from the normals' side.
using Triangle = std::array<int, 3>;

// The points with their normals and one run of three indices a triangle, as sfFreePoly frees them; with strips,
// triangles that join into strips come first as strip runs. False, with nothing held, when memory ran out.
bool fillPolygon(const std::vector<gp_Pnt>& points, const std::vector<gp_Vec>& normals,
                 const std::vector<Triangle>& triangles, bool strips, dbPolygon& out);

}  // namespace kit
