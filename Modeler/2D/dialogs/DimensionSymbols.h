// The size symbols of a dimension text and the parent entry of a continuous series, worked on the text's
// CP932 characters: a symbol is a whole character at the start of the text or at its end.
#pragma once

#include "AfxString.h"

// Symbol codes: 0 none, 1 "□", 2 "φ", 3 "R", 4 "r", 5 "D", 6 "d", 7 "C".
constexpr int kDimensionSymbolCount = 8;
const char* DimensionSymbolText(int symbol);

// The symbol the text starts with (symbolAfter 0) or ends with (1); 0 for none or an empty text.
int DetectDimensionSymbol(const CString& text, int symbolAfter);
// Takes the old symbol off its side (when the text carries it there) and puts the new one on the new side.
CString ApplyDimensionSymbol(const CString& text, int oldSymbol, int oldAfter, int newSymbol, int newAfter);

// The overall entry of a continuous series carries the prefix "親："; these rules touch only an entry that
// begins with it.
bool IsParentEntry(const CString& text);
CString WithoutParentPrefix(const CString& text);
// An edited text stored back in the place of the entry it was loaded from: the prefix again when that entry
// carried it.
CString StoredSeriesEntry(const CString& edited, const CString& loadedFrom);
