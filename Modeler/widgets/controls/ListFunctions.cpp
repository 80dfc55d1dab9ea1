/*
 * Adds columns and cells to a list control, sizing a column from its heading.
 */
#include "widgets/ListFunctions.h"

#include "Gdi.h"

int ListInsertColumn(CListCtrl& list, int column, const char* heading, int format)
{
    // A memory context is enough for measuring text and needs no window; a heading 40 pixels wide
    // gives a column of 80.
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    CFont* previous = measure.SelectObject(list.GetFont());
    const int width = 2 * measure.GetTextExtent(heading).cx;
    // The list's font must be out of the context before it is destroyed.
    measure.SelectObject(previous);
    return list.InsertColumn(column, heading, format, width);
}

int ListSetItem(CListCtrl& list, int row, int subItem, const char* text, int image)
{
    if (subItem == 0) return image == -1 ? list.InsertItem(row, text) : list.InsertItem(row, text, image);
    LVITEM item{};
    item.mask = LVIF_TEXT | (image == -1 ? 0 : LVIF_IMAGE);
    item.iItem = row;
    item.iSubItem = subItem;
    item.pszText = const_cast<char*>(text);
    item.iImage = image;
    return list.SetItem(&item);
}
