// The font list of the 2D text pages: the installed TrueType families (Shift-JIS ones only when asked),
// without the vertical "@" forms, a face left out when an entry already begins with it, then the stroke
// font; the entry that begins with the face given is selected.
#pragma once

#include "AfxString.h"

#include <vector>

class CComboBox;

constexpr const char* kStrokeFontFace = "Queloフォント";

std::vector<CString> Dr2dFontFaces(bool shiftJisOnly);
void FillDr2dFontList(CComboBox& list, bool shiftJisOnly, const CString& face);
