/*
 * Implements the owner-drawn boxes for layer, pen width and pen type, and the toolbar buttons that
 * create them. An item carries its value as item data, and DrawItem turns that into a picture, or
 * a number and a coloured line. DrawItem also records the value of an item drawn selected, and
 * NotifyCommand applies this record when the choice is confirmed (CBN_SELENDOK). A pen value goes
 * to g_cDr2dObj, a layer to the kernel, and the focus then returns to the active view. Drawing is
 * thus part of the selection path, not just display.
 */
#include "2D/DrawModeCombos.h"

#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "Gdi.h"
#include "View.h"

#include <cstdio>
#include <memory>

namespace {

// The focus frame over the whole item: drawn over an item drawn selected (whole or for a change of
// selection) and taken off (drawn again, it inverts) an item losing the selection; a change of focus alone
// draws none.
void DrawFocusFrame(CDC& dc, const DRAWITEMSTRUCT& item)
{
    const bool selected = item.itemState & ODS_SELECTED;
    const bool whole = item.itemAction & ODA_DRAWENTIRE;
    const bool selection = item.itemAction & ODA_SELECT;
    if ((selected && (whole || selection)) || (!selected && selection)) dc.DrawFocusRect(&item.rcItem);
}

// Copies a block of the picture rectangle's size from the bitmap's top-left corner to the rectangle's.
void DrawBitmapAt(CDC& dc, UINT bitmapId, const CRect& picture)
{
    CBitmap bitmap;
    // Id 0 stands for a value without a picture. Then, or when loading fails, nothing is copied,
    // and the caller still draws the focus frame.
    if (!bitmapId || !bitmap.LoadBitmap(bitmapId)) return;
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) return;
    CBitmap* previous = memory.SelectObject(&bitmap);
    dc.BitBlt(picture.left, picture.top, picture.Width(), picture.Height(), &memory, 0, 0, SRCCOPY);
    // The memory context must get its own bitmap back before both objects are destroyed, as a
    // bitmap cannot be deleted while selected.
    memory.SelectObject(previous);
}

// Every item as high as the stored height, as wide as the window.
void Measure(const CWnd& box, LPMEASUREITEMSTRUCT measure, int height)
{
    CRect window;
    box.GetWindowRect(&window);
    measure->itemWidth = UINT(window.Width());
    measure->itemHeight = UINT(height);
}

// Selects the first item whose data is the value; leaves the selection when none is.
void SelectItemByData(CComboBox& box, DWORD_PTR value)
{
    for (int i = 0; i < box.GetCount(); ++i)
        if (box.GetItemData(i) == value) {
            box.SetCurSel(i);
            return;
        }
}

void AddItem(CComboBox& box, DWORD_PTR value)
{
    const int index = box.AddString("");
    // A negative index means the box could not add the item, so there is nothing to attach the
    // value to.
    if (index >= 0) box.SetItemData(index, value);
}

// Six pixels less than the toolbar row, so a row of 22 gives items of 16. A parent that is not a
// toolbar gives 0.
int ItemHeightOf(CWnd* pWndParent)
{
    auto* toolBar = dynamic_cast<CBCGToolBar*>(pWndParent);
    return toolBar ? toolBar->GetRowHeight() - 6 : 0;
}

// Makes the box with its item height set first, as the window asks for it while it is made; null when the
// window cannot be made.
template <class Box, class Setup>
CComboBox* MakeBox(const CBCGToolbarComboBoxButton& button, CWnd* pWndParent, const CRect& rect, int Box::*height,
                   Setup setup)
{
    auto box = std::make_unique<Box>();
    (*box).*height = ItemHeightOf(pWndParent);
    // On failure the unique_ptr deletes the box. The setup runs only after creation, because items
    // can be added only to an existing window; on success the caller takes ownership.
    if (!box->Create(button.GetComboStyle() | WS_CHILD | WS_VISIBLE, rect, pWndParent, button.m_nID)) return nullptr;
    setup(*box);
    return box.release();
}

// Takes the keyboard focus away from the box after a choice, so that typing goes to the drawing
// again. Without an active view that has a window the focus stays.
void FocusActiveView()
{
    if (g_cDr2dObj.m_pActiveView && g_cDr2dObj.m_pActiveView->m_hWnd) g_cDr2dObj.m_pActiveView->SetFocus();
}

}  // namespace

// The bitmaps follow the order of kPenTypeOrder, not the type values: the type at position 2 gets
// 11091. Changing that order without the bitmaps would show wrong pictures. A type not in the
// order gives 0.
UINT PenTypeBitmap(int nPenType)
{
    for (int position = 0; position < 8; ++position)
        if (kPenTypeOrder[position] == nPenType) return UINT(11089 + position);
    return 0;
}

// Width 1 gives 11084 and width 5 gives 11088; a width outside 1 to 5 gives 0, for which no
// picture is drawn.
UINT PenWidthBitmap(int nPenWidth)
{
    return nPenWidth >= 1 && nPenWidth <= 5 ? UINT(11083 + nPenWidth) : 0;
}

void CPenTypeComboBox::FillTypes()
{
    for (int type : kPenTypeOrder) AddItem(*this, DWORD_PTR(type));
}

void CPenTypeComboBox::SelectComboItemByData()
{
    SelectItemByData(*this, DWORD_PTR(selectedPenType));
}

void CPenTypeComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // An item id of -1 comes from an empty box, which has no item data to draw.
    if (int(lpDrawItemStruct->itemID) == -1) return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!dc) return;
    const int type = int(lpDrawItemStruct->itemData);
    CRect picture(lpDrawItemStruct->rcItem);
    picture.DeflateRect(2, 2);
    DrawBitmapAt(*dc, PenTypeBitmap(type), picture);
    DrawFocusFrame(*dc, *lpDrawItemStruct);
    // NotifyCommand later reads this record instead of asking the box for its selection, so
    // removing this line would keep a choice from taking effect.
    if (lpDrawItemStruct->itemState & ODS_SELECTED) selectedPenType = type;
}

void CPenTypeComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    Measure(*this, lpMeasureItemStruct, itemHeight);
}

void CPenWidthComboBox::FillWidths()
{
    // The ascending order from 1 is relied on by the bar, which selects a width by the index width
    // - 1.
    for (int width = 1; width <= 5; ++width) AddItem(*this, DWORD_PTR(width));
}

void CPenWidthComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (int(lpDrawItemStruct->itemID) == -1) return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!dc) return;
    const int width = int(lpDrawItemStruct->itemData);
    const CRect item(lpDrawItemStruct->rcItem);
    // A fixed area of 15 by 14 pixels, whatever the item's size, while the pen type picture fills
    // its item less a 2 pixel margin.
    DrawBitmapAt(*dc, PenWidthBitmap(width), CRect(item.left + 2, item.top + 2, item.left + 17, item.top + 16));
    DrawFocusFrame(*dc, *lpDrawItemStruct);
    if (lpDrawItemStruct->itemState & ODS_SELECTED) m_nSelected = width;
}

void CPenWidthComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    Measure(*this, lpMeasureItemStruct, m_nItemHeight);
}

void CLayerComboBox::FillLayers(CDR2D_Kernel* pKernel)
{
    // Stored before the list is cleared: with a null kernel DrawItem then leaves at once and does
    // not touch the old layer pointers still in the list.
    m_pKernel = pKernel;
    ResetContent();
    m_pSelected = nullptr;
    if (!pKernel) return;
    for (CDR2D_Layer* pLayer : pKernel->GetDrawLayers())
        if (pLayer->IsUsable()) AddItem(*this, reinterpret_cast<DWORD_PTR>(pLayer));
    // If the current layer is not usable it has no item, so SelectComboItemByData finds no match
    // and the box shows no selection, though m_pSelected still names the layer.
    m_pSelected = pKernel->GetCurrentLayer();
}

void CLayerComboBox::SelectComboItemByData()
{
    SelectItemByData(*this, reinterpret_cast<DWORD_PTR>(m_pSelected));
}

void CLayerComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Without a kernel the item data may point to layers that are gone, so it is not read.
    if (!m_pKernel || int(lpDrawItemStruct->itemID) == -1) return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!dc) return;
    auto* pLayer = reinterpret_cast<CDR2D_Layer*>(lpDrawItemStruct->itemData);
    const CRect item(lpDrawItemStruct->rcItem);
    if (pLayer) {
        const int oldMode = dc->SetBkMode(TRANSPARENT);
        const COLORREF oldColour = dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        TEXTMETRIC metrics{};
        dc->GetTextMetrics(&metrics);
        char number[16];
        std::snprintf(number, sizeof number, "%d", pLayer->GetNumber());
        // The number is centred by the font's height: in an item 20 high, text 16 high starts 2
        // below the top.
        dc->TextOut(item.left + 2, item.top + (item.Height() - int(metrics.tmHeight)) / 2, number);
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, pLayer->GetColor());
        CPen* oldPen = dc->SelectObject(&pen);
        const int middle = (item.top + item.bottom) / 2;
        // The sample line in the layer's colour fills the right half at mid-height: for an item
        // from 0 to 100 it runs from 50 to 95, clear of the number at the left.
        dc->MoveTo((item.left + item.right) / 2, middle);
        dc->LineTo(item.right - 5, middle);
        // The old pen goes back before the local one is destroyed at the end of the block, since a
        // pen still selected cannot be deleted.
        dc->SelectObject(oldPen);
        dc->SetTextColor(oldColour);
        dc->SetBkMode(oldMode);
    }
    DrawFocusFrame(*dc, *lpDrawItemStruct);
    if (lpDrawItemStruct->itemState & ODS_SELECTED) m_pSelected = pLayer;
}

void CLayerComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    Measure(*this, lpMeasureItemStruct, m_nItemHeight);
}

CComboBox* CLayerComboBoxButton::CreateComboWindow(CWnd* pWndParent, const CRect& rect)
{
    // Left empty here, as the layers depend on the kernel; the bar's Refresh fills it. The pen
    // boxes have fixed values and fill themselves on creation.
    return MakeBox<CLayerComboBox>(*this, pWndParent, rect, &CLayerComboBox::m_nItemHeight, [](CLayerComboBox&) {});
}

CComboBox* CPenWidthComboBoxButton::CreateComboWindow(CWnd* pWndParent, const CRect& rect)
{
    return MakeBox<CPenWidthComboBox>(*this, pWndParent, rect, &CPenWidthComboBox::m_nItemHeight,
                                      [](CPenWidthComboBox& box) { box.FillWidths(); });
}

CComboBox* CPenTypeComboBoxButton::CreateComboWindow(CWnd* pWndParent, const CRect& rect)
{
    return MakeBox<CPenTypeComboBox>(*this, pWndParent, rect, &CPenTypeComboBox::itemHeight,
                                     [](CPenTypeComboBox& box) { box.FillTypes(); });
}

// The base class handles each notification first. Only a confirmed choice goes further, so moving
// through the open list or cancelling it leaves the current layer unchanged.
BOOL CLayerComboBoxButton::NotifyCommand(int iNotifyCode)
{
    const BOOL result = CBCGToolbarComboBoxButton::NotifyCommand(iNotifyCode);
    if (iNotifyCode != int(CBN_SELENDOK)) return result;
    CLayerComboBox* box = GetLayerBox();
    if (!box || !box->GetKernel()) return TRUE;
    CDR2D_Kernel* pKernel = box->GetKernel();
    // Taken into a local before the kernel is called, because the refill that follows
    // SetCurrentLayer clears and resets the box's m_pSelected.
    CDR2D_Layer* pLayer = box->m_pSelected;
    // No layer drawn selected: the drawing keeps its current layer, as the pen boxes keep their values.
    if (!pLayer) {
        FocusActiveView();
        return TRUE;
    }
    pKernel->SetHistoryMark("作図モード");
    pKernel->SetCurrentLayer(pLayer);   // the bar fills its boxes again
    pKernel->CloseHistoryMark();
    FocusActiveView();
    return TRUE;
}

BOOL CPenWidthComboBoxButton::NotifyCommand(int iNotifyCode)
{
    const BOOL result = CBCGToolbarComboBoxButton::NotifyCommand(iNotifyCode);
    if (iNotifyCode != int(CBN_SELENDOK)) return result;
    // The value -1 means no width is recorded, and the current one stays. The width is written
    // straight to g_cDr2dObj, with no kernel and no history mark, and Refresh reads it back from
    // there.
    if (CPenWidthComboBox* box = GetWidthBox(); box && box->m_nSelected != -1) g_cDr2dObj.m_nPenWidth = box->m_nSelected;
    FocusActiveView();
    return TRUE;
}

BOOL CPenTypeComboBoxButton::NotifyCommand(int iNotifyCode)
{
    const BOOL result = CBCGToolbarComboBoxButton::NotifyCommand(iNotifyCode);
    if (iNotifyCode != int(CBN_SELENDOK)) return result;
    if (CPenTypeComboBox* box = GetTypeBox(); box && box->selectedPenType != -1)
        g_cDr2dObj.m_nPenType = box->selectedPenType;
    FocusActiveView();
    return TRUE;
}
