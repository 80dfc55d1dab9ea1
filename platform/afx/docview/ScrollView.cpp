/*
 * Scrolls a view over a total size with two scroll bar controls of its own. Scroll messages, the
 * wheel and resizing all lead to ScrollToPosition, which limits the position to the total minus
 * the client area. UpdateBars decides which bars are shown, reserves their room in the window site
 * and copies range, page and position into them. Sizes and positions are in the client area's
 * pixels.
 */
#include "ScrollView.h"

#include "WindowWidget.h"
#include "WinMessages.h"

#include <QScrollBar>

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_CREATE()
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

// Past the panes' ids (0xE900 on), which the frames and splitters look their views up by.
constexpr UINT kVerticalBarId = 0xEA00;
constexpr UINT kHorizontalBarId = 0xEA10;

}  // namespace

int CScrollView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    m_bars[SB_HORZ].Create(SBS_HORZ, CRect(0, 0, 0, 0), this, kHorizontalBarId);
    m_bars[SB_VERT].Create(SBS_VERT, CRect(0, 0, 0, 0), this, kVerticalBarId);
    // The bars were created with empty rectangles; this call places them and shows those that are
    // needed.
    UpdateBars();
    return 0;
}

CScrollBar* CScrollView::GetScrollBarCtrl(int nBar)
{
    if (nBar != SB_HORZ && nBar != SB_VERT) return nullptr;
    // Null until OnCreate has made the bar, as well as for an unknown bar number.
    return m_bars[nBar].m_hWnd ? &m_bars[nBar] : nullptr;
}

void CScrollView::SetScrollSizes(int, SIZE sizeTotal, SIZE sizePage, SIZE sizeLine)
{
    m_totalSize = CSize(std::max<LONG>(sizeTotal.cx, 0), std::max<LONG>(sizeTotal.cy, 0));
    // Page and line steps that are not positive default to a tenth and a hundredth of the total,
    // but at least 1. A height of 50 gives a page of 5 and a line of 1.
    m_pageSize = CSize(sizePage.cx > 0 ? sizePage.cx : std::max<LONG>(m_totalSize.cx / 10, 1),
                       sizePage.cy > 0 ? sizePage.cy : std::max<LONG>(m_totalSize.cy / 10, 1));
    m_lineSize = CSize(sizeLine.cx > 0 ? sizeLine.cx : std::max<LONG>(m_totalSize.cx / 100, 1),
                       sizeLine.cy > 0 ? sizeLine.cy : std::max<LONG>(m_totalSize.cy / 100, 1));
    UpdateBars();
    // Without a window UpdateBars returns at once, so this call is what brings the old position
    // within the new total, measured against an empty client area.
    ScrollToPosition(m_position);
}

void CScrollView::ScrollToPosition(POINT point)
{
    RECT client{};
    if (m_hWnd) GetClientRect(&client);
    const LONG maxX = std::max<LONG>(m_totalSize.cx - (client.right - client.left), 0);
    const LONG maxY = std::max<LONG>(m_totalSize.cy - (client.bottom - client.top), 0);
    const CPoint clamped(std::clamp<LONG>(point.x, 0, maxX), std::clamp<LONG>(point.y, 0, maxY));
    if (clamped.x == m_position.x && clamped.y == m_position.y) return;
    // Stored before UpdateBars, which copies m_position into the controls.
    m_position = clamped;
    UpdateBars();
    if (m_hWnd) Invalidate(TRUE);
}

void CScrollView::UpdateBars()
{
    // The flag stops nested calls: moving or showing a bar may lead back here before the layout is
    // complete.
    if (!m_hWnd || m_bUpdatingBars) return;
    AfxWindowSite* site = AfxSiteOf(m_hWnd);
    auto* horizontal = m_bars[SB_HORZ].m_hWnd ? qobject_cast<QScrollBar*>(AfxWidgetOf(m_bars[SB_HORZ].m_hWnd)) : nullptr;
    auto* vertical = m_bars[SB_VERT].m_hWnd ? qobject_cast<QScrollBar*>(AfxWidgetOf(m_bars[SB_VERT].m_hWnd)) : nullptr;
    if (!site || !horizontal || !vertical) return;
    m_bUpdatingBars = true;

    // A bar shows while its side of the total exceeds the room the other bar leaves.
    const QWidget* widget = AfxWidgetOf(m_hWnd);
    // The widget's full size is used because the client area already leaves out the bars shown so
    // far, and the decision must not depend on them.
    const int fullWidth = widget->width();
    const int fullHeight = widget->height();
    const int barWidth = vertical->sizeHint().width();
    const int barHeight = horizontal->sizeHint().height();
    bool needH = false;
    bool needV = false;
    // One bar can make the other necessary. With a 200 by 100 widget, 16-pixel bars and a total of
    // 190 by 150, the first pass needs only the vertical bar; the second finds 190 wider than the
    // remaining 184 and adds the horizontal one. Needs only grow from pass to pass, so two passes
    // settle them.
    for (int pass = 0; pass < 2; ++pass) {
        needH = m_totalSize.cx > fullWidth - (needV ? barWidth : 0);
        needV = m_totalSize.cy > fullHeight - (needH ? barHeight : 0);
    }
    const QSize taken(needV ? barWidth : 0, needH ? barHeight : 0);
    const bool changed = site->scrollBarsTaken != taken;
    // Must be set before GetClientRect, so that the rectangle it returns ends where the bars
    // begin.
    site->scrollBarsTaken = taken;
    RECT client{};
    GetClientRect(&client);

    m_bars[SB_HORZ].MoveWindow(0, client.bottom, client.right, barHeight, FALSE);
    m_bars[SB_VERT].MoveWindow(client.right, 0, barWidth, client.bottom, FALSE);
    m_bars[SB_HORZ].ShowWindow(needH ? SW_SHOWNA : SW_HIDE);
    m_bars[SB_VERT].ShowWindow(needV ? SW_SHOWNA : SW_HIDE);

    // The position may lie past the end once the room has grown.
    m_position.x = std::clamp<LONG>(m_position.x, 0, std::max<LONG>(m_totalSize.cx - client.right, 0));
    m_position.y = std::clamp<LONG>(m_position.y, 0, std::max<LONG>(m_totalSize.cy - client.bottom, 0));
    const LONG total[2] = {m_totalSize.cx, m_totalSize.cy};
    const LONG room[2] = {client.right, client.bottom};
    const LONG position[2] = {m_position.x, m_position.y};
    for (int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        // The range includes its last value, so a total of 1000 ends at 999. With a page of 300
        // the thumb stops at 700, the same limit that ScrollToPosition uses.
        info.nMax = std::max<LONG>(total[bar] - 1, 0);
        info.nPage = UINT(std::max<LONG>(room[bar], 0));
        info.nPos = int(position[bar]);
        m_bars[bar].SetScrollInfo(&info);
    }
    m_bUpdatingBars = false;
    if (changed) Invalidate(TRUE);
}

LONG CScrollView::ScrolledTo(int nBar, UINT nSBCode) const
{
    const LONG position = nBar == SB_HORZ ? m_position.x : m_position.y;
    const LONG line = nBar == SB_HORZ ? m_lineSize.cx : m_lineSize.cy;
    const LONG page = nBar == SB_HORZ ? m_pageSize.cx : m_pageSize.cy;
    switch (nSBCode) {
    case SB_LINEUP: return position - line;
    case SB_LINEDOWN: return position + line;
    case SB_PAGEUP: return position - page;
    case SB_PAGEDOWN: return position + page;
    case SB_TOP: return 0;
    // The result may lie outside the valid range: the total is past the last position, and line or
    // page steps can go below 0. ScrollToPosition limits it.
    case SB_BOTTOM: return nBar == SB_HORZ ? m_totalSize.cx : m_totalSize.cy;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The whole position: the message's word holds only 16 bits of it.
        SCROLLINFO info;
        m_bars[nBar].GetScrollInfo(&info, SIF_TRACKPOS);
        return info.nTrackPos;
    }
    // Other codes, such as the end of a scroll, leave the position as it is.
    default: return position;
    }
}

void CScrollView::OnHScroll(UINT nSBCode, UINT, CWnd* pScrollBar)
{
    // A message without a control counts as this view's own; one from any other scroll bar is
    // ignored.
    if (pScrollBar && pScrollBar != &m_bars[SB_HORZ]) return;
    ScrollToPosition(CPoint(ScrolledTo(SB_HORZ, nSBCode), m_position.y));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT, CWnd* pScrollBar)
{
    if (pScrollBar && pScrollBar != &m_bars[SB_VERT]) return;
    ScrollToPosition(CPoint(m_position.x, ScrolledTo(SB_VERT, nSBCode)));
}

BOOL CScrollView::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    // The sign is reversed because a positive delta, the wheel turned away from the user, must
    // lower the position. With Shift held the horizontal position moves instead.
    const LONG steps = -zDelta / 40;
    if (nFlags & MK_SHIFT)
        ScrollToPosition(CPoint(m_position.x + steps * m_lineSize.cx * 3, m_position.y));
    else
        ScrollToPosition(CPoint(m_position.x, m_position.y + steps * m_lineSize.cy * 3));
    return TRUE;
}

void CScrollView::OnSize(UINT, int, int)
{
    UpdateBars();
    ScrollToPosition(m_position);
}
