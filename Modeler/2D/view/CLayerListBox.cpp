/*
 * Draws a list box of layers row by row and reports clicks on the marks in a row to the parent
 * window. Each row's item data is a pointer to its layer, which both drawing and clicking read.
 * GetItemParts alone decides where the cells lie, so what is drawn and what can be clicked stay in
 * step. The list changes no layer itself: it posts a message with the cell's code and the layer,
 * and leaves other clicks to the normal list box handling.
 */
#include "2D/CLayerListBox.h"

#include "AfxString.h"
#include "2D/CDR2D_Layer.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CLayerListBox, CListBox)

BEGIN_MESSAGE_MAP(CLayerListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

constexpr UINT kShownBitmap = 11080;
constexpr UINT kHiddenBitmap = 11081;
constexpr UINT kListedBitmap = 11082;
constexpr UINT kUnlistedBitmap = 11083;

// A text in the part, vertically centred, at its left or its right edge.
void PartText(CDC& dc, const RECT& part, const CString& text, bool right)
{
    // Text wider than the part is cut at the part's edge; when right-aligned it loses its
    // beginning.
    const CSize extent = dc.GetTextExtent(text);
    CRect clip(part);
    const int x = right ? part.right - extent.cx : part.left;
    const int y = (part.top + part.bottom - extent.cy) / 2;
    dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, text, nullptr);
}

// A one-pixel black frame just inside the rectangle.
void Frame(CDC& dc, const RECT& rect)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(rect);
    // The old objects go back first, because GDI does not delete a pen that is still selected when
    // its CPen is destroyed.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

}  // namespace

// Widths follow the row height h, with gaps of 2. For a row 300 wide and 16 high with the usable
// column, M is 262: radio 0-16, number 18-82, visible mark 84-100, name 102-198, scale 200-262,
// colour 264-280, usable mark 282-298. The index of a part is also the code posted to the parent,
// so the order must not change.
void CLayerListBox::GetItemParts(const RECT& item, RECT parts[kPartCount]) const
{
    const int L = item.left;
    const int T = item.top;
    const int R = item.right;
    const int B = item.bottom;
    const int h = B - T;
    const int M = m_bUsableColumn ? R - 2 * h - 6 : R - h - 6;
    parts[0] = RECT{L, T, L + h, B};
    parts[1] = RECT{L + h + 2, T, L + 5 * h + 2, B};
    parts[2] = RECT{L + 5 * h + 4, T + 1, L + 6 * h + 4, B - 1};
    parts[3] = RECT{L + 6 * h + 6, T, M - 4 * h, B};
    parts[4] = RECT{M + 2, T + 1, M + h + 2, B - 1};
    // Without the column the rectangle is empty and contains no point, so the hit test cannot
    // answer 5.
    parts[5] = m_bUsableColumn ? RECT{M + h + 4, T + 1, M + 2 * h + 4, B - 1} : RECT{0, 0, 0, 0};
    parts[6] = RECT{M - 4 * h + 2, T, M, B};
}

void CLayerListBox::Refresh()
{
    if (m_hWnd) Invalidate(TRUE);
}

void CLayerListBox::DrawRadio(CDC& dc, const RECT& part, BOOL bCurrent) const
{
    // The largest square that fits is centred in the part; the ring is inset by 2 and the dot of
    // the current layer by 4.
    const int size = std::min(part.right - part.left, part.bottom - part.top);
    const int left = (part.left + part.right - size) / 2;
    const int top = (part.top + part.bottom - size) / 2;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(left + 2, top + 2, left + size - 2, top + size - 2);
    if (bCurrent) {
        CBrush fill;
        fill.CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
        dc.SelectObject(&fill);
        dc.Ellipse(left + 4, top + 4, left + size - 4, top + size - 4);
        // Takes the fill brush out of the device context before it is destroyed at the end of this
        // block.
        dc.SelectStockObject(NULL_BRUSH);
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

// A mark bitmap stretched into the part inset by 1, inside a black frame.
void CLayerListBox::DrawMark(CDC& dc, const RECT& part, UINT nBitmap) const
{
    Frame(dc, part);
    CBitmap bitmap;
    BITMAP info{};
    // When the bitmap cannot be loaded the cell keeps its empty frame.
    if (!bitmap.LoadBitmap(nBitmap) || !bitmap.GetBitmap(&info)) return;
    CDC source;
    if (!source.CreateCompatibleDC(&dc)) return;
    CBitmap* old = source.SelectObject(&bitmap);
    dc.StretchBlt(part.left + 1, part.top + 1, part.right - part.left - 2, part.bottom - part.top - 2, &source, 0, 0,
                  info.bmWidth, info.bmHeight, SRCCOPY);
    source.SelectObject(old);
}

void CLayerListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Windows passes item -1 for an empty list box that has the focus; there is no layer to draw
    // then.
    if (!lpDrawItemStruct || int(lpDrawItemStruct->itemID) == -1) return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const auto* pLayer = reinterpret_cast<const CDR2D_Layer*>(lpDrawItemStruct->itemData);
    if (!dc || !pLayer) return;
    const RECT& item = lpDrawItemStruct->rcItem;
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const bool selected = lpDrawItemStruct->itemState & ODS_SELECTED;
    // A selected row is filled when drawn whole or newly selected. The other branch wipes the
    // highlight from a row that has just lost the selection.
    if (selected && (lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        dc->FillSolidRect(item, GetSysColor(COLOR_HIGHLIGHT));
        text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else if (!selected && (lpDrawItemStruct->itemAction & ODA_SELECT)) {
        dc->FillSolidRect(item, GetSysColor(COLOR_WINDOW));
    }
    const COLORREF oldText = dc->SetTextColor(text);
    CWnd* parent = GetParent();
    CFont* oldFont = parent && parent->GetFont() ? dc->SelectObject(parent->GetFont()) : nullptr;

    RECT parts[kPartCount];
    GetItemParts(item, parts);
    // The current layer is recognised by its address, so m_pCurrentLayer must point to the same
    // object as the row's item data.
    DrawRadio(*dc, parts[0], pLayer == m_pCurrentLayer);
    PartText(*dc, parts[1], FormatString("%d", pLayer->GetNumber()), true);
    DrawMark(*dc, parts[2], pLayer->IsVisible() ? kShownBitmap : kHiddenBitmap);
    PartText(*dc, parts[3], pLayer->GetName(), false);
    if (m_bScaleColumn)
        PartText(*dc, parts[6], FormatString("%3d/%4d", pLayer->m_nScaleNumerator, pLayer->m_nScaleDenominator), false);
    Frame(*dc, parts[4]);
    const CRect swatch(parts[4].left + 1, parts[4].top + 1, parts[4].right - 1, parts[4].bottom - 1);
    dc->FillSolidRect(swatch, pLayer->GetColor());
    if (m_bUsableColumn) DrawMark(*dc, parts[5], pLayer->IsUsable() ? kListedBitmap : kUnlistedBitmap);

    dc->SetTextColor(oldText);
    dc->SetBkMode(oldMode);
    if (oldFont) dc->SelectObject(oldFont);
}

// Answers 0 for the radio, 2 for the visible mark, 4 for the colour, 5 for the usable mark, and -1
// elsewhere. On a valid row *ppLayer is set even when the answer is -1.
int CLayerListBox::ClickablePartAt(CPoint point, CDR2D_Layer** ppLayer) const
{
    BOOL outside = TRUE;
    const int row = int(ItemFromPoint(point, outside));
    // ItemFromPoint names the nearest row even for a point below the last one, hence the outside
    // flag; the row checks cover an empty list.
    if (outside || row < 0 || row >= GetCount()) return -1;
    RECT item;
    if (GetItemRect(row, &item) == LB_ERR) return -1;
    RECT parts[kPartCount];
    GetItemParts(item, parts);
    *ppLayer = reinterpret_cast<CDR2D_Layer*>(GetItemData(row));
    for (int code : {0, 2, 4, 5})
        if (CRect(parts[code]).PtInRect(point)) return code;
    return -1;
}

void CLayerListBox::OnLButtonDown(UINT, CPoint point)
{
    CDR2D_Layer* pLayer = nullptr;
    const int code = ClickablePartAt(point, &pLayer);
    if (code < 0 || !GetParent()) {
        // Selection happens in the default handling, so a click on a mark leaves the selected row
        // as it is.
        Default();
        return;
    }
    // The control id is in the high word and the code in the low one: id 1005 with code 4 is
    // 65863684. The layer pointer waits in the message queue, so the layer has to outlive the
    // message.
    GetParent()->PostMessage(WM_LAYER_LIST_PART, WPARAM(GetDlgCtrlID()) * 0x10000 + WPARAM(code), LPARAM(pLayer));
}

void CLayerListBox::OnLButtonDblClk(UINT, CPoint point)
{
    CDR2D_Layer* pLayer = nullptr;
    // The second click of a fast pair arrives here; on a mark it is swallowed, so it neither opens
    // the layer nor posts the part again.
    if (ClickablePartAt(point, &pLayer) >= 0) return;
    BOOL outside = TRUE;
    const int row = int(ItemFromPoint(point, outside));
    if (!outside && row >= 0 && row < GetCount() && GetParent())
        GetParent()->PostMessage(WM_LAYER_LIST_OPEN, WPARAM(GetDlgCtrlID()) * 0x10000,
                                 LPARAM(GetItemData(row)));
    Default();
}
