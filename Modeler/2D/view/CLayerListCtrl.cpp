/*
 * Draws the rows of a layer list with state, number, name, scale and colour in five columns. The
 * column widths place the cells, and each row's item data points to its layer. MeasureItem gives
 * one height from the font, used both for the rows and for centring the text in them. The kernel
 * is passed in on each draw just to tell which layer is current.
 */
#include "2D/CLayerListCtrl.h"

#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dDoc.h"
#include "Gdi.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CLayerListCtrl, CListCtrl)

int CLayerListCtrl::ColumnAt(int x) const
{
    // Adds up the widths until x falls short of the sum: with widths 30 and 40, x = 35 is in
    // column 1. A point right of the last column gives -1.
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
    // A negative lfHeight is a character height, so the sign is dropped; -12 gives the minimum of
    // 16 and -20 gives 20.
    return std::max(16, int(logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight));
}

// A report list takes its row height from the small image list, so a list one pixel wide is set
// for its height alone. Call it again after a font change.
void CLayerListCtrl::FitRowHeight()
{
    m_rowHeight.DeleteImageList();
    m_rowHeight.Create(1, MeasureItem(), ILC_COLOR24, 0, 1);
    SetImageList(&m_rowHeight, LVSIL_SMALL);
}

// The state cell: the state image of bitmap 11142, the pointer of the current layer in its first 16 pixels
// and an open or shut eye for shown and hidden in the next ones.
void CLayerListCtrl::DrawState(CDC& dc, const RECT& cell, BOOL bCurrent, BOOL bVisible) const
{
    // The images are loaded at the first draw and kept; pure red is their transparent colour.
    if (!m_stateImages.GetSafeHandle() && !m_stateImages.Create(kStateBitmap, kStateImageWidth, 1, RGB(255, 0, 0)))
        return;
    // 0 is current and shown, 1 current and hidden, 2 another layer shown, 3 another layer hidden.
    const int image = (bCurrent ? 0 : 2) + (bVisible ? 0 : 1);
    const int middle = (cell.top + cell.bottom) / 2;
    m_stateImages.Draw(&dc, image, CPoint(cell.left, middle - kStateImageHeight / 2), ILD_TRANSPARENT);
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
    // The clip must be lifted between cells: intersecting the state cell with the name cell later
    // would leave nothing to draw in.
    dc->SelectClipRgn(nullptr);
    dc->SetBkMode(TRANSPARENT);
    char number[16];
    std::snprintf(number, sizeof number, "%d", pLayer->GetNumber());
    const int textY = row.top + (row.Height() - MeasureItem()) / 2;
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    dc->TextOut(cells[1].right - 2, textY, number);
    dc->TextOut(cells[3].right - 2, textY, CDr2dDoc::LayerScaleText(*pLayer));
    // Right alignment takes x as the right edge of the text, so it has to be reset before the name
    // is drawn from its left edge.
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->IntersectClipRect(cells[2]);
    dc->TextOut(cells[2].left + 2, textY, pLayer->GetName());
    dc->SelectClipRgn(nullptr);
    // The swatch is a square two pixels lower than the row, centred in its column; a very low row
    // gives 0 instead of a negative side.
    const int side = std::max(0, cells[4].Height() - 2);
    const int swatchLeft = cells[4].left + (cells[4].Width() - side) / 2;
    dc->FillSolidRect(CRect(swatchLeft, cells[4].top + 1, swatchLeft + side, cells[4].top + 1 + side), pLayer->GetColor());
}
