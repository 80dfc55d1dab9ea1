// Drilling one hole into a planar face: the point brought onto the face, a tool revolved from a half section in a
// hole frame on the face, placed at the point and subtracted; the hole gets its centre line and radius role.
// Shared by the screw holes and the plain feature holes, with the search of the faces a set of points lands on.
#pragma once

#include <functional>
#include <vector>

#include "HoleProfiles.h"

enum class HoleResult { Cut = 0, OffFace = 1, Failed = -1 };

struct DrilledHole {
    HoleResult result = HoleResult::Failed;
    int role = 0;             // the radius role made for the hole, 0 for none
    std::vector<int> shells;  // what the subtraction left
};

// The half section of the tool, given the face body's height along the hole axis; empty when there is no tool.
using ProfileMaker = std::function<HoleProfile(double bodyHeight)>;

// One hole into the face of the body at the point (current coordinates), its tool from the profile maker and its
// radius role of the given radius. A failure leaves the kit's error (2005 for a face that is not planar) and
// removes the work frame and body.
DrilledHole DrillHole(int body, int face, const double point[3], double radius, const ProfileMaker& profile);

// Drills a hole at each point in order into the first of the marked faces it lands on: a new face marker is set on
// the faces, and for each point the marked faces of the body are tried in loop-number order until one is cut. Stops
// at a failed hole.
void DrillAtPoints(int body, const std::vector<int>& faces, const std::vector<const double*>& points,
                   double radius, const ProfileMaker& profile);
