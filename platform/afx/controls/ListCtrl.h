// CListCtrl: the list control in its report form -- a header of columns above rows of one item
// each, the item's label in the first column and its sub-items' texts in the others, a small image
// and a state image before the label. Rows are chosen with the mouse and the arrow keys; the parent
// hears of it through WM_NOTIFY (LVN_ITEMCHANGED, NM_CLICK, NM_DBLCLK, NM_RCLICK). With
// LVS_OWNERDRAWFIXED the parent draws every row when it gets WM_DRAWITEM; otherwise the control draws
// the texts itself. Rows that do not fit scroll with a scroll bar and the mouse wheel.
//
// CListView: a view whose client is one such list, made with the view's list styles; its parent
// gets the list's notifications and draws its rows (DrawItem) when the list is owner-drawn.
//
// Text is UTF-8; label lengths and the text buffers of LVITEM count CP932 bytes, as the system's
// byte rules do.
#pragma once

#include "AfxString.h"
#include "View.h"

#include <memory>
#include <vector>

class CImageList;
struct AfxListRows;

// Styles.
constexpr DWORD LVS_ICON = 0x0000;
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SMALLICON = 0x0002;
constexpr DWORD LVS_LIST = 0x0003;
constexpr DWORD LVS_TYPEMASK = 0x0003;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_EDITLABELS = 0x0200;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;

// Item states.
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_CUT = 0x0004;
constexpr UINT LVIS_DROPHILITED = 0x0008;
constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }

// Item and column fields.
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;
constexpr int LVCFMT_JUSTIFYMASK = 0x0003;

// Parts of an item's rectangle, image lists, and the items GetNextItem looks for.
constexpr UINT LVIR_BOUNDS = 0;
constexpr UINT LVIR_ICON = 1;
constexpr UINT LVIR_LABEL = 2;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;
constexpr UINT LVNI_ALL = 0x0000;
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;

// Messages that set the colours, and notifications.
constexpr UINT LVM_SETBKCOLOR = 0x1001;
constexpr UINT LVM_SETTEXTCOLOR = 0x1024;
constexpr UINT LVM_SETTEXTBKCOLOR = 0x1026;
constexpr UINT NM_CLICK = UINT(-2);
constexpr UINT NM_DBLCLK = UINT(-3);
constexpr UINT NM_RCLICK = UINT(-5);
constexpr UINT LVN_ITEMCHANGED = UINT(-101);

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    char* pszText = nullptr;   // a buffer of cchTextMax bytes when reading
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    const char* pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};

// Owner drawing: what the parent gets with WM_DRAWITEM (lParam).
constexpr UINT ODT_LISTVIEW = 102;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_FOCUS = 0x0010;
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    struct HDC__* hDC = nullptr;
    RECT rcItem;
    ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl();
    ~CListCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    int InsertColumn(int nCol, const char* lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    // The column's fields as the mask asks; FALSE for no such column.
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnCount() const;

    int InsertItem(const LVITEM* pItem);
    int InsertItem(int nItem, const char* lpszItem, int nImage = -1);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // The fields the mask asks of the item or sub-item; the text is copied into pszText, cut to
    // cchTextMax - 1 bytes on a character boundary.
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemText(int nItem, int nSubItem, const char* lpszText);
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    // The next item after nItem (-1: from the start) with the LVNI_* flags; -1 when none.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;

    // The item's rectangle in client coordinates: LVIR_BOUNDS the whole row across all columns,
    // LVIR_ICON its small image, LVIR_LABEL its first column after the images.
    BOOL GetItemRect(int nItem, RECT* lpRect, UINT nCode) const;
    // The row under the point (client coordinates), -1 when none.
    int HitTest(CPoint pt) const;
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL RedrawItems(int nFirst, int nLast);
    BOOL Update(int nItem);

    CImageList* SetImageList(CImageList* pImageList, int nImageList);
    CImageList* GetImageList(int nImageList) const;
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const;
    BOOL SetTextColor(COLORREF cr);
    COLORREF GetTextBkColor() const;
    BOOL SetTextBkColor(COLORREF cr);
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);

    // The height of every row and of the header.
    int GetRowHeight() const;
    int GetHeaderHeight() const;

    // The control paints, takes the mouse, keys and wheel, and sets its colours, by itself.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    HWND CreatePlatformWindow(const CREATESTRUCT& cs) override;
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    void Paint();
    void DrawRowItself(CDC& dc, int nItem, const CRect& bounds);
    void SelectByMouse(int nItem, UINT nFlags);
    void MoveFocus(int nItem);
    void ChangeState(int nItem, UINT nState, UINT nMask);
    LRESULT Notify(UINT code, int nItem, CPoint point) const;
    void UpdateScrollBar();
    int RowsShown() const;

    std::unique_ptr<AfxListRows> m_rows;
};

class CListView : public CView {
    DECLARE_DYNCREATE(CListView)
public:
    // The id of the list inside the view, for ON_NOTIFY entries.
    static constexpr UINT kListId = 1;

    CListView();
    ~CListView() override;

    CListCtrl& GetListCtrl() const;
    void OnDraw(CDC*) override {}
    // Draws one row of an owner-drawn list; the plain view draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    // The list's styles (LVS_*) among the view's creation style.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnDrawItemMessage(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CListCtrl> m_pList;

    DECLARE_MESSAGE_MAP()
};
