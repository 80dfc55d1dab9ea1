// An edge's curve given a new derivative at one end, the faces beside it filled anew within their edges.
#pragma once

#include <gp_Vec.hxx>

#include "Model.h"

namespace kit {

// Gives the edge's curve the derivative (along its parameter running 0 to 1 from its first vertex) at its start
// (s 0) or end (s 1), keeping its ends and the other end's derivative; raises as smModCvTngVertex does.
void bendEdgeEnd(Model& model, int bodyNumber, int edgeNumber, int s, const gp_Vec& derivative);

}  // namespace kit
