// What the cutting and joining operations share: the pieces that replace an entity join the drawing where it
// was, and the view shows what an operation made.
#pragma once

#include "AfxTypes.h"

class CDR2D_DisplayList;
class CDR2D_DisplayPrim;
class CDR2D_Entity;
class CDR2D_Group;
class CDR2D_Kernel;
class CDr2dView;
class CObList;

// The piece joins the store with its undo record, the display list and the group, and its primitive is
// appended to the result.
void CommitPiece(CDR2D_Kernel& kernel, CDR2D_Entity* pPiece, CDR2D_Group* pGroup, CDR2D_DisplayList* pList,
                 CObList& result);
// A copy of the entity with its start and/or end moved (null leaves that end).
CDR2D_Entity* MovedEndsCopy(const CDR2D_Entity& entity, const double* pStart, const double* pEnd);
// The replaced entities painted out, then the new primitives painted; the list is deleted.
void ShowReplacement(CDr2dView& view, const CObList* pReplaced, CObList* pMade);
