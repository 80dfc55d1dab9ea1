/*
 * Turns mouse, key and timer input into selection changes on a tree that allows several selected
 * items, and fills a view with such a tree. A press on an item is kept in m_press and one beside
 * the items in m_rubber; the moves and the release that follow decide whether it becomes a click,
 * a drag or a selection rectangle. In multi mode selection changes go through SetItemState, which
 * asks the parent before and tells it after, so a refused item keeps its state while the others
 * carry on. Each record is cleared before its closing notice goes out, so a handler finds nothing
 * pending.
 */
#include "widgets/multitree/MultiTreeCtrl.h"

#include "Screens.h"
#include "WinMessages.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CMultiTreeCtrl, CTreeCtrl)

namespace {

// How far the mouse moves from the press before a press becomes a drag (the system's drag distances).
constexpr int kDragDistance = 4;
// With this style bit set, BeginDrag stops after selecting and focusing the item, and the parent
// gets no drag notice.
constexpr DWORD kNoDragStyle = 0x0010;
constexpr UINT kArrowUp = 0x26;
constexpr UINT kArrowDown = 0x28;
constexpr UINT kEscape = 0x1B;

}  // namespace

BEGIN_MESSAGE_MAP(CMultiTreeCtrl, CTreeCtrl)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CMultiTreeCtrl::CMultiTreeCtrl() = default;

BOOL CMultiTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CTreeCtrl::Create(dwStyle, rect, pParentWnd, nID)) return FALSE;
    // Applies the mode held in m_bMulti, which may have been chosen before the window existed.
    SetMultipleSelection(m_bMulti);
    return TRUE;
}

void CMultiTreeCtrl::SetMultiSelect(BOOL bMulti)
{
    m_bMulti = bMulti;
    // Without an anchor the next Shift selection starts again from the caret.
    m_hAnchor = nullptr;
    SetMultipleSelection(bMulti);
}

LRESULT CMultiTreeCtrl::SendNotify(UINT code, HTREEITEM hItem, BOOL bSelected, CPoint point)
{
    NMTREEVIEW record;
    // Only one half of the record is filled: itemNew for an item being selected and for clicks and
    // drags, itemOld for one being deselected. The parent tells the two directions apart by this.
    TVITEM& item = bSelected ? record.itemNew : record.itemOld;
    item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    item.hItem = hItem;
    item.stateMask = TVIS_SELECTED | TVIS_FOCUSED;
    // The state is read as the notice goes out, so TVN_SELCHANGING carries the state before the
    // change and TVN_SELCHANGED the one after it. A click beside the items passes null and reports
    // 0.
    item.state = hItem ? GetItemState(hItem, item.stateMask) : 0;
    item.lParam = hItem ? LPARAM(GetItemData(hItem)) : 0;
    record.ptDrag = point;
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    record.hdr.code = code;
    CWnd* parent = GetParent();
    m_bNotifying = TRUE;
    const LRESULT answer = parent ? parent->SendMessage(WM_NOTIFY, WPARAM(record.hdr.idFrom), LPARAM(&record.hdr)) : 0;
    m_bNotifying = FALSE;
    return answer;
}

BOOL CMultiTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    if (!hItem) return FALSE;
    if (!m_bMulti) {
        // In single mode selecting goes through SelectItem, so both bits are kept out of the base
        // call.
        if ((nStateMask & TVIS_SELECTED) && (nState & TVIS_SELECTED) && !SelectItem(hItem)) return FALSE;
        return CTreeCtrl::SetItemState(hItem, nState, nStateMask & ~(TVIS_SELECTED | TVIS_FOCUSED));
    }
    // work holds the bits still to be dealt with. A mask of TVIS_SELECTED | TVIS_FOCUSED is used
    // up here, so work ends at 0 and the base class is not called; other bits pass through to it.
    UINT work = nStateMask;
    // The caret comes first, so when the parent refuses the selection below, the caret has already
    // moved.
    if (work & TVIS_FOCUSED) {
        work &= ~TVIS_FOCUSED;
        if (nState & TVIS_FOCUSED) {
            if (!SetCaretItem(hItem)) return FALSE;
        } else if (GetCaretItem() == hItem) {
            SetCaretItem(nullptr);
        }
    }
    if (work & TVIS_SELECTED) {
        work &= ~TVIS_SELECTED;
        const BOOL select = (nState & TVIS_SELECTED) != 0;
        // A nonzero answer refuses the change and ends the call. The notices go out even when the
        // item already has the wanted state, so callers compare first to spare the parent empty
        // ones.
        if (SendNotify(TVN_SELCHANGING, hItem, select)) return FALSE;
        SetItemSelected(hItem, select);
        SendNotify(TVN_SELCHANGED, hItem, select);
    }
    return work ? CTreeCtrl::SetItemState(hItem, nState, work) : TRUE;
}

UINT CMultiTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    // The focused bit is masked out of the base call and set again only when the item is the
    // caret.
    UINT state = CTreeCtrl::GetItemState(hItem, nStateMask & ~TVIS_FOCUSED);
    if ((nStateMask & TVIS_FOCUSED) && hItem && hItem == GetCaretItem()) state |= TVIS_FOCUSED;
    return state;
}

BOOL CMultiTreeCtrl::ChangeSelected(HTREEITEM hItem, BOOL bSelect)
{
    return SetItemState(hItem, bSelect ? TVIS_SELECTED : 0, TVIS_SELECTED);
}

void CMultiTreeCtrl::Focus(HTREEITEM hItem)
{
    SetItemState(hItem, TVIS_FOCUSED, TVIS_FOCUSED);
}

HTREEITEM CMultiTreeCtrl::GetFirstSelected() const
{
    HTREEITEM item = GetFirstVisibleItem();
    return item && !GetItemState(item, TVIS_SELECTED) ? GetNextSelected(item) : item;
}

HTREEITEM CMultiTreeCtrl::GetNextSelected(HTREEITEM hItem) const
{
    for (HTREEITEM item = GetNextVisibleItem(hItem); item; item = GetNextVisibleItem(item))
        if (GetItemState(item, TVIS_SELECTED)) return item;
    return nullptr;
}

UINT CMultiTreeCtrl::GetSelectedCount() const
{
    // Walks the shown items anew on each call, so keep the result when it is needed in a loop.
    return UINT(GetSelectedList().size());
}

std::vector<HTREEITEM> CMultiTreeCtrl::GetSelectedList() const
{
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = GetFirstSelected(); item; item = GetNextSelected(item)) items.push_back(item);
    return items;
}

void CMultiTreeCtrl::SelectAll(BOOL bSelect)
{
    SelectAllExcept(bSelect, nullptr);
}

void CMultiTreeCtrl::SelectAllExcept(BOOL bSelect, HTREEITEM hExcept)
{
    // Both sides are reduced to bool because GetItemState returns the bit itself: a selected item
    // gives 2, which would never equal TRUE (1).
    for (HTREEITEM item = GetFirstVisibleItem(); item; item = GetNextVisibleItem(item))
        if (item != hExcept && bool(GetItemState(item, TVIS_SELECTED)) != bool(bSelect)) ChangeSelected(item, bSelect);
}

void CMultiTreeCtrl::SelectRange(HTREEITEM hFirst, HTREEITEM hLast, BOOL bClearOthers)
{
    // The ends may come in either order. With rows a a1 a2 b c and the ends b and a1, inside turns
    // true at a1 and false at b, and within, taken before the switch, still covers both ends. When
    // the two ends are the same item, inside stays false and just that row is taken.
    bool inside = false;
    for (HTREEITEM item = GetFirstVisibleItem(); item; item = GetNextVisibleItem(item)) {
        const bool end = item == hFirst || item == hLast;
        const bool within = inside || end;
        if (end && !inside && hFirst != hLast) inside = true;
        else if (end) inside = false;
        const bool selected = GetItemState(item, TVIS_SELECTED) != 0;
        if (within && !selected) ChangeSelected(item, TRUE);
        else if (!within && bClearOthers && selected) ChangeSelected(item, FALSE);
    }
}

BOOL CMultiTreeCtrl::DeselectChildren(HTREEITEM hParent, BOOL bSelect, BOOL bRecurse)
{
    BOOL hadCaret = FALSE;
    for (HTREEITEM child = GetChildItem(hParent); child; child = GetNextSiblingItem(child)) {
        if (bool(GetItemState(child, TVIS_SELECTED)) != bool(bSelect)) ChangeSelected(child, bSelect);
        if (child == GetCaretItem()) hadCaret = TRUE;
        // Only open children are followed down. The results are joined with OR so that a caret
        // found at any depth reaches the caller.
        if (bRecurse && (CTreeCtrl::GetItemState(child, TVIS_EXPANDED) & TVIS_EXPANDED))
            hadCaret |= DeselectChildren(child, bSelect, bRecurse);
    }
    return hadCaret;
}

void CMultiTreeCtrl::OnTreeCollapsing(HTREEITEM hItem)
{
    if (!m_bMulti) return;
    // A caret on a hidden item is dropped, unless the item being closed is itself selected.
    if (DeselectChildren(hItem, FALSE, TRUE) && !GetItemState(hItem, TVIS_SELECTED)) SetCaretItem(nullptr);
}

BOOL CMultiTreeCtrl::OnTreeMouse(UINT message, UINT nFlags, CPoint point)
{
    if (!m_bMulti) return FALSE;
    const BOOL shift = (nFlags & MK_SHIFT) != 0;
    const BOOL control = (nFlags & MK_CONTROL) != 0;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        UINT hit = 0;
        HTREEITEM item = HitTest(point, &hit);
        // FALSE leaves a press on the expand button to the tree's own handling.
        if (item && (hit & TVHT_ONITEMBUTTON)) return FALSE;
        // The indent and the space right of the label belong to a row, yet count as beside the
        // item, so a rectangle can start there.
        if (hit & (TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT)) item = nullptr;
        const bool left = message == WM_LBUTTONDOWN;
        if (!item) {
            BeginRectangle(message, nFlags, point);
            return TRUE;
        }
        const bool plain = !shift && !control;
        if (left && shift) {
            // The anchor survives further Shift clicks, so they all stretch or shrink the range
            // from the same item.
            if (!m_hAnchor) m_hAnchor = GetCaretItem();
            SelectRange(m_hAnchor ? m_hAnchor : item, item, !control);
            Focus(item);
        } else if (plain || (left && !shift)) {
            // A plain press on an item already selected changes nothing yet, because it may start
            // a drag of the whole selection; ClickUp reduces the selection if no drag came. A Ctrl
            // press likewise leaves its toggle to ClickUp.
            if (plain && !GetItemState(item, TVIS_SELECTED)) {
                SelectAllExcept(FALSE, item);
                ChangeSelected(item, TRUE);
                Focus(item);
            }
            m_hAnchor = nullptr;
        } else if (!left && control && !shift) {
            m_hAnchor = item;
        }
        m_press = {item, message, point, nFlags};
        return TRUE;
    }
    case WM_MOUSEMOVE:
        if (m_rubber.button) {
            MoveRectangle(point);
            return TRUE;
        }
        // A move of 4 pixels is still a click; 5 on either axis starts the drag.
        if (m_press.item && (std::abs(point.x - m_press.point.x) > kDragDistance ||
                             std::abs(point.y - m_press.point.y) > kDragDistance))
            BeginDrag();
        return m_press.button != 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (m_rubber.button) {
            EndRectangle(FALSE);
            return TRUE;
        }
        // BeginDrag has emptied m_press, so the release after a drag ends here and makes no click.
        if (!m_press.button) return FALSE;
        ClickUp(nFlags);
        return TRUE;
    default:
        return FALSE;
    }
}

void CMultiTreeCtrl::ClickUp(UINT)
{
    const Press press = m_press;
    m_press = {};
    const bool left = press.button == WM_LBUTTONDOWN;
    // The keys are those held at the press, not at the release.
    const BOOL shift = (press.flags & MK_SHIFT) != 0;
    const BOOL control = (press.flags & MK_CONTROL) != 0;
    if (left && !shift) {
        if (control) {
            ChangeSelected(press.item, !GetItemState(press.item, TVIS_SELECTED));
        } else {
            SelectAllExcept(FALSE, press.item);
            if (!GetItemState(press.item, TVIS_SELECTED)) ChangeSelected(press.item, TRUE);
        }
        Focus(press.item);
    }
    SetFocus();
    SendNotify(left ? NM_CLICK : NM_RCLICK, press.item, TRUE);
}

void CMultiTreeCtrl::BeginDrag()
{
    const Press press = m_press;
    m_press = {};
    // The item can still be unselected here, for instance after a Ctrl press, whose toggle waits
    // for a release.
    if (!GetItemState(press.item, TVIS_SELECTED)) ChangeSelected(press.item, TRUE);
    Focus(press.item);
    if (GetStyle() & kNoDragStyle) return;
    SendNotify(press.button == WM_LBUTTONDOWN ? TVN_BEGINDRAG : TVN_BEGINRDRAG, press.item, TRUE, press.point);
}

CPoint CMultiTreeCtrl::ScrolledDistance() const
{
    const CSize scroll = GetScrollPosition();
    CRect row;
    const HTREEITEM root = GetRootItem();
    // The vertical scroll position counts lines, so it is multiplied by the height of the root's
    // row; an empty tree gives 0.
    const int line = root && GetItemRect(root, &row, FALSE) ? row.Height() : 0;
    return CPoint(scroll.cx, scroll.cy * line);
}

CPoint CMultiTreeCtrl::RectangleStart() const
{
    const CPoint scrolled = ScrolledDistance();
    return CPoint(m_rubber.start.x - scrolled.x, m_rubber.start.y - scrolled.y);
}

CRect CMultiTreeCtrl::GetSelectionRectangle() const
{
    if (!m_rubber.button || !m_rubber.drawn) return CRect(0, 0, 0, 0);
    const CPoint start = RectangleStart();
    CRect rect(std::min(start.x, m_rubber.end.x), std::min(start.y, m_rubber.end.y),
               std::max(start.x, m_rubber.end.x), std::max(start.y, m_rubber.end.y));
    return rect;
}

void CMultiTreeCtrl::BeginRectangle(UINT button, UINT nFlags, CPoint point)
{
    m_press = {};
    SetFocus();
    m_rubber = {};
    m_rubber.button = button;
    m_rubber.flags = nFlags;
    const CPoint scrolled = ScrolledDistance();
    m_rubber.start = CPoint(point.x + scrolled.x, point.y + scrolled.y);
    m_rubber.end = point;
    // A plain press leaves initial empty, so only the rectangle decides what is selected.
    if (nFlags & (MK_CONTROL | MK_SHIFT))
        for (HTREEITEM item : GetSelectedList()) m_rubber.initial.insert(item);
    SetTimer(kRectangleTimer, kRectangleTick);
}

void CMultiTreeCtrl::MoveRectangle(CPoint point)
{
    const CPoint start = RectangleStart();
    if (!m_rubber.drawn && std::abs(point.x - start.x) <= kDragDistance && std::abs(point.y - start.y) <= kDragDistance)
        return;
    const BOOL control = (m_rubber.flags & MK_CONTROL) != 0;
    if (!m_rubber.drawn && !(m_rubber.flags & (MK_CONTROL | MK_SHIFT))) SelectAll(FALSE);
    // Must be set before GetSelectionRectangle, which returns an empty rectangle until then, and
    // after the test above, which clears the old selection just once.
    m_rubber.drawn = true;
    // Outside the client area the tree scrolls a line towards the mouse.
    CRect client;
    GetClientRect(&client);
    // Scrolling comes before the rectangle is worked out, because its start in client coordinates
    // depends on the scroll position.
    ScrollLines(point.x < client.left ? -1 : point.x >= client.right ? 1 : 0,
                point.y < client.top ? -1 : point.y >= client.bottom ? 1 : 0);
    m_rubber.end = point;
    const CRect rect = GetSelectionRectangle();
    ShowSelectionFrame(&rect);
    for (HTREEITEM item = GetFirstVisibleItem(); item; item = GetNextVisibleItem(item)) {
        CRect row;
        // The whole row is tested, not the label. For a row from 20 to 40, a rectangle ending at
        // 20 meets it and one starting at 40 does not.
        const bool inside = GetItemRect(item, &row, FALSE) && row.left <= rect.right && rect.left <= row.right &&
                            row.top <= rect.bottom && rect.top < row.bottom;
        const bool before = m_rubber.initial.count(item) != 0;
        // Outside the rectangle an item returns to its state before the press, so shrinking the
        // rectangle undoes what growing it did.
        const bool select = inside ? !(control && before) : before;
        if (bool(GetItemState(item, TVIS_SELECTED)) != select) ChangeSelected(item, select);
    }
}

void CMultiTreeCtrl::EndRectangle(BOOL bCancelled)
{
    const Rubber rubber = m_rubber;
    m_rubber = {};
    KillTimer(kRectangleTimer);
    ShowSelectionFrame(nullptr);
    if (bCancelled) {
        SelectAll(FALSE);
        return;
    }
    // A press that never became a rectangle clears the selection here; a drawn one did so on its
    // first move.
    if (!rubber.drawn && !(rubber.flags & (MK_CONTROL | MK_SHIFT))) SelectAll(FALSE);
    SendNotify(rubber.button == WM_LBUTTONDOWN ? NM_CLICK : NM_RCLICK, nullptr, TRUE);
}

void CMultiTreeCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kRectangleTimer) return CTreeCtrl::OnTimer(nIDEvent);
    if (!m_rubber.button) return;
    // A tick while the mouse is outside counts as a move there, which scrolls the tree.
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    CRect client;
    GetClientRect(&client);
    // Inside the client area the mouse moves do the work; outside, the tick keeps the tree
    // scrolling while the mouse rests.
    if (!client.PtInRect(cursor)) MoveRectangle(cursor);
}

BOOL CMultiTreeCtrl::OnTreeKey(UINT nChar, UINT nFlags)
{
    if (m_bMulti && m_rubber.button && nChar == kEscape) {
        EndRectangle(TRUE);
        return TRUE;
    }
    if (!m_bMulti || (nChar != kArrowUp && nChar != kArrowDown)) return FALSE;
    const BOOL shift = (nFlags & MK_SHIFT) != 0;
    const BOOL control = (nFlags & MK_CONTROL) != 0;
    HTREEITEM caret = GetCaretItem();
    // Taken before the caret moves. Ctrl with an arrow sets it too, so a later Shift arrow extends
    // from where the caret stood.
    if (!m_hAnchor) m_hAnchor = caret;
    if (!shift && !control) {
        m_hAnchor = nullptr;
        SelectAll(FALSE);
    }
    HTREEITEM next = caret ? (nChar == kArrowUp ? GetPrevVisibleItem(caret) : GetNextVisibleItem(caret))
                           : GetFirstVisibleItem();
    // At the first or last row the caret stays, and a plain arrow selects it again after the
    // clearing above.
    if (!next) next = caret;
    if (!next) return TRUE;
    if (shift && m_hAnchor) {
        SelectRange(m_hAnchor, next, TRUE);
        Focus(next);
    } else if (control) {
        Focus(next);
    } else {
        Focus(next);
        ChangeSelected(next, TRUE);
    }
    EnsureVisible(next);
    return TRUE;
}

IMPLEMENT_DYNCREATE(CMultiTreeView, CView)

BEGIN_MESSAGE_MAP(CMultiTreeView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CMultiTreeView::CMultiTreeView() = default;

CMultiTreeView::~CMultiTreeView()
{
    // The tree's window has to go while its C++ object still exists; m_hWnd is null if it is
    // already gone.
    if (m_pTree && m_pTree->m_hWnd) m_pTree->DestroyWindow();
}

std::unique_ptr<CMultiTreeCtrl> CMultiTreeView::CreateTreeCtrl()
{
    return std::make_unique<CMultiTreeCtrl>();
}

int CMultiTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    // Called here and not in the constructor, so that a derived view's override is the one that
    // runs.
    m_pTree = CreateTreeCtrl();
    CRect client;
    GetClientRect(&client);
    const DWORD style = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    return m_pTree && m_pTree->Create(style, client, this, kTreeId) ? 0 : -1;
}

void CMultiTreeView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can arrive before the tree has a window.
    if (m_pTree && m_pTree->m_hWnd) m_pTree->MoveWindow(0, 0, cx, cy);
}

void CMultiTreeView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (m_pTree && m_pTree->m_hWnd) m_pTree->SetFocus();
}
