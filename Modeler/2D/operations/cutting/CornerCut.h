// Corner (37622), trimming (37635) and cut (37624): entities replaced by trimmed or lengthened copies in their
// groups, each call one undo step in the view operation.
#pragma once

#include "AfxTypes.h"
#include "2D/Geo2dTypes.h"

class CDR2D_DisplayList;
class CDR2D_DisplayPrim;
class CDR2D_Entity;
class CDr2dDoc;
class CDr2dView;
class CObList;

// Two lines or arcs trimmed or lengthened to their corner (the fillet of the radius the kit gives nearest both
// picks), each keeping the part on its pick's side; a new list of the two new primitives, null when there is no
// corner.
CObList* MakeCornerEntities(CDr2dDoc& doc, CDR2D_Entity* pFirst, CDR2D_Entity* pSecond, const Geo2dPoint& pick1,
                            const Geo2dPoint& pick2, double radius, CDR2D_DisplayList* pList);
// The entity replaced by its piece from A to B (an arc or elliptic arc counter-clockwise); its new primitive.
CDR2D_DisplayPrim* TrimEntityToPoints(CDr2dDoc& doc, CDR2D_Entity* pEntity, const Geo2dPoint& a, const Geo2dPoint& b,
                                      CDR2D_DisplayList* pList);
// The piece between the two points taken out: an open entity keeps what lies before the first and after the
// second along it (in either order), a closed one the arc from the second point counter-clockwise to the first.
// Null when both points lie at the ends, they coincide on a closed entity, or the entity has no curve.
CObList* CutEntityBetweenPoints(CDr2dDoc& doc, CDR2D_Entity* pEntity, const Geo2dPoint& p1, const Geo2dPoint& p2,
                                CDR2D_DisplayList* pList);

int MakeCornerOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pFirst, CDR2D_DisplayPrim* pSecond,
                        const Geo2dPoint& pick1, const Geo2dPoint& pick2);
int TrimToPointsOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pEntity, const Geo2dPoint& a,
                          const Geo2dPoint& b);
int CutBetweenPointsOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pEntity, const Geo2dPoint& p1,
                              const Geo2dPoint& p2);
