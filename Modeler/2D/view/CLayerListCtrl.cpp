#include "CLayerListCtrl.h"

#include "CDR2D_Kernel.h"
#include "CDR2D_Layer.h"
#include "CDr2dDoc.h"
#include "Gdi.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CLayerListCtrl, CListCtrl)

int CLayerListCtrl::ColumnAt(int x) const
{
    int right = 0;
    for (int column = 0; column < GetColumnCount(); ++column) {
        right += GetColumnWidth(column);
        if (x < right) return column;
    }
    return -1;
}

int CLayerListCtrl::MeasureItem() const
{
    const CFont* font = GetFont();
    LOGFONT logFont{};
    if (font) font->GetLogFont(&logFont);
    return std::max(16, int(logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight));
}

// The state cell: a pointer mark for the current layer in its first 16 pixels, an open eye (filled
// square) or a closed one (outline) for shown and hidden in the next 16.
void CLayerListCtrl::DrawState(CDC& dc, const RECT& cell, BOOL bCurrent, BOOL bVisible) const
{
    const int middle = (cell.top + cell.bottom) / 2;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    if (bCurrent) {
        CBrush red;
        red.CreateSolidBrush(RGB(255, 0, 0));
        CBrush* oldBrush = dc.SelectObject(&red);
        const POINT arrow[3] = {{cell.left + 3, middle - 5}, {cell.left + 12, middle}, {cell.left + 3, middle + 5}};
        dc.Polygon(arrow, 3);
        dc.SelectObject(oldBrush);
    }
    const CRect eye(cell.left + kStateCurrentWidth + 3, middle - 5, cell.left + kStateCurrentWidth + 13, middle + 5);
    if (bVisible) dc.FillSolidRect(eye, RGB(0, 128, 0));
    else {
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(eye);
        dc.SelectObject(oldBrush);
    }
    dc.SelectObject(oldPen);
}

void CLayerListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct, const CDR2D_Kernel* pKernel)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!dc) return;
    const bool selected = lpDrawItemStruct->itemState & ODS_SELECTED;
    const CRect row = lpDrawItemStruct->rcItem;
    dc->FillSolidRect(row, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const auto* pLayer = reinterpret_cast<const CDR2D_Layer*>(lpDrawItemStruct->itemData);
    if (!pLayer || !pKernel) return;
    CRect cells[kColumnCount];
    int left = row.left;
    for (int column = 0; column < kColumnCount; ++column) {
        const int width = GetColumnWidth(column);
        cells[column] = CRect(left, row.top, left + width, row.bottom);
        left += width;
    }
    dc->IntersectClipRect(cells[0]);
    DrawState(*dc, cells[0], pKernel->GetCurrentLayer() == pLayer, pLayer->IsVisible());
    dc->SelectClipRgn(nullptr);
    dc->SetBkMode(TRANSPARENT);
    char number[16];
    std::snprintf(number, sizeof number, "%d", pLayer->GetNumber());
    const int textY = row.top + (row.Height() - MeasureItem()) / 2;
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    dc->TextOut(cells[1].right - 2, textY, number);
    dc->TextOut(cells[3].right - 2, textY, CDr2dDoc::LayerScaleText(*pLayer));
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->IntersectClipRect(cells[2]);
    dc->TextOut(cells[2].left + 2, textY, pLayer->GetName());
    dc->SelectClipRgn(nullptr);
    const int side = std::max(0, cells[4].Height() - 2);
    const int swatchLeft = cells[4].left + (cells[4].Width() - side) / 2;
    dc->FillSolidRect(CRect(swatchLeft, cells[4].top + 1, swatchLeft + side, cells[4].top + 1 + side), pLayer->GetColor());
}
