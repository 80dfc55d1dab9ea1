// CListCtrlEx: the system's report list, which tells its parent of a click on a row's state image with the
// message 0x1911 and does nothing else with it: the clicked row in the low word of the first parameter, the
// click's point in the list's client area in the second (x in the low word, y in the high word). Other clicks
// select as usual. Owner-drawn (LVS_OWNERDRAWFIXED), it draws its rows itself: column 1 is a colour column,
// its text the colour as eight hexadecimal digits, the cell filled with it; labels and other texts too wide
// for their cells end in "...".
#pragma once

#include "Controls.h"

constexpr UINT WM_LISTCTRL_CLICK = 0x1911;

class CListCtrlEx : public CListCtrl {
    DECLARE_DYNAMIC(CListCtrlEx)
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
