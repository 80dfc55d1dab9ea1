// CScrollView: a view larger than its window, in MM_TEXT pixels. The view keeps its total size and
// its scroll position (clamped so that the window never shows past the total size). Scroll bars at
// the right and bottom edges show while the total size exceeds the window; they take their room
// from the client area. Their arrows step by the line size, clicks beside the thumb by the page
// size, the thumb drags the position; the mouse wheel scrolls vertically, with Shift horizontally.
// Views draw with the position subtracted.
#pragma once

#include "ScrollBar.h"
#include "View.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    // Only MM_TEXT is known; page and line sizes of zero take a tenth and a hundredth of the total.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, SIZE sizePage = SIZE{0, 0}, SIZE sizeLine = SIZE{0, 0});
    CSize GetTotalSize() const { return m_totalSize; }
    CPoint GetScrollPosition() const { return m_position; }
    void ScrollToPosition(POINT point);
    // The view's horizontal (SB_HORZ) or vertical (SB_VERT) bar; null before the window exists.
    CScrollBar* GetScrollBarCtrl(int nBar);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);

    CSize m_totalSize{0, 0};
    CSize m_pageSize{0, 0};
    CSize m_lineSize{0, 0};
    CPoint m_position{0, 0};

    DECLARE_MESSAGE_MAP()

private:
    // Shows the bars the total size needs, places them and gives them range, page and position.
    void UpdateBars();
    // The position a scroll code moves one axis to.
    LONG ScrolledTo(int nBar, UINT nSBCode) const;

    CScrollBar m_bars[2];
    bool m_bUpdatingBars = false;
};
