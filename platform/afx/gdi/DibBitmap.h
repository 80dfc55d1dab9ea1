// System bitmaps: 24-bit device-independent bitmaps handed between layers by handle. The one who
// creates a bitmap owns it until it deletes it or gives it to a control that takes ownership.
//
//   HBITMAP bitmap = AfxCreateDibBitmap(2, 1, bits);   // one row of 8 bytes: 2 × 3 plus padding
//   ...
//   DeleteObject(bitmap);
#pragma once

#include "AfxTypes.h"

struct HBITMAP__;
using HBITMAP = HBITMAP__*;

// A bitmap of width × height pixels from DIB rows: bottom row first, blue, green, red, each row
// padded to a multiple of 4 bytes. Null for a size outside 1 to 32768 or null bits.
HBITMAP AfxCreateDibBitmap(int width, int height, const BYTE* dibBits);
// The bitmap's size and DIB rows, valid until it is deleted; FALSE for a handle that is no bitmap.
BOOL AfxGetDibBitmap(HBITMAP bitmap, int* width, int* height, const BYTE** dibBits);
// Frees the bitmap; FALSE for a handle that is no live bitmap.
BOOL DeleteObject(HBITMAP bitmap);
