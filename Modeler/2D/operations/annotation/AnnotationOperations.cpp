// The document's annotations: leaders and balloons made on the current layer, texts and annotations replaced by
// their edited copies in the drawing, the display list and their group, annotations exploded into their parts,
// and the balloons of layer 127 rebuilt with the balloon settings.
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Layer.h"
#include "CDR2D_Leader.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/Geo2d.h"

#include <memory>
#include <vector>

namespace {

constexpr int kBalloonLayer = 127;

Geo2dPoint KitPoint(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint kit;
    Geo2dFromDisplayPoint(kit, point);
    return kit;
}

// Out of its group's child list (the owner link stays for the way back), the display list and the drawing, in
// the open step.
void TakeOutOfDrawing(CDR2D_Kernel& kernel, CDR2D_Entity* pEntity, CDR2D_DisplayList* pList)
{
    pEntity->RemoveFromOwnerGroup();
    if (pList) pEntity->RemoveFromDisplayList(pList);
    pEntity->RemoveFromKernel(&kernel, 0);
}

// The new entity joins the drawing, the display list and the old one's group.
void PutInPlaceOf(CDR2D_Kernel& kernel, CDR2D_Entity* pOld, CDR2D_Entity* pNew, CDR2D_DisplayList* pList)
{
    CDR2D_Group* pGroup = pOld->GetOwnerGroup();
    pNew->SetOwnerGroup(nullptr);
    pNew->AddToKernel(&kernel, 0);
    if (pList) pNew->AddToDisplayList(pList);
    if (pGroup) pGroup->AddChild(pNew);
}

}   // namespace

CDR2D_Leader* CDr2dDoc::CreateLeader(const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& bend,
                                     const CDR2D_DisplayPoint& shoulder, const CDR2D_DisplayPoint& textPoint,
                                     const CString& text, int endMark)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    if (!pLayer) return nullptr;
    auto pLeader = std::make_unique<CDR2D_Leader>(pLayer);
    if (!pLeader->Build(KitPoint(tip), KitPoint(bend), KitPoint(shoulder), KitPoint(textPoint), text, endMark))
        return nullptr;
    if (!pLeader->AddToKernel(&m_kernel, 0)) return nullptr;
    return pLeader.release();
}

CDR2D_Balloon* CDr2dDoc::CreateBalloon(const CDR2D_DisplayPoint& tip, const CDR2D_DisplayPoint& centre, double radius,
                                       const CString& text, int endMark, int shape)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    if (!pLayer) return nullptr;
    auto pBalloon = std::make_unique<CDR2D_Balloon>(pLayer);
    if (!pBalloon->Build(KitPoint(tip), KitPoint(centre), radius, text, endMark, shape)) return nullptr;
    if (!pBalloon->AddToKernel(&m_kernel, 0)) return nullptr;
    return pBalloon.release();
}

int CDr2dDoc::ReplaceText(CDR2D_Text* pOld, CDR2D_Text* pNew, CDR2D_DisplayList* pList)
{
    TakeOutOfDrawing(m_kernel, pOld, pList);
    pNew->Relayout();
    PutInPlaceOf(m_kernel, pOld, pNew, pList);
    return 1;
}

int CDr2dDoc::ReplaceAnnotation(CDR2D_Group* pOld, CDR2D_Group* pNew, CDR2D_DisplayList* pList)
{
    TakeOutOfDrawing(m_kernel, pOld, pList);
    if (auto* pBalloon = dynamic_cast<CDR2D_Balloon*>(pNew))
        pBalloon->Rebuild();
    else if (auto* pLeader = dynamic_cast<CDR2D_Leader*>(pNew))
        pLeader->Rebuild();
    PutInPlaceOf(m_kernel, pOld, pNew, pList);
    return 1;
}

int CDr2dDoc::ExplodeAnnotation(CDR2D_Entity* pEntity, CDR2D_DisplayList* pList)
{
    auto* pBalloon = dynamic_cast<CDR2D_Balloon*>(pEntity);
    auto* pLeader = dynamic_cast<CDR2D_Leader*>(pEntity);
    if (!pBalloon && !pLeader) return 0;
    CDR2D_Group* pGroup = pEntity->GetOwnerGroup();
    // Copied first: a step that added the annotation itself deletes it when it leaves.
    std::unique_ptr<CDR2D_Group> pCopy(static_cast<CDR2D_Group*>(pEntity->DeepCopy()));
    TakeOutOfDrawing(m_kernel, pEntity, pList);
    const CDR2D_EntityList parts =
        pBalloon ? static_cast<CDR2D_Balloon*>(pCopy.get())->OutlineMarks() : static_cast<CDR2D_Leader*>(pCopy.get())->ExplodeMarks();
    for (CDR2D_Entity* pPart : parts) {
        pCopy->RemoveChild(pPart);
        pPart->SetOwnerGroup(nullptr);
        pPart->SetAnnotationRole(0);
        if (pGroup) pGroup->AddChild(pPart);
        pPart->AddToKernel(&m_kernel, 0);
        if (pList) pPart->AddToDisplayList(pList);
    }
    return 1;
}

int CDr2dDoc::ApplyBalloonSettings(CDR2D_DisplayList* pList)
{
    const CDR2D_Layer* pLayer = m_kernel.SerchLayer(kBalloonLayer);
    if (!pLayer) return 1;
    // Collected first: the rebuilt copies join the same list and layer.
    std::vector<CDR2D_Balloon*> balloons;
    for (CDR2D_Entity* pEntity : m_kernel.GetEntities())
        if (auto* pBalloon = dynamic_cast<CDR2D_Balloon*>(pEntity); pBalloon && pEntity->GetLayer() == pLayer)
            balloons.push_back(pBalloon);
    const Dr2dBalloonSettings& settings = g_cDr2dObj.m_balloon;
    for (CDR2D_Balloon* pOld : balloons) {
        auto* pNew = static_cast<CDR2D_Balloon*>(pOld->DeepCopy());
        pNew->SetPenWidth(settings.lineWidth);
        pNew->SetRadius(settings.radius);
        tagBalloonAttr attr;
        pNew->GetAttributes(&attr);
        pNew->SetShape(settings.circle ? CDR2D_Balloon::kCircle : CDR2D_Balloon::kCircleToo);
        attr.PickUpStrHight = settings.radius;
        attr.PickUpStrWidth = settings.radius;
        pNew->SetAttributes(attr);
        pNew->Rebuild();
        PutInPlaceOf(m_kernel, pOld, pNew, pList);
    }
    for (CDR2D_Balloon* pOld : balloons) TakeOutOfDrawing(m_kernel, pOld, pList);
    return 1;
}
