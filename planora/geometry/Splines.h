// The curves of spline polylines and spline outline elements, as point chains.
#pragma once

class CDPoints;

// Appends the quadratic B-spline with the points as control points: the first point, then for each
// span of three neighbours the points at t = 0, 1/d, 2/d, ... up to 1 (t added up step by step),
// then the last point. Division numbers below 1 count as 1. 0, appending nothing, for fewer than 3
// points.
int QuadraticBSplinePoints(CDPoints& out, const CDPoints& points, int divisions);
// Appends the cubic spline through the points with natural end slopes: the first point, then d
// points per span at parameters that crowd towards the span's ends, the last on its end point
// (1 + (n - 1) d points in all). Division numbers below 1 count as 1. 0, appending nothing, for
// fewer than 3 points.
int CubicSplinePoints(CDPoints& out, const CDPoints& points, int divisions);
