// What the commands that take a profile and a direction share: the test of the profile's loops and of two
// direction points.
#pragma once

#include "Coord.h"
#include "Id.h"

// 1 when every active loop of the picked wire shell is closed and continuous; else beeps (with message 22130
// for a stuck loop) and returns 0.
int IsClosedProfile(const CId& profile);
// Whether the points coincide within the kit's tolerance in each coordinate.
bool IsSamePoint(const CCoord& a, const CCoord& b);
