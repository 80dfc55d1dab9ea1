#include "IndexTreeCtrl.h"

IMPLEMENT_DYNAMIC(CIndexTreeCtrl, CTreeCtrl)

HTREEITEM CIndexTreeCtrl::VisibleItem(int n) const
{
    if (n < 0 || n >= GetCount()) return nullptr;
    HTREEITEM item = GetFirstVisibleItem();
    for (int i = 0; item && i < n; ++i) item = GetNextVisibleItem(item);
    return item;
}

int CIndexTreeCtrl::GetCount() const
{
    return m_hWnd ? int(CTreeCtrl::GetCount()) : -1;
}

int CIndexTreeCtrl::GetCurSel() const
{
    const HTREEITEM selected = GetSelectedItem();
    if (!selected) return -1;
    int n = 0;
    for (HTREEITEM item = GetFirstVisibleItem(); item; item = GetNextVisibleItem(item), ++n)
        if (item == selected) return n;
    return -1;
}

int CIndexTreeCtrl::SetCurSel(int n)
{
    const HTREEITEM item = VisibleItem(n);
    if (!item) return -1;
    const BOOL selected = SelectItem(item);
    return selected ? int(selected) : -1;
}

int CIndexTreeCtrl::SelectString(const char* text)
{
    int n = 0;
    for (HTREEITEM item = GetFirstVisibleItem(); item; item = GetNextVisibleItem(item), ++n)
        if (GetItemText(item) == text) return SelectItem(item) ? n : -1;
    return -1;
}

int CIndexTreeCtrl::AddString(const char* text)
{
    const HTREEITEM item = InsertItem(text);
    if (!item) return -1;
    SetItemImage(item, 0, 1);
    return GetCount() - 1;
}

void CIndexTreeCtrl::GetText(int n, CString& text) const
{
    if (const HTREEITEM item = VisibleItem(n)) text = GetItemText(item);
}

void CIndexTreeCtrl::ResetContent()
{
    DeleteAllItems();
}

int CIndexTreeCtrl::SetItemData(int n, DWORD_PTR data)
{
    const HTREEITEM item = VisibleItem(n);
    return item ? CTreeCtrl::SetItemData(item, data) : -1;
}

DWORD_PTR CIndexTreeCtrl::GetItemData(int n) const
{
    const HTREEITEM item = VisibleItem(n);
    return item ? CTreeCtrl::GetItemData(item) : DWORD_PTR(-1);
}
