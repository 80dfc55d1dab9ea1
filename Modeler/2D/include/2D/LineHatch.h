// The lines of a line hatch before they become entities: the families of parallel lines anchored to the
// drawing origin over the boundary's box, the brick joints and the pieces clipped to the boundary.
#pragma once

#include "2D/HatchBoundary.h"

// The shapes of a line hatch.
enum HatchKind : int {
    kHatchSingle = 0,
    kHatchCross = 1,
    kHatchBrick = 2,
    kHatchTriple = 3,
    kHatchDouble = 4,
    kHatchAlternate = 5,
    kHatchLattice = 6,
};

// The most lines one family may hold before clipping.
constexpr int kHatchMaxFamilyLines = 100000;

struct LineHatchFamilies {
    HatchSegments main;        // angle c, pitch a
    HatchSegments cross;       // cross lines of the cross, brick and lattice kinds
    HatchSegments alternate;   // the solid lines of the alternate kind
};

enum class LineHatchResult { made, refused };

// The families of the kind over the boundary's box, clipped to the boundary. Refused, with nothing made, when
// a spacing the kind uses is not finite or not above 0, the angle is not finite, the kind is not one of the
// seven or a family would hold more than kHatchMaxFamilyLines lines.
LineHatchResult GenerateLineHatch(const HatchBoundary& boundary, double a, double b, double c, int kind,
                                  LineHatchFamilies* pFamilies);
