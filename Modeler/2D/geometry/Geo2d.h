// The 2D geometry helpers: point and curve operations of the drafting entities on top of the kit's cl and cv
// functions.
//
// After each kit call a helper reads the kit's error word: an error (bit 2 set) is kept as the last kit
// error and cleared, a warning is cleared. A kit failure never throws; the helper answers 0.
//
// Two points coincide when x, y and z each differ by no more than 1e-6. Angles are radians,
// counter-clockwise about (0, 0, 1) from the x axis.
#pragma once

#include "Geo2dTypes.h"
#include "KitGeometry.h"

// ---- kit error word

// Reads and clears the kit's error word; an error is kept as the last kit error. Nonzero when there was
// an error (a warning does not count).
int Geo2dTakeKitError();
// The last kit error word taken, 0 when there has been none.
int Geo2dGetLastKitError();

// ---- points

// Distance in three dimensions.
double Geo2dDistance(const Geo2dPoint* pA, const Geo2dPoint* pB);
int Geo2dSamePoint(const Geo2dPoint* pA, const Geo2dPoint* pB);
// Direction of to - from in [0, 2π); a result within 1e-6 of 2π is 0.
double Geo2dAngleOfLine(const Geo2dPoint* pFrom, const Geo2dPoint* pTo);
// Rotates the point about the axis through the centre (a positive angle about (0, 0, 1) turns it
// counter-clockwise) and writes back its x and y only.
void Geo2dRotatePoint(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle, Geo2dPoint* pInOut);
Geo2dPoint* Geo2dTransformPoint(Geo2dMatrix matrix, Geo2dPoint point, Geo2dPoint* pOut);
// Nonzero when the two closed segments meet, with the meeting point in out.
int Geo2dIntersectSegments(Geo2dPoint start1, Geo2dPoint end1, Geo2dPoint start2, Geo2dPoint end2,
                           Geo2dPoint* pOut);
// Fits the line to the rectangle between x = a and x = c, y = b and y = d: mode 1 extends (or cuts) the
// unbounded line through the two points to the rectangle's border, any other mode clips the segment to
// the rectangle. The end points are written back, with z 0; a line that misses the rectangle, or whose
// points coincide, is left as it is.
void Geo2dClipLine(Geo2dPoint* pStart, Geo2dPoint* pEnd, double a, double b, double c, double d, int nMode);

// ---- curve blocks

// Clears the block: kind 0, no data.
void Geo2dInitCurve(dbCurve* pCurve);
// Allocates the kit data of a line (16) or arc (32) block; 0 for any other kind.
int Geo2dAllocCurve(dbCurve* pCurve, int nKind);
// Frees the block's kit data; the block may be filled again afterwards.
void Geo2dFreeCurve(dbCurve* pCurve);
void Geo2dFreeCurveSeq(CurveSeq* pSeq);
// Deep copy; nonzero when the kit reports no error.
int Geo2dCopyCurve(const dbCurve* pFrom, dbCurve* pTo);
// The point at parameter t.
int Geo2dCurvePosition(const dbCurve* pCurve, double t, Geo2dPoint* pOut);
// The first derivative at t.
int Geo2dCurveDeriv(const dbCurve* pCurve, double t, Geo2dVector* pOut);
// The parameter of the point of the curve nearest to p and the distance to it.
int Geo2dCurveDistance(const dbCurve* pCurve, const Geo2dPoint* pPoint, double* pParameter, double* pDistance);
// Splits the curve at t into two new blocks.
int Geo2dDivideCurve(const dbCurve* pCurve, double t, dbCurve* pFirst, dbCurve* pSecond);
void Geo2dMoveCurve(dbCurve* pCurve, const Geo2dVector* pOffset);
void Geo2dRotateCurve(dbCurve* pCurve, const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle);
void Geo2dTransformCurve(dbCurve* pCurve, const Geo2dMatrix* pMatrix);
// Offset curves at the distance, to the left of the curve's direction when the side vector's z is positive
// (above 1e-6), to the right otherwise (tolerance 1e-6).
int Geo2dOffsetCurve(const dbCurve* pCurve, Geo2dVector side, double dDistance, CurveSeq* pOut);
