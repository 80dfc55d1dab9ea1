// Joint (37625): ends of lines, arcs, ellipses and free curves that lie within a tolerance of each other meet at
// one point (the crossing where one of them is curved or two meet, else their mean). Merge (37623): two lines,
// two arcs or two free curves become one.
#pragma once

#include "AfxTypes.h"

#include <functional>
#include <vector>

class CDR2D_DisplayList;
class CDR2D_DisplayPrim;
class CDR2D_Entity;
class CDr2dDoc;
class CDr2dView;
class CObList;

// Every line, arc, ellipse and free curve of the list is replaced by a copy with its ends joined, in the open
// undo step (the originals leave their groups, the copies join them). The poll, asked after each entity and each
// comparison, answers nonzero to stop: what was joined so far is kept. 0 when the list held none of those kinds.
int JointEntityEnds(CDr2dDoc& doc, const std::vector<CDR2D_Entity*>& entities, double tolerance, int bFreeMove,
                    CDR2D_DisplayList* pList, const std::function<int()>& cancelled);
// The two entities replaced by one in the open undo step: a new list of its primitive, null when they do not
// merge (other kinds, four equally far ends of two lines, a loop of arcs of two circles, no circle through the
// ends).
CObList* MergeTwoEntities(CDr2dDoc& doc, CDR2D_Entity* pFirst, CDR2D_Entity* pSecond, CDR2D_DisplayList* pList);

// The selection expanded (plain groups give their children) and joined under the progress dialog in one undo
// step; 0 when fewer than two entities were selected.
int JointEntitiesOperation(CDr2dView& view, UINT nCommandId, const CObList& selection, double tolerance,
                           int bFreeMove);
int MergeEntitiesOperation(CDr2dView& view, UINT nCommandId, CDR2D_DisplayPrim* pFirst, CDR2D_DisplayPrim* pSecond);
