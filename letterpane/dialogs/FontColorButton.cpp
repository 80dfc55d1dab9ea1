/*
 * Repaints the whole button from m_color and the item's state on each draw request, then gives the
 * DC back its former pen and brush.
 */
#include "FontColorButton.h"

void CFontColorButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    CGdiObject* previousPen = dc->SelectStockObject(BLACK_PEN);
    // Rectangle also fills with the current brush; the hollow one leaves just the outline.
    CGdiObject* previousBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Rectangle(rect);
    rect.DeflateRect(1, 1);
    dc->FillSolidRect(rect, m_color);
    dc->DrawEdge(&rect, (lpDrawItemStruct->itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if (lpDrawItemStruct->itemState & ODS_FOCUS) {
        rect.DeflateRect(4, 4);
        dc->DrawFocusRect(&rect);
    }
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
}
