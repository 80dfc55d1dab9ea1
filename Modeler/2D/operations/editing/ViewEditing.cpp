// The view's editing operations: the selection turned into entities, one undo step in the document, the
// document's operation on each entity and what changed painted into the window.
#include "2D/CDr2dView.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDr2dDoc.h"
#include "EditTransforms.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double kMinimumScale = 1e-6;

bool Listed(const std::vector<CDR2D_Entity*>& list, const CDR2D_Entity* pEntity)
{
    return std::find(list.begin(), list.end(), pEntity) != list.end();
}

// Whether a group of the list holds the entity, at any depth.
bool InListedGroup(const std::vector<CDR2D_Entity*>& groups, const CDR2D_Entity* pEntity)
{
    for (const CDR2D_Group* pOwner = pEntity->GetOwnerGroup(); pOwner; pOwner = pOwner->GetOwnerGroup())
        if (Listed(groups, pOwner)) return true;
    return false;
}

Geo2dPoint ToGeo(const CDR2D_DisplayPoint& point)
{
    return Geo2dPoint {point.GetX(), point.GetY(), 0.0};
}

// The document's operation on each entity in one undo step named by the command, each result painted and the
// entity it replaces wiped (bReplaces), its primitive appended to the result list when one is given. A result
// of null closes the step with what was done and answers FALSE.
template <class Operation>
BOOL EachInOneStep(CDr2dView& view, CDr2dDoc& doc, UINT nCommandId, const std::vector<CDR2D_Entity*>& entities,
                   bool bReplaces, CObList* pResult, Operation operation)
{
    doc.BeginOperation(nCommandId);
    for (CDR2D_Entity* pEntity : entities) {
        CDR2D_Entity* pMade = operation(pEntity);
        if (!pMade) {
            doc.EndOperation();
            return FALSE;
        }
        if (bReplaces) view.WipeEntity(pEntity);
        view.ShowAddedEntity(pMade);
        if (pResult) pResult->AddTail(pMade->GetDisplayPrim());
    }
    doc.EndOperation();
    return TRUE;
}

}  // namespace

BOOL CDr2dView::SplitForTransfer(const CObList& selection, std::vector<CDR2D_Entity*>& groups,
                                 std::vector<CDR2D_Entity*>& others)
{
    groups.clear();
    others.clear();
    std::vector<CDR2D_Entity*> picked;
    for (POSITION position = selection.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(selection.GetNext(position)))
            if (CDR2D_Entity* pEntity = pPrim->GetEntity(); pEntity && !Listed(picked, pEntity)) picked.push_back(pEntity);
    for (CDR2D_Entity* pEntity : picked) (pEntity->GetType() == DR2D_TYPE_GROUP ? groups : others).push_back(pEntity);
    std::erase_if(others, [&](const CDR2D_Entity* pEntity) { return InListedGroup(groups, pEntity); });
    return !groups.empty() || !others.empty();
}

BOOL CDr2dView::EraseEntities(UINT nCommandId, CObList& selection)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc || selection.IsEmpty()) return FALSE;
    pDoc->BeginOperation(nCommandId);
    for (POSITION position = selection.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(selection.GetNext(position)))
            pDoc->EraseDisplayed(pPrim, &m_displayList);
    pDoc->EndOperation();
    for (POSITION position = selection.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(selection.GetNext(position))) WipeEntity(pPrim->GetEntity());
    selection.RemoveAll();
    return TRUE;
}

BOOL CDr2dView::MoveEntities(UINT nCommandId, CObList& selection, double dScale, double dAngle,
                             const CDR2D_DisplayPoint& base, const CDR2D_DisplayPoint& destination)
{
    CDr2dDoc* pDoc = GetDocument();
    std::vector<CDR2D_Entity*> entities;
    if (!pDoc || !ExpandSelection(selection, entities, FALSE) || dScale < kMinimumScale) return FALSE;
    const EditTransform transform(dScale, dAngle, base, destination);
    selection.RemoveAll();
    return EachInOneStep(*this, *pDoc, nCommandId, entities, true, &selection, [&](CDR2D_Entity* pEntity) {
        return pDoc->MoveEntity(pEntity, transform.base, transform.axis, transform.angle, transform.scale,
                                transform.offset, &m_displayList);
    });
}

BOOL CDr2dView::CopyEntities(UINT nCommandId, CObList& selection, double dScale, double dAngle,
                             const CDR2D_DisplayPoint& base, const CDR2D_DisplayPoint& destination, BOOL bReplace)
{
    CDr2dDoc* pDoc = GetDocument();
    std::vector<CDR2D_Entity*> groups, others;
    if (!pDoc || selection.IsEmpty()) return FALSE;
    if (!SplitForTransfer(selection, groups, others) || dScale < kMinimumScale) return FALSE;
    const EditTransform transform(dScale, dAngle, base, destination);
    if (bReplace) selection.RemoveAll();
    groups.insert(groups.end(), others.begin(), others.end());
    return EachInOneStep(*this, *pDoc, nCommandId, groups, false, bReplace ? &selection : nullptr,
                         [&](CDR2D_Entity* pEntity) {
                             return pDoc->CopyEntity(pEntity, transform.base, transform.axis, transform.angle,
                                                     transform.scale, transform.offset, &m_displayList);
                         });
}

BOOL CDr2dView::TransferEntities(UINT nCommandId, const std::vector<CDR2D_Entity*>& groups,
                                 const std::vector<CDR2D_Entity*>& others, double dScale, double dAngle,
                                 const CDR2D_DisplayPoint& base, const CDR2D_DisplayPoint& destination)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc || dScale < kMinimumScale) return FALSE;
    std::vector<CDR2D_Entity*> sources = groups;
    sources.insert(sources.end(), others.begin(), others.end());
    return EachInOneStep(*this, *pDoc, nCommandId, sources, false, nullptr, [&](CDR2D_Entity* pEntity) {
        return pDoc->TransferEntity(pEntity, dScale, dAngle, base, destination, &m_displayList);
    });
}

BOOL CDr2dView::MirrorEntities(UINT nCommandId, CObList& selection, const CDR2D_DisplayPoint& linePoint,
                               const CDR2D_DisplayPoint& direction)
{
    CDr2dDoc* pDoc = GetDocument();
    std::vector<CDR2D_Entity*> entities;
    if (!pDoc || !ExpandSelection(selection, entities, FALSE)) return FALSE;
    return EachInOneStep(*this, *pDoc, nCommandId, entities, true, nullptr, [&](CDR2D_Entity* pEntity) {
        return pDoc->MirrorEntity(pEntity, ToGeo(linePoint), ToGeo(direction), std::numbers::pi, &m_displayList);
    });
}

BOOL CDr2dView::MirrorCopyEntities(UINT nCommandId, CObList& selection, const CDR2D_DisplayPoint& linePoint,
                                   const CDR2D_DisplayPoint& direction)
{
    CDr2dDoc* pDoc = GetDocument();
    std::vector<CDR2D_Entity*> groups, others;
    if (!pDoc || !SplitForTransfer(selection, groups, others)) return FALSE;
    groups.insert(groups.end(), others.begin(), others.end());
    return EachInOneStep(*this, *pDoc, nCommandId, groups, false, nullptr, [&](CDR2D_Entity* pEntity) {
        return pDoc->MirrorCopyEntity(pEntity, ToGeo(linePoint), ToGeo(direction), std::numbers::pi, &m_displayList);
    });
}

BOOL CDr2dView::ChangeProperties(UINT nCommandId, CObList& selection, int nFlags, int nLayer, int nPenType,
                                 int nPenWidth)
{
    CDr2dDoc* pDoc = GetDocument();
    std::vector<CDR2D_Entity*> entities;
    if (!pDoc || !ExpandSelection(selection, entities, FALSE)) return FALSE;
    return EachInOneStep(*this, *pDoc, nCommandId, entities, true, nullptr, [&](CDR2D_Entity* pEntity) {
        return pDoc->ChangeProperties(pEntity, nFlags, nLayer, nPenType, nPenWidth, &m_displayList);
    });
}

BOOL CDr2dView::MakeGroup(UINT nCommandId, CObList& selection)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return FALSE;
    pDoc->BeginOperation(nCommandId);
    CDR2D_DisplayPrim* pPrim = pDoc->MakeGroup(selection, &m_displayList);
    pDoc->EndOperation();
    return pPrim != nullptr;
}

BOOL CDr2dView::DissolveGroup(UINT nCommandId, CDR2D_DisplayPrim* pGroupPrim)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc || !pGroupPrim) return FALSE;
    pDoc->BeginOperation(nCommandId);
    pDoc->DissolveGroup(pGroupPrim->GetEntity());
    pDoc->EndOperation();
    m_displayList.RemovePrim(pGroupPrim);
    return TRUE;
}

BOOL CDr2dView::Overlap(UINT nCommandId, CObList& selection, int nFlags)
{
    CDr2dDoc* pDoc = GetDocument();
    if (!pDoc) return FALSE;
    pDoc->BeginOperation(nCommandId);
    pDoc->Overlap(selection, nFlags, &m_displayList);
    pDoc->EndOperation();
    if (m_hWnd) Invalidate(FALSE);
    return TRUE;
}
