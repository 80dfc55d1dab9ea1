// The wires that sweeps run along and sweep: paths, profiles and their planes.
#pragma once

#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include "Body.h"

namespace kit {

// The wire of the body's shell holding the loop or shell number, its edges in chain order: a path. False with the
// kit's error: 2004 a dead number, 2005 a shell that is no wire, 3178 a wire that branches.
bool pathWire(const Body& body, int loopOrShell, TopoDS_Wire& wire);

// The same for a wire to be swept, with the position of its shell.
bool profileWire(const Body& body, int loopOrShell, TopoDS_Wire& wire, int& position);

// The plane a wire lies in, open or closed; false when it lies in none (or in a line).
bool wirePlane(const TopoDS_Wire& wire, gp_Pln& plane);

}  // namespace kit
