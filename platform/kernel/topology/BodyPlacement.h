// Whole-body moves inside the kit.
#pragma once

#include <gp_Trsf.hxx>

namespace kit {

struct Model;

// Moves the live body with its shells, guide seams and points and frames, keeping every number; false with the
// error raised when the shapes cannot be moved, the body then as it was.
bool moveBody(Model& model, int body, const gp_Trsf& move);

}  // namespace kit
