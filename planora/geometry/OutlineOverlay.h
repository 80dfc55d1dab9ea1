// The common area of two outlines that share vertices or run along each other for a while, as
// identical outlines and contained ones on the other's boundary do. Every edge of both is split
// where the other meets it, each piece is kept when the common area lies on one of its sides only,
// and the kept pieces are joined into outlines.
#pragma once

#include "DPoint.h"

#include <vector>

namespace overlay {

using Ring = std::vector<CDPoint>;

// Whether the closed outlines share a vertex or edges of both run along each other (within the
// tolerance).
bool ShareVertexOrEdge(const Ring& a, const Ring& b);

// The common area of two closed clockwise outlines (last point the first again) as closed clockwise
// outlines; none when the outlines share no area. Outlines narrower than the tolerance are left
// out, and points where an outline goes straight on are dropped.
std::vector<Ring> CommonArea(const Ring& a, const Ring& b);

}  // namespace overlay
