// What a projected kit curve that is neither a line nor an arc record really is in the drawing's plane. A circle
// seen at an angle comes out of the kit as a rational spline of an ellipse, seen edge-on as a spline folded onto
// one segment, and a face's silhouette seen along its axis can shrink to a point; only a curve of none of these
// shapes is a free curve.
#pragma once

#include "KitGeometry.h"

struct ProjectedShape {
    enum Kind { point, segment, arc, ellipse, freeCurve };
    Kind kind = freeCurve;
    // segment: its two ends, the farthest points of the curve (z 0).
    double from[3] = {0, 0, 0};
    double to[3] = {0, 0, 0};
    // arc and ellipse: centre, direction of its own x axis (radians), semi-axes along its own x and y, and the polar
    // angles of the ends in its own frame, the arc running counter-clockwise from startAngle to endAngle; whole
    // when the curve closes. An arc has rotation 0 and two equal semi-axes, its radius.
    double centre[2] = {0, 0};
    double rotation = 0;
    double axisX = 0;
    double axisY = 0;
    double startAngle = 0;
    double endAngle = 0;
    bool whole = false;
};

// The curve's shape from points along it (x and y; z is dropped): a point when they all lie within dbEps of one,
// a segment when they all lie on one line, an arc or an ellipse when they all lie on a circle or an ellipse, else a
// free curve.
ProjectedShape ShapeOfProjectedCurve(const dbCurve& curve);
// The arc shape as the kit's arc record turning counter-clockwise about +z; a whole circle runs from its start
// round to it again.
dbCvArc ArcOf(const ProjectedShape& shape);
