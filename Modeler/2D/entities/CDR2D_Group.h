// CDR2D_Group: the composite drafting entity. It holds an ordered list of child entities that it refers to
// but does not own (the drawing store owns them) and takes them along when it enters or leaves a store or
// a display list. It is also the base of the balloon, dimension and leader, which keep their generated
// geometry as children.
//
// Every child has this group as its owner group, and so has the child's display primitive, except while
// the group is out of the drawing after ReleaseChildDisplay.
#pragma once

#include "CDR2D_Entity.h"

class CDR2D_Group : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Group)

public:
    CDR2D_Group();
    // Empties the child list without deleting the children.
    ~CDR2D_Group() override;

    // Children first, then the group itself; the answer is the store's for the group.
    int AddToKernel(CDR2D_Kernel* pKernel, int bNoHistory) override;
    int RemoveFromKernel(CDR2D_Kernel* pKernel, int bNoHistory) override;
    int AddToDisplayList(CDR2D_DisplayList* pList) override;
    int RemoveFromDisplayList(CDR2D_DisplayList* pList) override;

    // Appends the child unless it is listed and makes this group its owner (and its display primitive's);
    // nonzero when the child is in the list afterwards.
    virtual int AddChild(CDR2D_Entity* pChild);
    // 1 when the child is not listed afterwards; 0 when it was listed twice and one entry stays. The
    // child's owner link is left as it was.
    int RemoveChild(CDR2D_Entity* pChild);
    const CDR2D_EntityList& GetChildren() const { return m_children; }

    // Clears, for every live child, the owner group of the child and of its display primitive; restores
    // them to this group. The undo history uses them when it takes a group out of the drawing or puts it
    // back.
    void ReleaseChildDisplay();
    void RestoreChildDisplay();

protected:
    CDR2D_EntityList m_children;
};
