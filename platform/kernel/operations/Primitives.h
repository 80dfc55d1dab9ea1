// What the primitive makers share: where a new shell goes and how it joins its body.
#pragma once

#include <cstdint>
#include <initializer_list>

#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>

#include "KitModel.h"
#include "Model.h"

namespace kit {

// The model and its current body a primitive goes into, with the point given in the current mode; null with
// the error raised.
Model* primitiveTarget(const double point[3], int& body);

// The current frame's axes moved to a point given in the current mode.
gp_Ax2 placementAt(const Model& model, const double point[3]);

// True when every size exceeds dbEps; otherwise raises kErrDegenerate.
bool positive(std::initializer_list<double> sizes);
// Passes ok on, raising kErrOutOfRange when it is false.
bool inRange(bool ok);

// least <= count <= most (in 64 bits, so products of counts fit), else raises kErrOutOfRange.
bool countWithin(std::int64_t count, std::int64_t least, std::int64_t most);

// Appends a new shell (a solid or a wire, in model coordinates) to the body's shells; returns its number.
int addShell(Model& model, int body, const TopoDS_Shape& shell);
// Appends a solid one of Open CASCADE's primitive makers made, so its faces face outwards.
void addPrimitiveSolid(Model& model, int body, const TopoDS_Shape& solid);

// The shape with every closed face (the side of a cylinder, cone or torus) split into n faces in each closed
// direction, so that every edge is an arc or a line of its own; n = 1 keeps it whole.
TopoDS_Shape divideClosedFaces(const TopoDS_Shape& shape, int n);

}  // namespace kit
