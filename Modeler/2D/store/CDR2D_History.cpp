/*
 * Holds the net change of one undo step and replays it on the kernel, and on a display list if
 * there is one. The recording functions cancel opposite changes, so an entity stands in at most
 * one of the added and removed lists. Undo and Redo walk the same lists with the roles of PutBack
 * and TakeOut exchanged. Both handle entities first, then layers, then the current layers, and
 * last the settings of a changed layer.
 */
#include "CDR2D_History.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CDR2D_History, CObject)

namespace {

template <typename T> bool Contains(const std::vector<T*>& list, const T* pItem)
{
    return std::find(list.begin(), list.end(), pItem) != list.end();
}

// Answers whether the item was there, which lets the layer recorders tell a cancelled change from
// a new one; the remaining items keep their order.
template <typename T> bool Erase(std::vector<T*>& list, const T* pItem)
{
    const auto it = std::find(list.begin(), list.end(), pItem);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

template <typename T> void AppendOnce(std::vector<T*>& list, T* pItem)
{
    if (!Contains(list, pItem)) list.push_back(pItem);
}

// Groups and dimensions hand their live members' owner links over while they are out of the drawing.
CDR2D_Group* GroupWithMemberLinks(CDR2D_Entity* pEntity)
{
    const int nType = pEntity->GetType();
    // The static_cast below is unchecked, so a type code may be let through here only if its class
    // derives from CDR2D_Group.
    if (nType != DR2D_TYPE_GROUP && nType != DR2D_TYPE_DIMENSION) return nullptr;
    return static_cast<CDR2D_Group*>(pEntity);
}

// Puts an entity back into the drawing without recording it.
void PutBack(CDR2D_Entity* pEntity, CDR2D_DisplayList* pList, CDR2D_Kernel* pKernel)
{
    pKernel->AddEntity(pEntity, 1);
    // The qualified name runs the base class version even where the entity's class overrides it; a
    // group's members are handled separately by RestoreChildDisplay.
    if (pList) pEntity->CDR2D_Entity::AddToDisplayList(pList);
    if (CDR2D_Group* pGroup = GroupWithMemberLinks(pEntity)) pGroup->RestoreChildDisplay();
    // Relies on the owner link TakeOut leaves in place: a member taken out of group G still names
    // G here and joins it again. An entity that names itself as owner must not become its own
    // child.
    CDR2D_Group* pOwner = pEntity->GetOwnerGroup();
    if (pOwner && pOwner != pEntity) pOwner->AddChild(pEntity);
}

// Takes an entity out of the drawing without recording it; its owner link stays for the way back.
void TakeOut(CDR2D_Entity* pEntity, CDR2D_DisplayList* pList, CDR2D_Kernel* pKernel)
{
    pKernel->RemoveEntity(pEntity, 1);
    if (pList) pEntity->CDR2D_Entity::RemoveFromDisplayList(pList);
    if (CDR2D_Group* pGroup = GroupWithMemberLinks(pEntity)) pGroup->ReleaseChildDisplay();
    pEntity->RemoveFromOwnerGroup();
}

void PutBackLayer(CDR2D_Layer* pLayer, CDR2D_Kernel* pKernel)
{
    if (pLayer->IsGuideLayer())
        pKernel->AddGuideLayer(pLayer, 1);
    else
        pKernel->AddDrawLayer(pLayer, 1);
}

void TakeOutLayer(CDR2D_Layer* pLayer, CDR2D_Kernel* pKernel)
{
    if (pLayer->IsGuideLayer())
        pKernel->RemoveGuideLayer(pLayer, 1);
    else
        pKernel->RemoveDrawLayer(pLayer, 1);
}

}  // namespace

CDR2D_History::~CDR2D_History()
{
    delete m_pLayerBefore;
    delete m_pLayerAfter;
}

int CDR2D_History::IsMarkerName(const CString& name)
{
    // The name alone makes a step a marker; no separate flag is kept.
    return name == DR2D_HISTORY_NEW || name == DR2D_HISTORY_READ || name == DR2D_HISTORY_SAVE;
}

int CDR2D_History::IsMarker() const
{
    return IsMarkerName(m_strName);
}

void CDR2D_History::RecordAddedEntity(CDR2D_Entity* pEntity)
{
    // Were the entity in both lists, Redo would put it back and then take it out again, leaving it
    // missing although the step ended with it in the drawing.
    if (m_removedEntities.Remove(pEntity)) return;
    m_addedEntities.Add(pEntity);
}

void CDR2D_History::RecordAddedLayer(CDR2D_Layer* pLayer)
{
    if (Erase(m_removedLayers, pLayer)) return;
    AppendOnce(m_addedLayers, pLayer);
}

void CDR2D_History::RecordRemovedLayer(CDR2D_Layer* pLayer)
{
    // Deleting it here would leave its entities pointing at nothing until they are removed in turn.
    if (Erase(m_addedLayers, pLayer)) {
        // Undo and Redo never walk the discarded list; it serves only CollectObjects, which keeps
        // reporting the layer as referred to.
        AppendOnce(m_discardedLayers, pLayer);
        return;
    }
    AppendOnce(m_removedLayers, pLayer);
}

int CDR2D_History::RecordRemovedEntity(CDR2D_Entity* pEntity)
{
    // Added and removed within one step leaves no trace: neither Undo nor Redo touches the entity,
    // and RefersTo no longer finds it through this step.
    if (m_addedEntities.Remove(pEntity)) return 1;
    m_removedEntities.Add(pEntity);
    return 0;
}

void CDR2D_History::ReserveRemovedEntities(std::size_t count)
{
    m_removedEntities.Reserve(count);
}

// For a step that replaced A by B, the added list holds B and the removed list A, so B is taken
// out and A put back. A layer the step added leaves after the entities the step added.
void CDR2D_History::Undo(CDR2D_DisplayList* pList, CDR2D_Kernel* pKernel)
{
    for (CDR2D_Entity* pEntity : m_addedEntities.Order()) TakeOut(pEntity, pList, pKernel);
    for (CDR2D_Entity* pEntity : m_removedEntities.Order()) PutBack(pEntity, pList, pKernel);
    for (CDR2D_Layer* pLayer : m_addedLayers) TakeOutLayer(pLayer, pKernel);
    for (CDR2D_Layer* pLayer : m_removedLayers) PutBackLayer(pLayer, pKernel);
    // Set only after the layers are back, so that a layer this step removed is in the kernel again
    // when it becomes current.
    pKernel->SetCurrentLayer(m_pDrawLayerBefore);
    pKernel->SetCurrentGuideLayer(m_pGuideLayerBefore);
    if (m_pChangedLayer && m_pLayerBefore) {
        // Copies the settings into the existing layer object, so pointers to the layer stay valid.
        // The rebuild must follow the copy, or the display would be built from the old settings.
        m_pChangedLayer->CopyFrom(*m_pLayerBefore);
        if (pList) pList->RebuildLayer(m_pChangedLayer);
    }
}

void CDR2D_History::Redo(CDR2D_DisplayList* pList, CDR2D_Kernel* pKernel)
{
    for (CDR2D_Entity* pEntity : m_addedEntities.Order()) PutBack(pEntity, pList, pKernel);
    for (CDR2D_Entity* pEntity : m_removedEntities.Order()) TakeOut(pEntity, pList, pKernel);
    for (CDR2D_Layer* pLayer : m_addedLayers) PutBackLayer(pLayer, pKernel);
    for (CDR2D_Layer* pLayer : m_removedLayers) TakeOutLayer(pLayer, pKernel);
    pKernel->SetCurrentLayer(m_pDrawLayerAfter);
    pKernel->SetCurrentGuideLayer(m_pGuideLayerAfter);
    if (m_pChangedLayer && m_pLayerAfter) {
        m_pChangedLayer->CopyFrom(*m_pLayerAfter);
        if (pList) pList->RebuildLayer(m_pChangedLayer);
    }
}

void CDR2D_History::SetLayersBefore(CDR2D_Layer* pDrawLayer, CDR2D_Layer* pGuideLayer)
{
    // Kept as plain pointers without ownership; Undo passes them to the kernel as they stand, null
    // if this was never called.
    m_pDrawLayerBefore = pDrawLayer;
    m_pGuideLayerBefore = pGuideLayer;
}

void CDR2D_History::SetLayersAfter(CDR2D_Layer* pDrawLayer, CDR2D_Layer* pGuideLayer)
{
    m_pDrawLayerAfter = pDrawLayer;
    m_pGuideLayerAfter = pGuideLayer;
}

void CDR2D_History::SetChangedLayer(CDR2D_Layer* pLayer, CDR2D_Layer* pBefore, CDR2D_Layer* pAfter)
{
    // A copy handed in again is kept: after (L, b, a1), a call with (L, b, a2) deletes a1 only.
    if (pBefore != m_pLayerBefore) delete m_pLayerBefore;
    if (pAfter != m_pLayerAfter) delete m_pLayerAfter;
    m_pChangedLayer = pLayer;
    m_pLayerBefore = pBefore;
    m_pLayerAfter = pAfter;
}

int CDR2D_History::RefersTo(const CDR2D_Entity* pEntity) const
{
    return m_addedEntities.Contains(pEntity) || m_removedEntities.Contains(pEntity);
}

void CDR2D_History::CollectObjects(std::unordered_set<CDR2D_Entity*>& entities,
                                   std::unordered_set<CDR2D_Layer*>& layers) const
{
    // Inserts without clearing, so a caller can gather several steps into the same sets, where an
    // object shared by steps appears once.
    entities.insert(m_addedEntities.Order().begin(), m_addedEntities.Order().end());
    entities.insert(m_removedEntities.Order().begin(), m_removedEntities.Order().end());
    for (const CDR2D_LayerList* pList : {&m_addedLayers, &m_removedLayers, &m_discardedLayers})
        layers.insert(pList->begin(), pList->end());
}
