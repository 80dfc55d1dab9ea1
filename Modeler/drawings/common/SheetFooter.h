// The page number and the company name of generated sheets, as texts on the drawing's current layer in the 2D
// text font. Widths are estimated from the byte length in the multibyte code page: length x size x 0.5.
#pragma once

#include "AfxString.h"

class CDr2dDoc;

// The page-number text of the sheet at the index: the index plus nPageStart, formatted by nPageForm
// (0 "%d", 1 "-%d-", else "No.%d").
CString PageNumberText(int sheetIndex);

// With bPageAdd: the sheet's number at nPagePos: 1 centred at the bottom, 2 ending at the right margin at the
// bottom, 3 ending at the right margin on the title line (only with bWriteName), else the lower-left corner.
// sheetWidth a, titleBaseline b, margin c.
void WritePageNumber(double sheetWidth, double titleBaseline, double margin, int sheetIndex, CDr2dDoc& document);

// The company name, 5 high and wide, ending at the right margin on the margin's height; left of a bottom-right
// page number (two digits wide) by that width plus 5.
void WriteCompanyName(double sheetWidth, double margin, CDr2dDoc& document);
