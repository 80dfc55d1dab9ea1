// CDlgHistoryTree (1006): the design-history tree window with its scroll bars and the buttons that go to a
// node, prune below it, merge a run of nodes, trim the side branches, delete a node's feature, re-execute the
// history and choose the tree's font. Every change goes to the kernel as text through the document; once a
// change is sent Cancel no longer goes back.
#pragma once

#include "Dialog.h"
#include "ScrollBar.h"

#include <memory>

class CHistoryWnd;
class CModelerDoc;
class CModelerView;

class CDlgHistoryTree : public CDialog {
public:
    explicit CDlgHistoryTree(CWnd* pParent = nullptr);
    ~CDlgHistoryTree() override;

    // Notes the kernel's current node, the active 3D view and its document, then runs the dialog.
    INT_PTR RunModal();
    // The tree window while the dialog is open.
    CHistoryWnd* GetTree() const { return m_pTree.get(); }
    // The buttons enabled by the picked node or run.
    void UpdateButtons();
    // The tree and its bars laid out for the client size.
    void Layout();

    // Given before the run (empty: placed near the cursor), the window's screen rectangle after it.
    RECT m_rcWindow{0, 0, 0, 0};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    LRESULT OnTreePicked(WPARAM wParam, LPARAM lParam);
    void OnGoTo();
    void OnPrune();
    void OnMerge();
    void OnTrim();
    void OnDeleteFeature();
    void OnReexecute();
    void OnChooseFont();

    DECLARE_MESSAGE_MAP()

private:
    void Send(const CString& text);
    // After a change that cannot be taken back: a new tree, no highlight, Cancel off.
    void AfterChange();
    // A scroll bar's new position for the code, kept within its range less its page.
    static int ScrollTo(CScrollBar& bar, UINT code, UINT track, int unit);

    std::unique_ptr<CHistoryWnd> m_pTree;
    int m_bInitialised = 0;
    void* m_pStartNode = nullptr;
    CModelerView* m_pView = nullptr;
    CModelerDoc* m_pDoc = nullptr;
    int m_nUnitV = 1;
    int m_nUnitH = 1;
};
