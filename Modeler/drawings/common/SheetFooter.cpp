/*
 * Places the footer texts of a sheet from estimated widths, since each text is positioned by its
 * left end. The title line, page number and company name are written by separate calls that share
 * no positions; each reads the page settings of g_cPartsList and reserves room for a page number
 * that falls on its own line. A change to the number's place or gap must therefore be made in all
 * three writers.
 */
#include "SheetFooter.h"

#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "Cp932.h"
#include "stone/PartsList.h"
#include "SheetNaming.h"
#include "shell/SystemSettings.h"

namespace {

void AddFooterText(CDr2dDoc& document, double x, double y, double size, const CString& text)
{
    document.CreateText(CDR2D_DisplayPoint(x, y), size, size, 0.0, 0.0, 0, 0, 0, text, g_cDr2dObj.m_text.font);
}

}  // namespace

CString PageNumberText(int number, int form)
{
    return FormatString(form == 0 ? "%d" : form == 1 ? "-%d-" : "No.%d", number);
}

double EstimatedTextWidth(const CString& text, double size)
{
    return Cp932Length(text) * size * 0.5;
}

void WriteTitleLine(double sheetWidth, double baseline, double margin, CDr2dDoc& document)
{
    // 48 is a date's length at size 6: five full-width and six half-width characters.
    constexpr double kTitleSize = 6.0, kDateLength = 48.0;
    const CPartsList& s = g_cPartsList;
    AddFooterText(document, margin, baseline, kTitleSize, "物件名：" + s.m_strProject);
    double dateEnd = sheetWidth - margin;
    // With a first page 1, form 1 and size 4 the text "-1-" takes 3 × 4 × 0.5 = 6, plus a gap of
    // 5. On a sheet 420 wide with margin 10 the date then ends at 399 and starts at 351.
    if (s.nPagePos == 3) dateEnd -= EstimatedTextWidth(PageNumberText(s.nPageStart, s.nPageForm), s.dPageSize) + 5.0;
    AddFooterText(document, dateEnd - kDateLength, baseline, kTitleSize, TodaySheetDateText());
}

void WritePageNumber(double sheetWidth, double titleBaseline, double margin, int sheetIndex, CDr2dDoc& document)
{
    const CPartsList& s = g_cPartsList;
    if (!s.bPageAdd) return;
    const CString text = PageNumberText(sheetIndex + s.nPageStart, s.nPageForm);
    const double w = EstimatedTextWidth(text, s.dPageSize);
    double x = margin, y = margin;
    switch (s.nPagePos) {
    case 1: x = sheetWidth * 0.5 - w * 0.5; break;
    case 2: x = sheetWidth - margin - w; break;
    case 3:
        // Place 3 lies on the title line, so without that line no number is written at all.
        if (!s.bWriteName) return;
        x = sheetWidth - margin - w;
        y = titleBaseline;
        break;
    default: break;
    }
    AddFooterText(document, x, y, s.dPageSize, text);
}

void WriteCompanyName(double sheetWidth, double margin, CDr2dDoc& document)
{
    const CPartsList& s = g_cPartsList;
    const CString& name = g_cSystemSettings.m_strCompanyName;
    if (name.IsEmpty()) return;
    double end = sheetWidth - margin;
    if (s.bPageAdd && s.nPagePos == 2)
        end -= EstimatedTextWidth(PageNumberText(s.nPageStart + 10, s.nPageForm), s.dPageSize) + 5.0;
    AddFooterText(document, end - EstimatedTextWidth(name, 5.0), margin, 5.0, name);
}
