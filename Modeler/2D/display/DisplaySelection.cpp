/*
 * Flattens a selection into a list of entities, opening plain groups into their children. Every
 * addition is preceded by a search of the whole list, which keeps the entities unique and in order
 * of first appearance.
 */
#include "DisplaySelection.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "Collections.h"

#include <algorithm>

namespace {

void AddOnce(CDR2D_EntityList& entities, CDR2D_Entity* pEntity)
{
    if (std::find(entities.begin(), entities.end(), pEntity) == entities.end()) entities.push_back(pEntity);
}

void AddChildren(const CDR2D_Group& group, CDR2D_EntityList& entities, int bExpandNested)
{
    for (CDR2D_Entity* pChild : group.GetChildren()) {
        // A nested group that isn't expanded is added as an entity itself.
        auto* pChildGroup = pChild->GetType() == DR2D_TYPE_GROUP ? dynamic_cast<CDR2D_Group*>(pChild) : nullptr;
        if (pChildGroup && bExpandNested)
            AddChildren(*pChildGroup, entities, bExpandNested);
        else
            AddOnce(entities, pChild);
    }
}

}  // namespace

int ExpandDisplaySelection(const CObList& selection, CDR2D_EntityList& entities, int bExpandNested)
{
    if (selection.IsEmpty()) return 0;
    for (POSITION pos = selection.GetHeadPosition(); pos;) {
        const auto* pPrim = dynamic_cast<const CDR2D_DisplayPrim*>(selection.GetNext(pos));
        CDR2D_Entity* pEntity = pPrim ? pPrim->GetEntity() : nullptr;
        // A group {A, B} followed by B gives A, B: the second B is skipped, as are items without
        // an entity.
        if (!pEntity || std::find(entities.begin(), entities.end(), pEntity) != entities.end()) continue;
        auto* pGroup = pEntity->GetType() == DR2D_TYPE_GROUP ? dynamic_cast<CDR2D_Group*>(pEntity) : nullptr;
        if (pGroup)
            AddChildren(*pGroup, entities, bExpandNested);
        else
            entities.push_back(pEntity);
    }
    // Also 1 when nothing new was added.
    return 1;
}
