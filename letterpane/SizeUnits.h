// The size units the dialogs show sizes in: 0 pixels, 1 millimetres, 2 inches, 3 shaku, at a
// resolution of 180 pixels per inch (quality 0) or 300 (quality 1). Sizes are kept in pixels and
// shown with one decimal; the two directions use their own constants, so they are not exact
// inverses: 321 pixels at 180 per inch show as "1.8" inches, which stand for 324 pixels.
#pragma once

#include "AfxString.h"

// The shown value of a size, "%.1f". A unit outside 0 to 3 shows pixels.
CString FormatSize(int pixels, int unit, int quality);

// The pixels a shown value stands for: the leading decimal number of the text (none, or one that
// is not finite, reads 0); pixels are truncated, other units rounded half up on the fraction,
// and the result is bounded to the int range. A unit outside 0 to 3 reads pixels.
int ParseSize(const CString& text, int unit, int quality);
