// CLayerListCtrl: the owner-drawn rows of the layer pane: state (current, shown; the images of bitmap 11142),
// number, name, own scale and a colour swatch. Each row's data is the layer it shows.
#pragma once

#include "Controls.h"

class CDR2D_Layer;
class CDR2D_Kernel;

class CLayerListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CLayerListCtrl)
public:
    // The pane's columns: state, number, name, scale, colour.
    static constexpr int kColumnCount = 5;
    static constexpr int kStateCurrentWidth = 16;   // a state click up to here makes the layer current
    static constexpr int kStateShownWidth = 32;     // and up to here shows or hides it

    // Draws one row for the store the layer belongs to.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct, const CDR2D_Kernel* pKernel);
    // The row height: the list font's height, at least 16 pixels.
    int MeasureItem() const;
    // Makes the rows MeasureItem high (through a blank small-image list, whose height the rows take).
    void FitRowHeight();
    // The column under an x of the row, -1 right of the last one.
    int ColumnAt(int x) const;

private:
    static constexpr UINT kStateBitmap = 11142;   // current and shown, current and hidden, other and shown, other and hidden
    static constexpr int kStateImageWidth = 34;
    static constexpr int kStateImageHeight = 16;

    void DrawState(CDC& dc, const RECT& cell, BOOL bCurrent, BOOL bVisible) const;

    mutable CImageList m_stateImages;
    CImageList m_rowHeight;
};
