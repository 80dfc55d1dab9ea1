// CTreeCtrl: the tree control (window class "SysTreeView32"), on dialog templates or made in a
// window by Create. Items carry a label and their data; an item's handle stays valid until the
// item is deleted.
//
// The parent hears WM_NOTIFY as in Win32:
// - TVN_SELCHANGING (a nonzero answer keeps the old selection), then TVN_SELCHANGED, for the user's
//   clicks and keys and for the program's SelectItem alike; the record's action tells which
//   (TVC_BYMOUSE, TVC_BYKEYBOARD, TVC_UNKNOWN). A tree that takes the focus with no item selected
//   selects its first item (TVC_UNKNOWN). Deleting the selected item, or one above it, leaves none.
// - TVN_ITEMEXPANDING (a nonzero answer keeps the item as it is), then TVN_ITEMEXPANDED, whenever
//   the user opens or closes an item; the program's Expand tells of an item's first expansion only.
// - NM_CLICK (a nonzero answer takes the press: nothing is selected) before the selection a left
//   press makes, NM_DBLCLK, NM_RCLICK.
// - TVN_BEGINLABELEDIT (a nonzero answer refuses the edit) when EditLabel starts one, and
//   TVN_ENDLABELEDIT when it ends: the typed text (null when cancelled), taken as the label only when
//   the answer is nonzero. Enter ends the edit with its text, Esc cancels it; leaving the edit ends
//   it with its text.
//
// Each item may show a state image (its state bits TVIS_STATEIMAGEMASK, 1-based into the state image list) and
// an image of the normal image list, side by side before its label: the label starts right after them, so
// that a click's distance to the label tells which image it hit.
#pragma once

#include "Controls.h"

class CImageList;

struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

// Places in InsertItem.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(-0x10000);
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(-0x0FFFF);
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(-0x0FFFE);

// Styles.
constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_EDITLABELS = 0x0008;

// Item fields and states.
constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIS_FOCUSED = 0x0001;
constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;
constexpr UINT TVIS_EXPANDEDONCE = 0x0040;
constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;

// Image lists.
constexpr int TVSIL_NORMAL = 0;
constexpr int TVSIL_STATE = 2;

// Expand's actions.
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;
constexpr UINT TVE_COLLAPSERESET = 0x8000;

// How a selection changed.
constexpr UINT TVC_UNKNOWN = 0;
constexpr UINT TVC_BYMOUSE = 1;
constexpr UINT TVC_BYKEYBOARD = 2;

// Hit test answers.
constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;

// Notifications.
constexpr UINT TVN_SELCHANGING = UINT(-401);
constexpr UINT TVN_SELCHANGED = UINT(-402);
constexpr UINT TVN_ITEMEXPANDING = UINT(-405);
constexpr UINT TVN_ITEMEXPANDED = UINT(-406);
constexpr UINT TVN_BEGINDRAG = UINT(-407);
constexpr UINT TVN_BEGINRDRAG = UINT(-408);
constexpr UINT TVN_BEGINLABELEDIT = UINT(-410);
constexpr UINT TVN_ENDLABELEDIT = UINT(-411);

struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    char* pszText = nullptr;   // a buffer of cchTextMax bytes when reading
    int cchTextMax = 0;
    LPARAM lParam = 0;
};

// Selection and expansion notices: the items before and after (handle, state and data).
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;   // TVC_ of a selection, TVE_EXPAND or TVE_COLLAPSE of an expansion
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag{0, 0};
};

// Label-edit notices: the item, with the typed text at the end.
struct NMTVDISPINFO {
    NMHDR hdr;
    TVITEM item;
};

// Sorting: the comparison gets both items' data and the caller's word; below 0 puts the first before.
using PFNTVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
struct TVSORTCB {
    HTREEITEM hParent = nullptr;
    PFNTVCOMPARE lpfnCompare = nullptr;
    LPARAM lParam = 0;
};

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // A new item under the parent (TVI_ROOT: at the top), after hInsertAfter (TVI_FIRST, TVI_LAST or
    // a sibling); null on failure.
    HTREEITEM InsertItem(const char* lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    // Deletes the item and its children.
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, const char* lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    // TVIS_SELECTED, TVIS_EXPANDED, TVIS_EXPANDEDONCE, TVIS_BOLD and TVIS_STATEIMAGEMASK of the mask.
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    // Sets TVIS_BOLD and the state image; the selection and expansion have their own calls.
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    // The image of the normal list the item shows (-1: none); the selected image is kept for callers.
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    // The list stays the caller's; the previous one is returned.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    // The label's colour (CLR_NONE: the tree's text colour).
    BOOL SetItemTextColor(HTREEITEM hItem, COLORREF color);
    // Orders the children of hParent (TVI_ROOT: the top items) by the comparison, equal ones keeping their order.
    BOOL SortChildrenCB(const TVSORTCB* pSort);
    // The fields the mask names: the text copied into pszText (cut to cchTextMax - 1 bytes on a
    // character boundary), the state bits of stateMask and the data.
    BOOL GetItem(TVITEM* pItem) const;

    // Walking the items; null at the end.
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    BOOL ItemHasChildren(HTREEITEM hItem) const;

    // Opens or closes the item (TVE_COLLAPSERESET also deletes its children).
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    HTREEITEM GetSelectedItem() const;
    // Selects the item (null: none), telling the parent; FALSE when the parent refused.
    BOOL SelectItem(HTREEITEM hItem);
    BOOL EnsureVisible(HTREEITEM hItem);
    // The item's row (bTextOnly: its label only, after its images) in client coordinates; FALSE when it is
    // not shown.
    BOOL GetItemRect(HTREEITEM hItem, RECT* lpRect, BOOL bTextOnly) const;
    // The item at the point of the client area and where on it (TVHT_: its state image, image, label...);
    // null when none.
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;

    // Starts editing the item's label; the edit, or null when the parent refused.
    CEdit* EditLabel(HTREEITEM hItem);
    // The edit of the label being edited, or null.
    CEdit* GetEditControl() const;
    // Ends the edit: with its text, or cancelled.
    BOOL EndEditLabelNow(BOOL bCancel);

    // ---- several selected items (a tree that keeps the selection itself)
    // With it on, items keep their selected state apart from the caret, and nothing the user does changes
    // either: the presses, moves and keys go to OnTreeMouse and OnTreeKey.
    void SetMultipleSelection(BOOL bMultiple);
    BOOL IsMultipleSelection() const;
    // The item's selected state set quietly (no notices).
    BOOL SetItemSelected(HTREEITEM hItem, BOOL bSelected);
    // The caret: the item keyboard moves start from; setting it quietly changes no selection.
    HTREEITEM GetCaretItem() const;
    BOOL SetCaretItem(HTREEITEM hItem);
    // The items shown (their parents expanded), top to bottom.
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const;
    // The one-pixel selection frame over the items, in client coordinates; null takes it away.
    void ShowSelectionFrame(const RECT* lpRect);
    // The scroll bars' positions (pixels across, lines down) and a move of whole lines.
    CSize GetScrollPosition() const;
    void ScrollLines(int dx, int dy);

    // A tree with several selected items takes the user's presses (WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONUP,
    // WM_RBUTTONUP, WM_MOUSEMOVE with MK_ flags) and key presses here; TRUE when it took them.
    virtual BOOL OnTreeMouse(UINT message, UINT nFlags, CPoint point);
    virtual BOOL OnTreeKey(UINT nChar, UINT nFlags);
    // Before an item closes (the user's or the program's Expand): the items below it are about to be hidden.
    virtual void OnTreeCollapsing(HTREEITEM hItem);

protected:
    // Enter and Esc in the label edit are the edit's, not the dialog's.
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
