// The entity arguments of the 2D commands: picks and windows over the active view's display list that append
// display primitives to the owner's list (a CObList of CDR2D_DisplayPrim) and show them selected (state 1;
// a repaint shows the states). A pick on a part of a dimension, leader or balloon takes the whole annotation.
// The window is an XOR rectangle of the display list's live figures in the "Rubber2" colour.
#pragma once

#include "2D/CComKernel.h"

#include <vector>

class CDR2D_DisplayList;
class CDR2D_DisplayPrim;
class CDR2D_Entity;
class CMenu;
class CObList;

// What the entity arguments share: picking, window selection and its band, highlighting, the context menu.
class CEntityArgument : public CComArgment {
public:
    CEntityArgument(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int nOption, CObList* pList);
    ~CEntityArgument() override;

    void OnRButtonUp(UINT nFlags, int x, int y) override;
    void OnInputBoxFocus(BOOL bFocus) override { m_bKeyboardEntry = bFocus; }

    CObList* m_pList;
    int m_nCorners = 0;
    int m_bRubberShown = 0;
    CDR2D_DisplayPoint m_ptCorner1;
    CDR2D_DisplayPoint m_ptCorner2;
    POINT m_ptScrFrom{0, 0};
    POINT m_ptScrTo{0, 0};
    int m_bKeyboardEntry = 0;
    CDR2D_DisplayPrim* m_pPickedPrim = nullptr;

protected:
    CDR2D_DisplayList* List() const;
    // The primitive of the entity nearest the click on the layers of the class (0 any, 1 draw, 2 guide);
    // with climb, an annotation's part gives the annotation. Null when there is none.
    CDR2D_DisplayPrim* PickEntity(int x, int y, int nClimb, int nLayerKind);
    // The primitives in the window of the two corners: group flags 1 members of plain groups left out, 2 their
    // outermost group instead; containment 1 wholly inside, -1 crossing too.
    std::vector<CDR2D_DisplayPrim*> SelectInRectangle(int nGroupFlags, int nContainment, int nLayerKind) const;
    BOOL Holds(const CDR2D_DisplayPrim* pPrim) const;
    void Append(CDR2D_DisplayPrim* pPrim);
    // The primitive shown in the state (0 normal, 1 selected, 2 marked).
    void Highlight(CDR2D_DisplayPrim* pPrim, int nState) const;
    void HighlightList(int nState) const;
    // The window band XOR-drawn once.
    void DrawWindow();
    void EraseWindow();
    // The window's first corner and its band: on the first click.
    void BeginWindow(int x, int y);
    void MoveWindow(int x, int y);
    void PlaceWindowAtCorner();
    // Menu 150's first sub-menu with the argument's entries; the first two resource entries removed when asked.
    virtual void AddMenuEntries(CMenu& menu) const {}
    virtual BOOL RemovesMenuHead() const { return TRUE; }
};

// One picked entity, then the argument ends.
class CArg_Entity : public CEntityArgument {
public:
    // Group policy -1 refuses the members of plain groups; the type mask 0 takes every type.
    CArg_Entity(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CObList* pList, int nGroupPolicy,
                int nTypeMask, int nOption = 0);
    CArg_Entity(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CObList* pList, int nGroupPolicy,
                int nTypeMask, int bFinishOffered, int nOption);

    void InputId(UINT nId) override;
    void OnLButtonDown(UINT nFlags, int x, int y) override;
    void OnActivateView(BOOL bActivate) override;

    int m_nGroupPolicy;
    int m_nTypeMask;
    int m_bFinishOffered = 0;
    int m_nPickKind = 1;
    int m_nClimb = 1;

protected:
    void AddMenuEntries(CMenu& menu) const override;
};

// What the collecting arguments share: a selection method (0 pick, else a window), the window's band that
// follows the mouse and comes back after repaints and view changes, the list shown normal while suspended.
class CCollectingArgument : public CEntityArgument {
public:
    CCollectingArgument(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int nOption,
                        CObList* pList, int nSelectMethod)
        : CEntityArgument(pObj, pOwner, nCommandId, nPromptId, nOption, pList), m_nSelectMethod(nSelectMethod)
    {
    }

    void EndCommand() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnSuspend() override;
    void OnActivateView(BOOL bActivate) override;
    void RestoreRubberBand() override;
    void ShowRubberBand() override;

    int m_nSelectMethod;
};

// Entities collected by picks or windows (the switchboard's selection method: 0 pick, 1 window of what lies
// inside, 2 window of what lies inside or crosses) until Enter or "指定終了"; in the closed-region method (3),
// which a command sets after making the argument, one click inside a closed outline gives its pieces.
class CArg_Entityes : public CCollectingArgument {
public:
    static constexpr int kClosedRegion = 3;

    CArg_Entityes(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CObList* pList, int nGroupPolicy,
                  int nOption = 0);
    // bAcceptClosed 0 refuses full circles and full ellipses.
    CArg_Entityes(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CObList* pList, int nGroupPolicy,
                  int nTypeMask, int nOption, int bAcceptClosed);

    void InputId(UINT nId) override;
    void StepBack() override;
    void OnLButtonDown(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;

    int m_nGroupPolicy;
    int m_bGroupOption;
    int m_nTypeMask = 0;
    int m_bAcceptClosed = 1;
    int m_nPromptFirst;
    int m_nPromptSecond;

protected:
    void AddMenuEntries(CMenu& menu) const override;
    BOOL RemovesMenuHead() const override { return FALSE; }

private:
    void SelectRegion(int x, int y);
    BOOL PassesTypeFilter(const CDR2D_Entity& entity) const;
    // Appends and shows the primitive selected (a plain group's members of the mask when the mask asks for
    // groups among other types).
    void AppendShown(CDR2D_DisplayPrim* pPrim);
    void ShowListSelected();
};

// Guide lines collected by picks or a crossing window until Enter or "指定終了"; 50014 and 50015 choose the
// method for this and every later guide argument.
class CArg_GuideEntityes : public CCollectingArgument {
public:
    CArg_GuideEntityes(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CObList* pList,
                       int nOption = 0);

    void InputId(UINT nId) override;
    void StepBack() override;
    void OnLButtonDown(UINT nFlags, int x, int y) override;
    // Guides erased meanwhile leave the list.
    void OnArgumentDone() override;

protected:
    void AddMenuEntries(CMenu& menu) const override;
};

// The outermost plain group of a picked member; shown marked when the argument ends.
class CArg_Group : public CEntityArgument {
public:
    CArg_Group(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int nOption = 0);

    void OnLButtonDown(UINT nFlags, int x, int y) override;
    void FinishArgument() override;
    CDR2D_DisplayPrim* GetGroup() const { return m_pGroupPrim; }

    CDR2D_DisplayPrim* m_pGroupPrim = nullptr;
};
