// CBitmapButton: an owner-drawn button that shows a bitmap, and another while it is pressed when one is given.
// A picture larger than the button is drawn scaled down to fit, keeping its proportions; a smaller one centred.
#pragma once

#include "Controls.h"
#include "Gdi.h"

#include <memory>

class CBitmapButton : public CButton {
public:
    // FALSE when a bitmap is missing from the resource sets; a pressed id of 0 keeps the released picture.
    BOOL LoadBitmaps(UINT nUp, UINT nDown = 0);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    std::unique_ptr<CBitmap> m_pUp;
    std::unique_ptr<CBitmap> m_pDown;   // null: the released picture
};
