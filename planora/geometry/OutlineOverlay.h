// The common area of two outlines that touch: a vertex of one lies on the other (on a vertex or an
// edge), as with shared edges, shared vertices and identical outlines, or one outline inside the other
// on its boundary. Every edge of both is split where the other meets it, each piece is kept when the
// common area lies on one of its sides only, and the kept pieces are joined into outlines.
#pragma once

#include "DPoint.h"

#include <vector>

namespace overlay {

using Ring = std::vector<CDPoint>;

// Whether a vertex of either closed outline lies on the other (within the tolerance).
bool OutlinesTouch(const Ring& a, const Ring& b);

// The common area of two closed clockwise outlines (last point the first again) as closed clockwise
// outlines; none when the outlines share no area. Outlines narrower than the tolerance are left
// out, and points where an outline goes straight on are dropped.
std::vector<Ring> CommonArea(const Ring& a, const Ring& b);

}  // namespace overlay
