// The modal panels that fit a part or template model, held by a document of its own, before it is used: the
// shared base shows the document in a 3D view inside the panel (the model turned, zoomed and picked there) with
// the kernel numbers of the model, body and frame; the variable part's panel (its named dimensions changed in
// place, turned about the vertical axis by a typed angle, centred on the origin in plan, its base point picked in
// the view) and the deformation panel (the template's named dimensions changed by values typed in place, with
// the history's undo, redo and start).
#pragma once

#include "Controls.h"
#include "panels/DeformList.h"
#include "stone/DeformTemplate.h"
#include "Dialog.h"
#include "panels/PartResizePanel.h"

#include <vector>

class CModelerDoc;
class CModelerView;

// The command that runs a panel and picks in its view.
class IPartPreviewOwner {
public:
    virtual ~IPartPreviewOwner() = default;
    // The owner's picks start again from their first step.
    virtual void RestartPicks() = 0;
    // The owner's second step: a point picked in the panel's view.
    virtual void StartPointPick() {}
    // Two points picked in the panel's view give the direction the reference angle turns the part to.
    virtual void StartAlignPick() {}
    // Loops picked in the panel's view for a joint, until the list is ended.
    virtual void StartLoopPick() {}
    // Whether loops were picked in the panel's view so far.
    virtual bool HasPickedLoops() const { return false; }
};

class CDlgPartPreview : public CDialog {
public:
    CDlgPartPreview(UINT templateId, CWnd* parent);

    // Clears the document's selection and marks, redraws, and has the owner start its picks again.
    void ResetPick();

    CModelerDoc* m_pDocument = nullptr;
    // The document's view: its own window's before the panel opens, the one inside the panel while it runs.
    CModelerView* m_pView = nullptr;
    int m_nModel = 0;
    int m_nBody = 0;
    int m_nFrame = 0;
    int m_bPicking = 0;
    IPartPreviewOwner* m_pOwner = nullptr;
    int m_bViewMode = 0;   // the extended view mode the owner keeps as "bViewModeExt"
    int m_bEndOnly = 0;    // only an end button: the model is looked at, not changed
    RECT m_rcView{};       // the view's place in the panel

protected:
    // The text run in the panel's document with the mirror brought up to date; nonzero on success.
    int Send(const CString& text);
    // The same with the autosave switch off while it runs.
    int SendWithoutAutosave(const CString& text);
    // Opening on the part: the panel placed, the view made inside it with the panels' switches, the document's
    // model and the part's frame selected, the view fitted.
    void ShowPart();
    // The turn step in 4101; 4202 and 4203 enabled while it turns by more than the tolerance.
    void ShowTurnStep(double angle);
    void EnableTurnButtons();
    // Turns the body, and the work frame with it, about the vertical axis by the angle in degrees; the texts
    // the document took are added to the records. False when the body's turn was refused.
    bool TurnPart(double angle, std::vector<CString>& records);
    void FitView();
    // A view of the document made in the panel's view rectangle; it becomes the application's active 3D view.
    void EmbedView();
    // The list's two right-aligned columns, the name's and "値" (55 pixels), on the panel's document, view, model
    // and body.
    template <class List>
    void SetUpList(List& list, const char* name, int nameWidth)
    {
        list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        list.InsertColumn(0, name, LVCFMT_RIGHT, nameWidth);
        list.InsertColumn(1, "値", LVCFMT_RIGHT, 55);
        list.m_pDoc = m_pDocument;
        list.m_pView = m_pView;
        list.m_nModelId = m_nModel;
        list.m_nBodyId = m_nBody;
    }
    // The view's display switches as the panels show the model.
    void SetPanelSwitches();
    // Input: the view takes its mouse but a right-button release that ends no camera drag, which opens the
    // panel's menu; keys while picking go to the view (Esc ends the pick).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The menu a right-button release in the view opens at the screen point; nothing by default.
    virtual void OpenViewMenu(CPoint point) {}
    // A right-button release over one of the panel's own controls: TRUE when it opened the control's menu.
    virtual BOOL OpenControlMenu(const MSG* pMsg) { return FALSE; }
    // The panel's list typed in place.
    virtual CEditableListCtrl* EditList() { return nullptr; }
    // A key the panel keeps from its controls; TRUE when it is used up.
    virtual BOOL SwallowKey(const MSG* pMsg) { return FALSE; }
    // Keys go to the view while picking.
    virtual BOOL KeysToView() const { return m_bPicking; }
    void OnDestroy();
    // Before the panel's windows go.
    virtual void BeforeDestroy() {}

    DECLARE_MESSAGE_MAP()

private:
    CModelerView* m_pFrameView = nullptr;
};

// 1606: 4601 the part's variables, 4101 the angle, 4202 and 4203 turn by minus and plus the angle, 4301 centres
// the model, 4201 picks the base point in the view.
class CDlgVariablePart : public CDlgPartPreview {
public:
    explicit CDlgVariablePart(CWnd* parent = nullptr);

    double m_dAngle = 90.0;
    // The texts the panel's list, turns and centring applied, in order.
    const std::vector<CString>& History() const { return m_list.m_arrRecords; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    CEditableListCtrl* EditList() override { return &m_list; }
    void OpenViewMenu(CPoint point) override;
    void BeforeDestroy() override { m_list.EndEdit(FALSE); }
    void OnAngleFocus() { ResetPick(); }
    void OnRotateMinus() { Rotate(-1.0); }
    void OnRotatePlus() { Rotate(1.0); }
    void OnCentre();
    void OnPickBasePoint();
    void OnResetPick() { ResetPick(); }

    DECLARE_MESSAGE_MAP()

private:
    void Rotate(double sign);

    CPartResizePanel m_list;
};

// 1605: 4601 the named dimensions with their values, typed in place (Enter and Tab apply and go on to the next
// row, Shift+Tab to the one before, Esc restores the value), 4101 the description of the row typed in, 4201 undo,
// 4202 back to the start, 4203 redo.
class CDlgDeformPart : public CDlgPartPreview {
public:
    explicit CDlgDeformPart(CWnd* parent = nullptr);

    // Borrowed: the template's functions, one row each where both dimension loops exist.
    const std::vector<std::unique_ptr<CDeformFunction>>* m_pFunctions = nullptr;

    CDeformList& List() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    CEditableListCtrl* EditList() override { return &m_list; }
    BOOL SwallowKey(const MSG* pMsg) override;
    BOOL KeysToView() const override { return FALSE; }
    void OpenViewMenu(CPoint point) override;
    void BeforeDestroy() override { m_list.EndEdit(FALSE); }
    void OnUndo();
    void OnBackToStart();
    void OnRedo();
    void OnWireframe() { SetViewMode(0); }
    void OnShadedWithEdges() { SetViewMode(1); }

    DECLARE_MESSAGE_MAP()

private:
    void UpdateHistoryButtons();
    void SetViewMode(int mode);

    CDeformList m_list;
};
