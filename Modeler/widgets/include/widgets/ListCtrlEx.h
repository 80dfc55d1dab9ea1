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
    // Sub-item 0 inserts a row with the text (its index, -1 on failure), another sets that cell's text; the
    // row takes state image 1, and the small image unless image is -1.
    int SetCell(int item, int subItem, const char* text, int image = -1);
    BOOL SetCellText(int item, int subItem, const char* text) { return SetItemText(item, subItem, text); }

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
