// Formatted text: DrawText's lines, and fonts by point size.
#include "Gdi.h"

#include <algorithm>
#include <cstring>

namespace {

// An ampersand is dropped and the character after it kept unexamined, so a doubled one leaves one.
// "A&&B&" becomes "A&B", since the last ampersand has nothing to mark.
CString WithoutPrefixes(const CString& line)
{
    CString shown;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '&' && i + 1 < line.size()) ++i;
        else if (line[i] == '&') continue;
        shown += line[i];
    }
    return shown;
}

}  // namespace

BOOL CFont::CreatePointFont(int nPointSize, const char* faceName)
{
    LOGFONT logFont{};
    // The size is in tenths of a point at 96 dots per inch, and 360 is half the divisor, for
    // rounding. 120 gives (11520 + 360) / 720 = 16, so the height is -16; negative means character
    // height rather than cell height.
    logFont.lfHeight = -((nPointSize * 96 + 360) / 720);
    logFont.lfCharSet = 1;   // DEFAULT_CHARSET
    // One byte less than the array is copied, so the zeroed last byte ends even a name that is too
    // long.
    if (faceName) std::strncpy(logFont.lfFaceName, faceName, sizeof(logFont.lfFaceName) - 1);
    return CreateFontIndirect(&logFont);
}

int CDC::DrawText(const CString& text, const RECT& rect, UINT format)
{
    TEXTMETRIC metrics{};
    if (!GetTextMetrics(&metrics)) return 0;
    int y = rect.top;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        CString line = text.substr(start, end == CString::npos ? CString::npos : end - start);
        if (!(format & DT_NOPREFIX)) line = WithoutPrefixes(line);
        int x = rect.left;
        // A line wider than the rectangle gives a negative offset and sticks out on both sides.
        if (format & DT_CENTER) x = rect.left + (rect.right - rect.left - GetTextExtent(line).cx) / 2;
        if (!line.IsEmpty()) TextOut(x, y, line);
        // Empty lines draw nothing but still take their height, including the one after a closing
        // newline.
        y += metrics.tmHeight;
        if (end == CString::npos) break;
        start = end + 1;
    }
    return y - rect.top;
}

// With DT_CALCRECT nothing is drawn: the right and bottom edges are moved to fit the widest line
// and the summed heights, while left and top stay.
int CDC::DrawText(const CString& text, RECT* rect, UINT format)
{
    if (!rect) return 0;
    if (!(format & DT_CALCRECT)) return DrawText(text, *rect, format);
    TEXTMETRIC metrics{};
    if (!GetTextMetrics(&metrics)) return 0;
    LONG width = 0, height = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = (format & DT_SINGLELINE) ? CString::npos : text.find('\n', start);
        CString line = text.substr(start, end == CString::npos ? CString::npos : end - start);
        // Prefixes go before measuring, as they do before drawing, so the width is that of the
        // text shown.
        if (!(format & DT_NOPREFIX)) line = WithoutPrefixes(line);
        width = std::max(width, GetTextExtent(line).cx);
        height += metrics.tmHeight;
        if (end == CString::npos) break;
        start = end + 1;
    }
    rect->right = rect->left + width;
    rect->bottom = rect->top + height;
    return height;
}
