// Break (37592) and trim (37593): one entity cut where a second one crosses it. Break keeps every piece, trim
// drops the one that holds the pick. Entities that do not cross are tried again with their extensions, and an
// entity that stops short of the cutting one is lengthened to it.
#pragma once

#include "AfxTypes.h"
#include "2D/Geo2dTypes.h"

class CDR2D_DisplayList;
class CDR2D_DisplayPrim;
class CDR2D_Entity;
class CDr2dDoc;
class CDr2dView;
class CObList;

// The pieces replace the entity to cut (in its group) in the open undo step; a new list of their primitives,
// or null when nothing was cut. Lines, arcs and circles, free curves and ellipses take part.
CObList* BreakOrTrimEntities(CDr2dDoc& doc, CDR2D_Entity* pCut, CDR2D_Entity* pCutter, const Geo2dPoint& pick,
                             CDR2D_DisplayList* pList, int bBreak);
// One undo step named by the command; the view paints the cut entity out and the pieces in. 1 when the drawing
// changed.
int BreakOrTrimOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pCut, CDR2D_DisplayPrim* pCutter,
                         double x, double y);
