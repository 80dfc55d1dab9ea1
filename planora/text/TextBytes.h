// The byte rules of texts on their CP932 form: a lead byte 0x81-0x9F or 0xE0-0xFC followed by a
// trail byte 0x40-0x7E or 0x80-0xFC is one full-width character; any other byte one half-width
// character.
#pragma once

#include "AfxTypes.h"

BOOL IsLeadByte(BYTE byte);
BOOL IsTrailByte(BYTE byte);
// 1 when no byte is 0x80 or above.
int IsAsciiString(const char* cp932);
// The characters, a lead byte with its trail byte counting once; counting stops at a lead byte
// whose next byte is no trail byte. 0 for a null pointer.
int CountChars(const char* cp932);
