// The circular holes of a plate: arcs in the work plane joined into closed circles, and the list of holes that the
// hole list file holds, sorted by radius, then centre x, then centre y.
#pragma once

#include <string>
#include <vector>

#include "KitGeometry.h"

// The layout of the kit's arc data (dbCvArc); the normal is +z for every gathered arc.
using CircleRecord = dbCvArc;

// Joins arcs of one circle that continue one another, in list order; the circles that close. Arcs that never close
// are dropped.
std::vector<CircleRecord> ClosedCircles(std::vector<CircleRecord> arcs);

// Inserts the circle in its place; a circle whose radius and centre equal a listed one's is not inserted.
void InsertHole(std::vector<CircleRecord>& holes, const CircleRecord& circle);

// One line "radius,x,y" (each "%f") with CR LF per hole.
std::string HoleListText(const std::vector<CircleRecord>& holes);
