#include "ListCtrlEx.h"

IMPLEMENT_DYNAMIC(CListCtrlEx, CListCtrl)

BEGIN_MESSAGE_MAP(CListCtrlEx, CListCtrl)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CListCtrlEx::OnLButtonDown(UINT, CPoint point)
{
    const int row = HitTest(point);
    Default();
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_LISTCTRL_CLICK, WPARAM(WORD(row)), MAKELPARAM(point.x, point.y));
}
