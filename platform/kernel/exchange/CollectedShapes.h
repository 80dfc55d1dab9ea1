// The shapes an export names: shells of bodies of the current model.
#pragma once

#include <TopoDS_Compound.hxx>

namespace kit {

// The shapes of the listed shells (shell 0: every shell of the body) of the current model; false with an error.
bool collectShapes(int n, const int* bodies, const int* shells, TopoDS_Compound& out);

}  // namespace kit
