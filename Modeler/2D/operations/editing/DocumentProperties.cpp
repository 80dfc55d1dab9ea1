// The document's change of properties and its plain groups: made of a selection, dissolved.
#include "2D/CDr2dDoc.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "Collections.h"
#include "EditTransforms.h"

#include <cmath>

namespace {

double LayerFactor(const CDR2D_Layer* pLayer)
{
    if (!pLayer || pLayer->m_nScaleNumerator <= 0 || pLayer->m_nScaleDenominator <= 0) return 1.0;
    return double(pLayer->m_nScaleDenominator) / double(pLayer->m_nScaleNumerator);
}

}  // namespace

CDR2D_Entity* CDr2dDoc::ChangeProperties(CDR2D_Entity* pEntity, int nFlags, int nLayer, int nPenType, int nPenWidth,
                                         CDR2D_DisplayList* pList)
{
    CDR2D_Entity* pCopy = pEntity ? pEntity->DeepCopy() : nullptr;
    if (!pCopy) return nullptr;
    CDR2D_Group* pOwner = pEntity->GetOwnerGroup();
    CDR2D_Layer* pOldLayer = pEntity->GetLayer();
    EraseEntity(pEntity, pList);
    if (nFlags & 1) {
        if (CDR2D_Layer* pLayer = m_kernel.SerchLayer(nLayer)) pCopy->SetLayer(pLayer);
        CDR2D_Layer* pNewLayer = pCopy->GetLayer();
        if (pNewLayer && pOldLayer && pNewLayer != pOldLayer &&
            (pNewLayer->m_nScaleNumerator != pOldLayer->m_nScaleNumerator ||
             pNewLayer->m_nScaleDenominator != pOldLayer->m_nScaleDenominator)) {
            const double factor = LayerFactor(pOldLayer) / LayerFactor(pNewLayer);
            if (std::isfinite(factor) && factor > 0.0) pCopy->Transform(Geo2dScaleAbout(factor, 0.0, 0.0));
        }
    }
    if (nFlags & 2) pCopy->SetCurveAttribute(nPenType);
    if (nFlags & 4) pCopy->SetPenWidth(nPenWidth);
    pCopy->AddToKernel(&m_kernel, 0);
    if (pList) pCopy->AddToDisplayList(pList);
    if (pOwner) pOwner->AddChild(pCopy);
    return pCopy;
}

CDR2D_DisplayPrim* CDr2dDoc::MakeGroup(const CObList& selection, CDR2D_DisplayList* pList)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    if (!pLayer) return nullptr;
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(pLayer);
    for (POSITION position = selection.GetHeadPosition(); position;)
        if (auto* pPrim = dynamic_cast<CDR2D_DisplayPrim*>(selection.GetNext(position)))
            if (CDR2D_Entity* pEntity = pPrim->GetEntity()) pGroup->AddChild(pEntity);
    // The children are in the drawing already: the group joins alone.
    if (!pGroup->CDR2D_Entity::AddToKernel(&m_kernel, 0)) {
        pGroup->ReleaseChildDisplay();
        delete pGroup;
        return nullptr;
    }
    if (pList) pGroup->CDR2D_Entity::AddToDisplayList(pList);
    else pGroup->SetDisplayPrim(new CDR2D_DisplayPrim(pGroup));
    return pGroup->GetDisplayPrim();
}

int CDr2dDoc::DissolveGroup(CDR2D_Entity* pEntity)
{
    auto* pGroup = dynamic_cast<CDR2D_Group*>(pEntity);
    if (!pGroup) return 0;
    for (CDR2D_Entity* pChild : pGroup->GetChildren()) {
        if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) pPrim->SetOwnerGroup(nullptr);
        pChild->SetOwnerGroup(nullptr);
    }
    // The group leaves alone; it keeps its child list for undo.
    pGroup->CDR2D_Entity::RemoveFromKernel(&m_kernel, 0);
    return 1;
}
