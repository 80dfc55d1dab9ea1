// Gluing shells of a body together: sheets sewn along boundaries that lie on one another (a sheet that closes
// becomes a solid), solids fused where they touch, wires joined where their ends meet.
#pragma once

#include <vector>

namespace kit {

// Boundaries closer than this are glued.
inline constexpr double kGlueTolerance = 1e-3;

// Which shells take part.
enum GlueKinds : unsigned { kGlueSheets = 1, kGlueSolids = 2 };

// The shells (shell or loop numbers, all of one body; an empty list: every shell of the body of the kinds) glued:
// sheets sewn at the tolerance (closed ones becoming solids when closeSolids is set), solids that touch fused. With
// one shell given, it is glued with every other shell of its body of the kinds. Returns the resulting shells; empty
// with the kit's error.
std::vector<int> glueShells(int body, const std::vector<int>& shells, unsigned kinds, double tolerance,
                            double largestGap, bool closeSolids);

// The open wires joined end to end: the given wire with every wire of its body that meets one of its ends, in turn
// (or, for an empty list, every wire of the body). The resulting wires' loops; empty with the kit's error.
std::vector<int> glueWires(int body, const std::vector<int>& wires);

}  // namespace kit
