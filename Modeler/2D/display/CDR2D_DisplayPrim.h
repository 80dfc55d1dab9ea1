// CDR2D_DisplayPrim: the display-list side of one entity. It refers to its entity (not owned) and keeps
// copies of the entity's colour word, its layer's colour word and its pen width, and the owner group of
// the entity, which the views use to pick a group as a whole.
//
// A primitive is made by the entity's first AddToDisplayList and stays attached to the entity; it belongs
// to the display list that holds it, or, while the entity is out of the drawing, goes with the entity.
#pragma once

#include "Object.h"

class CDR2D_Entity;
class CDR2D_Group;

class CDR2D_DisplayPrim : public CObject {
    DECLARE_DYNAMIC(CDR2D_DisplayPrim)

public:
    explicit CDR2D_DisplayPrim(CDR2D_Entity* pEntity);

    // Takes the entity's words again; callers call it after every change of the entity.
    void Build();

    CDR2D_Entity* GetEntity() const { return m_pEntity; }
    int GetColor() const { return m_nColor; }
    int GetLayerColor() const { return m_nLayerColor; }
    int GetPenWidth() const { return m_nPenWidth; }
    // The group that owns the primitive's entity, null for none.
    void SetOwnerGroup(CDR2D_Group* pGroup) { m_pOwnerGroup = pGroup; }
    CDR2D_Group* GetOwnerGroup() const { return m_pOwnerGroup; }

private:
    CDR2D_Entity* m_pEntity;
    int m_nColor = 0;
    int m_nLayerColor = 0;
    int m_nPenWidth = 0;
    CDR2D_Group* m_pOwnerGroup = nullptr;
};
