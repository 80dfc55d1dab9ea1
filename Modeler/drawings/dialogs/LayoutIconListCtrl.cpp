/*
 * Paints the rows of an owner-drawn layout list itself, cell by cell. DrawItem fills the row,
 * walks the columns from left to right and hands text to DrawCell and the layout column's number
 * to DrawLayoutPicture, which draws a small sheet divided into its parts. Nothing is kept between
 * calls: colours, widths and texts are read from the list at each paint.
 */
#include "drawings/LayoutIconListCtrl.h"

#include "Gdi.h"
#include "drawings/ProcessingDrawing.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Text on one line, vertically centred in the rectangle.
void DrawCell(CDC& dc, const CString& text, RECT rect, UINT align)
{
    // An empty text is measured as "A" so that the height is still that of a line; the max below
    // keeps a text taller than its row from starting above it.
    const int height = dc.GetTextExtent(text.IsEmpty() ? CString("A") : text).cy;
    rect.top += std::max(0, int(rect.bottom - rect.top - height) / 2);
    dc.DrawText(text, rect, align | DT_SINGLELINE | DT_NOPREFIX);
}

// Widths are summed from the row's own left edge, so a horizontally scrolled row carries its shift
// along. With left 0 and widths 40, 60 and 80, column 2 spans 100 to 180.
RECT ColumnRect(const CListCtrl& list, const RECT& bounds, int column)
{
    RECT rect = bounds;
    for (int c = 0; c < column; ++c) rect.left += list.GetColumnWidth(c);
    rect.right = rect.left + list.GetColumnWidth(column);
    return rect;
}

}  // namespace

void CLayoutIconListCtrl::DrawLayoutPicture(CDC& dc, const RECT& square, int index)
{
    // Indices up to 9 are sheets lying flat with that many parts; above 9 they stand upright and
    // count again from 1, so 12 is an upright sheet of 3 parts.
    const bool upright = index > 9;
    const int parts = upright ? index - 9 : index;
    int rows = 1, columns = 1;
    SheetGridOf(parts, upright ? 0 : 1, rows, columns);
    // A 20 pixel square gives size 18: a flat sheet is 18 by 12, placed 1 pixel from the left and
    // 4 from the top.
    const int size = std::min(square.right - square.left, square.bottom - square.top) - 2;
    const int w = upright ? size * 7 / 10 : size, h = upright ? size : size * 7 / 10;
    const int x0 = square.left + (square.right - square.left - w) / 2;
    const int y0 = square.top + (square.bottom - square.top - h) / 2;
    CPen pen;
    pen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.FillSolidRect(x0, y0, w, h, RGB(255, 255, 255));
    auto line = [&](int ax, int ay, int bx, int by) {
        dc.MoveTo(ax, ay);
        dc.LineTo(bx, by);
    };
    line(x0, y0, x0 + w, y0);
    line(x0 + w, y0, x0 + w, y0 + h);
    line(x0 + w, y0 + h, x0, y0 + h);
    line(x0, y0 + h, x0, y0);
    // Multiplying before dividing spreads the rounding: 18 pixels in 4 columns put the lines at 4,
    // 9 and 13.
    for (int c = 1; c < columns; ++c) line(x0 + w * c / columns, y0, x0 + w * c / columns, y0 + h);
    for (int r = 1; r < rows; ++r) line(x0, y0 + h * r / rows, x0 + w, y0 + h * r / rows);
    // The pen must leave the device context before its destructor deletes it.
    dc.SelectObject(old);
}

void CLayoutIconListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int item = int(lpDrawItemStruct->itemID);
    const bool selected = (GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    RECT bounds {};
    GetItemRect(item, &bounds, LVIR_BOUNDS);
    dc->FillSolidRect(bounds, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF oldText = dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    for (int column = 0; column < GetColumnCount(); ++column) {
        RECT rect = ColumnRect(*this, bounds, column);
        const CString text = GetItemText(item, column);
        if (column == 0) {
            DrawCell(*dc, text, rect, DT_CENTER);
        } else if (column == kLayoutColumn) {
            // A square as high as the row, centred; the window colour also on a selected row.
            const int side = rect.bottom - rect.top;
            RECT square {rect.left + (rect.right - rect.left - side) / 2, rect.top, 0, rect.bottom};
            square.right = square.left + side;
            dc->FillSolidRect(square, GetSysColor(COLOR_WINDOW));
            DrawLayoutPicture(*dc, square, std::atoi(text.c_str()));
        } else {
            rect.left += 2;
            DrawCell(*dc, text, rect, DT_LEFT);
        }
    }
    dc->SetTextColor(oldText);
}
