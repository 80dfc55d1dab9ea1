// The user's clicks on a list control's rows as its parent window hears them, and a row's image.
#pragma once

#include "Controls.h"

// The row selected and focused, then the notification (a click or a double click) sent to the parent.
inline void ClickListRow(CWnd& parent, CListCtrl& list, int id, int row, UINT code = NM_CLICK)
{
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NMHDR header{list.m_hWnd, UINT_PTR(id), code};
    parent.SendMessage(WM_NOTIFY, WPARAM(id), LPARAM(&header));
}

inline int ImageOf(CListCtrl& list, int row)
{
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    list.GetItem(&item);
    return item.iImage;
}
