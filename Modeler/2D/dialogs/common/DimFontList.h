// The font list of the dimension text pages: the TrueType faces the system lists (only those covering
// Japanese when Shift-JIS is asked for), vertical "@" faces left out, a face whose name an earlier entry
// begins with left out, the stroke font last, the entry beginning with the chosen font selected.
#pragma once

#include "AfxString.h"

#include <vector>

class CComboBox;

// The entries in order.
std::vector<CString> DimensionFontNames(int shiftJisOnly);
void FillDimensionFontList(CComboBox& combo, int shiftJisOnly, const CString& font);
