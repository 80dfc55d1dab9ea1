// The stone texture (the marks of a bush-hammered face): rows at the pitch clipped to the boundary, and at
// every pitch along a row the marks of the pattern drawn from the hatch's random numbers.
#pragma once

#include "2D/HatchBoundary.h"

// The most mark positions a texture may visit.
constexpr long long kStoneMaxPositions = 10000000;

struct StoneMarks {
    HatchSegments edges;                  // triangle edges, three per triangle
    std::vector<Geo2dPoint> centres;      // circles of the mark size as radius
};

enum class StoneTextureResult { made, refused };

// Pattern 0 triangles, 1 and 2 circles; any other pattern rows without marks. Refused, with nothing made,
// when the pitch or the mark size is not finite or not above 0, or the rows would hold more than
// kStoneMaxPositions positions.
StoneTextureResult GenerateStoneTexture(const HatchBoundary& boundary, int pattern, double a, double b,
                                        StoneMarks* pMarks);
