// CDR2D_Group: the composite drafting entity (type code 128). It holds an ordered list of child entities that it
// refers to but does not own (the drawing store owns them) and passes most operations on to them; it takes them
// along when it enters or leaves a store or a display list. It is the ordinary group the user makes, the group of
// hatch lines (group type '8'), and the base of the balloon, dimension and leader, which keep their generated
// geometry as children.
//
// Every child has this group as its owner group, and so has the child's display primitive, except while
// the group is out of the drawing after ReleaseChildDisplay.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "2D/CDR2D_Entity.h"

class CDR2D_Group : public CDR2D_Entity {
    DECLARE_SERIAL(CDR2D_Group)

public:
    // The group type of a group of hatch lines.
    static constexpr BYTE kHatchGroup = '8';

    CDR2D_Group();
    // Empties the child list without deleting the children.
    ~CDR2D_Group() override;

    // Native form: the name, the group type, the base part, then the children, each in its own form. Loading
    // refuses an unknown kind of child and groups nested deeper than 64.
    void SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel) override;
    // The body of record 267: the name, the group type, four fixed doubles and the children as an entity block.
    void SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel) override;

    // Children first, then the group itself; the answer is the store's for the group.
    int AddToKernel(CDR2D_Kernel* pKernel, int bNoHistory) override;
    int RemoveFromKernel(CDR2D_Kernel* pKernel, int bNoHistory) override;
    int AddToDisplayList(CDR2D_DisplayList* pList) override;
    int RemoveFromDisplayList(CDR2D_DisplayList* pList) override;
    // Draws every child's display primitive, not its own.
    void Draw(CDC* pDC, CDR2D_DisplayList* pList, int nState, double dLineWidthFactor) override;

    // The display box decides inside and outside; a box that straddles the rectangle asks the children: 1 when
    // all answer 1 (also without children), else -1 when one answers -1, else 0.
    int TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const override;
    // A new group over the same children (which then belong to the copy), with the layer, colour and name.
    CDR2D_Entity* Clone() const override;
    // The same over deep copies of the children.
    CDR2D_Entity* DeepCopy() const override;
    int Move(const Geo2dVector* pOffset) override;
    int Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle) override;
    int Transform(Geo2dMatrix matrix) override;
    // The first child's non-zero answer.
    int FindString(CString text) const override;

    // Appends the child unless it is listed and makes this group its owner (and its display primitive's);
    // nonzero when the child is in the list afterwards.
    virtual int AddChild(CDR2D_Entity* pChild);
    // 1 when the child is not listed afterwards; 0 when it was listed twice and one entry stays. The
    // child's owner link is left as it was.
    int RemoveChild(CDR2D_Entity* pChild);
    const CDR2D_EntityList& GetChildren() const { return m_children; }

    int SetName(CString name);
    CString GetName() const { return m_strName; }
    void SetGroupType(BYTE nType) { m_nGroupType = nType; }
    BYTE GetGroupType() const { return m_nGroupType; }

    // Clears, for every live child, the owner group of the child and of its display primitive; restores
    // them to this group. The undo history uses them when it takes a group out of the drawing or puts it
    // back.
    void ReleaseChildDisplay();
    void RestoreChildDisplay();
    // Widens the rectangle to the union of the children's display rectangles; it starts as the first
    // child's when that has a display primitive.
    void GetChildScreenBox(RECT* pBox) const;

    // Deletes the children and theirs, for a group that no store owns (one read and then dropped).
    void DeleteChildren();

protected:
    // Appends a child made for this group; when the group is in a store the child joins it too (with its
    // members), recorded in the store's current step.
    void AdoptChild(CDR2D_Entity* pChild);
    // Takes the child out of the list and disposes of it: a child in a store with a current step leaves the
    // store through it (the step keeps it for undo, or deletes it when it added it itself); any other child is
    // deleted with its members, after leaving its store.
    void DiscardChild(CDR2D_Entity* pChild);
    // Fills an empty group of the same kind with this group's layer, colour, name and (deep copies of) its
    // children in their annotation roles; the copy's live flag is 0.
    void CopyInto(CDR2D_Group& copy, bool bDeep) const;
    // Replaces every dot child by a circle of its centre and radius, and every solid child by the lines from its
    // first corner to the second and third and from the second to the third, with their pen widths; the new
    // children play no role.
    void OutlineFilledChildren();
    // Set on the group and on every child, as the annotations' SetLayer and SetPenWidth do.
    void SetLayerOfAll(CDR2D_Layer* pLayer);
    void SetPenWidthOfAll(int nPenWidth);

    CString m_strName;
    CDR2D_EntityList m_children;
    BYTE m_nGroupType = 0;
};
