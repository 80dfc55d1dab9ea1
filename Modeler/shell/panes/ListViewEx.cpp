/*
 * Draws the rows of a report list itself: background, images, texts and focus frame.
 * PreCreateWindow asks for owner drawing, after which DrawItem paints one row per call and hands
 * each column after the first to DrawSubItem. A derived view can override DrawSubItem to paint a
 * column its own way. Both shorten their texts with MakeShortString before DrawCellText places
 * them.
 */
#include "shell/ListViewEx.h"

#include "Cp932.h"
#include "Gdi.h"
#include "ImageList.h"

IMPLEMENT_DYNCREATE(CListViewEx, CListView)

BEGIN_MESSAGE_MAP(CListViewEx, CListView)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr int kFirstColumnOffset = 2;
constexpr int kOtherColumnOffset = 6;
constexpr int kTextBuffer = 260;

// One line of text in the rectangle, vertically centred, at its left, right or centre.
void DrawCellText(CDC& dc, const CString& text, const CRect& rect, int justify)
{
    // Centred text 40 wide in a rectangle 100 wide starts 30 from the left. Nothing is clipped
    // here, so callers shorten the text first.
    const CSize extent = dc.GetTextExtent(text);
    int x = int(rect.left);
    if (justify == LVCFMT_RIGHT) x = int(rect.right) - int(extent.cx);
    else if (justify == LVCFMT_CENTER) x = int(rect.left) + (int(rect.Width()) - int(extent.cx)) / 2;
    dc.TextOut(x, int(rect.top) + (int(rect.Height()) - int(extent.cy)) / 2, text);
}

}  // namespace

BOOL CListViewEx::PreCreateWindow(CREATESTRUCT& cs)
{
    // Without this style the control paints the rows itself and DrawItem is not called.
    cs.style |= LVS_OWNERDRAWFIXED;
    return CListView::PreCreateWindow(cs);
}

int CListViewEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListView::OnCreate(lpCreateStruct) == -1) return -1;
    m_bFullRowSel = TRUE;
    return 0;
}

void CListViewEx::OnSize(UINT nType, int cx, int cy)
{
    CListView::OnSize(nType, cx, cy);
    // Kept for DrawItem, which can stretch the selection bar to the client width.
    m_cxClient = cx;
}

// Gives the text back unchanged when it fits; otherwise drops characters from the end until the
// rest and the dots fit. nOffset is the sum of both margins: in a column 60 wide with margins of 4
// and dots 9 wide, the kept part may take 47. At least one character stays, however narrow the
// column.
CString CListViewEx::MakeShortString(CDC* pDC, const CString& text, int nColumnLen, int nOffset)
{
    if (text.empty() || int(pDC->GetTextExtent(text).cx) + nOffset <= nColumnLen) return text;
    const int dotsWidth = int(pDC->GetTextExtent("...").cx);
    // The text is cut by whole characters, since cutting by bytes could split a multibyte one.
    std::vector<Cp932Character> characters = Cp932Characters(text);
    CString kept;
    while (characters.size() > 1) {
        characters.pop_back();
        kept.clear();
        for (const Cp932Character& character : characters) kept += character.utf8;
        if (int(pDC->GetTextExtent(kept).cx) + dotsWidth + nOffset <= nColumnLen) break;
    }
    // A text of a single character never enters the loop, so kept is still empty and is set here.
    if (characters.size() == 1) kept = characters.front().utf8;
    return kept + "...";
}

void CListViewEx::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CListCtrl& list = GetListCtrl();
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int item = int(lpDrawItemStruct->itemID);

    // 1. The row's text, image and state.
    char buffer[kTextBuffer + 1] = {};
    LVITEM row;
    row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
    row.iItem = item;
    row.pszText = buffer;
    row.cchTextMax = sizeof(buffer);
    // Asks for all the state bits, as the steps below need selection, focus, cut, drop highlight,
    // overlay and state image.
    row.stateMask = 0xFFFF;
    list.GetItem(&row);

    // 2. Whether it looks selected.
    const bool listHasFocus = GetFocus() == &list;
    // Without LVS_SHOWSELALWAYS the selection shows only while the list has the focus. A drop
    // target looks selected in either case.
    const bool selected = ((row.state & LVIS_SELECTED) && (listHasFocus || (list.GetStyle() & LVS_SHOWSELALWAYS))) ||
                          (row.state & LVIS_DROPHILITED);

    // 3. The row's rectangle from the label on.
    CRect bounds, label, icon;
    list.GetItemRect(item, &bounds, LVIR_BOUNDS);
    list.GetItemRect(item, &label, LVIR_LABEL);
    CRect allLabels = bounds;
    allLabels.left = label.left;
    if (m_bClientWidthSel && allLabels.right < m_cxClient) allLabels.right = m_cxClient;

    // 4. Its background and text colour.
    const COLORREF oldText = dc->GetTextColor();
    const COLORREF oldBackground = dc->GetBkColor();
    dc->SetBkMode(TRANSPARENT);
    if (selected) {
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc->FillSolidRect(allLabels, GetSysColor(COLOR_HIGHLIGHT));
    } else {
        dc->SetTextColor(list.GetTextColor());
        dc->FillSolidRect(allLabels, list.GetTextBkColor());
    }

    // 5. How the images blend.
    UINT style = ILD_TRANSPARENT;
    COLORREF blend = CLR_NONE;
    // A cut item fades into the list's background even when it is also selected.
    if (row.state & LVIS_CUT) {
        blend = list.GetBkColor();
        style |= ILD_BLEND50;
    } else if (selected) {
        blend = GetSysColor(COLOR_HIGHLIGHT);
        style |= ILD_BLEND50;
    }

    // 6. The state image.
    const UINT stateImage = (row.state & LVIS_STATEIMAGEMASK) >> 12;
    // State image numbers count from 1 and 0 means none, while the image list counts from 0.
    if (CImageList* states = list.GetImageList(LVSIL_STATE); states && stateImage > 0)
        states->Draw(dc, int(stateImage) - 1, bounds.TopLeft(), ILD_TRANSPARENT);

    // 7. The small image with its overlay.
    list.GetItemRect(item, &icon, LVIR_ICON);
    if (CImageList* images = list.GetImageList(LVSIL_SMALL); images && row.iImage >= 0)
        images->DrawEx(dc, row.iImage, icon.TopLeft(), CSize(16, 16), list.GetBkColor(), blend,
                       style | (row.state & LVIS_OVERLAYMASK));

    // 8. The first column's text.
    label.left += m_cxStateImageOffset;
    // The width is measured before the label is deflated, so both margins of 2 are passed along as
    // 4.
    const CString first = MakeShortString(dc, buffer, int(label.Width()), 2 * kFirstColumnOffset);
    label.DeflateRect(kFirstColumnOffset, 0);
    DrawCellText(*dc, first, label, LVCFMT_LEFT);

    // 9. Every further column, aligned as the column is unless its text was shortened.
    CRect cell = bounds;
    // The row's bounds cover all columns, so the cell is first cut down to column 0. Each further
    // cell starts where the last ended: with widths 38, 40 and 200, columns 1 and 2 start 38 and
    // 78 from the left.
    cell.right = cell.left + list.GetColumnWidth(0);
    for (int column = 1; column < list.GetColumnCount(); ++column) {
        LVCOLUMN format;
        format.mask = LVCF_FMT | LVCF_WIDTH;
        list.GetColumn(column, &format);
        cell.left = cell.right;
        cell.right += format.cx;
        DrawSubItem(*dc, item, column, cell, list.GetItemText(item, column), format.fmt & LVCFMT_JUSTIFYMASK);
    }

    // 10. The focus.
    if ((row.state & LVIS_FOCUSED) && listHasFocus) dc->DrawFocusRect(&allLabels);

    // 11. The device context as it was.
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBackground);
}

void CListViewEx::DrawSubItem(CDC& dc, int, int, const CRect& cell, const CString& text, int justify)
{
    // The 12 passed here is the 6 deflated below at each side, so a text returned uncut fits the
    // inner rectangle.
    const CString shown = MakeShortString(&dc, text, int(cell.Width()), 2 * kOtherColumnOffset);
    CRect inner = cell;
    inner.DeflateRect(kOtherColumnOffset, 0);
    DrawCellText(dc, shown, inner, shown == text ? justify : LVCFMT_LEFT);
}

void CListViewEx::RepaintSelectedItems()
{
    CListCtrl& list = GetListCtrl();
    const int focused = list.GetNextItem(-1, LVNI_FOCUSED);
    if (focused >= 0) list.Update(focused);
    // With LVS_SHOWSELALWAYS selected rows look the same with and without the focus, so the
    // focused row alone needs painting.
    if (!(list.GetStyle() & LVS_SHOWSELALWAYS))
        for (int item = list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = list.GetNextItem(item, LVNI_SELECTED))
            list.Update(item);
    list.UpdateWindow();
}
