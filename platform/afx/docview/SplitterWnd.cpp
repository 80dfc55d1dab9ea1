/*
 * Shows one to four panes in a grid whose bars the user can drag. A pane is not kept in a member:
 * it is found as the child window with the id IdFromRowCol gives, so ids and the row and column
 * counts must change together. Create, SplitRow and SplitColumn add views, DeleteRow and
 * DeleteColumn destroy them, and PaneOuterRect alone turns the counts and the first row's and
 * column's sizes into rectangles. Layout, painting and hit testing build on those rectangles.
 * Mouse messages set m_tracking and pass through MoveBar, which either stores a new size or
 * deletes a row or column.
 */
#include "SplitterWnd.h"

#include "FrameWnd.h"
#include "Gdi.h"
#include "Screens.h"
#include "View.h"
#include "WinApp.h"
#include "WindowDC.h"
#include "WindowWidget.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                          DWORD dwStyle, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass) return FALSE;
    // Counts outside 1 to 2 are brought into the range rather than refused: 5 rows become 2, 0
    // becomes 1.
    m_nMaxRows = std::clamp(nMaxRows, 1, 2);
    m_nMaxCols = std::clamp(nMaxCols, 1, 2);
    // The counts are set before the window is made, because handlers that run during creation may
    // already lay out panes by them.
    m_nRows = m_nCols = 1;
    m_sizeMin = sizeMin;
    // Without the dynamic style the class stays null, and SplitRow and SplitColumn then refuse.
    m_pDynamicViewClass = (dwStyle & SPLS_DYNAMIC_SPLIT) ? pContext->m_pNewViewClass : nullptr;
    // SPLS_DYNAMIC_SPLIT means something to the splitter alone, so its bit is taken out of the
    // style the window gets.
    if (!CWnd::Create(nullptr, nullptr, (dwStyle & ~SPLS_DYNAMIC_SPLIT) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd,
                      nID))
        return FALSE;
    if (!CreateView(0, 0, pContext->m_pNewViewClass, CSize(0, 0), pContext)) {
        DestroyWindow();
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    m_nMaxRows = m_nRows = std::clamp(nRows, 1, 2);
    m_nMaxCols = m_nCols = std::clamp(nCols, 1, 2);
    m_sizeMin = CSize(10, 10);
    m_pDynamicViewClass = nullptr;
    // From here on CreateView takes its sizeInit as the first row's height and first column's
    // width, and MoveBar no longer deletes panes. The panes are still to be made, so GetPane gives
    // null for them until then.
    m_bStatic = true;
    return CWnd::Create(nullptr, nullptr, (dwStyle & ~SPLS_DYNAMIC_SPLIT) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd,
                        nID);
}

int CSplitterWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnCreate(lpCreateStruct);
}

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    // The step of 16 keeps rows apart: row 0, column 1 is the first id + 1, and row 1, column 0 is
    // the first id + 16.
    return int(AFX_IDW_PANE_FIRST) + row * 16 + col;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    // The current counts bound the lookup, not the maximum ones. Code that adds a row or column
    // must therefore raise the count before it asks for the new pane.
    if (row < 0 || col < 0 || row >= m_nRows || col >= m_nCols) return nullptr;
    return AfxDirectChild(this, IdFromRowCol(row, col));
}

BOOL CSplitterWnd::IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const
{
    // The row and column are written only on a match, so a caller's variables stay as they were
    // when the result is FALSE. A null window matches nothing, even where a pane has not been made
    // yet.
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            if (pWnd && GetPane(row, col) == pWnd) {
                if (pRow) *pRow = row;
                if (pCol) *pCol = col;
                return TRUE;
            }
    return FALSE;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    if (!pViewClass) return FALSE;
    CObject* object = pViewClass->CreateObject();
    // The class may create something that is no window; such an object is deleted here, as nobody
    // else holds it.
    auto* pane = dynamic_cast<CWnd*>(object);
    if (!pane) {
        delete object;
        return FALSE;
    }
    const CRect rect(0, 0, sizeInit.cx, sizeInit.cy);
    // The size asked for is that inside the border, while the member holds the outer one: a height
    // of 100 is kept as 104. Zero leaves the earlier size alone.
    if (m_bStatic && row == 0 && sizeInit.cy > 0) m_cyFirstRow = sizeInit.cy + 2 * kPaneBorder;
    if (m_bStatic && col == 0 && sizeInit.cx > 0) m_cxFirstCol = sizeInit.cx + 2 * kPaneBorder;
    if (!pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this, UINT(IdFromRowCol(row, col)), pContext)) {
        // A view whose window came to be has deleted itself with it.
        if (!pane->m_hWnd) delete pane;
        return FALSE;
    }
    // The first view of a frame without one becomes its active view.
    if (auto* view = dynamic_cast<CView*>(pane))
        if (CFrameWnd* frame = GetParentFrame(); frame && !frame->GetActiveView()) frame->SetActiveView(view, FALSE);
    return TRUE;
}

BOOL CSplitterWnd::CreateDynamicView(int row, int col, int neighbourRow, int neighbourCol)
{
    CCreateContext context;
    context.m_pNewViewClass = m_pDynamicViewClass;
    context.m_pCurrentFrame = GetParentFrame();
    // The new view joins the neighbour's document through the context, which CView::OnCreate
    // reads. If the neighbour is no view, the context brings no document from it.
    if (auto* neighbour = dynamic_cast<CView*>(GetPane(neighbourRow, neighbourCol)))
        context.m_pCurrentDoc = neighbour->GetDocument();
    if (!CreateView(row, col, m_pDynamicViewClass, CSize(0, 0), &context)) return FALSE;
    // The initial update is sent once the pane exists under its id; it reaches
    // CView::OnInitialUpdate, which draws on the document already attached.
    GetPane(row, col)->SendMessage(WM_INITIALUPDATE);
    return TRUE;
}

BOOL CSplitterWnd::SplitRow(int cyBefore)
{
    if (!m_pDynamicViewClass || m_nRows >= m_nMaxRows) return FALSE;
    CRect client;
    GetClientRect(&client);
    // The second row gets what the first row and the bar leave. With a height of 200 and cyBefore
    // 100 it is 97 outside and 93 inside its border, and both rows must reach m_sizeMin.cy inside.
    const int second = client.Height() - cyBefore - kSplitterBar;
    if (cyBefore - 2 * kPaneBorder < m_sizeMin.cy || second - 2 * kPaneBorder < m_sizeMin.cy) return FALSE;
    // The count goes up before the views are made, since CreateDynamicView finds the new pane
    // through GetPane, which refuses row 1 while there is one row.
    m_nRows = 2;
    m_cyFirstRow = cyBefore;
    for (int col = 0; col < m_nCols; ++col)
        if (!CreateDynamicView(1, col, 0, col)) {
            // If a later column fails, the views already made in the new row are destroyed while
            // the count is still 2 and GetPane can find them. Then the count returns to 1, so no
            // half-filled row remains.
            for (int made = 0; made < col; ++made)
                if (CWnd* pane = GetPane(1, made)) pane->DestroyWindow();
            m_nRows = 1;
            RecalcLayout();
            return FALSE;
        }
    RecalcLayout();
    return TRUE;
}

BOOL CSplitterWnd::SplitColumn(int cxBefore)
{
    if (!m_pDynamicViewClass || m_nCols >= m_nMaxCols) return FALSE;
    CRect client;
    GetClientRect(&client);
    const int second = client.Width() - cxBefore - kSplitterBar;
    if (cxBefore - 2 * kPaneBorder < m_sizeMin.cx || second - 2 * kPaneBorder < m_sizeMin.cx) return FALSE;
    // As in SplitRow, the count must rise first for GetPane to reach column 1, and it falls back
    // only after the views made so far are destroyed.
    m_nCols = 2;
    m_cxFirstCol = cxBefore;
    for (int row = 0; row < m_nRows; ++row)
        if (!CreateDynamicView(row, 1, row, 0)) {
            for (int made = 0; made < row; ++made)
                if (CWnd* pane = GetPane(made, 1)) pane->DestroyWindow();
            m_nCols = 1;
            RecalcLayout();
            return FALSE;
        }
    RecalcLayout();
    return TRUE;
}

void CSplitterWnd::RenumberPanes(int fromRow, int fromCol, int toRow, int toCol)
{
    // Looks the child up by id, not through GetPane, and does nothing when there is no such pane.
    // The target id must be free by then, or two children would share it.
    if (CWnd* pane = AfxDirectChild(this, IdFromRowCol(fromRow, fromCol))) pane->SetDlgCtrlID(IdFromRowCol(toRow, toCol));
}

void CSplitterWnd::DeleteRow(int row)
{
    if (m_nRows < 2 || row < 0 || row > 1) return;
    // The order matters: the row's panes are destroyed first, which frees their ids, then row 1
    // takes the ids of row 0, and last the count drops. Deleting row 1 needs no renumbering.
    for (int col = 0; col < m_nCols; ++col)
        if (CWnd* pane = GetPane(row, col)) pane->DestroyWindow();
    if (row == 0)
        for (int col = 0; col < m_nCols; ++col) RenumberPanes(1, col, 0, col);
    m_nRows = 1;
    RecalcLayout();
    // A destroyed view that was active has cleared itself from the frame in CView::OnDestroy. If
    // no remaining pane is active or has the focus, the first one is made active.
    if (!GetActivePane()) SetActivePane(0, 0);
}

void CSplitterWnd::DeleteColumn(int col)
{
    if (m_nCols < 2 || col < 0 || col > 1) return;
    for (int row = 0; row < m_nRows; ++row)
        if (CWnd* pane = GetPane(row, col)) pane->DestroyWindow();
    // With column 0 gone, the panes of column 1 move to ids one lower, so the remaining column is
    // again column 0.
    if (col == 0)
        for (int row = 0; row < m_nRows; ++row) RenumberPanes(row, 1, row, 0);
    m_nCols = 1;
    RecalcLayout();
    if (!GetActivePane()) SetActivePane(0, 0);
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) const
{
    CWnd* candidate = nullptr;
    if (CFrameWnd* frame = GetParentFrame()) candidate = frame->GetActiveView();
    // The active view may lie outside this splitter, and a pane need not be a view at all; in both
    // cases the focus window is tried instead.
    if (!IsChildPane(candidate, pRow, pCol)) candidate = GetFocus();
    return IsChildPane(candidate, pRow, pCol) ? candidate : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    // A window passed in wins over row and col, which are then not looked at.
    CWnd* pane = pWnd ? pWnd : GetPane(row, col);
    if (!pane) return;
    CFrameWnd* frame = GetParentFrame();
    if (auto* view = dynamic_cast<CView*>(pane); view && frame) frame->SetActiveView(view);
    else pane->SetFocus();
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    cyMin = m_sizeMin.cy;
    // A row that is not there has height 0. Otherwise both borders come off: an outer height of
    // 104 gives 100.
    cyCur = row < m_nRows ? PaneOuterRect(row, 0).Height() - 2 * kPaneBorder : 0;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    cxMin = m_sizeMin.cx;
    cxCur = col < m_nCols ? PaneOuterRect(0, col).Width() - 2 * kPaneBorder : 0;
}

CRect CSplitterWnd::PaneOuterRect(int row, int col) const
{
    CRect client;
    GetClientRect(&client);
    CRect rect = client;
    if (m_nRows == 2) {
        // The stored size is limited for this rectangle only and not changed, so a window made
        // small and then large again gets its old division back. At a height of 50, a stored 100
        // counts as 47; the bar takes the last 3 pixels and the second row has none.
        const int first = std::clamp(m_cyFirstRow, 0, std::max(0, int(client.Height()) - kSplitterBar));
        if (row == 0) rect.bottom = first;
        else rect.top = first + kSplitterBar;
    }
    if (m_nCols == 2) {
        const int first = std::clamp(m_cxFirstCol, 0, std::max(0, int(client.Width()) - kSplitterBar));
        if (col == 0) rect.right = first;
        else rect.left = first + kSplitterBar;
    }
    return rect;
}

void CSplitterWnd::RecalcLayout()
{
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            if (CWnd* pane = GetPane(row, col)) {
                CRect inner = PaneOuterRect(row, col);
                inner.DeflateRect(kPaneBorder, kPaneBorder);
                // Taking off the borders can turn a narrow rectangle inside out: an outer width of
                // 3 gives left 2 and right 1. The right edge is then raised to 2, so the pane has
                // width 0, not a negative one.
                inner.right = std::max(inner.right, inner.left);
                inner.bottom = std::max(inner.bottom, inner.top);
                pane->MoveWindow(inner);
            }
    Invalidate();
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The whole client area is filled, which paints the bars too; the borders are then drawn over
    // it at the panes' outer rectangles.
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) {
            CRect outer = PaneOuterRect(row, col);
            dc.DrawEdge(&outer, EDGE_SUNKEN, BF_RECT);
        }
}

CSplitterWnd::Bar CSplitterWnd::BarAt(CPoint point) const
{
    if (m_nRows == 2) {
        const CRect first = PaneOuterRect(0, 0);
        // A first row ending at 100 has its bar at y 100, 101 and 102. Where both bars cross, the
        // row bar wins because it is tested first.
        if (point.y >= first.bottom && point.y < first.bottom + kSplitterBar) return Bar::row;
    }
    if (m_nCols == 2) {
        const CRect first = PaneOuterRect(0, 0);
        if (point.x >= first.right && point.x < first.right + kSplitterBar) return Bar::column;
    }
    return Bar::none;
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd == this && nHitTest == HTCLIENT) {
        CPoint point;
        GetCursorPos(&point);
        ScreenToClient(&point);
        // During a drag the bar being dragged decides the cursor, even when the pointer has run
        // ahead of it.
        const Bar bar = m_tracking != Bar::none ? m_tracking : BarAt(point);
        if (CWinApp* app = AfxGetApp(); app && bar != Bar::none) {
            ::SetCursor(app->LoadStandardCursor(bar == Bar::row ? IDC_SIZENS : IDC_SIZEWE));
            return TRUE;
        }
    }
    return BOOL(Default());
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    m_tracking = BarAt(point);
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_tracking == Bar::none) return;
    // The button was let go without this window hearing of it, so the drag ends and the bar stays
    // where the last move put it.
    if (!(nFlags & MK_LBUTTON)) {
        m_tracking = Bar::none;
        return;
    }
    MoveBar(m_tracking, m_tracking == Bar::row ? point.y : point.x, false);
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint point)
{
    // Tracking is cleared before MoveBar runs, as that may delete panes and lay out the window
    // anew.
    const Bar bar = std::exchange(m_tracking, Bar::none);
    if (bar == Bar::none) return;
    MoveBar(bar, bar == Bar::row ? point.y : point.x, true);
}

void CSplitterWnd::MoveBar(Bar bar, int firstSize, bool released)
{
    CRect client;
    GetClientRect(&client);
    const bool rows = bar == Bar::row;
    const int total = rows ? client.Height() : client.Width();
    // Sizes here are outer ones, so the smallest pane counts with both borders. With a minimum of
    // 10 and a total of 200, smallest is 14 and a drag keeps the first size between 14 and 183.
    const int smallest = (rows ? m_sizeMin.cy : m_sizeMin.cx) + 2 * kPaneBorder;
    const int second = total - firstSize - kSplitterBar;
    // A pane left smaller than the smallest size when the bar is let go goes with its row or column;
    // while dragging, the bar stops there.
    if (released && !m_bStatic && (firstSize < smallest || second < smallest)) {
        // The pane that came out too small goes: with those numbers, release at 8 deletes the
        // first row, and release at 190 leaves 7 for the second and deletes that one.
        if (rows) DeleteRow(firstSize < smallest ? 0 : 1);
        else DeleteColumn(firstSize < smallest ? 0 : 1);
        return;
    }
    (rows ? m_cyFirstRow : m_cxFirstCol) = std::clamp(firstSize, smallest, std::max(smallest, total - kSplitterBar - smallest));
    // The upper limit above is never below smallest, even in a tiny window; std::clamp needs its
    // bounds in order.
    RecalcLayout();
}
