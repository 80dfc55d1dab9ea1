// Lines and circles on the work plane that pass through, touch or stand perpendicular to the curves of picks,
// solved by Geom2dGcc; of several solutions the one whose points lie nearest the picks. The circle and arc words,
// the guide words and the fc* solvers share them.
#pragma once

#include <array>

#include <gp_Circ2d.hxx>
#include <gp_Pnt2d.hxx>

#include "WorkPlane.h"

namespace kit {

// The errors one family of words raises for the cases the solvers tell apart.
struct CircleErrors {
    int radiusSmall;  // the radius cannot reach the conditions
    int curve;        // a curve the solver cannot touch
    int noTangent;    // no circle of the radius touches the curves
    int none;         // no circle meets the conditions
    int touchOff;     // the circle touches a curve outside its edge
};

extern const CircleErrors kCircleErrors;       // circles (2508 ...)
extern const CircleErrors kArcErrors;          // arcs (2357 ...)
extern const CircleErrors kGuideCircleErrors;  // guide circles (2373 ...)

// The line between two conditions: a free point; a point on a curve (the point of the curve nearest the pick); a
// tangent to a curve (T); the foot of the perpendicular from the other condition, which must then be a point (P).
// from and to are where the line meets the first and the second condition. Errors 2762-2764, or 2009 for
// coincident ends.
bool solveLine(const PlaneCondition& a, const PlaneCondition& b, gp_Pnt2d& from, gp_Pnt2d& to);

// A circle and the points where it meets its conditions, in the order given.
struct PlaneCircle {
    gp_Circ2d circle;
    std::array<gp_Pnt2d, 3> touches;
};

// The circle about the centre through the point of the condition, or touching its curve (T).
bool solveCircleAbout(const gp_Pnt2d& centre, const PlaneCondition& c, const CircleErrors& errors, PlaneCircle& out);
// The circle of the radius through or touching two conditions.
bool solveCircleRadius(const PlaneCondition& a, const PlaneCondition& b, double radius, const CircleErrors& errors,
                       PlaneCircle& out);
// The circle through or touching three conditions.
bool solveCircleThree(const PlaneCondition& a, const PlaneCondition& b, const PlaneCondition& c,
                      const CircleErrors& errors, PlaneCircle& out);

// The point a condition stands for when it is not a tangent: the pick, or the point of its curve nearest it.
gp_Pnt2d conditionPoint(const PlaneCondition& c);

}  // namespace kit
