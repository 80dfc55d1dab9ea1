// The geometric kind of an edge's curve or a face's surface changed without changing its shape: exact forms only.
#pragma once

namespace kit {

struct Model;

// Gives the edge the curve kind (16 line, 32 arc, 48 Bézier, 64 rational Bézier, 80 B-spline, 96 rational
// B-spline); a rational curve in a polynomial kind is approximated within the length tolerance. 3196 when the
// curve has no form of that kind (a composite never), 3197 for another kind or an approximation that misses the
// tolerance. The edge keeps its number.
bool convertEdgeCurve(Model& model, int body, int edge, int kind);

// Gives the face the surface kind (16 plane, 32 sphere, 48 cylinder, 64 cone, 80 Bézier, 96 rational Bézier,
// 176 B-spline, 192 rational B-spline); a rational surface in a polynomial kind is approximated within the length
// tolerance. 3212 when the surface has no form of that kind (a Gregory kind never), 3213 for another kind or an
// approximation that misses the tolerance. The face keeps its number and its edges.
bool convertFaceSurface(Model& model, int body, int loop, int kind);

}  // namespace kit
