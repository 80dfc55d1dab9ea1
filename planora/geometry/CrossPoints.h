// Crossing-point and placement routines of the entity code: segments with segments, circles and
// arcs, points projected on lines, and the leftward-angle test of dimension texts. Segments are
// CDRects from their first corner to their second.
#pragma once

class CDArc;
class CDCircle;
class CDPoint;
class CDPoints;
class CDRect;

// The crossing of segments p and q in out. 0 when they meet (at a shared end point without
// computing); -2, -3, -4 when their lines meet outside q, outside p, outside both; -1 when there
// is no single crossing (the same segment, a zero-length one, parallel lines).
int CrossSegments(const CDRect& p, const CDRect& q, CDPoint& out);
// The foot of the perpendicular from s on p in out: 0 within p, 1 outside it, 2 for a degenerate
// p (out is then its start), -1 when none is found.
int ProjectPointOnLine(const CDPoint& s, const CDRect& p, CDPoint& out);
// Appends the crossings of the segment's line with the circle (a tangent point once, two points
// otherwise, the one on the segment first when only the second is); candidates is how many were
// appended. Returns how many lie on the segment.
int CrossLineCircle(const CDRect& segment, const CDCircle& circle, CDPoints& list, int& candidates);
// The same with an arc: a segment that misses the circle but ends on one of the arc's ends gives
// that end. Returns how many lie on the segment and on the arc; those come first.
int CrossLineArc(const CDRect& segment, const CDArc& arc, CDPoints& list, int& candidates);
// 1 when x, a point on the segment's line, lies on the segment (or at an end).
int IsWithinSegment(const CDRect& segment, const CDPoint& x);
// 1 for an angle in [0, 2 pi] above 90.5 degrees and at most 270.5 degrees.
int IsLeftwardAngle(double angle);
void SwapPoints(CDPoint& a, CDPoint& b);
// 1 when p lies on the counter-clockwise arc's side of its chord: left of, or on, the chord from
// the arc's end to its start.
int OnArcSide(const CDArc& arc, const CDPoint& p);
