// Where two drawing entities cross, on their curves (an ellipse its pieces, any other entity its one curve).
#pragma once

#include "2D/Geo2dTypes.h"
#include "KitGeometry.h"

#include <vector>

class CDR2D_Entity;

// The curves an entity is crossed on: an ellipse its pieces, any other entity its one curve (none without).
std::vector<dbCurve> Geo2dCurvesOfEntity(CDR2D_Entity* pEntity);
// The crossing of the two sets of curves nearest the point (pairs that are the same curve skipped when asked);
// 0 when they do not cross.
int Geo2dNearestCrossingOfCurves(const std::vector<dbCurve>& a, const std::vector<dbCurve>& b, const Geo2dPoint& near,
                                 Geo2dPoint* pOut, bool bSkipSame = false);

// The crossing of the two entities nearest the point; 0 when they do not cross.
int Geo2dNearestCrossing(CDR2D_Entity* pA, CDR2D_Entity* pB, Geo2dPoint near, Geo2dPoint* pOut);
// The same, skipping the pairs of curves that are the same curve; the winner is written back into near.
int Geo2dNearestCrossingTo(CDR2D_Entity* pA, CDR2D_Entity* pB, Geo2dPoint* pNear);

constexpr int kMostEntityCrossings = 16;
// The crossings of the two entities, at most 16, in the order of the first entity's pieces (an ellipse its
// pieces, a full circle four quarter arcs from angle 0 on, an open arc its two halves, any other entity its one
// curve) and, within a piece, of the parameter; a crossing counted twice where two pieces meet is counted once.
// Each gives the piece's index, the parameter on it and the point; the count.
int Geo2dCrossingsOfEntities(CDR2D_Entity* pA, CDR2D_Entity* pB, int piece[], double param[], Geo2dPoint out[]);
