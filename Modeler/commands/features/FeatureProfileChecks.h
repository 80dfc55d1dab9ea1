// What the commands that take a profile and a direction share: the test of the profile's loops and of two
// direction points, and the place inside a profile.
#pragma once

#include "Lib/Coord.h"
#include "Lib/Id.h"

class CModelCommand;

#include <functional>
#include <initializer_list>

// 1 when every active loop of the picked wire shell is closed and continuous; else beeps (with message 22130
// for a stuck loop) and returns 0.
int IsClosedProfile(const CId& profile);
// Whether the points coincide within the kit's tolerance in each coordinate.
bool IsSamePoint(const CCoord& a, const CCoord& b);
// A point inside the picked wire shell's first loop that the test accepts: for each curve parameter in turn, the
// middles of the points at it of every two live edges; without such a middle, the loop's centre when it lies
// inside (a profile of one edge, a circle, has no pair). False when no place is found.
bool FindInnerPoint(const CId& profile, std::initializer_list<double> parameters,
                    const std::function<bool(const double point[3])>& accept, double inner[3]);
// The start of the commands that grow or cut a profile along a direction: the selection modes allowed with the
// one to fall back to, the arguments set up for the current mode, their count, the coordinate page, a reset.
int StartProfileCommand(CModelCommand& command, int allowedModes, int fallbackMode, int arguments);
