// CHistoryView: the history pane of the workspace, the design history the kernel keeps for the document's
// model: the document's item and under it one item per step of the history's main line, each with a check
// box. A double-click moves the model to that step; the ticked steps are retracted in one command.
#pragma once

#include "widgets/multitree/MultiTreeCtrl.h"

#include <string>
#include <vector>

class CModelerDoc;

class CHistoryView : public CMultiTreeView {
    DECLARE_DYNCREATE(CHistoryView)
public:
    ~CHistoryView() override;
    CModelerDoc* GetDocument() const;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The tree brought to the kernel's history, the current step selected: the items of the steps listed before
    // are kept while they run in the same order under the same labels, so a new step adds its one item. A pane
    // behind another tab of the workspace fills when its tab is chosen, not after each handled event.
    void FillTree();
    // The times FillTree added or dropped items since the pane was made.
    int GetFillCount() const { return m_nFills; }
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
    LRESULT OnTabChosen(WPARAM, LPARAM);
    // Behind another tab of the workspace.
    bool IsBehindAnotherTab() const;

    BOOL m_bFilling = FALSE;
    bool m_bFillWaiting = false;   // an update came while the pane was behind another tab
    int m_nFills = 0;
    // The steps the tree shows under m_shownTop, in order.
    struct ShownStep {
        void* node = nullptr;
        std::string label;
        HTREEITEM item = nullptr;
    };
    std::vector<ShownStep> m_shown;
    HTREEITEM m_shownTop = nullptr;
    // The nodes of the history's main line at the last fill, the root first, labelled or not.
    std::vector<void*> m_mainLine;

    DECLARE_MESSAGE_MAP()
};
