// Inside the layer: the pictures of an image list, for widgets that show them. Not part of the
// layer's interface.
#pragma once

#include "ImageList.h"

#include <QImage>
#include <vector>

struct AfxImageList {
    int cx = 0;
    int cy = 0;
    COLORREF background = CLR_NONE;
    std::vector<QImage> images;   // ARGB, masked pixels transparent
    int overlays[5] = {-1, -1, -1, -1, -1};
};

// The image at the index, a null image outside the list.
QImage AfxImageOfList(HIMAGELIST list, int index);
// The pixels of a bitmap, opaque.
QImage AfxBitmapPixels(CBitmap& bitmap);
// Cuts a picture into images of the width, the mask colour made transparent, and appends them.
int AfxAddImagesToList(AfxImageList& list, const QImage& picture, COLORREF mask);
