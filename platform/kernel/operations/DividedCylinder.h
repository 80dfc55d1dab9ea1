// A cylinder whose side is n faces of equal turns, built face by face.
#pragma once

#include <TopoDS_Solid.hxx>
#include <gp_Ax2.hxx>

namespace kit {

// The cylinder over axes (bottom centre, axis up, the first split on the x direction) that dividing Open CASCADE's
// one-sided cylinder into n side faces gives, with its faces, edges and vertices in the same order, so that they
// number as they would: the side faces n-2 down to 0 then n-1 (face k from turn k/n to (k+1)/n), the top, the
// bottom. The splits are lines and every side face has a trimmed surface of its own. n >= 2.
TopoDS_Solid dividedCylinder(const gp_Ax2& axes, double radius, double height, int n);

}  // namespace kit
