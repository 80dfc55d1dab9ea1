// CColor: the floating RGBA colour of the 3D side. Channels run nominally from 0 to 1 and are not
// clamped when set.
#pragma once

#include "AfxTypes.h"

class CColor {
public:
    CColor() = default;
    // Four byte values 0 to 255, each scaled to 0..1.
    CColor(int red, int green, int blue, int alpha);

    // Red, green and blue from the low three bytes of a packed colour; alpha 1.
    void FromColorRef(COLORREF color);
    // Each channel clamped to 0..1, times 255, truncated toward zero; alpha is dropped.
    COLORREF ToColorRef() const;

    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};
