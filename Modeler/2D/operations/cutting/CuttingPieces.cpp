/*
 * Builds copies of entities with moved ends, puts finished pieces into the drawing and repaints
 * the view, with MovedEndsCopy called first, CommitPiece next and ShowReplacement last.
 */
#include "CuttingPieces.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dView.h"
#include "Collections.h"

void CommitPiece(CDR2D_Kernel& kernel, CDR2D_Entity* pPiece, CDR2D_Group* pGroup, CDR2D_DisplayList* pList,
                 CObList& result)
{
    // The group is cleared first and joined last through AddChild, when the piece is already
    // stored and displayed. The primitive is read after the display list step.
    pPiece->SetOwnerGroup(nullptr);
    pPiece->AddToKernel(&kernel, 0);
    if (pList) pPiece->AddToDisplayList(pList);
    if (pGroup) pGroup->AddChild(pPiece);
    if (pPiece->GetDisplayPrim()) result.AddTail(pPiece->GetDisplayPrim());
}

CDR2D_Entity* MovedEndsCopy(const CDR2D_Entity& entity, const double* pStart, const double* pEnd)
{
    // The caller owns the copy.
    CDR2D_Entity* pCopy = entity.Clone();
    if (!pCopy) return nullptr;
    if (pStart) {
        const Geo2dPoint start {pStart[0], pStart[1], 0.0};
        pCopy->SetStartPoint(&start, 0);
    }
    if (pEnd) {
        const Geo2dPoint end {pEnd[0], pEnd[1], 0.0};
        pCopy->SetEndPoint(&end, 0);
    }
    return pCopy;
}

void ShowReplacement(CDr2dView& view, const CObList* pReplaced, CObList* pMade)
{
    // Old primitives go first, so that painting them out cannot wipe the new ones.
    if (pReplaced)
        for (POSITION position = pReplaced->GetHeadPosition(); position;)
            if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(pReplaced->GetNext(position))) view.RedrawEntity(pPrim);
    if (pMade)
        for (POSITION position = pMade->GetHeadPosition(); position;)
            if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(pMade->GetNext(position))) view.ShowAddedPrimitive(pPrim);
    // Deletes the list, not the primitives in it.
    delete pMade;
}
