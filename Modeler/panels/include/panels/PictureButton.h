// CPictureButton: a bitmap button that shows one bitmap released and another pressed, and takes the size of its
// released bitmap.
#pragma once

#include "panels/BitmapButton.h"

class CPictureButton : public CBitmapButton {
public:
    // FALSE when a bitmap is missing from the resource sets.
    BOOL LoadBitmaps(UINT nReleased, UINT nPressed) { return CBitmapButton::LoadBitmaps(nReleased, nPressed); }
    // The button's client size becomes the released bitmap's.
    void SizeToContent();
};
