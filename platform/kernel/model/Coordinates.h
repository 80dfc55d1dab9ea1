// The current frame, and shapes in the coordinates of the current mode (Model.h converts points and vectors).
#pragma once

#include <TopoDS_Shape.hxx>

#include "Model.h"

namespace kit {

const Frame& currentFrame(const Model& model);

// The shape, held in model coordinates, placed in the coordinates of the current mode; the shape itself when the
// current mode is model coordinates.
TopoDS_Shape inOutputCoordinates(const TopoDS_Shape& shape);

}  // namespace kit
