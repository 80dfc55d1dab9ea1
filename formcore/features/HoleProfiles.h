// The half sections of hole tools: closed polylines in the XZ plane of a hole frame, from the axis outward and
// down into the material (z negative); a tool is their revolution about the z axis.
#pragma once

#include <array>
#include <optional>
#include <vector>

using ProfilePoint = std::array<double, 3>;
using HoleProfile = std::vector<ProfilePoint>;

// A plain hole of radius r and depth h with a flat bottom.
HoleProfile PlainProfile(double r, double h);

// How a screw hole's shank ends: flat, a point as deep as the shank radius (90 degrees), or a drill point.
enum class ShankEnd { Flat = 0, RightPoint = 1, DrillPoint = 2 };

// A counterbored screw hole: head radius r1 and depth d1, shank radius r2 to depth d2. The step from head to shank
// runs at 60 degrees when the shank is deep enough for it, else it is flat.
HoleProfile SteppedProfile(double r1, double d1, double r2, double d2, ShankEnd end);

// The bottom of a feature hole: flat, or pointed with a point of depth r (kind 0) or r·tan 30° (kind 1); none for
// another point kind.
std::optional<double> HoleBottomDepth(double r, double depth, bool pointed, int pointKind);

// A feature hole of radius r, depth l and bottom z: plain (kind 0), counterbored (1: radius e1, depth e2) or
// countersunk (2: radius e1, angle e2 in degrees); empty for another kind.
HoleProfile FeatureHoleProfile(int kind, double r, double l, double bottom, double e1, double e2);
