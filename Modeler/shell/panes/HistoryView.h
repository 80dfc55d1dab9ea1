// CHistoryView: the history pane of the workspace, the design history the kernel keeps for the document's
// model: the document's item and under it one item per step of the history's main line, each with a check
// box. A double-click moves the model to that step; the ticked steps are retracted in one command.
#pragma once

#include "MultiTreeCtrl.h"

class CModelerDoc;

class CHistoryView : public CMultiTreeView {
    DECLARE_DYNCREATE(CHistoryView)
public:
    CModelerDoc* GetDocument() const;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The tree made again from the kernel's history, the current step selected.
    void FillTree();
    // The model goes to the step of the caret item.
    void GoToStep();
    // The step items' check boxes: ticked or not.
    static bool IsTicked(CTreeCtrl& tree, HTREEITEM hItem);
    static void SetTicked(CTreeCtrl& tree, HTREEITEM hItem, bool ticked);
    // The text 36951 sends for the ticked steps; empty when none is ticked.
    CString RetractText() const;

protected:
    std::unique_ptr<CMultiTreeCtrl> CreateTreeCtrl() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDoubleClick(NMHDR* pNotify, LRESULT* pResult);
    void OnRightClick(NMHDR* pNotify, LRESULT* pResult);
    void OnTickSelected();
    void OnRetractTicked();
    void OnUpdateMenu(CCmdUI* pCmdUI);

    BOOL m_bFilling = FALSE;

    DECLARE_MESSAGE_MAP()
};
