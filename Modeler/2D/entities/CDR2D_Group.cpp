#include "CDR2D_Group.h"

#include "Archive.h"
#include "CDR2D_DisplayPrim.h"

#include <algorithm>

IMPLEMENT_SERIAL(CDR2D_Group, CDR2D_Entity, 1)

CDR2D_Group::CDR2D_Group()
{
    m_nType = DR2D_TYPE_GROUP;
}

CDR2D_Group::~CDR2D_Group() = default;

// The member loops walk a copy of the child list: a member taken out of the store may leave the list (an
// undo step deletes what it added itself).
int CDR2D_Group::AddToKernel(CDR2D_Kernel* pKernel, int bNoHistory)
{
    const CDR2D_EntityList children = m_children;
    for (CDR2D_Entity* pChild : children) pChild->AddToKernel(pKernel, bNoHistory);
    return CDR2D_Entity::AddToKernel(pKernel, bNoHistory);
}

int CDR2D_Group::RemoveFromKernel(CDR2D_Kernel* pKernel, int bNoHistory)
{
    const CDR2D_EntityList children = m_children;
    for (CDR2D_Entity* pChild : children) pChild->RemoveFromKernel(pKernel, bNoHistory);
    return CDR2D_Entity::RemoveFromKernel(pKernel, bNoHistory);
}

int CDR2D_Group::AddToDisplayList(CDR2D_DisplayList* pList)
{
    for (CDR2D_Entity* pChild : m_children) pChild->AddToDisplayList(pList);
    return CDR2D_Entity::AddToDisplayList(pList);
}

int CDR2D_Group::RemoveFromDisplayList(CDR2D_DisplayList* pList)
{
    for (CDR2D_Entity* pChild : m_children) pChild->RemoveFromDisplayList(pList);
    return CDR2D_Entity::RemoveFromDisplayList(pList);
}

int CDR2D_Group::AddChild(CDR2D_Entity* pChild)
{
    if (!pChild) return 0;
    if (std::find(m_children.begin(), m_children.end(), pChild) == m_children.end()) m_children.push_back(pChild);
    pChild->SetOwnerGroup(this);
    if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) {
        pPrim->SetOwnerGroup(this);
        RebuildDisplayPrim();
    }
    return 1;
}

int CDR2D_Group::RemoveChild(CDR2D_Entity* pChild)
{
    auto it = std::find(m_children.begin(), m_children.end(), pChild);
    if (it == m_children.end()) return 1;
    m_children.erase(it);
    if (std::find(m_children.begin(), m_children.end(), pChild) != m_children.end()) return 0;
    RebuildDisplayPrim();
    return 1;
}

void CDR2D_Group::ReleaseChildDisplay()
{
    for (CDR2D_Entity* pChild : m_children) {
        if (!pChild->IsLive()) continue;
        pChild->SetOwnerGroup(nullptr);
        if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) pPrim->SetOwnerGroup(nullptr);
    }
}

void CDR2D_Group::RestoreChildDisplay()
{
    for (CDR2D_Entity* pChild : m_children) {
        if (!pChild->IsLive()) continue;
        pChild->SetOwnerGroup(this);
        if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) pPrim->SetOwnerGroup(this);
    }
}
