// Edges made arcs (GC_MakeArcOfCircle): one edge between its own ends through a point, of a radius on a side, or
// tangent to a neighbouring edge; the two edges of a corner through it; a chain tangent to its own ends. The edges
// keep their numbers and their vertices; the faces round them are rebuilt.
#pragma once

#include <vector>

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
// The two edges at the vertex made one arc between their far ends through the vertex, which stays on it. 2488 when
// the vertex joins other than two edges, 2493 when the three points lie on one line.
bool cornerArc(Model& model, int body, int vertex);

// An edge of a chain with the vertex where the chain enters it.
struct ChainStep {
    int edge = 0;
    int entry = 0;
};

// The chain made arcs leaving and reaching its ends along its own tangents there: two arcs joined tangentially at
// the incentre of the triangle of the ends and the point where those tangents meet (one arc when the triangle's legs
// are equal). The inner vertices move onto the arcs by their share of the chain's length, the one nearest the join
// onto it; a single edge is divided at the join first. 2720 when the edges do not follow one another, 2490 for a
// closed or degenerate chain, 2489 when the tangents do not meet ahead of the ends, 2492 for a straight chain.
bool chainArcs(Model& model, int body, const std::vector<ChainStep>& chain);

}  // namespace kit
