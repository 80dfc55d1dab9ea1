// CMultiTreeCtrl: a tree control in which any number of items are selected. A click selects the item alone,
// Ctrl-click toggles it, Shift-click selects the range from the anchor (the caret when there is none), the
// arrows move the caret (Shift extends the range, Ctrl moves the caret only), and dragging an item starts a
// drag of the selection, and a press beside the items starts a selection rectangle: the items it meets are selected
// (with Ctrl those selected before it are toggled, with Shift they stay), the tree scrolls a line while the mouse is
// outside it, Esc deselects everything and ends it. Closing an item deselects the items it hides. The parent hears
// the tree notices: selection changing (may refuse) and changed for each item whose selected state changes, clicks
// and drags.
//
// State bit TVIS_FOCUSED (0x1) stands for the caret: read, it tells whether the item is the caret; set, it
// moves the caret there, which selects the item.
//
// CMultiTreeView: a view that holds one such tree filling it (buttons, lines, lines at the root).
#pragma once

#include "TreeCtrl.h"
#include "View.h"

#include <memory>
#include <set>
#include <vector>

class CMultiTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CMultiTreeCtrl)
public:
    CMultiTreeCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Off, the tree selects as a plain tree does.
    void SetMultiSelect(BOOL bMulti);
    BOOL IsMultiSelect() const { return m_bMulti; }

    // FALSE when the parent refused a selection change or the caret could not move.
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;

    // The selected items among the shown ones, top to bottom.
    HTREEITEM GetFirstSelected() const;
    HTREEITEM GetNextSelected(HTREEITEM hItem) const;
    UINT GetSelectedCount() const;
    std::vector<HTREEITEM> GetSelectedList() const;

    // Selects (or deselects) every shown item whose state differs; the other form leaves one item alone.
    void SelectAll(BOOL bSelect = TRUE);
    void SelectAllExcept(BOOL bSelect, HTREEITEM hExcept);
    // Selects the shown items from the first of the two ends met to the other, both in; with bClearOthers every
    // other item is deselected.
    void SelectRange(HTREEITEM hFirst, HTREEITEM hLast, BOOL bClearOthers = TRUE);
    // (De)selects the children, and with bRecurse those of open children; TRUE when one of them was the caret.
    BOOL DeselectChildren(HTREEITEM hParent, BOOL bSelect = FALSE, BOOL bRecurse = TRUE);

    HTREEITEM GetAnchor() const { return m_hAnchor; }

    BOOL OnTreeMouse(UINT message, UINT nFlags, CPoint point) override;
    BOOL OnTreeKey(UINT nChar, UINT nFlags) override;
    void OnTreeCollapsing(HTREEITEM hItem) override;

    // Whether a selection rectangle is being dragged, and where it lies (client coordinates) once drawn.
    BOOL IsInSelectionRectangle() const { return m_rubber.button != 0; }
    CRect GetSelectionRectangle() const;

    static constexpr UINT_PTR kRectangleTimer = 1;
    static constexpr UINT kRectangleTick = 75;   // milliseconds

protected:
    void OnTimer(UINT_PTR nIDEvent);
    // The parent hears code about the item (as the new item when it is selected, else as the old one).
    LRESULT SendNotify(UINT code, HTREEITEM hItem, BOOL bSelected, CPoint point = CPoint(0, 0));
    BOOL ChangeSelected(HTREEITEM hItem, BOOL bSelect);
    void Focus(HTREEITEM hItem);
    void ClickUp(UINT nFlags);
    void BeginDrag();

    BOOL m_bMulti = TRUE;
    HTREEITEM m_hAnchor = nullptr;
    BOOL m_bNotifying = FALSE;

    // The press being tracked: the item, the button (WM_LBUTTONDOWN or WM_RBUTTONDOWN), where and with which keys.
    struct Press {
        HTREEITEM item = nullptr;
        UINT button = 0;
        CPoint point;
        UINT flags = 0;
    };
    Press m_press;

    // The selection rectangle being dragged: its start in the tree's content (client point plus the scrolled
    // distance), the button and keys of its press, whether it was drawn, and the items selected before it.
    struct Rubber {
        UINT button = 0;
        UINT flags = 0;
        CPoint start;
        CPoint end;   // client coordinates
        bool drawn = false;
        std::set<HTREEITEM> initial;
    };
    Rubber m_rubber;

private:
    void BeginRectangle(UINT button, UINT nFlags, CPoint point);
    void MoveRectangle(CPoint point);
    void EndRectangle(BOOL bCancelled);
    CPoint ScrolledDistance() const;
    // Where the selection rectangle began, in client coordinates as the tree is scrolled now.
    CPoint RectangleStart() const;

    DECLARE_MESSAGE_MAP()
};

class CMultiTreeView : public CView {
    DECLARE_DYNCREATE(CMultiTreeView)
public:
    CMultiTreeView();
    ~CMultiTreeView() override;

    CMultiTreeCtrl& GetTreeCtrl() const { return *m_pTree; }
    void OnDraw(CDC*) override {}
    static constexpr UINT kTreeId = 1;

protected:
    // The control the view holds; a derived view may make another kind.
    virtual std::unique_ptr<CMultiTreeCtrl> CreateTreeCtrl();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);

    std::unique_ptr<CMultiTreeCtrl> m_pTree;

    DECLARE_MESSAGE_MAP()
};
