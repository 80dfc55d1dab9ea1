// CIndexTreeCtrl: a tree whose items are addressed like a list's, by their position among the visible items
// (those whose parents are all expanded), counted from 0 at the first visible item. Positions beyond the
// visible items answer -1.
#pragma once

#include "TreeCtrl.h"

class CIndexTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CIndexTreeCtrl)
public:
    // The number of items, shown or not.
    int GetCount() const;
    // The position of the selected item; -1 when none is selected or it is hidden.
    int GetCurSel() const;
    // Selects the n-th visible item; nonzero when it was selected, else -1.
    int SetCurSel(int n);
    // Selects the first visible item with exactly this text; its position, or -1 (the selection kept).
    int SelectString(const char* text);
    // A new top item with the text, image 0 and selected image 1; its number (the count less one), or -1.
    int AddString(const char* text);
    // The n-th visible item's text; the text is left as it was when there is no such item.
    void GetText(int n, CString& text) const;
    void ResetContent();
    // The data of the n-th visible item; -1 when there is no such item.
    int SetItemData(int n, DWORD_PTR data);
    DWORD_PTR GetItemData(int n) const;

private:
    HTREEITEM VisibleItem(int n) const;
};
