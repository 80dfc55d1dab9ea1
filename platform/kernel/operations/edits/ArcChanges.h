// An edge made an arc between its own ends (GC_MakeArcOfCircle): through a point, of a radius on a side, or tangent
// to a neighbouring edge. The edge keeps its number and its vertices; the faces round it are rebuilt.
#pragma once

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

namespace kit {

struct Model;

// Through the point; 2493 when it lies on the line of the ends.
bool arcThrough(Model& model, int body, int edge, const gp_Pnt& through);
// Of the radius in the plane of the normal, bulging to the side of the point (the shorter arc); 2496 when the
// radius is below half the chord.
bool arcOfRadius(Model& model, int body, int edge, const gp_Dir& normal, const gp_Pnt& side, double radius);
// Tangent to the other edge where they meet; 2497 when they share no end, 2493 when the other edge runs along the
// chord.
bool arcTangentTo(Model& model, int body, int edge, int other);

}  // namespace kit
