// Curve queries shared by the curve, surface and intersection families.
#pragma once

#include <gp_Pnt.hxx>

#include "GeometryConvert.h"

namespace kit {

struct NearestPoint {
    double distance = 1e300;
    double t = 0.0;   // normalised parameter
    gp_Pnt point;
};

// The point of the curve nearest p (a bounded curve within [0, 1], an unbounded one anywhere).
NearestPoint nearestOnCurve(const NormalisedCurve& curve, const gp_Pnt& p);

// The circle the curve runs along, as arc data (counter-clockwise from its start to its end), when every sample
// lies on one circle: 1, else 0. closed tells a full circle.
int fitArc(const NormalisedCurve& curve, dbCvArc& arc, bool& closed);

// The part of a bounded curve between normalised parameters t0 < t1, as pieces of the same curves.
NormalisedCurve subCurve(const NormalisedCurve& curve, double t0, double t1);

// Adds the curve's extent to box (an unbounded curve over [0, 1]); false with the error raised.
bool addCurveBox(const dbCurve* c, double box[6]);

// True when the curve runs along the segment between its ends without turning back: a Bézier or B-spline curve
// when its control points lie on that line within the length tolerance, other curves when their samples do.
bool isStraight(const NormalisedCurve& curve);

// The range of a piece that an algorithm may search: its own range when bounded, a long stretch of an
// unbounded line, the whole of a full circle.
void searchRange(const NormalisedCurve& curve, const CurvePiece& piece, double& first, double& last);

}  // namespace kit
