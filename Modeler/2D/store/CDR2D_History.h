// CDR2D_History: one undo step of a drawing store: the entities and layers the step added and removed,
// the current draw and guide layers before and after it, and optionally the settings of one layer before
// and after a change.
//
// A step refers to the objects it added and removed, so that undo and redo move the very same objects; it
// owns only the two settings copies. One object may be referred to by several steps (removed by one, added
// back by a later one), so the store owns every object out of the drawing that a step still refers to and
// deletes it once no step does.
#pragma once

#include "AfxString.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/FlatOrderedMembers.h"
#include "Object.h"

#include <unordered_set>

class CDR2D_DisplayList;
class CDR2D_Layer;

class CDR2D_History : public CObject {
    DECLARE_DYNCREATE(CDR2D_History)

public:
    CDR2D_History() = default;
    ~CDR2D_History() override;

    void SetName(const CString& name) { m_strName = name; }
    CString GetName() const { return m_strName; }
    // Nonzero for the steps "新規作成", "ﾌｧｲﾙ読込み" and "ﾌｧｲﾙ保存".
    int IsMarker() const;
    static int IsMarkerName(const CString& name);

    // Each appends once. An entity or layer that this step removed and now adds back leaves the removed
    // list instead: the step has not changed it.
    void RecordAddedEntity(CDR2D_Entity* pEntity);
    void RecordAddedLayer(CDR2D_Layer* pLayer);
    // A layer this step added leaves the added list; the step still refers to it, as its entities may.
    void RecordRemovedLayer(CDR2D_Layer* pLayer);
    // An entity this step added is forgotten (nonzero answer: the store decides whether it is deleted); any
    // other is appended to the removed list once.
    int RecordRemovedEntity(CDR2D_Entity* pEntity);
    // Makes room for count more removed entities.
    void ReserveRemovedEntities(std::size_t count);

    // Takes the step back in the store, or applies it again; the display list may be null.
    void Undo(CDR2D_DisplayList* pList, CDR2D_Kernel* pKernel);
    void Redo(CDR2D_DisplayList* pList, CDR2D_Kernel* pKernel);

    // The current layers when the step was opened and when it was closed.
    void SetLayersBefore(CDR2D_Layer* pDrawLayer, CDR2D_Layer* pGuideLayer);
    void SetLayersAfter(CDR2D_Layer* pDrawLayer, CDR2D_Layer* pGuideLayer);
    // A layer whose settings the step changed, with copies of its settings before and after the change;
    // the step takes over the two copies.
    void SetChangedLayer(CDR2D_Layer* pLayer, CDR2D_Layer* pBefore, CDR2D_Layer* pAfter);

    const CDR2D_EntityList& GetAddedEntities() const { return m_addedEntities.Order(); }
    const CDR2D_EntityList& GetRemovedEntities() const { return m_removedEntities.Order(); }
    const CDR2D_LayerList& GetAddedLayers() const { return m_addedLayers; }
    const CDR2D_LayerList& GetRemovedLayers() const { return m_removedLayers; }

    // Nonzero when the step refers to the entity.
    int RefersTo(const CDR2D_Entity* pEntity) const;
    // Adds every entity and layer the step refers to.
    void CollectObjects(std::unordered_set<CDR2D_Entity*>& entities, std::unordered_set<CDR2D_Layer*>& layers) const;

private:
    CString m_strName;
    // Kept so that one is asked after in constant time: a step of one edit may hold the whole drawing.
    FlatOrderedMembers<CDR2D_Entity> m_addedEntities;
    FlatOrderedMembers<CDR2D_Entity> m_removedEntities;
    CDR2D_LayerList m_addedLayers;
    CDR2D_LayerList m_removedLayers;
    CDR2D_Layer* m_pDrawLayerBefore = nullptr;
    CDR2D_Layer* m_pDrawLayerAfter = nullptr;
    CDR2D_Layer* m_pGuideLayerBefore = nullptr;
    CDR2D_Layer* m_pGuideLayerAfter = nullptr;
    CDR2D_Layer* m_pChangedLayer = nullptr;
    CDR2D_Layer* m_pLayerBefore = nullptr;
    CDR2D_Layer* m_pLayerAfter = nullptr;
    CDR2D_LayerList m_discardedLayers;
};
