#include "2D/CDR2D_DisplayList.h"

#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Group.h"
#include "CDR2D_Leader.h"
#include "DrawPass.h"
#include "EntityKinds.h"

IMPLEMENT_DYNAMIC(CDR2D_DisplayList, CObject)

int CDR2D_DisplayList::AddPrim(CDR2D_DisplayPrim* pPrim)
{
    if (!pPrim) return 0;
    m_prims.Add(pPrim);
    return 1;
}

int CDR2D_DisplayList::RemovePrim(CDR2D_DisplayPrim* pPrim)
{
    if (!m_prims.Remove(pPrim)) return 0;
    ++m_nRemovals;
    return 1;
}

void CDR2D_DisplayList::RemovePrims(const std::vector<CDR2D_DisplayPrim*>& prims)
{
    m_nRemovals += m_prims.RemoveEach(prims);
}

int CDR2D_DisplayList::HasPrim(const CDR2D_DisplayPrim* pPrim) const
{
    return m_prims.Contains(pPrim);
}

void CDR2D_DisplayList::AddEntities(const std::vector<CDR2D_Entity*>& entities)
{
    m_prims.Reserve(entities.size());
    for (CDR2D_Entity* pEntity : entities) pEntity->AddToDisplayList(this);
}

void CDR2D_DisplayList::RebuildLayer(const CDR2D_Layer* pLayer)
{
    for (CDR2D_DisplayPrim* pPrim : m_prims.Order()) {
        const CDR2D_Entity* pEntity = pPrim->GetEntity();
        if (!pLayer || (pEntity && pEntity->GetLayer() == pLayer)) pPrim->Build();
    }
}

const Dr2dDisplayStyle& CDR2D_DisplayList::DisplayStyle(bool printing) const
{
    if (!m_bDrawingAll) ReadDisplayStyle();
    return printing ? m_printStyle : m_style;
}

void CDR2D_DisplayList::ReadDisplayStyle() const
{
    m_style = Dr2dHost::Current().GetDisplayStyle();
    m_printStyle = m_style;
    m_printStyle.lineTypeMode = 2;
}

// Members of plain groups and dimensions have primitives of their own in the list; the members of balloons
// and leaders are drawn by their owner, a balloon's when the walk meets it (none when its target lies inside
// the frame), the balloons themselves after the walk.
void CDR2D_DisplayList::Draw(CDC* pDC, double dPatternScale)
{
    ReadDisplayStyle();
    m_bDrawingAll = 1;
    std::vector<CDR2D_DisplayPrim*> balloons;
    DrawPass pass(pDC, this, dPatternScale, false);
    // Drawing a primitive may take it off the list: the walk runs over a copy of the order, and once a
    // primitive went off it asks after each one whether it is still listed.
    const std::vector<CDR2D_DisplayPrim*> order = m_prims.Order();
    const std::size_t removalsBefore = m_nRemovals;
    for (CDR2D_DisplayPrim* pPrim : order) {
        if (m_pendingInput && m_pendingInput()) break;
        if (m_nRemovals != removalsBefore && !HasPrim(pPrim)) continue;
        CDR2D_Entity* pEntity = pPrim->GetEntity();
        if (!pEntity) continue;
        // Only the group family can be a balloon, a leader or a plain group.
        if (IsGroupType(pEntity->GetType())) {
            if (auto* pBalloon = dynamic_cast<CDR2D_Balloon*>(pEntity)) {
                // Its parts now, its own outline after the walk.
                balloons.push_back(pPrim);
                if (!pBalloon->IsTargetInside())
                    for (CDR2D_Entity* pChild : pBalloon->GetChildren())
                        if (CDR2D_DisplayPrim* pChildPrim = pChild->GetDisplayPrim())
                            pChildPrim->Draw(pass, this);
                continue;
            }
            if (dynamic_cast<CDR2D_Group*>(pEntity) && !dynamic_cast<CDR2D_Leader*>(pEntity)) continue;
        }
        const CDR2D_Group* pOwner = pEntity->GetOwnerGroup();
        if (dynamic_cast<const CDR2D_Balloon*>(pOwner) || dynamic_cast<const CDR2D_Leader*>(pOwner)) continue;
        pPrim->Draw(pass, this);
    }
    for (CDR2D_DisplayPrim* pPrim : balloons)
        if (HasPrim(pPrim)) pPrim->Draw(pass, this);
    m_bDrawingAll = 0;
}
