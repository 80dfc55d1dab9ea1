// CLayoutIconListCtrl: the output list of the processing drawings, drawn by itself: the part number centred, the
// name and the placement left, and in the layout column the picture of the part's sheet (its number is the
// column's text: the parts per sheet, plus 9 for an upright sheet) as a small sheet divided into its cells.
#pragma once

#include "Controls.h"

class CLayoutIconListCtrl : public CListCtrl {
public:
    static constexpr int kLayoutColumn = 2;

    // One row, as the parent hands it on from WM_DRAWITEM.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // The picture of a layout index into a square of the DC.
    static void DrawLayoutPicture(CDC& dc, const RECT& square, int index);
};
