// The parts the children of an annotation play. Each child carries its roles as bits of its annotation role word
// (bit n for role n, the numbers the native forms write after each child), so that a child that leaves the
// annotation and comes back (undo, redo) still plays its part, and no role ever refers to a child that left.
#pragma once

#include "2D/CDR2D_Entity.h"

namespace annotation {

inline int RoleBit(int nRole)
{
    return 1 << nRole;
}

inline bool HasRole(const CDR2D_Entity* pChild, int nRole)
{
    return (pChild->GetAnnotationRole() & RoleBit(nRole)) != 0;
}

// The first child playing the role, null when none does.
inline CDR2D_Entity* ChildInRole(const CDR2D_EntityList& children, int nRole)
{
    for (CDR2D_Entity* pChild : children)
        if (HasRole(pChild, nRole)) return pChild;
    return nullptr;
}

inline CDR2D_EntityList ChildrenInRole(const CDR2D_EntityList& children, int nRole)
{
    CDR2D_EntityList inRole;
    for (CDR2D_Entity* pChild : children)
        if (HasRole(pChild, nRole)) inRole.push_back(pChild);
    return inRole;
}

// The role goes to exactly the holders among the children.
inline void GiveRole(const CDR2D_EntityList& children, int nRole, const CDR2D_EntityList& holders)
{
    for (CDR2D_Entity* pChild : children) pChild->SetAnnotationRole(pChild->GetAnnotationRole() & ~RoleBit(nRole));
    for (CDR2D_Entity* pHolder : holders) pHolder->SetAnnotationRole(pHolder->GetAnnotationRole() | RoleBit(nRole));
}

}  // namespace annotation
