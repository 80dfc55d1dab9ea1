// The 2D geometry helpers: point and curve operations of the drafting entities on top of the kit's cl, cv, cr and
// fc functions.
//
// After each kit call a helper reads the kit's error word: an error (bit 2 set) is kept as the last kit
// error and cleared, a warning is cleared. A kit failure never throws; the helper answers 0.
//
// Two points coincide when x, y and z each differ by no more than 1e-6. Angles are radians,
// counter-clockwise about (0, 0, 1) from the x axis.
#pragma once

#include "2D/Geo2dTypes.h"
#include "KitGeometry.h"

class CDR2D_DisplayPoint;

// ---- kit error word

// Reads and clears the kit's error word; an error is kept as the last kit error. Nonzero when there was
// an error (a warning does not count).
int Geo2dTakeKitError();
// The last kit error word taken, 0 when there has been none.
int Geo2dGetLastKitError();
// Clears the kit's error word after a call whose failure is ignored (frees); with keep an error is kept
// as the last kit error.
void Geo2dClearKitError(int keep);

// ---- points

// Distance in three dimensions.
double Geo2dDistance(const Geo2dPoint* pA, const Geo2dPoint* pB);
// Distance of x and y only.
double Geo2dDistanceXY(const Geo2dPoint* pA, const Geo2dPoint* pB);
int Geo2dSamePoint(const Geo2dPoint* pA, const Geo2dPoint* pB);
int Geo2dSameXYZ(double x1, double y1, double z1, double x2, double y2, double z2);
// Direction of to - from in [0, 2π); a result within 1e-6 of 2π is 0.
double Geo2dAngleOfLine(const Geo2dPoint* pFrom, const Geo2dPoint* pTo);
// The same for a vector from the origin.
double Geo2dAngleOfVector(const Geo2dVector* pVector);
// The angle from the first vector to the second counter-clockwise about the axis, in [0, 2π); a full turn
// within 1e-6 is 0.
double Geo2dAngleBetween(const Geo2dVector* pFrom, const Geo2dVector* pTo, const Geo2dVector* pAxis);
// The point at the distance from the centre in the direction of the angle, z 0; a negative distance gives the
// point on the opposite side.
Geo2dPoint* Geo2dPolarPoint(Geo2dPoint centre, double dAngle, double dDistance, Geo2dPoint* pOut);
// Rotates the point about the axis through the centre (a positive angle about (0, 0, 1) turns it
// counter-clockwise) and writes back its x and y only.
void Geo2dRotatePoint(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle, Geo2dPoint* pInOut);
// The same rotation written to a separate point, all three coordinates.
void Geo2dRotatePointTo(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle, const Geo2dPoint* pIn,
                        Geo2dPoint* pOut);
Geo2dPoint* Geo2dTransformPoint(Geo2dMatrix matrix, Geo2dPoint point, Geo2dPoint* pOut);
// Makes the vector a unit vector; a vector too short to have a direction stays as it is.
void Geo2dUnitVector(Geo2dVector* pVector);

void Geo2dMakePoint(Geo2dPoint& point, double x, double y, double z);
void Geo2dMakePointZ0(Geo2dPoint& point, double x, double y);
void Geo2dFromDisplayPoint(Geo2dPoint& point, const CDR2D_DisplayPoint& display);
// The kit's placement matrix (rows x, y, z, origin) and its inverse; either may be null.
void Geo2dMakeMatrix(const Geo2dPoint& origin, const Geo2dVector& x, const Geo2dVector& y, const Geo2dVector& z,
                     Geo2dMatrix* pMatrix, Geo2dMatrix* pInverse);
// The matrix applied to a display point (z 0); only x and y are written.
void Geo2dTransformDisplayPoint(const Geo2dMatrix& matrix, const CDR2D_DisplayPoint& in, CDR2D_DisplayPoint* pOut);
// The squared distance in x and y, for comparing distances.
double Geo2dSquaredDistance(const Geo2dPoint* pA, const Geo2dPoint* pB);
double Geo2dDistanceDisplayPoints(const CDR2D_DisplayPoint& a, const CDR2D_DisplayPoint& b);
// Directions in [0, 2π) as Geo2dAngleOfLine gives them.
double Geo2dAngleOfDisplayPoints(const CDR2D_DisplayPoint& from, const CDR2D_DisplayPoint& to);
double Geo2dAngleOfPixels(int x1, int y1, int x2, int y2);

// ---- lines and segments

// Nonzero with the crossing of the unbounded line through a1 and a2 with the one through b1 and b2; 0, leaving out
// unwritten, when the kit finds no single crossing (parallel or coincident lines).
int Geo2dIntersectLines(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint b1, Geo2dPoint b2, Geo2dPoint* pOut);
// The foot of the perpendicular from the point on the unbounded line through start and end (start when the two
// coincide); out is left as it was on a kit failure.
void Geo2dProjectOnLine(Geo2dPoint point, Geo2dPoint start, Geo2dPoint end, Geo2dPoint* pOut);
// The kit's nearest points of two lines, unchanged: 1 they cross, 2 coincide, 6 skew, 7 parallel; out holds
// the point on the first line, then the one on the second.
int Geo2dIntersectLinesKit(const double a[6], const double b[6], double out[6]);
// 1 with the crossing of the two unbounded lines in out; 0 when they do not cross in one point.
int Geo2dCrossLines(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint b1, Geo2dPoint b2, Geo2dPoint* pOut);
// Nonzero when the segments are parallel and each end of each lies on the other's line.
int Geo2dSameLine(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint b1, Geo2dPoint b2);
// Nonzero when b1 and b2 lie on the line of a1-a2 and within the segment.
int Geo2dSegmentInSegment(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint b1, Geo2dPoint b2);
// The union of two collinear overlapping segments written into inout (b1, b2); 0 when b does not lie
// on the line of a or the two are apart.
int Geo2dMergeCollinearSegments(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint inout[2]);
// How segment b stands to segment a, as Geo2dSameLine, Geo2dSegmentInSegment a in b and b in a, and
// Geo2dMergeCollinearSegments answer in that order, with each end placed on the other segment once; the union
// of joined segments is written into inout (b1, b2).
enum class Geo2dSegmentJoin { otherLines, bInsideA, aInsideB, joined, apart };
Geo2dSegmentJoin Geo2dJoinSegments(Geo2dPoint a1, Geo2dPoint a2, Geo2dPoint inout[2]);
// Nonzero when the point lies on the closed segment, within the kit's tolerance.
int Geo2dOnSegment(Geo2dPoint point, Geo2dPoint start, Geo2dPoint end);
// Nonzero when the two closed segments meet, with the meeting point in out.
int Geo2dIntersectSegments(Geo2dPoint start1, Geo2dPoint end1, Geo2dPoint start2, Geo2dPoint end2,
                           Geo2dPoint* pOut);
// The points (0, 1 or 2, in order along the segment) where the closed segment meets the arc or circle; the
// count.
int Geo2dIntersectSegmentArc(Geo2dPoint start, Geo2dPoint end, dbCvArc arc, Geo2dPoint out[2]);
// Nonzero when the closed segment crosses the curve, with the crossings in out (the first one twice when there is
// only one); touching without crossing and kit failures give 0.
int Geo2dIntersectSegmentCurve(Geo2dPoint start, Geo2dPoint end, const dbCurve* pCurve, Geo2dPoint out[2]);
// Distance from the point to the segment and the parameter (0 at the start, 1 at the end) of its nearest point.
int Geo2dSegmentDistance(Geo2dPoint start, Geo2dPoint end, Geo2dPoint point, double* pParameter, double* pDistance);
// The point of the segment at the parameter.
int Geo2dSegmentPosition(Geo2dPoint start, Geo2dPoint end, double dParameter, Geo2dPoint* pOut);
// Fits the line to the rectangle between x = a and x = c, y = b and y = d: mode 1 extends (or cuts) the
// unbounded line through the two points to the rectangle's border, any other mode clips the segment to
// the rectangle. The end points are written back, with z 0; a line that misses the rectangle, or whose
// points coincide, is left as it is.
void Geo2dClipLine(Geo2dPoint* pStart, Geo2dPoint* pEnd, double a, double b, double c, double d, int nMode);

// ---- curve blocks

// A bounded block of the kind over data the caller holds, for kit calls that only read it; never freed.
inline dbCurve Geo2dCurveOver(int nKind, void* pData)
{
    return dbCurve {nKind, pData, 1, {0, 0}};
}
// Clears the block: kind 0, no data.
void Geo2dInitCurve(dbCurve* pCurve);
// Allocates the kit data of a line (16) or arc (32) block; 0 for any other kind.
int Geo2dAllocCurve(dbCurve* pCurve, int nKind);
// Allocates a block of kind 48 or 64 of degree n (n + 1 control points), or of kind 1008 with n empty
// segments; 0 for other kinds.
int Geo2dAllocCurveN(dbCurve* pCurve, int nKind, int n);
// Allocates a block of kind 80 or 96 of the order with n control points and order + n knots; 0 for other kinds.
int Geo2dAllocSplineCurve(dbCurve* pCurve, int nKind, int nOrder, int n);
// Frees the block's kit data; the block may be filled again afterwards.
void Geo2dFreeCurve(dbCurve* pCurve);
void Geo2dFreeCurveSeq(CurveSeq* pSeq);
// Deep copy; nonzero when the kit reports no error.
int Geo2dCopyCurve(const dbCurve* pFrom, dbCurve* pTo);
// The point at parameter t.
int Geo2dCurvePosition(const dbCurve* pCurve, double t, Geo2dPoint* pOut);
// The kit's start and end points of the curve.
int Geo2dCurveStartPoint(const dbCurve* pCurve, Geo2dPoint* pOut);
int Geo2dCurveEndPoint(const dbCurve* pCurve, Geo2dPoint* pOut);
// The first derivative at t.
int Geo2dCurveDeriv(const dbCurve* pCurve, double t, Geo2dVector* pOut);
// The parameter of the point of the curve nearest to p and the distance to it. For an arc that sweeps more than a
// quarter turn they come from the angles: inside the sweep the parameter is the share of the sweep, outside it
// the nearer end (0 or 1).
int Geo2dCurveDistance(const dbCurve* pCurve, const Geo2dPoint* pPoint, double* pParameter, double* pDistance);
// The parameter of a point on the curve; 1 when the point lies on it within the kit's tolerance, else 0.
int Geo2dCurveParameter(const dbCurve* pCurve, const Geo2dPoint* pPoint, double* pParameter);
// The unit tangent at a point on the curve; 0 and the vector untouched for a point off it.
int Geo2dCurveTangent(const dbCurve* pCurve, const Geo2dPoint* pPoint, Geo2dVector* pTangent);
// The kit's length of the whole curve.
int Geo2dCurveLength(const dbCurve* pCurve, double* pLength);
// The bounding box: minimum x, y, z, then maximum x, y, z. An arc of more than a quarter turn is boxed by its two
// halves, so the box reaches only where the arc passes.
int Geo2dCurveBox(const dbCurve* pCurve, double box[6]);
// Splits the curve at t into two new blocks.
int Geo2dDivideCurve(const dbCurve* pCurve, double t, dbCurve* pFirst, dbCurve* pSecond);
// Cuts the curve at t and keeps the part after the cut (bKeepSecond) or before it; 0, leaving the curve, on a kit
// failure.
int Geo2dKeepCurvePart(dbCurve* pCurve, double t, int bKeepSecond);
// Frees the block's kit data and takes over those of the source, which is left cleared.
void Geo2dTakeCurve(dbCurve* pCurve, dbCurve* pSource);
// The point of the curve nearest to p and the distance to it.
int Geo2dNearestOnCurve(const dbCurve* pCurve, const Geo2dPoint* pPoint, Geo2dPoint* pNearest, double* pDistance);
// 1 when the point lies left of the curve's drawing direction at the curve's nearest point (inside a
// counter-clockwise closed curve), 0 otherwise and on a kit failure.
int Geo2dIsLeftOfCurve(const dbCurve* pCurve, const Geo2dPoint* pPoint);
void Geo2dMoveCurve(dbCurve* pCurve, const Geo2dVector* pOffset);
void Geo2dRotateCurve(dbCurve* pCurve, const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle);
void Geo2dTransformCurve(dbCurve* pCurve, const Geo2dMatrix* pMatrix);
// Offset curves at the distance, to the left of the curve's direction when the side vector's z is positive
// (above 1e-6), to the right otherwise (tolerance 1e-6).
int Geo2dOffsetCurve(const dbCurve* pCurve, Geo2dVector side, double dDistance, CurveSeq* pOut);
// Joins the sequence into one segmented curve (kind 1008).
int Geo2dSeqToSegmentedCurve(const CurveSeq* pSeq, dbCurve* pOut);
// One quadrant (1 to 4, counter-clockwise from the own x axis) of the ellipse of the semi-axes about the origin as
// a rational segment of kind 64 (degree 2, the middle point weighted √2/2), cut by the rays from the origin at the
// start angle (keeping the part after it) and the end angle (keeping the part before it) where asked, then turned
// by the rotation and moved to the centre. Nonzero when a piece was made; a cut that fails leaves the piece whole.
int Geo2dMakeQuarterArcCurve(int nQuadrant, const Geo2dPoint* pCentre, double dAxisX, double dAxisY,
                             double dRotation, int bHasStart, double dStartAngle, int bHasEnd, double dEndAngle,
                             dbCurve* pOut);

// Nonzero when the curves are the same in the same direction, or two lines with swapped ends.
int Geo2dSameCurve(const dbCurve* pA, const dbCurve* pB);
// Brings the curve to its plainest form: a straight curve becomes a line, a curve of degree 2 on one circle an
// arc turning counter-clockwise about +z (a degree 1 curve is raised first), degrees above 3 are lowered to 3
// where the kit can. 0 on a kit failure.
int Geo2dNormaliseCurve(dbCurve* pCurve);
// The curve projected onto the plane (origin, normal, x axis): lines and arcs stay, anything else is
// normalised. 0 on a kit failure.
int Geo2dProjectCurveToPlane(const dbCurve* pCurve, const double plane[9], dbCurve* pOut);
// The curve's segments, each projected onto the plane, one slot a segment (a failed projection leaves its
// slot empty); always 1.
int Geo2dProjectCurveSegments(const dbCurve* pCurve, const double plane[9], CurveSeq* pOut);
// The circle through three points: its centre, radius and sense (1 counter-clockwise about +z from the first
// point through the second, 2 the other way); 0 when there is none.
int Geo2dArcThroughPoints(double (*points)[3], Geo2dPoint* pCentre, double* pRadius, int* pSense);
// The curve through n points (kind 1 open, 2 closed) as a one-curve sequence.
int Geo2dGenCurve(int n, double (*points)[3], int degree, int kind, CurveSeq* pOut);

// ---- kit memory

// Null when the kit reports an error.
void* Geo2dKitAlloc(int nBytes);
void Geo2dKitFree(void* pBlock);

// A scale factor as a ratio: only when either word is 0 it is made from the factor over 1000; then the
// pair is reduced by the primes up to 19.
void ScaleToRatio(double dFactor, int* pNumerator, int* pDenominator);

inline double DegToRad(double dDegrees)
{
    return dDegrees * 0.017453292519943295;
}

inline double RadToDeg(double dRadians)
{
    return dRadians * 57.29577951308232;
}
