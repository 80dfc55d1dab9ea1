#include "MovePreview.h"

#include "CDR2D_DisplayList.h"
#include "CDR2D_DisplayPrim.h"
#include "CDR2D_Group.h"
#include "CDr2dObj.h"
#include "CDr2dView.h"
#include "Collections.h"
#include "EditTransforms.h"

void MovePreview::Collect(CDR2D_Entity* pEntity)
{
    pEntity->SetLive(1);
    if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pEntity)) {
        for (CDR2D_Entity* pChild : pGroup->GetChildren()) Collect(pChild);
        return;
    }
    pEntity->SetDisplayPrim(new CDR2D_DisplayPrim(pEntity));
    m_primitives.push_back(pEntity->GetDisplayPrim());
}

void MovePreview::Build(const CObList& selection, double dScale, double dAngle, const CDR2D_DisplayPoint& base,
                        CDR2D_DisplayList* pList)
{
    Clear();
    std::vector<CDR2D_Entity*> entities;
    if (!pList || dScale < 1e-6 || !CDr2dView::ExpandSelection(selection, entities, FALSE)) return;
    m_pList = pList;
    m_last = base;
    const EditTransform transform(dScale, dAngle, base, base);
    for (CDR2D_Entity* pEntity : entities) {
        CDR2D_Entity* pCopy = pEntity->DeepCopy();
        if (!pCopy) continue;
        pCopy->SetOwnerGroup(nullptr);
        pCopy->Rotate(&transform.base, &transform.axis, transform.angle);
        pCopy->Transform(transform.scale);
        m_copies.push_back(pCopy);
        Collect(pCopy);
    }
    m_pList->GetFeedback().SetPrimitives(m_primitives, g_cDr2dObj.m_display.rubber1);
}

void MovePreview::Follow(const CDR2D_DisplayPoint& to)
{
    if (!m_pList || m_copies.empty()) return;
    const Geo2dVector offset {to.GetX() - m_last.GetX(), to.GetY() - m_last.GetY(), 0.0};
    m_last = to;
    for (CDR2D_Entity* pCopy : m_copies) pCopy->Move(&offset);
    for (CDR2D_DisplayPrim* pPrim : m_primitives) pPrim->Build();
    m_pList->GetFeedback().SetPrimitives(m_primitives, g_cDr2dObj.m_display.rubber1);
}

void MovePreview::Clear()
{
    if (m_pList) m_pList->GetFeedback().SetPrimitives({}, 0);
    for (CDR2D_Entity* pCopy : m_copies) {
        if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pCopy)) pGroup->DeleteChildren();
        delete pCopy;
    }
    m_copies.clear();
    m_primitives.clear();
    m_pList = nullptr;
}
