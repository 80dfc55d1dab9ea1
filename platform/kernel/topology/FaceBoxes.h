// Tight bounding boxes of shapes in the coordinates of the current mode, with the boxes of faces and edges
// remembered. The tight box of a curved face costs about as much as meshing it, and the model mirror asks for the
// box of every changed body after each command; a body's box is the union of its faces' boxes, the boxes of its
// edges outside faces and its vertices outside edges, so only new faces and edges cost (a wire's box, as of an
// inner loop, is its edges'). Model shapes are never changed in place (history versions share them), so a box in
// given coordinates holds while its face or edge lives.
#pragma once

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>

namespace kit {

// The tight box of the shape placed in the coordinates of the current mode; void for a shape without extent.
Bnd_Box outputBox(const TopoDS_Shape& shape);

// Forgets the boxes of faces and edges nothing but the remembered boxes holds any more, as after a model is deleted: the
// boxes would otherwise keep its shapes alive.
void forgetUnheldFaceBoxes();

}  // namespace kit
