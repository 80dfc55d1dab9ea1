// The title line, the page number and the company name of generated sheets: text entities on the drawing's current layer in the
// switchboard's text font, placed by the stone settings of g_cPartsList.
#pragma once

#include "AfxString.h"

class CDr2dDoc;

// The page text of the number by the format: 0 "%d", 1 "-%d-", any other "No.%d".
CString PageNumberText(int number, int form);
// Estimated width of a text: its length in bytes in the multibyte code page × character size × 0.5.
double EstimatedTextWidth(const CString& text, double size);

// The title line on the baseline: "物件名：" and the property name from the left margin, and today's date, 6 × 6
// characters, ending at the right margin or 5 left of a page number on the title line (place 3).
void WriteTitleLine(double sheetWidth, double baseline, double margin, CDr2dDoc& document);
// The sheet index plus the first page number, when page numbers are on: bottom centre (place 1), bottom right
// (2), right end of the title line at y titleBaseline (3, only with the title line on), else the lower-left corner;
// margin is the distance from the paper's edges.
void WritePageNumber(double sheetWidth, double titleBaseline, double margin, int sheetIndex, CDr2dDoc& document);
// The company name of the system settings, 5 × 5 characters, ending at the right margin (left of a page number
// at the bottom right), its baseline at the margin; nothing when the name is empty.
void WriteCompanyName(double sheetWidth, double margin, CDr2dDoc& document);
