// Maps of one shell of a body: any affine map (BRepBuilderAPI_GTransform), and a mirror image joined to the shell.
#pragma once

#include <vector>

#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

namespace kit {

struct Model;

// Maps the shell at the position by the affine map; numbers follow the map's history. A map that is not a
// similarity rebuilds the geometry as splines where it must.
void mapShellAffine(Model& model, int body, int position, const gp_GTrsf& map);

// Adds the shell's mirror image in the plane and joins it to the shell where they touch: solids are fused, sheets and
// wires sewn along what they share. The shell numbers of the results, the joined shell first; empty with the error
// raised when the result is not sound.
std::vector<int> mirrorAndJoin(Model& model, int body, int position, const gp_Trsf& mirror);

}  // namespace kit
