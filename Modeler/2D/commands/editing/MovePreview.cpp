#include "2D/MovePreview.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "Collections.h"
#include "EditTransforms.h"
#include "2D/Geo2d.h"

void MovePreview::Collect(CDR2D_Entity* pEntity)
{
    pEntity->SetLive(1);
    if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pEntity)) {
        for (CDR2D_Entity* pChild : pGroup->GetChildren()) Collect(pChild);
        return;
    }
    pEntity->SetDisplayPrim(new CDR2D_DisplayPrim(pEntity));
    m_primitives.push_back(pEntity->GetDisplayPrim());
    m_placed.push_back(m_last);
}

void MovePreview::Build(const CObList& selection, double dScale, double dAngle, const CDR2D_DisplayPoint& base,
                        CDR2D_DisplayList* pList, bool bShowNow, bool bGiveWay)
{
    Clear();
    std::vector<CDR2D_Entity*> entities;
    if (!pList || dScale < 1e-6 || !CDr2dView::ExpandSelection(selection, entities, FALSE)) return;
    m_pList = pList;
    m_last = base;
    m_bGiveWay = bGiveWay;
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
    if (bShowNow) Show();
}

void MovePreview::Show()
{
    m_pList->GetFeedback().SetPrimitives(
        m_primitives, g_cDr2dObj.m_display.rubber1, [this](std::size_t i) { CatchUp(i); }, m_bGiveWay);
}

void MovePreview::CatchUp(std::size_t i)
{
    if (i >= m_primitives.size()) return;
    if (m_placed[i].GetX() == m_last.GetX() && m_placed[i].GetY() == m_last.GetY()) return;
    const Geo2dVector offset {m_last.GetX() - m_placed[i].GetX(), m_last.GetY() - m_placed[i].GetY(), 0.0};
    m_primitives[i]->GetEntity()->Move(&offset);
    m_primitives[i]->Build();
    m_placed[i] = m_last;
}

void MovePreview::Follow(const CDR2D_DisplayPoint& to)
{
    if (!m_pList || m_primitives.empty()) return;
    m_last = to;
    Show();
}

void MovePreview::ScaleAbout(const CDR2D_DisplayPoint& fixed, double dFactor)
{
    if (!m_pList || m_primitives.empty()) return;
    const Geo2dMatrix scale = Geo2dScaleAbout(dFactor, fixed.GetX(), fixed.GetY());
    for (std::size_t i = 0; i < m_primitives.size(); ++i) {
        CatchUp(i);
        m_primitives[i]->GetEntity()->Transform(scale);
        m_primitives[i]->Build();
    }
    Show();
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
    m_placed.clear();
    m_pList = nullptr;
}
