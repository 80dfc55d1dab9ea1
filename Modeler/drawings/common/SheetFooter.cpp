#include "SheetFooter.h"

#include "CDR2D_DisplayPoint.h"
#include "CDr2dDoc.h"
#include "CDr2dObj.h"
#include "Cp932.h"
#include "PartsList.h"
#include "SystemSettings.h"

namespace {

CString PageText(int number)
{
    switch (g_cPartsList.nPageForm) {
    case 0: return FormatString("%d", number);
    case 1: return FormatString("-%d-", number);
    default: return FormatString("No.%d", number);
    }
}

void AddSheetText(CDr2dDoc& document, double x, double y, double size, const CString& text)
{
    document.CreateText(CDR2D_DisplayPoint(x, y), size, size, 0.0, 0.0, 0, 0, 0, text, g_cDr2dObj.m_text.font);
}

}  // namespace

CString PageNumberText(int sheetIndex)
{
    return PageText(sheetIndex + g_cPartsList.nPageStart);
}

void WritePageNumber(double a, double b, double c, int sheetIndex, CDr2dDoc& document)
{
    const CPartsList& list = g_cPartsList;
    if (!list.bPageAdd) return;
    const CString text = PageNumberText(sheetIndex);
    const double size = list.dPageSize;
    const double w = Cp932Length(text) * size * 0.5;
    double x = c, y = c;
    switch (list.nPagePos) {
    case 1: x = a * 0.5 - w * 0.5; break;
    case 2: x = a - c - w; break;
    case 3:
        if (!list.bWriteName) return;
        x = a - c - w;
        y = b;
        break;
    default: break;
    }
    AddSheetText(document, x, y, size, text);
}

void WriteCompanyName(double a, double b, CDr2dDoc& document)
{
    const CString& name = g_cSystemSettings.m_strCompanyName;
    if (name.IsEmpty()) return;
    double end = a - b;
    const CPartsList& list = g_cPartsList;
    if (list.bPageAdd && list.nPagePos == 2)
        end -= Cp932Length(PageText(list.nPageStart + 10)) * list.dPageSize * 0.5 + 5.0;
    AddSheetText(document, end - Cp932Length(name) * 5.0 * 0.5, b, 5.0, name);
}
