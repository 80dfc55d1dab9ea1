// The kit's pictures (LtImageRec: rows from the top, red, green, blue) as the system's images.
#pragma once

#include "ImageBitmap.h"
#include "lw/li.h"

// The picture as a bottom-up 24-bit DIB; empty when the record holds no rows.
CImageBitmap PictureOfKitImage(const LtImageRec& image);
