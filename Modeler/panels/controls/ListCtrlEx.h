// CListCtrlEx: the system's report list, which tells its parent of each click with the message
// 0x1911: the clicked row in the low word of the first parameter, the click's point in the list's
// client area in the second (x in the low word, y in the high word).
#pragma once

#include "Controls.h"

constexpr UINT WM_LISTCTRL_CLICK = 0x1911;

class CListCtrlEx : public CListCtrl {
    DECLARE_DYNAMIC(CListCtrlEx)
protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
