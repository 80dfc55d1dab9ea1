/*
 * Classifies single CP932 bytes and walks zero-terminated strings with those tests.
 */
#include "TextBytes.h"

BOOL IsLeadByte(BYTE byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

BOOL IsTrailByte(BYTE byte)
{
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

int IsAsciiString(const char* cp932)
{
    for (const char* p = cp932; p && *p; ++p)
        if (BYTE(*p) >= 0x80) return 0;
    return 1;
}

int CountChars(const char* cp932)
{
    int count = 0;
    for (const char* p = cp932; p && *p; ++p, ++count) {
        if (!IsLeadByte(BYTE(*p))) continue;
        // The terminating zero is no trail byte, so a lead byte at the end stops here.
        if (!IsTrailByte(BYTE(p[1]))) break;
        ++p;
    }
    return count;
}
