// CPictureButton: an owner-drawn button that shows one bitmap released and another pressed, and takes
// the size of its released bitmap.
#pragma once

#include "Controls.h"
#include "Gdi.h"

class CPictureButton : public CButton {
public:
    // FALSE when a bitmap is missing from the resource sets.
    BOOL LoadBitmaps(UINT nReleased, UINT nPressed);
    // The button's client size becomes the released bitmap's.
    void SizeToContent();
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    CBitmap m_released;
    CBitmap m_pressed;
};
