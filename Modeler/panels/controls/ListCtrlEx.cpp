#include "ListCtrlEx.h"

IMPLEMENT_DYNAMIC(CListCtrlEx, CListCtrl)

BEGIN_MESSAGE_MAP(CListCtrlEx, CListCtrl)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CListCtrlEx::OnLButtonDown(UINT, CPoint point)
{
    // A press left of a row's icon lies on its state image: the parent is told and the row stays as it is.
    const int row = HitTest(point);
    CRect icon;
    if (row >= 0 && GetItemRect(row, &icon, LVIR_ICON) && point.x < icon.left) {
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_LISTCTRL_CLICK, WPARAM(WORD(row)), MAKELPARAM(point.x, point.y));
        return;
    }
    Default();
}
