// The rows of the lists that show a document's lights or trees: the item's name, image 2 when it is on
// and 6 when off, selected when the item is, its id as the row's data.
#pragma once

#include "Controls.h"

inline constexpr int kRowImageOn = 2;
inline constexpr int kRowImageOff = 6;

// Inserts the row, or sets the row that stands there.
template <class Item>
void ShowItemRow(CListCtrl& list, int row, const Item& item, bool insert)
{
    const int image = item.enabled ? kRowImageOn : kRowImageOff;
    if (insert) {
        list.InsertItem(row, item.name.c_str(), image);
    } else {
        LVITEM values{};
        values.mask = LVIF_TEXT | LVIF_IMAGE;
        values.iItem = row;
        values.pszText = const_cast<char*>(item.name.c_str());
        values.iImage = image;
        list.SetItem(&values);
    }
    list.SetItemState(row, item.selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
    list.SetItemData(row, DWORD_PTR(item.id));
}
