// Places of the forms' controls, given in twips as the forms are laid out, in pixels.
#pragma once

#include "Gdi.h"
#include "SheetLayout.h"

inline CRect TwipsRect(int left, int top, int width, int height)
{
    return CRect(left / kTwipsPerPixel, top / kTwipsPerPixel, (left + width) / kTwipsPerPixel,
                 (top + height) / kTwipsPerPixel);
}
