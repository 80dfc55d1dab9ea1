// CLayerListBox: the owner-drawn layer list of the drawing settings' layer page. Each row shows a
// layer (its item data): a radio marking the current layer, the number, the shown mark, the name, the
// own scale (when the scale column is shown), a colour swatch and the listed mark (when the listed
// column is shown). A click on the radio, the shown mark, the swatch or the listed mark posts 0x1A00 to
// the parent (control id in the high word of wParam, the part in the low word, the layer in lParam); a
// double click elsewhere on a row posts 0x1A01.
#pragma once

#include "Controls.h"
#include "Gdi.h"

class CDR2D_Layer;

constexpr UINT WM_LAYER_LIST_PART = 0x1A00;
constexpr UINT WM_LAYER_LIST_OPEN = 0x1A01;

class CLayerListBox : public CListBox {
    DECLARE_DYNAMIC(CLayerListBox)
public:
    // The parts of a row: 0 radio, 1 number, 2 shown mark, 3 name, 4 colour, 5 listed mark (empty
    // while its column is hidden), 6 scale.
    static constexpr int kPartCount = 7;
    void GetItemParts(const RECT& item, RECT parts[kPartCount]) const;

    void ShowUsableColumn(BOOL bShow) { m_bUsableColumn = bShow; }
    void ShowScaleColumn(BOOL bShow) { m_bScaleColumn = bShow; }
    BOOL IsUsableColumnShown() const { return m_bUsableColumn; }
    // The layer whose radio is filled.
    void SetCurrentLayer(const CDR2D_Layer* pLayer) { m_pCurrentLayer = pLayer; }
    const CDR2D_Layer* GetCurrentLayer() const { return m_pCurrentLayer; }
    // Invalidates the whole list.
    void Refresh();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The part code a point of a row hits among the clickable parts (0, 2, 4, 5), -1 for none; the
    // row's layer.
    int ClickablePartAt(CPoint point, CDR2D_Layer** ppLayer) const;
    void DrawRadio(CDC& dc, const RECT& part, BOOL bCurrent) const;
    void DrawMark(CDC& dc, const RECT& part, UINT nBitmap) const;

    const CDR2D_Layer* m_pCurrentLayer = nullptr;
    BOOL m_bUsableColumn = FALSE;
    BOOL m_bScaleColumn = FALSE;
};
