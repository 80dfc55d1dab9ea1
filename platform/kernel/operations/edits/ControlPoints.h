// Control points of an edge's curve in its B-spline form (a line: its two ends), in model coordinates.
#pragma once

#include <vector>

#include <TopoDS_Edge.hxx>
#include <gp_Pnt.hxx>

namespace kit {

std::vector<gp_Pnt> controlPoints(const TopoDS_Edge& edge);

}  // namespace kit
