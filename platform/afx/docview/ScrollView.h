// CScrollView: a view larger than its window, in MM_TEXT pixels. The view keeps its total size and
// its scroll position (clamped so that the window never shows past the total size); the mouse wheel
// scrolls it vertically, with Shift horizontally. Views draw with the position subtracted.
#pragma once

#include "View.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    // Only MM_TEXT is known; page and line sizes of zero take a tenth and a hundredth of the total.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, SIZE sizePage = SIZE{0, 0}, SIZE sizeLine = SIZE{0, 0});
    CSize GetTotalSize() const { return m_totalSize; }
    CPoint GetScrollPosition() const { return m_position; }
    void ScrollToPosition(POINT point);

protected:
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    void OnSize(UINT nType, int cx, int cy);

    CSize m_totalSize{0, 0};
    CSize m_lineSize{0, 0};
    CPoint m_position{0, 0};

    DECLARE_MESSAGE_MAP()
};
