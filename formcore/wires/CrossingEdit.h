// The edit of a wire edge at its crossing with another curve: cut back to it, or lengthened up to it.
#pragma once

// Where the crossing lies on the edge: on an end (0), inside it (-1, cut there) or beyond an end (1, lengthen).
int ClassifyCrossing(const double start[3], const double end[3], const double crossing[3], double t);

// How an arc is lengthened up to the crossing P, by an arc on its circle running counter-clockwise: from P to the
// arc's start, from its end to P, or from P to its end. The pick nearer the start and the arc's turning sense
// (positive counter-clockwise) choose.
enum class ArcLengthening { CrossingToStart, EndToCrossing, CrossingToEnd };
ArcLengthening ArcLengtheningFor(bool pickNearerStart, double orientation);

// Cuts the edge of the body back to the crossing, removing the part on the pick's side, or lengthens it from its
// nearer end up to the crossing. The edge that results (the edge itself when the crossing lies on an end); 0 with
// the error left when the edit failed, the wire unchanged where it cannot be lengthened (3843: neither a line nor
// an arc).
int EditAtCrossing(int body, int edge, const double crossing[3], const double pick[3]);
