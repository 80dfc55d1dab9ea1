/*
 * Implements a report-style list control that keeps its own columns and rows, draws them and
 * reports to its parent, and a view that fills itself with one. Input reaches DefWindowProc, goes
 * through HitTest or MoveFocus to SelectByMouse, and ends in ChangeState, which notifies the
 * parent with WM_NOTIFY. Geometry is derived on demand from the first row shown, the header height
 * and the row height, so painting and hit testing agree. After a change of row count, size or
 * images UpdateScrollBar must run, as it brings the first row back into range and matches the
 * scroll bar to it.
 */
#include "ListCtrl.h"

#include "Cp932.h"
#include "FrameWnd.h"
#include "Gdi.h"
#include "ImageList.h"
#include "WindowDC.h"
#include "WindowWidget.h"

#include <QPointer>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNCREATE(CListView, CView)

BEGIN_MESSAGE_MAP(CListCtrl, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CListView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_DRAWITEM, OnDrawItemMessage)
END_MESSAGE_MAP()

namespace {

// The header is drawn by Paint as part of the client area, so row positions, hit tests and the
// scroll bar all start below this height.
constexpr int kHeaderHeight = 20;
constexpr int kDefaultColumnWidth = 60;
constexpr int kTextMargin = 2;

}  // namespace

// The control's whole content and view state. Rows and columns are independent vectors, so a row
// may hold fewer or more texts than there are columns, and readers must check the index.
struct AfxListRows {
    struct Column {
        CString heading;
        int format = LVCFMT_LEFT;
        int width = kDefaultColumnWidth;
    };
    struct Row {
        std::vector<CString> texts;   // the label and the sub-items
        int image = -1;
        // LVIS_ bits. Once a row is in the list, changes go through ChangeState, which keeps focus
        // and selection consistent and tells the parent.
        UINT state = 0;
        LPARAM param = 0;
    };
    std::vector<Column> columns;
    std::vector<Row> rows;
    // The image lists are borrowed, not owned: the caller must keep them alive while they are set
    // here.
    CImageList* smallImages = nullptr;
    CImageList* stateImages = nullptr;
    COLORREF background = GetSysColor(COLOR_WINDOW);
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF textBackground = GetSysColor(COLOR_WINDOW);
    DWORD extendedStyle = 0;
    int top = 0;   // the first row shown
    // The row from which a shift click extends the selection, -1 for none.
    int anchor = -1;
    // The bar is a child of the control's widget and is deleted with it; the QPointer then turns
    // null by itself.
    QPointer<QScrollBar> scrollBar;

    bool Valid(int item) const { return item >= 0 && std::size_t(item) < rows.size(); }
};

CListCtrl::CListCtrl() : m_rows(std::make_unique<AfxListRows>()) {}

CListCtrl::~CListCtrl()
{
    // The bar's handler captures this object, so it is cut off before anything is torn down. The
    // window is destroyed here and not left to the base class, while this object is still a
    // complete CListCtrl for messages sent on the way.
    if (m_rows->scrollBar) QObject::disconnect(m_rows->scrollBar, nullptr, nullptr, nullptr);
    DestroyWindow();
}

void CListCtrl::OnPaint()
{
    // A WM_PAINT that goes straight to DefWindowProc ends in the same Paint.
    Paint();
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

HWND CListCtrl::CreatePlatformWindow(const CREATESTRUCT& cs)
{
    const HWND handle = CWnd::CreatePlatformWindow(cs);
    if (!handle) return nullptr;
    QWidget* widget = AfxWidgetOf(handle);
    // Lets the control take the focus by click and by Tab; without it no key messages would
    // arrive.
    widget->setFocusPolicy(Qt::StrongFocus);
    m_rows->scrollBar = new QScrollBar(Qt::Vertical, widget);
    m_rows->scrollBar->hide();
    // Runs when the bar itself is moved. UpdateScrollBar blocks the bar's signals, so its own
    // adjustments do not come back through here.
    QObject::connect(m_rows->scrollBar, &QScrollBar::valueChanged, m_rows->scrollBar, [this](int value) {
        m_rows->top = value;
        Invalidate();
    });
    return handle;
}

// Columns.

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    if (!pColumn || nCol < 0) return -1;
    AfxListRows::Column column;
    if ((pColumn->mask & LVCF_TEXT) && pColumn->pszText) column.heading = pColumn->pszText;
    if (pColumn->mask & LVCF_FMT) column.format = pColumn->fmt;
    if (pColumn->mask & LVCF_WIDTH) column.width = std::max(pColumn->cx, 0);
    // A position past the end appends: column 9 in a list of 3 is inserted at 3, and 3 is
    // returned.
    const int index = std::min(nCol, GetColumnCount());
    m_rows->columns.insert(m_rows->columns.begin() + index, column);
    // Texts are stored by column position, so they must move along to stay under their headings. A
    // row too short to reach the new column needs no entry, since a missing text reads as empty.
    for (AfxListRows::Row& row : m_rows->rows)
        if (std::size_t(index) < row.texts.size()) row.texts.insert(row.texts.begin() + index, CString());
    Invalidate();
    return index;
}

int CListCtrl::InsertColumn(int nCol, const char* lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN column;
    // A negative width or sub-item is left out of the mask, so a column without a width gets the
    // default of 60.
    column.mask = LVCF_TEXT | LVCF_FMT | (nWidth >= 0 ? LVCF_WIDTH : 0) | (nSubItem >= 0 ? LVCF_SUBITEM : 0);
    column.pszText = lpszColumnHeading;
    column.fmt = nFormat;
    column.cx = nWidth;
    column.iSubItem = nSubItem;
    return InsertColumn(nCol, &column);
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    if (nCol < 0 || nCol >= GetColumnCount()) return FALSE;
    m_rows->columns.erase(m_rows->columns.begin() + nCol);
    // The column's texts go with it; otherwise each later text would appear one column too far
    // right.
    for (AfxListRows::Row& row : m_rows->rows)
        if (std::size_t(nCol) < row.texts.size()) row.texts.erase(row.texts.begin() + nCol);
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const
{
    if (!pColumn || nCol < 0 || nCol >= GetColumnCount()) return FALSE;
    const AfxListRows::Column& column = m_rows->columns[std::size_t(nCol)];
    if (pColumn->mask & LVCF_FMT) pColumn->fmt = column.format;
    if (pColumn->mask & LVCF_WIDTH) pColumn->cx = column.width;
    if (pColumn->mask & LVCF_SUBITEM) pColumn->iSubItem = nCol;
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    return nCol >= 0 && nCol < GetColumnCount() ? m_rows->columns[std::size_t(nCol)].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    if (nCol < 0 || nCol >= GetColumnCount()) return FALSE;
    m_rows->columns[std::size_t(nCol)].width = std::max(cx, 0);
    Invalidate();
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    return int(m_rows->columns.size());
}

// Items.

int CListCtrl::InsertItem(const LVITEM* pItem)
{
    if (!pItem || pItem->iItem < 0 || pItem->iSubItem != 0) return -1;
    AfxListRows::Row row;
    // At least one entry even without columns, so that the label can be stored in texts[0].
    row.texts.resize(std::max<std::size_t>(m_rows->columns.size(), 1));
    if ((pItem->mask & LVIF_TEXT) && pItem->pszText) row.texts[0] = pItem->pszText;
    if (pItem->mask & LVIF_IMAGE) row.image = pItem->iImage;
    // Written to the new row directly, so no LVN_ITEMCHANGED is sent for a state given on
    // insertion.
    if (pItem->mask & LVIF_STATE) row.state = pItem->state & pItem->stateMask;
    if (pItem->mask & LVIF_PARAM) row.param = pItem->lParam;
    // As with columns, a position past the end appends, so callers should use the returned index:
    // inserting at 100 in a list of 4 gives 4.
    const int index = std::min(pItem->iItem, GetItemCount());
    m_rows->rows.insert(m_rows->rows.begin() + index, std::move(row));
    UpdateScrollBar();
    Invalidate();
    return index;
}

int CListCtrl::InsertItem(int nItem, const char* lpszItem, int nImage)
{
    // LVITEM takes a writable pointer, so the text is copied first. A null text becomes an empty
    // label.
    std::string text = lpszItem ? lpszItem : "";
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = text.data();
    item.iImage = nImage;
    return InsertItem(&item);
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    if (!m_rows->Valid(nItem)) return FALSE;
    m_rows->rows.erase(m_rows->rows.begin() + nItem);
    // Fewer rows can leave the first shown row out of range; this pulls it back and hides the bar
    // when all rows fit.
    UpdateScrollBar();
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    m_rows->rows.clear();
    m_rows->top = 0;
    m_rows->anchor = -1;
    UpdateScrollBar();
    Invalidate();
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    return int(m_rows->rows.size());
}

BOOL CListCtrl::GetItem(LVITEM* pItem) const
{
    if (!pItem || !m_rows->Valid(pItem->iItem) || pItem->iSubItem < 0) return FALSE;
    const AfxListRows::Row& row = m_rows->rows[std::size_t(pItem->iItem)];
    if ((pItem->mask & LVIF_TEXT) && pItem->pszText && pItem->cchTextMax > 0) {
        const CString text = std::size_t(pItem->iSubItem) < row.texts.size() ? row.texts[std::size_t(pItem->iSubItem)]
                                                                             : CString();
        // The buffer holds the text's bytes and a terminating zero.
        CString cut = text;
        // Shortens by one character at a time until the bytes and the terminating zero fit:
        // "ABCDE" with room for 4 becomes "ABC". Counting characters and not bytes keeps a
        // double-byte character from being split.
        while (!cut.empty() && int(cut.size()) + 1 > pItem->cchTextMax)
            cut = Cp932Truncate(cut, std::max(0, Cp932Length(cut) - 1));
        std::memcpy(pItem->pszText, cut.c_str(), cut.size() + 1);
    }
    if (pItem->mask & LVIF_IMAGE) pItem->iImage = row.image;
    if (pItem->mask & LVIF_STATE) pItem->state = row.state & pItem->stateMask;
    if (pItem->mask & LVIF_PARAM) pItem->lParam = row.param;
    return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* pItem)
{
    if (!pItem || !m_rows->Valid(pItem->iItem) || pItem->iSubItem < 0) return FALSE;
    AfxListRows::Row& row = m_rows->rows[std::size_t(pItem->iItem)];
    if ((pItem->mask & LVIF_TEXT) && pItem->pszText) {
        // A sub-item beyond the row's texts extends the row, with empty texts in between.
        if (std::size_t(pItem->iSubItem) >= row.texts.size()) row.texts.resize(std::size_t(pItem->iSubItem) + 1);
        row.texts[std::size_t(pItem->iSubItem)] = pItem->pszText;
    }
    if (pItem->mask & LVIF_IMAGE) row.image = pItem->iImage;
    if (pItem->mask & LVIF_PARAM) row.param = pItem->lParam;
    // State takes the route through ChangeState, so the parent hears of it. The image and the
    // value are stored before that, and the notification already carries the new value.
    if (pItem->mask & LVIF_STATE) ChangeState(pItem->iItem, pItem->state, pItem->stateMask);
    Invalidate();
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    if (!m_rows->Valid(nItem) || nSubItem < 0) return CString();
    const AfxListRows::Row& row = m_rows->rows[std::size_t(nItem)];
    return std::size_t(nSubItem) < row.texts.size() ? row.texts[std::size_t(nSubItem)] : CString();
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const char* lpszText)
{
    std::string text = lpszText ? lpszText : "";
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.pszText = text.data();
    return SetItem(&item);
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return m_rows->Valid(nItem) ? m_rows->rows[std::size_t(nItem)].state & nMask : 0;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    // Item -1 addresses every row; each row that really changes sends its own notification.
    if (nItem == -1) {
        for (int each = 0; each < GetItemCount(); ++each) ChangeState(each, nState, nMask);
        return TRUE;
    }
    if (!m_rows->Valid(nItem)) return FALSE;
    ChangeState(nItem, nState, nMask);
    return TRUE;
}

// The single place where the state of a listed row changes. It requires a valid index, which the
// callers check.
void CListCtrl::ChangeState(int nItem, UINT nState, UINT nMask)
{
    UINT& state = m_rows->rows[std::size_t(nItem)].state;
    const UINT old = state;
    // One item has the focus, and one selection at most in a single-selection list.
    if ((nMask & LVIS_FOCUSED) && (nState & LVIS_FOCUSED))
        for (int other = 0; other < GetItemCount(); ++other)
            if (other != nItem && (m_rows->rows[std::size_t(other)].state & LVIS_FOCUSED)) ChangeState(other, 0, LVIS_FOCUSED);
    if ((m_dwStyle & LVS_SINGLESEL) && (nMask & LVIS_SELECTED) && (nState & LVIS_SELECTED))
        for (int other = 0; other < GetItemCount(); ++other)
            if (other != nItem && (m_rows->rows[std::size_t(other)].state & LVIS_SELECTED))
                ChangeState(other, 0, LVIS_SELECTED);
    // Only bits in the mask change: state 1 with new state 2 and mask 2 becomes 3, so the focus
    // bit survives a selection.
    state = (state & ~nMask) | (nState & nMask);
    // Without this, a plain click would notify the parent for every row, since SelectByMouse calls
    // this method for all of them.
    if (state == old) return;
    Update(nItem);
    NMLISTVIEW change;
    change.hdr.hwndFrom = m_hWnd;
    change.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    change.hdr.code = LVN_ITEMCHANGED;
    change.iItem = nItem;
    change.uNewState = state;
    change.uOldState = old;
    change.uChanged = LVIF_STATE;
    change.lParam = m_rows->rows[std::size_t(nItem)].param;
    // Sent, not posted: the structure lives on this stack and is valid only while the parent
    // handles the message.
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, change.hdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    return m_rows->Valid(nItem) ? DWORD_PTR(m_rows->rows[std::size_t(nItem)].param) : 0;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    if (!m_rows->Valid(nItem)) return FALSE;
    m_rows->rows[std::size_t(nItem)].param = LPARAM(dwData);
    return TRUE;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    // The search starts after nItem, so -1 begins at the first row and a result can be passed back
    // in to continue. With rows 2 and 5 selected, LVNI_SELECTED gives 2, then 5, then -1.
    for (int each = std::max(nItem + 1, 0); each < GetItemCount(); ++each) {
        const UINT state = m_rows->rows[std::size_t(each)].state;
        // Given together, the flags must both hold; with neither flag the next row is returned.
        if ((nFlags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
        if ((nFlags & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
        return each;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    return UINT(std::count_if(m_rows->rows.begin(), m_rows->rows.end(),
                              [](const AfxListRows::Row& row) { return (row.state & LVIS_SELECTED) != 0; }));
}

// Geometry.

int CListCtrl::GetRowHeight() const
{
    // Measured on a small memory context, so it works outside painting. The font must be the one
    // Paint selects, or the texts would not fit their rows.
    CDC dc;
    dc.CreateMemoryDC(1, 1);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    // The added 4 also keeps the height above zero, and HitTest and RowsShown divide by it.
    int height = int(dc.GetTextExtent("Ag").cy) + 4;
    int cx = 0, cy = 0;
    if (m_rows->smallImages && m_rows->smallImages->GetIconSize(cx, cy)) height = std::max(height, cy + 1);
    if (m_rows->stateImages && m_rows->stateImages->GetIconSize(cx, cy)) height = std::max(height, cy + 1);
    return height;
}

int CListCtrl::GetHeaderHeight() const
{
    return (m_dwStyle & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight;
}

BOOL CListCtrl::GetItemRect(int nItem, RECT* lpRect, UINT nCode) const
{
    if (!lpRect || !m_rows->Valid(nItem)) return FALSE;
    const int height = GetRowHeight();
    // With a header of 20, rows of 18 and row 3 on top, row 5 starts at 20 + 2 * 18 = 56. Rows
    // scrolled off the top get positions above the first row's place.
    const int top = GetHeaderHeight() + (nItem - m_rows->top) * height;
    int total = 0;
    for (const AfxListRows::Column& column : m_rows->columns) total += column.width;
    const int firstWidth = m_rows->columns.empty() ? total : m_rows->columns.front().width;
    int cx = 0, cy = 0;
    const int stateWidth = m_rows->stateImages && m_rows->stateImages->GetIconSize(cx, cy) ? cx : 0;
    const int iconWidth = m_rows->smallImages && m_rows->smallImages->GetIconSize(cx, cy) ? cx : 0;
    switch (nCode) {
    case LVIR_ICON: *lpRect = CRect(stateWidth, top, stateWidth + iconWidth, top + height); break;
    // The label shares the first column with the images, so it starts after them and ends at that
    // column's width.
    case LVIR_LABEL: *lpRect = CRect(stateWidth + iconWidth, top, firstWidth, top + height); break;
    default: *lpRect = CRect(0, top, total, top + height); break;
    }
    return TRUE;
}

int CListCtrl::HitTest(CPoint pt) const
{
    // Needed before the division, which rounds towards zero: a point just above the rows would
    // otherwise count as the top row.
    if (pt.y < GetHeaderHeight()) return -1;
    // With a header of 20, rows of 18 and row 3 on top, y = 60 gives 3 + 40 / 18 = 5. The x
    // position plays no part, so the space right of the columns also hits the row.
    const int item = m_rows->top + (pt.y - GetHeaderHeight()) / GetRowHeight();
    return m_rows->Valid(item) ? item : -1;
}

int CListCtrl::GetTopIndex() const
{
    return m_rows->top;
}

int CListCtrl::RowsShown() const
{
    CRect client;
    GetClientRect(&client);
    // Counts whole rows only: a client height of 200 less a header of 20 holds 10 rows of 18. The
    // inner max covers a window lower than its header.
    return std::max(0, int(client.Height()) - GetHeaderHeight()) / GetRowHeight();
}

int CListCtrl::GetCountPerPage() const
{
    return RowsShown();
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
    if (!m_rows->Valid(nItem)) return FALSE;
    // Counts as one row even in a window too low to show any, so the arithmetic still brings the
    // item to the top.
    const int shown = std::max(RowsShown(), 1);
    // Scrolls no further than needed. With 10 rows shown from row 3, asking for row 20 sets the
    // top to 11, which makes 20 the last row; a row already shown moves nothing.
    if (nItem < m_rows->top) m_rows->top = nItem;
    else if (nItem >= m_rows->top + shown) m_rows->top = nItem - shown + 1;
    UpdateScrollBar();
    Invalidate();
    return TRUE;
}

BOOL CListCtrl::RedrawItems(int nFirst, int nLast)
{
    // Numbers outside the list do no harm, as Update invalidates nothing for them.
    for (int item = nFirst; item <= nLast; ++item) Update(item);
    return TRUE;
}

BOOL CListCtrl::Update(int nItem)
{
    CRect bounds;
    if (!GetItemRect(nItem, &bounds, LVIR_BOUNDS)) return FALSE;
    CRect client;
    GetClientRect(&client);
    // The row is extended to the window's edge, beyond the last column, so nothing stale is left
    // there.
    bounds.right = client.right;
    InvalidateRect(&bounds);
    return TRUE;
}

void CListCtrl::UpdateScrollBar()
{
    QScrollBar* bar = m_rows->scrollBar;
    if (!bar) return;
    const int shown = std::max(RowsShown(), 1);
    // The greatest first row that still fills the window: 25 rows with 10 shown give 15. It is 0
    // when everything fits.
    const int last = std::max(0, GetItemCount() - shown);
    // Callers may leave top out of range, as the mouse wheel does, and rely on this line before
    // the next paint.
    m_rows->top = std::clamp(m_rows->top, 0, last);
    // setRange and setValue would otherwise emit valueChanged and run the handler that sets top.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, last);
    bar->setPageStep(shown);
    bar->setValue(m_rows->top);
    CRect client;
    GetClientRect(&client);
    const int width = bar->sizeHint().width();
    bar->setGeometry(int(client.right) - width, GetHeaderHeight(), width,
                     std::max(0, int(client.Height()) - GetHeaderHeight()));
    bar->setVisible(last > 0);
}

// Colours and styles.

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageList)
{
    // Any kind other than LVSIL_STATE means the small images.
    CImageList*& slot = nImageList == LVSIL_STATE ? m_rows->stateImages : m_rows->smallImages;
    CImageList* previous = slot;
    slot = pImageList;
    // Images can change the row height, and with it the number of rows that fit.
    UpdateScrollBar();
    Invalidate();
    return previous;
}

CImageList* CListCtrl::GetImageList(int nImageList) const
{
    return nImageList == LVSIL_STATE ? m_rows->stateImages : m_rows->smallImages;
}

COLORREF CListCtrl::GetBkColor() const { return m_rows->background; }
// The colour setters go through a message and DefWindowProc stores the value, so code that handles
// the control's messages sees the change.
BOOL CListCtrl::SetBkColor(COLORREF cr) { return BOOL(SendMessage(LVM_SETBKCOLOR, 0, LPARAM(cr))); }
COLORREF CListCtrl::GetTextColor() const { return m_rows->text; }
BOOL CListCtrl::SetTextColor(COLORREF cr) { return BOOL(SendMessage(LVM_SETTEXTCOLOR, 0, LPARAM(cr))); }
COLORREF CListCtrl::GetTextBkColor() const { return m_rows->textBackground; }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) { return BOOL(SendMessage(LVM_SETTEXTBKCOLOR, 0, LPARAM(cr))); }
DWORD CListCtrl::GetExtendedStyle() const { return m_rows->extendedStyle; }

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    const DWORD previous = m_rows->extendedStyle;
    m_rows->extendedStyle = dwNewStyle;
    Invalidate();
    return previous;
}

// The control's own handling.

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_SIZE: UpdateScrollBar(); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The selection looks different with and without the focus.
        Invalidate();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        const int item = HitTest(point);
        // Selection comes before the notification, so the parent's click handler already finds the
        // new state. A click below the last row leaves the selection alone but is still reported,
        // with item -1.
        if (item >= 0) SelectByMouse(item, UINT(wParam));
        Notify(message == WM_LBUTTONDOWN ? NM_CLICK : NM_RCLICK, item, point);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // Reports only and does not touch the selection.
        Notify(NM_DBLCLK, HitTest(point), point);
        return 0;
    }
    case WM_KEYDOWN: {
        // Without a focused row this is -1, so both Up and Down go to row 0. Steps past either
        // end, and End in an empty list, give invalid rows that MoveFocus ignores.
        const int focused = GetNextItem(-1, LVNI_FOCUSED);
        if (wParam == VK_UP) MoveFocus(focused < 0 ? 0 : focused - 1);
        else if (wParam == VK_DOWN) MoveFocus(focused + 1);
        else if (wParam == VK_HOME) MoveFocus(0);
        else if (wParam == VK_END) MoveFocus(GetItemCount() - 1);
        return 0;
    }
    case WM_MOUSEWHEEL: {
        // The high word is signed: -240 gives -2 notches, which moves the top row 6 further down.
        // UpdateScrollBar then limits it.
        const int notches = short(HIWORD(wParam)) / 120;
        m_rows->top -= 3 * notches;
        UpdateScrollBar();
        Invalidate();
        return 0;
    }
    case LVM_SETBKCOLOR: m_rows->background = COLORREF(lParam); Invalidate(); return TRUE;
    case LVM_SETTEXTCOLOR: m_rows->text = COLORREF(lParam); Invalidate(); return TRUE;
    case LVM_SETTEXTBKCOLOR: m_rows->textBackground = COLORREF(lParam); Invalidate(); return TRUE;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CListCtrl::SelectByMouse(int nItem, UINT nFlags)
{
    // A single-selection list treats every click as a plain one.
    const bool control = (nFlags & MK_CONTROL) && !(m_dwStyle & LVS_SINGLESEL);
    // Without a valid anchor there is no range to extend, so the click falls through to the plain
    // case.
    const bool shift = (nFlags & MK_SHIFT) && !(m_dwStyle & LVS_SINGLESEL) && m_rows->Valid(m_rows->anchor);
    if (control) {
        ChangeState(nItem, GetItemState(nItem, LVIS_SELECTED) ^ LVIS_SELECTED, LVIS_SELECTED);
        m_rows->anchor = nItem;
    } else if (shift) {
        // The anchor stays where it is, so repeated shift clicks pivot around it: from anchor 4,
        // row 7 selects 4 to 7, and row 2 then selects 2 to 4.
        const int from = std::min(m_rows->anchor, nItem), to = std::max(m_rows->anchor, nItem);
        for (int each = 0; each < GetItemCount(); ++each)
            ChangeState(each, (each >= from && each <= to) ? LVIS_SELECTED : 0, LVIS_SELECTED);
    } else {
        // The other rows are cleared first, so the parent does not hear of the new selection while
        // an old one is still set. The clicked row is left out to avoid a needless off and on.
        for (int each = 0; each < GetItemCount(); ++each)
            if (each != nItem) ChangeState(each, 0, LVIS_SELECTED);
        ChangeState(nItem, LVIS_SELECTED, LVIS_SELECTED);
        m_rows->anchor = nItem;
    }
    // The focus follows the click in all three cases, even when the control key has just
    // deselected the row.
    ChangeState(nItem, LVIS_FOCUSED, LVIS_FOCUSED);
}

void CListCtrl::MoveFocus(int nItem)
{
    if (!m_rows->Valid(nItem)) return;
    // Flags of 0 make a key act like a plain click: it selects the row alone and makes it the
    // anchor.
    SelectByMouse(nItem, 0);
    EnsureVisible(nItem, FALSE);
}

LRESULT CListCtrl::Notify(UINT code, int nItem, CPoint point) const
{
    CWnd* parent = GetParent();
    if (!parent) return 0;
    NMLISTVIEW notice;
    notice.hdr.hwndFrom = m_hWnd;
    notice.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    notice.hdr.code = code;
    notice.iItem = nItem;
    notice.ptAction = point;
    // The parent's answer is returned. The structure is on this stack, so the parent must not keep
    // the pointer.
    return parent->SendMessage(WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
}

void CListCtrl::Paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, m_rows->background);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    // Text is drawn without a background of its own, so the highlight and the heading cells show
    // through.
    dc.SetBkMode(TRANSPARENT);

    // The header.
    if (const int header = GetHeaderHeight()) {
        int left = 0;
        for (const AfxListRows::Column& column : m_rows->columns) {
            CRect cell(left, 0, left + column.width, header);
            dc.FillSolidRect(cell, GetSysColor(COLOR_BTNFACE));
            dc.DrawEdge(&cell, EDGE_RAISED, BF_RECT);
            dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
            const int textHeight = int(dc.GetTextExtent(column.heading).cy);
            dc.TextOut(cell.left + 6, (header - textHeight) / 2, column.heading);
            left += column.width;
        }
        CRect rest(left, 0, client.right, header);
        // Fills the header right of the last column, which would otherwise show the list's
        // background.
        if (rest.Width() > 0) dc.FillSolidRect(rest, GetSysColor(COLOR_BTNFACE));
    }

    // The rows, below the header.
    dc.IntersectClipRect(0, GetHeaderHeight(), client.right, client.bottom);
    // One more than the whole rows, for a row partly visible at the bottom: from row 3 with 10
    // shown, rows 3 to 13 are drawn.
    const int last = std::min(GetItemCount(), m_rows->top + RowsShown() + 1);
    CWnd* parent = GetParent();
    for (int item = m_rows->top; item < last; ++item) {
        CRect bounds;
        GetItemRect(item, &bounds, LVIR_BOUNDS);
        const UINT state = m_rows->rows[std::size_t(item)].state;
        // Without a parent nobody could draw the row, so the control draws it even in this style.
        if ((m_dwStyle & LVS_OWNERDRAWFIXED) && parent) {
            DRAWITEMSTRUCT draw;
            draw.CtlType = ODT_LISTVIEW;
            draw.CtlID = UINT(GetDlgCtrlID());
            draw.itemID = UINT(item);
            draw.itemAction = ODA_DRAWENTIRE;
            draw.itemState = ((state & LVIS_SELECTED) ? ODS_SELECTED : 0) | ((state & LVIS_FOCUSED) ? ODS_FOCUS : 0);
            draw.hwndItem = m_hWnd;
            draw.hDC = dc.GetSafeHdc();
            draw.rcItem = bounds;
            draw.itemData = ULONG_PTR(m_rows->rows[std::size_t(item)].param);
            // Sent, so the parent draws into this paint's device context before the loop goes on;
            // the context and the structure are invalid afterwards.
            parent->SendMessage(WM_DRAWITEM, WPARAM(draw.CtlID), reinterpret_cast<LPARAM>(&draw));
        } else {
            DrawRowItself(dc, item, bounds);
        }
    }
}

void CListCtrl::DrawRowItself(CDC& dc, int nItem, const CRect& bounds)
{
    const AfxListRows::Row& row = m_rows->rows[std::size_t(nItem)];
    // Without the focus a selection is shown only with LVS_SHOWSELALWAYS. The row's state is not
    // affected, which is why focus changes repaint the list.
    const bool selected = (row.state & LVIS_SELECTED) && (GetFocus() == this || (m_dwStyle & LVS_SHOWSELALWAYS));
    CRect label;
    GetItemRect(nItem, &label, LVIR_LABEL);
    CRect highlight = label;
    // The highlight then runs from the label to the end of the last column; the image in front of
    // the label stays uncovered.
    if (m_rows->extendedStyle & LVS_EX_FULLROWSELECT) highlight.right = bounds.right;
    if (selected) dc.FillSolidRect(highlight, GetSysColor(COLOR_HIGHLIGHT));
    CRect icon;
    GetItemRect(nItem, &icon, LVIR_ICON);
    if (m_rows->smallImages && row.image >= 0) m_rows->smallImages->Draw(&dc, row.image, icon.TopLeft(), ILD_TRANSPARENT);
    int left = 0;
    // Stops at the shorter of the two, since a row may have fewer texts than columns or more.
    for (std::size_t column = 0; column < m_rows->columns.size() && column < row.texts.size(); ++column) {
        const int width = m_rows->columns[column].width;
        // The first text starts after the images, the others at their column's edge: with widths
        // 60 and 80 the third starts at 142.
        const int x = column == 0 ? int(label.left) + kTextMargin : left + kTextMargin;
        const int textHeight = int(dc.GetTextExtent(row.texts[column]).cy);
        // The highlight text colour is used only where the highlight was filled; elsewhere it
        // could be unreadable on the list's background.
        dc.SetTextColor(selected && (column == 0 || (m_rows->extendedStyle & LVS_EX_FULLROWSELECT))
                            ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                            : m_rows->text);
        dc.TextOut(x, bounds.top + (bounds.Height() - textHeight) / 2, row.texts[column]);
        left += width;
    }
}

// The view.

CListView::CListView() = default;
CListView::~CListView() = default;

CListCtrl& CListView::GetListCtrl() const
{
    // Valid only once OnCreate has made the list; before that there is no object to refer to.
    return *m_pList;
}

int CListView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    m_pList = std::make_unique<CListCtrl>();
    // The low 16 bits hold the styles particular to a window class, here the LVS_ ones, so styles
    // given to the view reach the list.
    const DWORD listStyles = lpCreateStruct->style & 0xFFFF;
    CRect client;
    GetClientRect(&client);
    // Returning -1 makes the creation of the view fail when its list cannot be made.
    return m_pList->Create(WS_CHILD | WS_VISIBLE | listStyles, client, this, kListId) ? 0 : -1;
}

void CListView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can come before the list exists, hence both tests. The list always covers the
    // whole client area.
    if (m_pList && m_pList->m_hWnd) m_pList->MoveWindow(0, 0, cx, cy);
}

void CListView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    // The view passes the focus on, so keys go to the list and its selection shows as focused.
    if (m_pList && m_pList->m_hWnd) m_pList->SetFocus();
}

LRESULT CListView::OnDrawItemMessage(WPARAM, LPARAM lParam)
{
    // The list's parent is this view, so the list's owner-draw requests arrive here. The structure
    // belongs to the sender and is valid only during the call.
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}

// Draws nothing, so owner-drawn rows show only the list's background unless a derived view draws
// them.
void CListView::DrawItem(LPDRAWITEMSTRUCT) {}
