// Drawing curves as wire edges of a kernel body on its current frame.
#pragma once

#include "KitGeometry.h"

// A new kernel frame at the origin with the x and y axes; 0 when the kit refused it.
int Geo2dMakeFrame(const double origin[3], const double x[3], const double y[3]);

// Adds the curve to the body as a wire of one or more edges in the coordinates of the current mode: an arc
// that turns more than a quarter turn is split into pieces of at most a quarter turn, each a wire of its own.
// The number of edges made; 0 when the kit refused the curve.
int Geo2dMakeFrameEdge(int body, const dbCurve* pCurve);
