/*
 * Lays out, paints and switches a strip of tabs along the top or bottom of its client. Layout
 * turns the items, font, images, client size and scroll position into one rectangle per tab;
 * painting, hit testing and scrolling rely on these, an empty one meaning a tab out of sight. So a
 * change to any of those inputs needs Layout and then Invalidate. With TCS_MULTILINE the tabs wrap
 * into rows, otherwise one row scrolls from m_nFirstShown. A mouse press on another tab goes
 * through SelectByUser, which notifies the parent around SetCurSel.
 */
#include "TabCtrl.h"

#include "ControlKinds.h"
#include "Gdi.h"
#include "ImageList.h"
#include "WindowDC.h"
#include "WindowWidget.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTabCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr int kPadding = 6;       // left and right of a tab's contents
constexpr int kImageGap = 3;      // between a tab's image and its label
constexpr int kArrowWidth = 16;   // each scroll arrow of a row that does not fit

// Measures with the control's font, else the stock GUI font.
class Measure {
public:
    explicit Measure(CFont* font)
    {
        m_dc.CreateMemoryDC(1, 1);
        if (font) m_dc.SelectObject(font);
        else m_dc.SelectStockObject(DEFAULT_GUI_FONT);
    }
    int Width(const CString& text) const { return int(m_dc.GetTextExtent(text).cx); }

private:
    CDC m_dc;
};

}  // namespace

// On a template: a window of its own that paints itself and takes its own mouse presses.
AfxMadeControl AfxMakeTabControl(DWORD style, QWidget* parent)
{
    auto* widget = new AfxControlWidget<QWidget>(parent);
    if (style & TCS_FOCUSNEVER) widget->setFocusPolicy(Qt::NoFocus);
    return {widget, std::make_unique<CTabCtrl>()};
}

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

int CTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (m_dwStyle & TCS_FOCUSNEVER) AfxWidgetOf(m_hWnd)->setFocusPolicy(Qt::NoFocus);
    return 0;
}

int CTabCtrl::InsertItem(int nItem, const char* lpszItem, int nImage)
{
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = lpszItem;
    item.iImage = nImage;
    return InsertItem(nItem, &item);
}

// Returns the index the tab really got, or -1 for a null item or a negative index. An index past
// the end appends: with 3 tabs, 10 becomes 3.
int CTabCtrl::InsertItem(int nItem, const TCITEM* pTabCtrlItem)
{
    if (!pTabCtrlItem || nItem < 0) return -1;
    Item item;
    if ((pTabCtrlItem->mask & TCIF_TEXT) && pTabCtrlItem->pszText) item.label = pTabCtrlItem->pszText;
    if (pTabCtrlItem->mask & TCIF_IMAGE) item.image = pTabCtrlItem->iImage;
    if (pTabCtrlItem->mask & TCIF_PARAM) item.param = pTabCtrlItem->lParam;
    const int index = std::min(nItem, GetItemCount());
    m_items.insert(m_items.begin() + index, item);
    // With nothing chosen, tab 0 becomes the chosen one. Otherwise an insert at or before the
    // chosen tab moves its index along: chosen 1, insert at 0, chosen 2.
    if (m_nCurSel < 0) m_nCurSel = 0;
    else if (index <= m_nCurSel && GetItemCount() > 1) ++m_nCurSel;
    Layout();
    Invalidate();
    return index;
}

BOOL CTabCtrl::DeleteItem(int nItem)
{
    if (nItem < 0 || nItem >= GetItemCount()) return FALSE;
    m_items.erase(m_items.begin() + nItem);
    // One step back covers two cases: a tab before the chosen one went, or the chosen one was
    // last. With 3 tabs and 2 chosen, deleting 0 or 2 leaves 1 chosen. Deleting a chosen middle
    // tab keeps the index, which is now the next tab.
    if (m_nCurSel >= GetItemCount() || (nItem < m_nCurSel)) --m_nCurSel;
    if (m_items.empty()) m_nCurSel = -1;
    Layout();
    Invalidate();
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    m_items.clear();
    m_nCurSel = -1;
    m_nFirstShown = 0;
    Layout();
    Invalidate();
    return TRUE;
}

BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem, CString* label) const
{
    if (nItem < 0 || nItem >= GetItemCount() || !pTabCtrlItem) return FALSE;
    const Item& item = m_items[std::size_t(nItem)];
    if (pTabCtrlItem->mask & TCIF_IMAGE) pTabCtrlItem->iImage = item.image;
    if (pTabCtrlItem->mask & TCIF_PARAM) pTabCtrlItem->lParam = item.param;
    if ((pTabCtrlItem->mask & TCIF_TEXT) && label) *label = item.label;
    return TRUE;
}

// Returns the tab chosen before; -1 means either that none was chosen or that the index is out of
// range, which changes nothing. Passing -1 clears the choice. The parent is not notified from
// here.
int CTabCtrl::SetCurSel(int nItem)
{
    if (nItem == -1) {
        const int previous = m_nCurSel;
        m_nCurSel = -1;
        Invalidate();
        return previous;
    }
    if (nItem < 0 || nItem >= GetItemCount()) return -1;
    const int previous = m_nCurSel;
    m_nCurSel = nItem;
    // A row that scrolls brings the chosen tab into sight.
    if (!(m_dwStyle & TCS_MULTILINE) && nItem < m_nFirstShown) m_nFirstShown = nItem;
    Layout();
    // Scrolls forward one tab at a time until the chosen one gets a rectangle. The bound
    // m_nFirstShown < nItem ends the loop even when the tab is wider than the room.
    if (!(m_dwStyle & TCS_MULTILINE))
        while (m_nFirstShown < nItem && m_items[std::size_t(nItem)].rect.Width() == 0) {
            ++m_nFirstShown;
            Layout();
        }
    Invalidate();
    return previous;
}

int CTabCtrl::GetRowCount() const
{
    return m_nRows;
}

BOOL CTabCtrl::GetItemRect(int nItem, RECT* lpRect) const
{
    if (nItem < 0 || nItem >= GetItemCount() || !lpRect) return FALSE;
    *lpRect = m_items[std::size_t(nItem)].rect;
    // A tab out of sight still has its empty rectangle copied out, but the result is FALSE.
    return m_items[std::size_t(nItem)].rect.Width() > 0;
}

int CTabCtrl::HitTest(CPoint point) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_items[std::size_t(i)].rect.PtInRect(point)) return i;
    return -1;
}

// Converts between the whole control and its display area: FALSE takes the strip off, TRUE adds it
// back. The row count is that of the last Layout; 2 rows move the edge by 2 * kRowHeight.
void CTabCtrl::AdjustRect(BOOL bLarger, RECT* lpRect) const
{
    if (!lpRect) return;
    const int strip = m_nRows * kRowHeight;
    const int sign = bLarger ? -1 : 1;
    if (m_dwStyle & TCS_BOTTOM) lpRect->bottom -= sign * strip;
    else lpRect->top += sign * strip;
}

CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    CImageList* previous = m_pImageList;
    m_pImageList = pImageList;
    Layout();
    Invalidate();
    return previous;
}

void CTabCtrl::SetFont(CFont* pFont)
{
    m_pFont = pFont;
    Layout();
    Invalidate();
}

// The image counts only when the image list can give its size: a 40-pixel label with a 16-pixel
// image makes 12 + 40 + 16 + 3 = 71.
int CTabCtrl::TabWidth(const Item& item) const
{
    int width = 2 * kPadding + Measure(m_pFont).Width(item.label);
    int cx = 0, cy = 0;
    if (item.image >= 0 && m_pImageList && m_pImageList->GetImageSize(cx, cy)) width += cx + kImageGap;
    return width;
}

// Empty unless the last Layout found overflow. In a client 200 wide the left arrow spans 168 to
// 184 and the right one 184 to 200.
CRect CTabCtrl::ScrollLeftRect() const
{
    if (!m_bOverflow) return CRect();
    CRect client;
    GetClientRect(&client);
    const int top = (m_dwStyle & TCS_BOTTOM) ? client.bottom - kRowHeight : 0;
    return CRect(client.right - 2 * kArrowWidth, top, client.right - kArrowWidth, top + kRowHeight);
}

CRect CTabCtrl::ScrollRightRect() const
{
    CRect rect = ScrollLeftRect();
    if (rect.Width() > 0) rect.OffsetRect(kArrowWidth, 0);
    return rect;
}

void CTabCtrl::Layout()
{
    CRect client;
    GetClientRect(&client);
    const int width = std::max<int>(client.Width(), 1);
    const bool bottom = (m_dwStyle & TCS_BOTTOM) != 0;
    // Row of each tab and its left edge within the row.
    std::vector<int> rows(m_items.size()), lefts(m_items.size()), widths(m_items.size());
    m_nRows = 1;
    m_bOverflow = false;
    if (m_dwStyle & TCS_MULTILINE) {
        m_nFirstShown = 0;
        int x = 0;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            widths[i] = TabWidth(m_items[i]);
            // The test x > 0 keeps a tab wider than the control from leaving an empty row before
            // it. Width 100 with tabs of 60, 30 and 40: 90 fits, 130 does not, so the third starts
            // row 1.
            if (x > 0 && x + widths[i] > width) {
                ++m_nRows;
                x = 0;
            }
            rows[i] = m_nRows - 1;
            lefts[i] = x;
            x += widths[i];
        }
    } else {
        int total = 0;
        for (std::size_t i = 0; i < m_items.size(); ++i) total += (widths[i] = TabWidth(m_items[i]));
        m_bOverflow = total > width;
        if (!m_bOverflow) m_nFirstShown = 0;
        const int room = m_bOverflow ? width - 2 * kArrowWidth : width;
        int x = 0;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            // Tabs before m_nFirstShown take no room. After the first that does not fit, x goes
            // past the room so that a narrower later tab cannot slip in. Width 100, tabs 50, 40
            // and 30: the room is 68, the second would end at 90, so x becomes 69 and the third is
            // hidden too.
            const bool shown = int(i) >= m_nFirstShown && x + widths[i] <= room;
            lefts[i] = shown ? x : -1;
            if (shown) x += widths[i];
            else if (int(i) >= m_nFirstShown) x = room + 1;   // the rest is cut off
        }
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (lefts[i] < 0) {
            m_items[i].rect = CRect();
            continue;
        }
        // Row 0 lies next to the display area.
        const int top = bottom ? client.bottom - (m_nRows - rows[i]) * kRowHeight : (m_nRows - 1 - rows[i]) * kRowHeight;
        m_items[i].rect = CRect(lefts[i], top, lefts[i] + widths[i], top + kRowHeight);
    }
}

void CTabCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Layout();
    Invalidate();
}

void CTabCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    const bool bottom = (m_dwStyle & TCS_BOTTOM) != 0;
    // The display area's frame, open where the chosen tab joins it.
    CRect display = client;
    AdjustRect(FALSE, &display);
    dc.DrawEdge(&display, EDGE_RAISED, BF_RECT);
    CFont* previousFont = nullptr;
    if (m_pFont) previousFont = dc.SelectObject(m_pFont);
    else dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    for (int i = 0; i < GetItemCount(); ++i) {
        const Item& item = m_items[std::size_t(i)];
        if (item.rect.Width() == 0) continue;
        CRect tab = item.rect;
        const bool chosen = i == m_nCurSel;
        if (!chosen) {
            if (bottom) tab.bottom -= 2;
            else tab.top += 2;
        }
        dc.FillSolidRect(tab, GetSysColor(COLOR_BTNFACE));
        dc.DrawEdge(&tab, EDGE_RAISED, BF_LEFT | BF_RIGHT | (bottom ? BF_BOTTOM : BF_TOP));
        int x = tab.left + kPadding;
        int cx = 0, cy = 0;
        if (item.image >= 0 && m_pImageList && m_pImageList->GetImageSize(cx, cy)) {
            m_pImageList->Draw(&dc, item.image, CPoint(x, tab.top + (tab.Height() - cy) / 2), ILD_TRANSPARENT);
            x += cx + kImageGap;
        }
        const int textHeight = int(dc.GetTextExtent(item.label).cy);
        dc.TextOut(x, tab.top + (tab.Height() - textHeight) / 2, item.label);
    }
    for (const CRect& arrow : {ScrollLeftRect(), ScrollRightRect()}) {
        if (arrow.Width() == 0) continue;
        CRect box = arrow;
        dc.FillSolidRect(box, GetSysColor(COLOR_BTNFACE));
        dc.DrawEdge(&box, EDGE_RAISED, BF_RECT);
        const bool left = arrow.left == ScrollLeftRect().left;
        const int middleY = box.top + box.Height() / 2;
        const int middleX = box.left + box.Width() / 2;
        // Four one-pixel columns of heights 1, 3, 5 and 7 make a triangle, its tip at the left for
        // the left arrow and at the right for the other.
        for (int step = 0; step < 4; ++step) {
            const int x = left ? middleX - 2 + step : middleX + 1 - step;
            dc.FillSolidRect(x, middleY - step, 1, 2 * step + 1, GetSysColor(COLOR_BTNTEXT));
        }
    }
    if (previousFont) dc.SelectObject(previousFont);
}

void CTabCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (ScrollLeftRect().PtInRect(point)) {
        if (m_nFirstShown > 0) --m_nFirstShown;
        Layout();
        Invalidate();
        return;
    }
    if (ScrollRightRect().PtInRect(point)) {
        // Scrolling stops once the last tab has a rectangle. The count test comes first, so back()
        // is not reached on an empty list.
        if (m_nFirstShown + 1 < GetItemCount() && m_items.back().rect.Width() == 0) ++m_nFirstShown;
        Layout();
        Invalidate();
        return;
    }
    const int hit = HitTest(point);
    if (hit < 0 || hit == m_nCurSel) return;
    if ((m_dwStyle & TCS_FOCUSONBUTTONDOWN) && !(m_dwStyle & TCS_FOCUSNEVER)) SetFocus();
    SelectByUser(hit);
}

// A non-zero answer to TCN_SELCHANGING refuses the change and leaves the choice as it was.
// SetCurSel runs before TCN_SELCHANGE, so a parent handling that message already reads the new
// tab. Without a parent the change goes through.
BOOL CTabCtrl::SelectByUser(int nItem)
{
    CWnd* parent = GetParent();
    NMHDR header;
    header.hwndFrom = m_hWnd;
    header.idFrom = UINT_PTR(GetDlgCtrlID());
    header.code = TCN_SELCHANGING;
    if (parent && parent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header))) return FALSE;
    SetCurSel(nItem);
    header.code = TCN_SELCHANGE;
    if (parent) parent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    return TRUE;
}
