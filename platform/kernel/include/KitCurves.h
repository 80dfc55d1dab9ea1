// The kit's wire, curve and guide operations and the planar solvers the curve commands share with its words.
//
// Work-plane geometry lies in the current frame's XY plane. Points and curves crossing the interface are in the
// coordinates of the current mode; angles are radians. Failures raise a level-2 error and leave the model as it was.
#pragma once

#include "KitModel.h"

extern "C" {

// ---- Planar solvers ------------------------------------------------------------------------------------------------
// Curves are taken as they lie projected onto the work plane; results lie in it.

// One condition of the circle and arc solvers: flag 2 tangent to the curve near the hint, 0 through the hint point.
typedef struct CircCondition {
    int flag;
    dbCurve curve;
    double hint[3];
} CircCondition;

// Mode 2: the circle of the radius through or tangent to the first two items; mode 3: the circle through or
// tangent to all three. Results: the centre, the radius and two points: for a circle where it meets the first two
// items, for an arc its start (at the first item) and its end (at the third), running through the second.
typedef struct CircSolve {
    CircCondition items[3];
    int mode;
    double radius;
    double centre[3];
    double points[2][3];
} CircSolve;

// 1 when solved, else 0 with the circle family's error (2508-2513) or the arc family's (2357-2362).
int fcGetCirc(CircSolve* rec);
int fcGetArc(CircSolve* rec);
// The circle of radius r tangent to both curves near the hints: its centre and the touching points. Radius 0: the
// crossing of the curves nearest the hints, as the centre and both touching points. 1 when solved.
int fcRTTcirc(double r, const dbCurve* c1, const double hint1[3], const dbCurve* c2, const double hint2[3],
              double centre[3], double t1[3], double t2[3]);
// The crossing of two unbounded lines given by two points each: 1 and the point, 0 when they are parallel.
int fcLineLine(const double a[2][3], const double b[2][3], double out[3]);
// The point of the curve nearest p in space (lines unbounded): 1, or 0 on failure.
int fcPOntoCurve(const dbCurve* c, const double p[3], double out[3]);
// The foot of the perpendicular from p to the curve on the work plane, nearest p: 1, or 0 when there is none.
int fcPVline(const double p[3], const dbCurve* c, double out[3]);
// The point where a line from p touches the curve on the work plane, nearest p: 1, or 0 when there is none.
int fcPTline(const double p[3], const dbCurve* c, double out[3]);
// The touching points of a line tangent to both curves on the work plane: 1, or 0 when there is none.
int fcTTline(const dbCurve* c1, const dbCurve* c2, double t1[3], double t2[3]);
// The vector turned by the angle about z.
void fcRotateVector(const double v[3], double angle, double out[3]);

// ---- Wire continuation -------------------------------------------------------------------------------------------
// The edge continues the open wire of the body whose free end lies at from (else at to, the edge then running from
// to); where neither point is such an end it becomes a wire of its own.

// A line edge from one point to the other.
void ftLine(int body, const double from[3], const double to[3]);
// An arc edge of the current body on the circle of the radius about the axis through the centre, counter-clockwise
// from one point to the other.
void ftArc(double r, const double centre[3], const double axis[3], const double from[3], const double to[3]);

// The line or arc edge of {edge, vertex} lengthened from that end, straight on or round its circle, to its nearest
// crossing ahead with the target edge, or seam when targetEdge is 0, by a new edge continuing the wire. Returns
// {body, the new edge, 0} (db_Free); null with 2315 when another edge already leaves the end, 2327 when there is no
// crossing ahead, 2332 for another curve kind, 2336 when the curve has no tangent there.
int* ftExtend3(int body, int* edgeVertex, int targetEdge, int targetSeam);
// The end of {edge, vertex}: the vertex's position and the unit tangent leading out of the edge there.
void ftExtVector(int body, int* edgeVertex, double end[3], double dir[3]);

// ---- Guides: construction seams and points of a body ----------------------------------------------------------------

// A guide seam on the curve; an unbounded record (bound 0) makes an unbounded seam (an infinite line, a full circle).
// *flag gets 1 when the seam lies in the work plane, else 0.
void prMsm(int body, int* seam, dbCurve* c, int* flag);
// A guide point at p; *zero is a kit word, set to 0.
void prMpt(int body, int* point, double p[3], int* zero);
// The edge projected onto the work plane as a new bounded guide seam of the body: {body, seam, 0} (db_Free); 2964
// when the projection has no length.
int* ftProjCurve(int body, int edge);

}  // extern "C"
