// The circle or arc through or touching two picks and the cursor, as the rubber bands of the three-pick circle and
// arc show it: each pick is a point, or the curve of the one edge or guide seam it names.
#pragma once

#include "KitCurves.h"
#include "framework/PickArgument.h"

// kind: fcGetCirc or fcGetArc. tangentOnlyWhenMarked: a curve is touched only when its pick carries the tangent
// mark (the circle), else always (the arc). False when the solver finds nothing; the kit's error is cleared.
bool SolveThroughPicks(int (*solver)(CircSolve*), const CPickArgument& first, const CPickArgument& second,
                       const CCoord& cursor, bool tangentOnlyWhenMarked, CircSolve& solved);
