// Pictures moved between CImageBitmap's 24-bit DIB rows and the GDI layer's 32-bit bitmaps, which
// memory DCs draw into.
#pragma once

#include "ImageBitmap.h"

class CBitmap;

// The bitmap's pixels as a picture of its size; empty for a bitmap not created.
CImageBitmap PictureOfBitmap(const CBitmap& bitmap);
// Creates bitmap (not yet created) with the picture's pixels; FALSE for an empty picture.
BOOL BitmapOfPicture(const CImageBitmap& picture, CBitmap& bitmap);
