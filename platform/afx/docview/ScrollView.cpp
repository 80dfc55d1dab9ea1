#include "ScrollView.h"

#include "WinMessages.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CScrollView::SetScrollSizes(int, SIZE sizeTotal, SIZE, SIZE sizeLine)
{
    m_totalSize = CSize(std::max<LONG>(sizeTotal.cx, 0), std::max<LONG>(sizeTotal.cy, 0));
    m_lineSize = CSize(sizeLine.cx > 0 ? sizeLine.cx : std::max<LONG>(m_totalSize.cx / 100, 1),
                       sizeLine.cy > 0 ? sizeLine.cy : std::max<LONG>(m_totalSize.cy / 100, 1));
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
    m_position = clamped;
    if (m_hWnd) Invalidate(TRUE);
}

BOOL CScrollView::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    const LONG steps = -zDelta / 40;
    if (nFlags & MK_SHIFT)
        ScrollToPosition(CPoint(m_position.x + steps * m_lineSize.cx * 3, m_position.y));
    else
        ScrollToPosition(CPoint(m_position.x, m_position.y + steps * m_lineSize.cy * 3));
    return TRUE;
}

void CScrollView::OnSize(UINT, int, int)
{
    ScrollToPosition(m_position);
}
