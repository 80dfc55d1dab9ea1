#include "shell/ModelerSrvrItem.h"

#include "shell/ModelerDoc.h"

IMPLEMENT_DYNAMIC(CModelerSrvrItem, CObject)

namespace {

// value × numerator / denominator, rounded to the nearest whole number.
LONG MulDiv(LONG value, LONG numerator, LONG denominator)
{
    const long long product = (long long)value * numerator;
    const long long half = denominator / 2;
    return LONG((product >= 0 ? product + half : product - half) / denominator);
}

// The screen's resolution the system works with.
constexpr int kScreenPixelsPerInch = 96;

}  // namespace

CSize CModelerSrvrItem::HundredthsInchToHimetric(CSize size, int pixelsPerInchX, int pixelsPerInchY)
{
    // Through the screen: hundredths of an inch to pixels, pixels to 0.01 millimetres.
    const LONG pixelsX = MulDiv(size.cx, pixelsPerInchX, 100);
    const LONG pixelsY = MulDiv(size.cy, pixelsPerInchY, 100);
    return CSize(MulDiv(pixelsX, 2540, pixelsPerInchX), MulDiv(pixelsY, 2540, pixelsPerInchY));
}

BOOL CModelerSrvrItem::OnGetExtent(DWORD dwDrawAspect, CSize& rSize)
{
    if (dwDrawAspect != DVASPECT_CONTENT || !m_pDocument) return FALSE;
    m_sizeExtent = HundredthsInchToHimetric(m_pDocument->m_sizeItem, kScreenPixelsPerInch, kScreenPixelsPerInch);
    rSize = m_sizeExtent;
    return TRUE;
}
