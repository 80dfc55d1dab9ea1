// Routines on points, segments, circles and arcs that the point lists, the clipping and the
// drawing share. A segment is a CDRect from its first corner (x1, y1) to its second (x2, y2).
// Coordinates agree within the library tolerance (1e-8).
#pragma once

#include "AfxTypes.h"

class CDAngle;
class CDCircle;
class CDPoint;
class CDPoints;
class CDRect;

// The direction of the vector (dx, dy): 0 or pi when |dy| is below the tolerance, plus or minus
// half pi when |dx| is, else atan2(dy, dx).
double DirectionAngle(double dy, double dx);
inline constexpr auto& VectorAngle = DirectionAngle;

// 1 when both coordinates differ by less than the tolerance.
int SamePoint(const CDPoint& a, const CDPoint& b);
// (x2 - x1)(py - y1) - (y2 - y1)(px - x1): positive when p lies left of the directed segment.
double SideOfLine(const CDRect& segment, const CDPoint& p);
// The signed distance of p from the segment's line, positive on the left.
double OffsetFromLine(const CDRect& segment, const CDPoint& p);
// The foot of the perpendicular from p on the segment's line.
CDPoint FootOnLine(const CDRect& segment, const CDPoint& p);
inline constexpr auto& FootOfPerpendicular = FootOnLine;
// 1 and the crossing point of the two infinite lines in out; 0, out untouched, when they are
// parallel.
int LineCrossPoint(CDPoint& out, const CDRect& a, const CDRect& b);
inline constexpr auto& CrossLines = LineCrossPoint;
// 1 when the boxes of the segments a0-a1 and b0-b1, widened by twice the tolerance, overlap: where
// they do not, the segments do not meet.
int BoxesMeet(const CDPoint& a0, const CDPoint& a1, const CDPoint& b0, const CDPoint& b1);
// 1 and the crossing point when it lies on both segments (their boxes widened by the tolerance);
// 0 otherwise, out then (0, 0), or untouched for parallel segments.
int SegmentCrossPoint(CDPoint& out, const CDRect& a, const CDRect& b);
// Cuts segment to the window (corners as held: x1 the low x edge); 1 when a part of it is
// visible, 0 when nothing is (segment then unchanged).
int ClipLineToRect(const CDRect& window, CDRect& segment);
// Appends the crossing points of the segment's line with the circle that lie on the segment;
// nonzero when any was appended.
int LineCircleCrossPoints(CDPoints& list, const CDRect& segment, const CDCircle& circle);
// Appends a closed outline of the circle: steps of half tolerance / radius (kept within pi/720
// and pi/32) from angle 0, then the point at 0 again. 0 for a radius not above 0.
int CirclePoints(CDPoints& list, const CDPoint& centre, double radius, double tolerance);
inline constexpr auto& MakeCircleOutline = CirclePoints;
// Appends points of the counter-clockwise arc from start to end (steps of tolerance / radius kept
// within 1/360 and 1/36 of the sweep), its end last. 0 for a radius not above 0 or for ends less
// than 0.01 apart on a sweep under a half turn.
int ArcPoints(CDPoints& list, const CDPoint& centre, const CDPoint& end, const CDPoint& start, double radius,
              double tolerance);
// Brings the angle into [0, 2 pi].
void NormalizeAngle(CDAngle& angle);
// Normalises both and makes end exceed start: by lowering start by 2 pi, or, when start is 0,
// raising end.
void NormalizeArcAngles(CDAngle& start, CDAngle& end);
// 1 when a[i] and b[i] compare neither less nor greater for every i below count.
int SameValues(const double* a, const double* b, int count);
